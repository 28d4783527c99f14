#pragma once
// Pictures the main window draws for itself: the texture of the page bands,
// the two tab backgrounds and the header band.

#include <QPixmap>

QPixmap TextureTile();
QPixmap TabPicture(bool selected);
QPixmap HeaderPicture();
