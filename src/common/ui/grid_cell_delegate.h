#pragma once
// The cell drawing shared by the register grid, the article list and the
// history grid: each cell, enlarged by one pixel, filled blue for the current
// row and white otherwise, framed light blue, its text a few pixels in from
// both sides and centred vertically; the key
// column in bold, Arabic texts from the right; in the history grid a changed
// assignment or state ("-->") in red.

#include <QSet>
#include <QStyledItemDelegate>

class TGridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TGridCellDelegate(QObject* parent = nullptr);

    // Columns drawn in bold (the inventory or article number).
    void SetBoldColumns(const QSet<int>& columns) { m_bold = columns; }
    // Columns centred (dates, states).
    void SetCentredColumns(const QSet<int>& columns) { m_centred = columns; }
    // Texts holding "-->" are written in red.
    void SetArrowsInRed(bool on) { m_arrowsInRed = on; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Where a cell's text is written, centred vertically: a few pixels in from both side borders.
    static QRect TextArea(const QRect& cellRect);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    QSet<int> m_bold;
    QSet<int> m_centred;
    bool m_arrowsInRed = false;
};

// The grids' common behaviour: whole rows selected one at a time, no editing
// in place, fixed row height, a context menu asked of the window.
void ConfigureGrid(class QTableView* grid);

// Puts the delegate on a grid and centres the header titles of the given columns.
TGridCellDelegate* InstallGridCells(class QTableView* grid, const QSet<int>& bold, const QSet<int>& centred);
