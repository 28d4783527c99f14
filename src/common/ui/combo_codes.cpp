/*
 * Codes are read from the item texts by FindCodeItem and CodeOfItem.
 */
#include "common/ui/combo_codes.h"

#include "common/code_items.h"

#include <QComboBox>

namespace {
QStringList itemsOf(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    return items;
}
}  // namespace

bool ComboBoxGoToCode(QComboBox* combo, int code)
{
    const int index = FindCodeItem(itemsOf(combo), code);
    // A negative index clears the selection, and the return value reports it.
    combo->setCurrentIndex(index);
    return index >= 0;
}

int ComboBoxGetCode(const QComboBox* combo)
{
    if (combo->currentIndex() < 0) return 0;
    return CodeOfItem(combo->currentText());
}
