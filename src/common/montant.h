#pragma once
// Amounts: shown and printed as "1 234 567.89", written into SQL as
// "1234567.89". Both forms always use "." as the decimal point and never
// depend on the locale of the system or of the process: SQL text and the
// filters built from it rely on it.

#include <QString>

// The amount with two decimals, "." as decimal point and the integer digits
// in groups of three separated by a blank ("### ### ### ### ##0.00").
// Empty for a value that is not a finite number.
QString FormatMontant(double amount);

// The amount with two decimals and "." as decimal point, no grouping
// ("############0.00"), for SQL text. A value that cannot be formatted is
// reported to the user and gives an empty text.
QString FormatMontantSql(double amount);

// Reads back what the two functions above write, and amounts typed by the
// user the same way: blanks (also non-breaking ones) are ignored, "." is the
// decimal point, an optional sign leads. Anything else (a comma, letters,
// exponents, an empty text) is refused: *ok becomes false and 0 is returned.
double ParseMontant(const QString& text, bool* ok = nullptr);
