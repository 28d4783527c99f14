#pragma once
// Reference lists into the widgets that offer them: a drop-down list gets one
// "0012-LABEL" line per entry, a list view one row per entry with the code
// (decimal, no leading zeros) and the display text.
//
//   FillList(ListInfo->ListEtat->Entries(), comboEtat);
//   FillList(ListInfo->ListArticle->Entries(false), nullptr, listView);

#include "reflists/list_entry.h"

class QComboBox;
class QTreeWidget;

// Either target may be null. Each given target is cleared first; the
// drop-down list is left with no line selected.
void FillList(const QList<TListEntry>& entries, QComboBox* strings, QTreeWidget* listView = nullptr);
