#pragma once
// Dates and times as the user reads and types them ("dd/mm/yyyy",
// "hh:mm:ss"), whatever the locale of the system: the same text is also
// written into SQL, where only this form is understood.

#include <QDate>
#include <QString>
#include <QTime>

// "dd/mm/yyyy"; empty for a null or invalid date.
QString DateToText(const QDate& date);

// Reads "d/m/yyyy" with one or two digits for the day and month and four for
// the year, blanks around it ignored. A text that is not such a date, or
// names a day that does not exist (31/04, 29/02 of a common year), gives a
// null QDate.
QDate TextToDate(const QString& text);

// "hh:mm:ss"; empty for a null or invalid time.
QString TimeToText(const QTime& time);
