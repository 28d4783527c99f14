#pragma once
// Amounts: shown and printed as "1 234 567.89", written into SQL as
// "1234567.89". Both forms always use "." as the decimal point and never
// depend on the locale of the system or of the process: SQL text and the
// filters built from it rely on it.

#include <QString>

// The digits of an amount rounded to a number of decimals the way an
// accountant expects (half away from zero, on the 15 significant digits a
// double really carries): integerDigits is at least "0" without leading
// zeros, fraction has exactly that many digits. False for a value that is not
// a finite number. Display masks and the two formats below share it.
struct TDecimalDigits {
    bool negative = false;  // never for an amount that rounds to zero
    QString integerDigits;
    QString fraction;
};
bool ToDecimalDigits(double amount, int decimals, TDecimalDigits& out);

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
