#pragma once
// Display masks of printed numbers. In the integer part "0" is a digit always
// shown and "#" a digit shown only when significant; any other character
// (a blank, usually) is printed as it stands when a digit is shown on its
// left. "." starts the decimals: the value is rounded to as many decimals as
// placeholders follow it, "0" keeping a trailing zero and "#" dropping it.
// Digits beyond the integer placeholders are never lost: they lead the text.
//   "0000000"        42          -> "0000042"
//   "### ### ##0.00" 1234567.5   -> "1 234 567.50"
//   "### ### ##0.00" 0.5         -> "0.50"

#include <QString>
#include <QVariant>

QString FormatWithMask(double value, const QString& mask);

// A number (or a text holding one, as a database may hand over) is formatted
// with the mask; null gives an empty text and any other text is kept as is.
QString FormatValueWithMask(const QVariant& value, const QString& mask);
