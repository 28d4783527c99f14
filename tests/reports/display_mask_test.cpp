/*
 * Checks the number masks case by case. A digit place written 0 always shows a digit and pads with
 * zeros, while # shows one only when needed. Spaces in the mask group the thousands, integer
 * digits beyond the mask are kept rather than cut, and a # after the point drops a trailing zero.
 */
#include "reports/display_mask.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(DisplayMask, FormatsByTheMaskRules)
{
    struct Case {
        const char* mask;
        double value;
        const char* expected;
    };
    // For example, 999.999 rounds to 1000.00 before grouping, giving 1 000.00. 12345678901 has
    // more digits than the mask's nine integer places, so the extra ones stay in the first group,
    // 12345.
    const Case cases[] = {
        {"0000000", 1, "0000001"},
        {"0000000", 1234567, "1234567"},
        {"0000000", 123456789, "123456789"},  // more digits than places: none lost
        {"0000000", 0, "0000000"},
        {"### ### ##0.00", 0, "0.00"},
        {"### ### ##0.00", 0.5, "0.50"},
        {"### ### ##0.00", 999.999, "1 000.00"},
        {"### ### ##0.00", 1234567.5, "1 234 567.50"},
        {"### ### ##0.00", 12345678901.0, "12345 678 901.00"},
        {"### ### ##0.00", -1234.5, "-1 234.50"},
        {"### ### ##0.00", -0.001, "0.00"},  // never "-0.00"
        {"### ### ##0.00", 1.005, "1.01"},   // rounded as an accountant does
        {"############0.00", 1234567.891, "1234567.89"},
        {"### ### ### ### ##0.00", 123456789012.34, "123 456 789 012.34"},
        {"#0.0#", 2.5, "2.5"},
        {"#0.0#", 2.25, "2.25"},
        {"###", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatWithMask(c.value, QString::fromUtf8(c.mask)), QString::fromUtf8(c.expected))
            << c.mask << " " << c.value;
}

// A null value and NaN give empty text, a numeric string is formatted as a number, and any other
// string comes back unchanged.
TEST(DisplayMask, ValuesOfOtherKinds)
{
    const QString amount = QStringLiteral("### ### ##0.00");
    EXPECT_EQ(FormatValueWithMask(QVariant(), amount), QString());
    EXPECT_EQ(FormatValueWithMask(QVariant(qint64(42)), QStringLiteral("0000000")), QStringLiteral("0000042"));
    EXPECT_EQ(FormatValueWithMask(QStringLiteral("1500.5"), amount), QStringLiteral("1 500.50"));
    EXPECT_EQ(FormatValueWithMask(QStringLiteral("néant"), amount), QStringLiteral("néant"));
    EXPECT_EQ(FormatWithMask(std::nan(""), amount), QString());
}
