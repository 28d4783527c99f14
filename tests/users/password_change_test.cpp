// The change-password rules without the window: who may type a new
// password, and when "Ok" is offered.

#include "users/password_change.h"

#include <gtest/gtest.h>

TEST(PasswordChange, AnExistingPasswordMustBeProvedFirst)
{
    TPasswordChange none(QStringLiteral("  "));
    EXPECT_FALSE(none.CurrentEnabled());
    EXPECT_TRUE(none.NewEnabled());
    EXPECT_FALSE(none.OkEnabled());

    TPasswordChange some(QStringLiteral(" abc "));
    EXPECT_TRUE(some.CurrentEnabled());
    EXPECT_FALSE(some.NewEnabled());
    // Nothing can be confirmed before the proof.
    EXPECT_FALSE(some.ConfirmEntered(QStringLiteral("NEW"), QStringLiteral("NEW")));
    EXPECT_FALSE(some.OkEnabled());

    some.CurrentEntered(QStringLiteral("abd"));
    EXPECT_TRUE(some.CurrentEnabled());
    EXPECT_FALSE(some.NewEnabled());
    some.CurrentEntered(QStringLiteral("ABC "));
    EXPECT_FALSE(some.CurrentEnabled());
    EXPECT_TRUE(some.NewEnabled());
}

TEST(PasswordChange, OkOnlyForTheSameNonEmptyPasswordTypedTwice)
{
    struct Case {
        QString typed, confirmation;
        bool ok;
    } cases[] = {
        {"new", "NEW ", true},
        {" Pw1", "pw1", true},
        {"new", "news", false},
        {"", "", false},
        {"  ", " ", false},
        {"new", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString() + "/" + c.confirmation.toStdString());
        TPasswordChange rules{QString()};
        // A second confirmation decides again: a mismatch takes "Ok" back.
        rules.ConfirmEntered(QStringLiteral("X"), QStringLiteral("X"));
        EXPECT_EQ(rules.ConfirmEntered(c.typed, c.confirmation), c.ok);
        EXPECT_EQ(rules.OkEnabled(), c.ok);
    }
    EXPECT_EQ(TPasswordChange::Normalized(QStringLiteral(" pw1 ")), QStringLiteral("PW1"));
}
