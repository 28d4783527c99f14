#pragma once
// Items of the drop-down lists that carry a code: "0012-BUREAU". The code is
// the part before the first "-".

#include <QString>
#include <QStringList>

// The code of an item, 0 when its code part is not a number.
int CodeOfItem(const QString& item);
// Position of the first item whose code equals code; -1 when code <= 0 or none has it.
int FindCodeItem(const QStringList& items, int code);
