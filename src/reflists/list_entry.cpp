#include "reflists/list_entry.h"

QString CodeLine(const TListEntry& entry)
{
    // Padding only ever lengthens: a five-digit code keeps all its digits,
    // which ComboBoxGoToCode relies on to find it again.
    return QString::number(entry.code).rightJustified(4, u'0') + u'-' + entry.text;
}

QStringList CodeLines(const QList<TListEntry>& entries)
{
    QStringList lines;
    lines.reserve(entries.size());
    for (const auto& entry : entries) lines << CodeLine(entry);
    return lines;
}
