#pragma once
// Widens the columns of a grid one pixel at a time, in turn, until they fill
// its client width.

#include <QList>

class QTableView;

void FitGridColumns(QTableView* grid, const QList<int>& excluded = {});
