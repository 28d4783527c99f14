/*
 * Reads the numeric code before a drop-down item's first dash and finds the item that carries a
 * given code.
 */
#include "common/code_items.h"

int CodeOfItem(const QString& item)
{
    const int dash = int(item.indexOf(u'-'));
    bool ok = false;
    // " 12 -BUREAU" gives 12; an item without a dash is read whole, so "BUREAU" gives 0.
    const int code = (dash < 0 ? item : item.left(dash)).trimmed().toInt(&ok);
    return ok ? code : 0;
}

int FindCodeItem(const QStringList& items, int code)
{
    // Codes of 0 or less are never searched, since items with an unreadable code read as 0 and
    // would otherwise match.
    if (code <= 0) return -1;
    for (int i = 0; i < items.size(); ++i)
        if (CodeOfItem(items[i]) == code) return i;
    return -1;
}
