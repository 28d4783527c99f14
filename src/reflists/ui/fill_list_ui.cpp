/*
 * Puts a list of entries into a drop-down list, a list view, or both, replacing what each one
 * held.
 */
#include "reflists/ui/fill_list_ui.h"

#include <QComboBox>
#include <QTreeWidget>

namespace {

void fillCombo(const QList<TListEntry>& entries, QComboBox* combo)
{
    combo->clear();
    combo->addItems(CodeLines(entries));
    // Adding to an empty combo box selects its first line; the caller positions it.
    combo->setCurrentIndex(-1);
}

void fillView(const QList<TListEntry>& entries, QTreeWidget* view)
{
    view->clear();
    // A view with fewer than two columns is widened so the text has a column of its own; a wider
    // view keeps its extra columns.
    if (view->columnCount() < 2) view->setColumnCount(2);
    QList<QTreeWidgetItem*> rows;
    rows.reserve(entries.size());
    for (const auto& entry : entries)
        rows << new QTreeWidgetItem(QStringList{QString::number(entry.code), entry.text});
    view->addTopLevelItems(rows);
}

}  // namespace

void FillList(const QList<TListEntry>& entries, QComboBox* strings, QTreeWidget* listView)
{
    if (strings) fillCombo(entries, strings);
    if (listView) fillView(entries, listView);
}
