/*
 * Spreads the grid's spare viewport width over its visible, non-excluded columns, one pixel to
 * each in turn.
 */
#include "common/ui/fit_grid_columns.h"

#include <QHeaderView>
#include <QTableView>

void FitGridColumns(QTableView* grid, const QList<int>& excluded)
{
    QHeaderView* header = grid->horizontalHeader();
    const int n = header->count();
    QList<int> growable;
    for (int i = 0; i < n; ++i)
        if (!excluded.contains(i) && !header->isSectionHidden(i)) growable << i;
    if (growable.isEmpty()) return;
    QList<int> widths;
    int sum = 0;
    for (int i = 0; i < n; ++i) {
        widths << (header->isSectionHidden(i) ? 0 : header->sectionSize(i));
        sum += widths.last();
    }
    int room = grid->viewport()->width();
    if (grid->showGrid()) room -= n + 1;
    if (grid->verticalHeader()->isVisible()) room -= 11;
    // With room 100, sum 97 and growable {0, 2}, column 0 gains 2 and column 2 gains 1. When sum
    // already reaches room, nothing grows.
    for (int k = 0; sum < room; k = (k + 1) % int(growable.size())) {
        ++widths[growable[k]];
        ++sum;
    }
    for (int i = 0; i < n; ++i)
        if (!header->isSectionHidden(i)) header->resizeSection(i, widths[i]);
}
