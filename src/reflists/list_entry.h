#pragma once
// One line of a reference list as the windows show it: a code and its
// display text. Drop-down lists write it "0012-BUREAU", list views show the
// code and the text in two columns.

#include <QList>
#include <QString>
#include <QStringList>

struct TListEntry {
    int code = 0;
    QString text;
};

// The code zero-padded to four digits (a longer code whole), "-", the text.
QString CodeLine(const TListEntry& entry);
QStringList CodeLines(const QList<TListEntry>& entries);
