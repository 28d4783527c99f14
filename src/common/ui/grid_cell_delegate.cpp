/*
 * Draws grid cells itself instead of letting the style paint them. initStyleOption decides font,
 * alignment and direction per column and text, and paint uses that option to fill, frame and write
 * the cell. ConfigureGrid sets a grid's selection, editing and row-height behaviour.
 * InstallGridCells puts a delegate with its bold and centred columns on a grid.
 */
#include "common/ui/grid_cell_delegate.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableView>

namespace {
// True as soon as one character is in the Arabic script, so mixed texts count as Arabic.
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
    // Centred columns win over the Arabic rule.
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
    initStyleOption(&opt, index);
    // Focus alone also paints the cell as current.
    const bool current = (opt.state & QStyle::State_Selected) || (opt.state & QStyle::State_HasFocus);
    // Growing the cell by one pixel on each side makes neighbouring frames overlap into a single
    // line. The frame is shrunk by one because a one-pixel pen draws one pixel past a rectangle's
    // right and bottom.
    const QRect cell = opt.rect.adjusted(-1, -1, 1, 1);
    painter->save();
    painter->fillRect(cell, current ? QColor(95, 146, 207) : QColor(Qt::white));
    painter->setPen(QColor(163, 193, 228));
    painter->drawRect(cell.adjusted(0, 0, -1, -1));
    QColor text = current ? QColor(Qt::white) : QColor(Qt::black);
    // Red also overrides the white text of the current row.
    if (m_arrowsInRed && opt.text.contains(QLatin1String("-->"))) text = QColor(223, 0, 0);
    painter->setPen(text);
    painter->setFont(opt.font);
    painter->setLayoutDirection(opt.direction);
    const QRect area = TextArea(opt.rect);
    const QString shown = QFontMetrics(opt.font).elidedText(opt.text, Qt::ElideRight, area.width());
    painter->drawText(area, int(opt.displayAlignment & ~Qt::AlignVertical_Mask) | Qt::AlignVCenter, shown);
    painter->restore();
}

QRect TGridCellDelegate::TextArea(const QRect& cellRect)
{
    // The same room on both sides, so that right-aligned (Arabic) texts keep off the frame as left-aligned ones do.
    constexpr int kInset = 4;
    // For a cell from x 0 to 99, the text runs from x 3 with width 94, four pixels inside the
    // enlarged cell on each side.
    return cellRect.adjusted(kInset - 1, 0, 1 - kInset, 0);
}

void ConfigureGrid(QTableView* grid)
{
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
}

TGridCellDelegate* InstallGridCells(QTableView* grid, const QSet<int>& bold, const QSet<int>& centred)
{
    auto* delegate = new TGridCellDelegate(grid);
    delegate->SetBoldColumns(bold);
    delegate->SetCentredColumns(centred);
    grid->setItemDelegate(delegate);
    // Centres every header title, whatever columns were passed.
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    return delegate;
}
