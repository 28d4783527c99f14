#pragma once
// The cell drawing shared by the register grid and the article list: the
// key column in bold, amounts and codes on the right, Arabic texts read from
// the right, and the current row of the dataset marked even when the grid
// has no focus.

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

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    QSet<int> m_bold;
    QSet<int> m_centred;
};

// Puts the delegate on a grid and centres the header titles of the given columns.
TGridCellDelegate* InstallGridCells(class QTableView* grid, const QSet<int>& bold, const QSet<int>& centred);
