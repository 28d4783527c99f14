#include "common/date_text.h"

#include <QStringList>

namespace {

// A field of one to maxDigits ASCII digits; -1 otherwise. QString::toInt
// would also take signs and blanks, which have no place inside a date.
int digitsField(const QString& field, int minDigits, int maxDigits)
{
    if (field.size() < minDigits || field.size() > maxDigits) return -1;
    int value = 0;
    for (const QChar c : field) {
        if (c < u'0' || c > u'9') return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

QString twoDigits(int n) { return QString::number(n).rightJustified(2, u'0'); }

}  // namespace

QString DateToText(const QDate& date)
{
    if (!date.isValid()) return QString();
    return twoDigits(date.day()) + u'/' + twoDigits(date.month()) + u'/' +
           QString::number(date.year()).rightJustified(4, u'0');
}

QDate TextToDate(const QString& text)
{
    const QStringList parts = text.trimmed().split(u'/');
    if (parts.size() != 3) return QDate();
    const int day = digitsField(parts[0], 1, 2);
    const int month = digitsField(parts[1], 1, 2);
    const int year = digitsField(parts[2], 4, 4);
    if (day < 0 || month < 0 || year < 0) return QDate();
    // QDate's constructor gives a null date for a day that does not exist.
    return QDate(year, month, day);
}

QString TimeToText(const QTime& time)
{
    if (!time.isValid()) return QString();
    return twoDigits(time.hour()) + u':' + twoDigits(time.minute()) + u':' + twoDigits(time.second());
}
