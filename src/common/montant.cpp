#include "common/montant.h"

#include "common/interaction.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

// The value is first taken at 15 significant digits (the precision a double
// really carries), then rounded half away from zero. So 1.005, stored as
// 1.00499999..., gives 1.01 and not 1.00. std::to_chars is used because it
// ignores the C locale, which QApplication sets from the environment.
bool ToDecimalDigits(double amount, int decimals, TDecimalDigits& out)
{
    if (!std::isfinite(amount)) return false;
    decimals = std::clamp(decimals, 0, 15);
    const double magnitude = std::fabs(amount);

    std::string digits;  // the digits of the amount times 10^decimals, rounded
    if (magnitude != 0.0) {
        char buffer[64];
        const auto res = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
        const std::string sci(buffer, res.ptr);  // d.ddddddddddddddde[+-]xx
        const auto e = sci.find('e');
        std::string significant = sci.substr(0, 1) + sci.substr(2, e - 2);  // 15 digits
        const int exponent = std::stoi(sci.substr(e + 1));

        // Digit i of 'significant' stands for 10^(exponent - i); the last
        // decimal kept is digit exponent + decimals, so that many + 1 digits are kept.
        const int keep = exponent + decimals + 1;
        if (keep >= 0) {
            const auto sigLength = static_cast<int>(significant.size());
            digits = significant.substr(0, static_cast<size_t>(std::min(keep, sigLength)));
            if (keep > sigLength) digits.append(static_cast<size_t>(keep - sigLength), '0');
            if (keep < sigLength && significant[static_cast<size_t>(keep)] >= '5') {
                int i = keep - 1;
                for (; i >= 0 && digits[static_cast<size_t>(i)] == '9'; --i) digits[static_cast<size_t>(i)] = '0';
                if (i >= 0)
                    ++digits[static_cast<size_t>(i)];
                else
                    digits.insert(digits.begin(), '1');
            }
        }
    }

    const auto firstNonZero = digits.find_first_not_of('0');
    digits = firstNonZero == std::string::npos ? std::string() : digits.substr(firstNonZero);
    const auto d = static_cast<size_t>(decimals);
    // An amount that rounds to nothing is shown as 0.00, never as -0.00.
    out.negative = std::signbit(amount) && !digits.empty();
    if (digits.size() < d + 1) digits.insert(0, d + 1 - digits.size(), '0');
    out.integerDigits = QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size() - d));
    out.fraction = QString::fromLatin1(digits.data() + digits.size() - d, static_cast<qsizetype>(d));
    return true;
}

namespace {

QString groupByThree(const QString& integerDigits)
{
    QString grouped;
    const qsizetype n = integerDigits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) grouped += u' ';
        grouped += integerDigits[i];
    }
    return grouped;
}

}  // namespace

QString FormatMontant(double amount)
{
    TDecimalDigits d;
    if (!ToDecimalDigits(amount, 2, d)) return QString();
    return (d.negative ? QStringLiteral("-") : QString()) + groupByThree(d.integerDigits) + u'.' + d.fraction;
}

QString FormatMontantSql(double amount)
{
    TDecimalDigits d;
    if (!ToDecimalDigits(amount, 2, d)) {
        const QString shown = std::isnan(amount) ? QStringLiteral("NAN") : amount < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
        ShowMessage(QStringLiteral("'") + shown + QStringLiteral("' n'est pas un montant valide") +
                    QStringLiteral(" --> erreur fformatR"));
        return QString();
    }
    return (d.negative ? QStringLiteral("-") : QString()) + d.integerDigits + u'.' + d.fraction;
}

double ParseMontant(const QString& text, bool* ok)
{
    if (ok) *ok = false;

    // Blanks of any kind are group separators (or typing noise) and carry no
    // meaning; what remains must be [+-]digits[.digits] in plain ASCII.
    std::string plain;
    plain.reserve(static_cast<size_t>(text.size()));
    for (const QChar c : text) {
        if (c.isSpace()) continue;
        if (c.unicode() > 0x7f) return 0.0;
        plain.push_back(static_cast<char>(c.unicode()));
    }

    bool negative = false;
    size_t start = 0;
    if (!plain.empty() && (plain[0] == '-' || plain[0] == '+')) {
        negative = plain[0] == '-';
        start = 1;
    }
    bool seenDigit = false, seenPoint = false;
    for (size_t i = start; i < plain.size(); ++i) {
        const char c = plain[i];
        if (c >= '0' && c <= '9')
            seenDigit = true;
        else if (c == '.' && !seenPoint)
            seenPoint = true;
        else
            return 0.0;
    }
    if (!seenDigit) return 0.0;

    double value = 0.0;
    const char* first = plain.data() + start;
    const char* last = plain.data() + plain.size();
    const auto res = std::from_chars(first, last, value, std::chars_format::fixed);
    if (res.ec != std::errc() || res.ptr != last) return 0.0;
    if (ok) *ok = true;
    return negative ? -value : value;
}
