/*
 * Draws the cells of a table view. InstallGridCells creates the delegate as a child of the grid,
 * gives it the bold and centred column sets and installs it. initStyleOption then sets each cell's
 * font, alignment and direction from those sets and from the cell's text. paint adds the active
 * state to selected cells before the standard drawing.
 */
#include "common/grid_cell_delegate.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableView>

namespace {
// True as soon as one character is in the Arabic script, so a label that mixes Latin and Arabic
// counts as Arabic.
bool isArabic(const QString& text)
{
    for (const QChar c : text)
        if (c.script() == QChar::Script_Arabic) return true;
    return false;
}
}  // namespace

TGridCellDelegate::TGridCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void TGridCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (m_bold.contains(index.column())) option->font.setBold(true);
    // A centred column stays centred even with Arabic text; the right-edge rule is only tried
    // outside that set.
    if (m_centred.contains(index.column())) {
        option->displayAlignment = Qt::AlignCenter;
    } else if (isArabic(option->text)) {
        // Arabic labels start at the right edge whatever the grid's direction.
        option->displayAlignment = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter;
        option->direction = Qt::RightToLeft;
    }
    option->textElideMode = Qt::ElideRight;
}

void TGridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    // The selected row keeps its colour when the grid loses the focus.
    if (opt.state & QStyle::State_Selected) opt.state |= QStyle::State_Active;
    QStyledItemDelegate::paint(painter, opt, index);
}

TGridCellDelegate* InstallGridCells(QTableView* grid, const QSet<int>& bold, const QSet<int>& centred)
{
    auto* delegate = new TGridCellDelegate(grid);
    delegate->SetBoldColumns(bold);
    delegate->SetCentredColumns(centred);
    grid->setItemDelegate(delegate);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    return delegate;
}
