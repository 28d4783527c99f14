#pragma once
// The layout the editors share: their pages above, a row of buttons below,
// the given left buttons at the left and the right ones at the right.

#include <QList>

class QDialog;
class QVBoxLayout;
class QWidget;

QVBoxLayout* LayOutDialog(QDialog* dialog, QWidget* pages, const QList<QWidget*>& left, const QList<QWidget*>& right);
