#pragma once
// Parts the pages of the main window are built from: a grid set up as every
// grid of the program, a push button, and a row of widgets.

#include <QString>

#include <initializer_list>

class QHBoxLayout;
class QPushButton;
class QTableView;
class QWidget;

QTableView* MakePageGrid(QWidget* parent);
QPushButton* MakePageButton(const QString& caption, QWidget* parent);
// The widgets side by side, followed by a stretch unless stretchAtEnd is false.
QHBoxLayout* MakePageRow(std::initializer_list<QWidget*> widgets, bool stretchAtEnd = true);
