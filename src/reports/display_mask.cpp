/*
 * Formats numbers with display masks. The mask is split at its point, and the value is rounded to
 * as many decimals as placeholders follow the point. The integer and fraction digits are then
 * placed separately. A value that ToDecimalDigits cannot split prints as an empty text.
 */
#include "reports/display_mask.h"

#include "common/montant.h"

namespace {

bool isPlaceholder(QChar c) { return c == u'0' || c == u'#'; }

// The integer part: placeholders take the digits from the right; a literal
// is printed only once a digit stands on its left.
QString integerPart(const QString& mask, const QString& digits)
{
    qsizetype placeholders = 0;
    for (const QChar c : mask)
        if (isPlaceholder(c)) ++placeholders;
    // A zero integer part counts as no digits, so a "#" shows nothing and only a "0" prints zero:
    // 0.5 with "##0.00" gives "0.50".
    const QString significant = digits == u"0" ? QString() : digits;
    const qsizetype overflow = std::max<qsizetype>(0, significant.size() - placeholders);

    // Digits beyond the placeholders lead the text: 12345 with "##0" starts with "12", then the
    // placeholders fill in "345".
    QString out = significant.left(overflow);
    qsizetype remaining = placeholders;  // placeholders from here to the right end
    for (const QChar c : mask) {
        if (!isPlaceholder(c)) {
            // A literal is kept only after a digit: 42 with "### ##0" gives "42", not " 42".
            if (!out.isEmpty()) out += c;
            continue;
        }
        const qsizetype position = remaining - 1;  // 0 for the units
        --remaining;
        if (position < significant.size())
            out += significant[significant.size() - 1 - position];
        else if (c == u'0')
            out += u'0';
    }
    return out;
}

QString fractionPart(const QString& mask, const QString& digits)
{
    QString out = digits;
    // Trailing "#" drop their zero; a "0" stops the dropping.
    for (qsizetype i = mask.size() - 1; i >= 0 && mask[i] == u'#' && out.endsWith(u'0'); --i) out.chop(1);
    return out;
}

}  // namespace

QString FormatWithMask(double value, const QString& mask)
{
    const qsizetype point = mask.indexOf(u'.');
    const QString integerMask = point < 0 ? mask : mask.left(point);
    QString fractionMask;
    if (point >= 0)
        for (const QChar c : mask.mid(point + 1))
            if (isPlaceholder(c)) fractionMask += c;

    TDecimalDigits d;
    if (!ToDecimalDigits(value, int(fractionMask.size()), d)) return QString();
    const QString integer = integerPart(integerMask, d.integerDigits);
    const QString fraction = fractionPart(fractionMask, d.fraction);
    QString out = (d.negative ? QStringLiteral("-") : QString()) + integer;
    if (!fraction.isEmpty()) out += u'.' + fraction;
    return out;
}

QString FormatValueWithMask(const QVariant& value, const QString& mask)
{
    if (value.isNull() || !value.isValid()) return QString();
    bool ok = false;
    const double number = value.toDouble(&ok);
    // A value that does not convert to a number prints as its own text.
    if (!ok) return value.toString();
    return FormatWithMask(number, mask);
}
