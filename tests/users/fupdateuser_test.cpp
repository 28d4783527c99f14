// The user editor on screen: the name in capitals, "Ok" only with a name,
// the locked priority, and the keys.

#include "users/ui/fupdateuser.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// Each case builds a new editor named OMAR. A free editor shows the priority it was given (C) and
// stays enabled. A locked one shows A and is disabled even when given C. The letter X leaves the
// combo with no current text, and the combo still holds four entries in every case.
TEST(UserEditor, ShowsTheGivenValuesOrTheLock)
{
    struct Case {
        QString priority;
        bool lock;
        QString shown;
        bool enabled;
    } cases[] = {
        {"C", false, "C", true},
        {"C", true, "A", false},
        {"X", false, "", true},  // not one of the four letters: no line
    };
    for (const Case& c : cases) {
        TFUpdateUser w(QStringLiteral("OMAR"), c.priority, c.lock);
        EXPECT_EQ(w.E1->text(), QStringLiteral("OMAR"));
        EXPECT_EQ(w.E2->currentText(), c.shown);
        EXPECT_EQ(w.E2->isEnabled(), c.enabled);
        EXPECT_EQ(w.E2->count(), 4);
    }
}

TEST(UserEditor, TypesInCapitalsAndOffersOkOnlyWithAName)
{
    TFUpdateUser w(QString(), QStringLiteral("A"), true);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Utilisateur"));
    EXPECT_EQ(w.E1->maxLength(), 30);
    EXPECT_FALSE(w.BOk->isEnabled());
    // Two blanks alone leave Ok disabled, so blanks do not count as a name.
    QTest::keyClicks(w.E1, QStringLiteral("  "));
    EXPECT_FALSE(w.BOk->isEnabled());
    // After the blanks, "samia " enables Ok. The field shows "  SAMIA " in capitals with its
    // blanks kept, while UserName returns the trimmed "SAMIA".
    QTest::keyClicks(w.E1, QStringLiteral("samia "));
    EXPECT_TRUE(w.BOk->isEnabled());
    EXPECT_EQ(w.E1->text(), QStringLiteral("  SAMIA "));
    EXPECT_EQ(w.UserName(), QStringLiteral("SAMIA"));
    // Return in the name field accepts the dialog, so the name is enough to close it with
    // Accepted.
    QTest::keyClick(w.E1, Qt::Key_Return);
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST(UserEditor, DownAndUpMoveThroughNamePriorityAndOk)
{
    TFUpdateUser w(QStringLiteral("ALI"), QStringLiteral("B"), false);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(QApplication::focusWidget(), w.E1);
    // Down moves the focus from E1 to E2, then to BOk, then wraps back to E1. On the combo, Down
    // moves the focus instead of changing the choice, which stays B. Up on E1 does not wrap to
    // BOk; the focus stays on E1.
    QTest::keyClick(w.E1, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), w.E2);
    QTest::keyClick(w.E2, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), w.BOk);
    EXPECT_EQ(w.E2->currentText(), QStringLiteral("B"));
    QTest::keyClick(w.BOk, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), w.E1);
    QTest::keyClick(w.E1, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), w.E1);
}
