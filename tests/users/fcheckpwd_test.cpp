// The login dialog on screen: attempts per name, the error line, the
// remembered name, and the keys that move between its fields.

#include "common/profile.h"
#include "users/ui/fcheckpwd.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Writes the remembered name to the profile before Prepare runs, and clears it after each test so
// it does not carry over.
class LoginDialog : public ::testing::Test {
protected:
    void open(const QString& remembered = {})
    {
        Profile().SetValue(QStringLiteral("LAST_USERNAME"), remembered);
        // Three names and their passwords in matching order, with a field length of 8.
        w.Prepare({"ALI", "OMAR", "SAMIA"}, {"S1", "S2", "S3"}, 8);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    void TearDown() override { Profile().SetValue(QStringLiteral("LAST_USERNAME"), QString()); }
    // Types a password and presses Enter, as the user does.
    void attempt(const QString& typed)
    {
        QTest::keyClicks(w.EPassword, typed);
        QTest::keyClick(w.EPassword, Qt::Key_Return);
    }
    TFCHECKPWD w;
};

}  // namespace

TEST_F(LoginDialog, TwoWrongAttemptsThenAnotherNameGiveThreeFreshAttempts)
{
    open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Mot de passe Requis"));
    // With no remembered name, the first user is selected.
    EXPECT_EQ(w.CBUser->currentText(), QStringLiteral("ALI"));
    EXPECT_FALSE(w.LError->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w.EPassword);

    // A wrong password shows the error, empties the field and keeps the dialog open; "S2" belongs
    // to another user, so it fails as well.
    attempt(QStringLiteral("x"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.LError->isVisible());
    EXPECT_EQ(w.LError->text(), QStringLiteral("Mot de Passe incorrect"));
    EXPECT_TRUE(w.EPassword->text().isEmpty());
    attempt(QStringLiteral("S2"));
    EXPECT_TRUE(w.isVisible());

    // Choosing a name by its first letter moves on to the password.
    QTest::keyClick(w.CBUser, Qt::Key_O);
    EXPECT_EQ(w.CBUser->currentText(), QStringLiteral("OMAR"));
    // Changing the name hides the error and gives that name three new attempts.
    EXPECT_FALSE(w.LError->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w.EPassword);

    attempt(QStringLiteral("a"));
    attempt(QStringLiteral("b"));
    EXPECT_TRUE(w.isVisible());
    attempt(QStringLiteral("c"));
    // The third wrong attempt for the same name closes the dialog with -2.
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.LoginResult(), -2);
}

TEST_F(LoginDialog, TheRightPasswordClosesWithTheUsersIndex)
{
    // The remembered name is matched regardless of case.
    open(QStringLiteral("samia"));
    EXPECT_EQ(w.CBUser->currentText(), QStringLiteral("SAMIA"));
    attempt(QStringLiteral("wrong"));
    // " s3 " logs in, since spaces and case are ignored, and the result is the name's index in the
    // list, 2.
    attempt(QStringLiteral(" s3 "));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.LoginResult(), 2);
}

TEST_F(LoginDialog, ARememberedNameDeletedSinceLeavesNoNameAndOkFails)
{
    open(QStringLiteral("GONE"));
    // A remembered name that is not in the list leaves nothing selected, and then no password is
    // accepted.
    EXPECT_EQ(w.CBUser->currentIndex(), -1);
    attempt(QStringLiteral("S1"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.LError->isVisible());
}

TEST_F(LoginDialog, EscapeClosesWithoutUser)
{
    open();
    // Escape closes with the same -2 as running out of attempts.
    QTest::keyClick(w.EPassword, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.LoginResult(), -2);
}

TEST_F(LoginDialog, UpAndDownMoveBetweenTheFieldsWithoutChangingTheName)
{
    open();
    QTest::keyClick(w.EPassword, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), w.CBUser);
    // Up and Down on the name box move the focus but never change the selected name, which stays
    // ALI.
    QTest::keyClick(w.CBUser, Qt::Key_Up);
    QTest::keyClick(w.CBUser, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), w.EPassword);
    // Down from the password field reaches OK.
    QTest::keyClick(w.EPassword, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), w.BOk);
    EXPECT_EQ(w.CBUser->currentText(), QStringLiteral("ALI"));
}
