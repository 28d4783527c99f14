#pragma once
// Small pictures of the user windows, drawn by the program so that the
// windows need no image files.

#include <QIcon>
#include <QPixmap>

// A person: the icon of every row of the user list.
QIcon UserIcon();
// A key: the picture beside the titles of the password dialogs.
QPixmap KeyPicture();
