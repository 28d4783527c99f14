// The login dialog's decisions without its window: the preselected name,
// three attempts per name, fresh attempts for another name, and how the
// typed password is compared.

#include "users/login_attempts.h"

#include <gtest/gtest.h>

namespace {
using O = TLoginAttempts::TOutcome;
const QStringList kNames = {"ALI", "OMAR", "SAMIA"};
const QStringList kPasswords = {"S1", "S2", ""};
}  // namespace

TEST(LoginAttempts, PreselectsTheRememberedNameOrNone)
{
    struct Case {
        QStringList names;
        QString remembered;
        int expected;
    } cases[] = {
        {kNames, "", 0},        // nothing remembered: the first name
        {kNames, "omar", 1},    // case ignored
        {kNames, "SAMIA", 2},
        {kNames, "GONE", -1},   // deleted since: no name at all
        {{}, "", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TLoginAttempts::PreselectedIndex(c.names, c.remembered), c.expected) << c.remembered.toStdString();
}

TEST(LoginAttempts, ThreeWrongAttemptsOnOneNameCloseTheDialog)
{
    TLoginAttempts a(kNames, kPasswords, 8);
    a.ChooseName(0);
    EXPECT_EQ(a.Submit("x"), O::TryAgain);
    EXPECT_EQ(a.Submit("S2"), O::TryAgain);  // OMAR's password is not ALI's
    // Choosing the same name again does not give more attempts.
    a.ChooseName(0);
    EXPECT_EQ(a.Submit("S1x"), O::Exhausted);
    EXPECT_EQ(a.Result(), -2);
}

TEST(LoginAttempts, AnotherNameGetsThreeFreshAttempts)
{
    TLoginAttempts a(kNames, kPasswords, 8);
    a.ChooseName(0);
    EXPECT_EQ(a.Submit("x"), O::TryAgain);
    EXPECT_EQ(a.Submit("y"), O::TryAgain);
    a.ChooseName(1);
    EXPECT_EQ(a.Attempts(), 0);
    EXPECT_EQ(a.Submit("x"), O::TryAgain);
    EXPECT_EQ(a.Submit("y"), O::TryAgain);
    EXPECT_EQ(a.Submit("s2"), O::Match);
    EXPECT_EQ(a.Result(), 1);
}

TEST(LoginAttempts, HowTheTypedPasswordIsCompared)
{
    struct Case {
        const char* what;
        QStringList passwords;
        int width;
        int chosen;
        QString typed;
        bool match;
    } cases[] = {
        {"trimmed and in capitals", kPasswords, 8, 1, " s2 ", true},
        {"a user without password: empty typing", kPasswords, 8, 2, "", true},
        {"a user without password: blanks", kPasswords, 8, 2, "   ", true},
        {"cut to the width after trimming", {"ABCDEFGH", "", ""}, 8, 0, " abcdefghXY", true},
        {"a narrower column", {"ABCD", "", ""}, 4, 0, "abcdzz", true},
        {"not cut before the width", {"ABCDEFGH", "", ""}, 8, 0, "ABCDEFG", false},
        {"no name chosen never matches", kPasswords, 8, -1, "S1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TLoginAttempts a(kNames, c.passwords, c.width);
        a.ChooseName(c.chosen);
        EXPECT_EQ(a.Submit(c.typed) == O::Match, c.match);
        EXPECT_EQ(a.Result(), c.match ? c.chosen : -2);
    }
}

TEST(LoginAttempts, TheFirstEntryOfADuplicatedNameIsTheResult)
{
    // Names are unique in the table only up to case and blanks.
    TLoginAttempts a({"ALI", "ALI"}, {"S1", "S1"}, 8);
    a.ChooseName(1);
    EXPECT_EQ(a.Submit("S1"), O::Match);
    EXPECT_EQ(a.Result(), 0);
}
