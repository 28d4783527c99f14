/*
 * Small factories for main-window pages; the grid gets ConfigureGrid but no cell delegate.
 */
#include "common/ui/page_parts.h"

#include "common/ui/grid_cell_delegate.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>

QTableView* MakePageGrid(QWidget* parent)
{
    auto* grid = new QTableView(parent);
    ConfigureGrid(grid);
    return grid;
}

QPushButton* MakePageButton(const QString& caption, QWidget* parent) { return new QPushButton(caption, parent); }

QHBoxLayout* MakePageRow(std::initializer_list<QWidget*> widgets, bool stretchAtEnd)
{
    // The layout has no parent; the caller adds it to one.
    auto* l = new QHBoxLayout;
    for (QWidget* w : widgets) l->addWidget(w);
    if (stretchAtEnd) l->addStretch();
    return l;
}
