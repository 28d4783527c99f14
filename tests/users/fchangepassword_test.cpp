// The change-password dialog on screen: which fields are open when, how
// Enter moves through them, and how the labels show it.

#include "users/ui/fchangepassword.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// "grey" / "black", with "+bold" for the label of the field that has the focus.
std::string look(const QLabel* label)
{
    // Only exact grey (128, 128, 128) and pure black are named; any other colour reads as "other".
    const QColor c = label->palette().color(QPalette::WindowText);
    std::string s = c == QColor(128, 128, 128) ? "grey" : c == QColor(0, 0, 0) ? "black" : "other";
    return label->font().bold() ? s + "+bold" : s;
}

void type(QLineEdit* field, const QString& text)
{
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

bool show(QWidget& w)
{
    w.show();
    // Returns true once the window is shown and active, so the focus checks mean something.
    return QTest::qWaitForWindowActive(&w);
}

}  // namespace

TEST(ChangePasswordDialog, TheCurrentPasswordOpensTheNewOnesAndOkComesOnlyWithTwoEqualTypings)
{
    // The current password is "abc", the name appears in the title, and the last argument is the
    // fields' maximum length.
    TFChangePassword w(QStringLiteral("abc"), QStringLiteral("OMAR"), 8);
    ASSERT_TRUE(show(w));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Mot de Passe ( OMAR )"));
    EXPECT_EQ(w.ECurrent->maxLength(), 8);
    EXPECT_TRUE(w.ECurrent->isEnabled());
    EXPECT_FALSE(w.ENew->isEnabled());
    EXPECT_FALSE(w.EConfirm->isEnabled());
    EXPECT_FALSE(w.BOk->isEnabled());
    EXPECT_EQ(look(w.LCurrent), "black+bold");
    EXPECT_EQ(look(w.LNew), "grey");

    // A wrong current password leaves only the current field open.
    type(w.ECurrent, QStringLiteral("abd"));
    EXPECT_TRUE(w.ECurrent->isEnabled());
    EXPECT_FALSE(w.ENew->isEnabled());
    w.ECurrent->clear();
    // "ABC " is accepted for "abc", since case and the trailing space are ignored; both new fields
    // then open and the focus moves to the first of them.
    type(w.ECurrent, QStringLiteral("ABC "));
    EXPECT_FALSE(w.ECurrent->isEnabled());
    EXPECT_TRUE(w.ENew->isEnabled() && w.EConfirm->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w.ENew);
    EXPECT_EQ(look(w.LCurrent), "grey");
    EXPECT_EQ(look(w.LNew), "black+bold");
    EXPECT_EQ(look(w.LConfirm), "black");

    type(w.ENew, QStringLiteral("new1"));
    EXPECT_EQ(QApplication::focusWidget(), w.EConfirm);
    // Two different typings empty both fields, send the focus back to the first new field and
    // leave OK disabled.
    type(w.EConfirm, QStringLiteral("new2"));
    EXPECT_FALSE(w.BOk->isEnabled());
    EXPECT_TRUE(w.ENew->text().isEmpty() && w.EConfirm->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), w.ENew);

    type(w.ENew, QStringLiteral("new1"));
    // "NEW1 " matches "new1" under the same rule, which enables OK and gives it the focus; the
    // password returned is "NEW1", in upper case and trimmed.
    type(w.EConfirm, QStringLiteral("NEW1 "));
    EXPECT_TRUE(w.BOk->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w.BOk);
    QTest::keyClick(w.BOk, Qt::Key_Return);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(w.NewPassword(), QStringLiteral("NEW1"));
}

TEST(ChangePasswordDialog, WithoutPasswordOnlyTheNewOnesAreOpen)
{
    // A current password made only of spaces counts as none, and with no name the title has no
    // parentheses.
    TFChangePassword w(QStringLiteral("  "), QString(), 8);
    ASSERT_TRUE(show(w));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Mot de Passe"));
    EXPECT_FALSE(w.ECurrent->isEnabled());
    EXPECT_TRUE(w.ENew->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w.ENew);
    EXPECT_EQ(look(w.LCurrent), "grey");
    EXPECT_EQ(look(w.LNew), "black+bold");
    // Up goes back through the open fields only, and stops at the first.
    QTest::keyClick(w.ENew, Qt::Key_Down);
    // Down moves the focus to the confirmation field, and the bold label moves with it.
    EXPECT_EQ(QApplication::focusWidget(), w.EConfirm);
    EXPECT_EQ(look(w.LNew), "black");
    EXPECT_EQ(look(w.LConfirm), "black+bold");
    QTest::keyClick(w.EConfirm, Qt::Key_Up);
    QTest::keyClick(w.ENew, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), w.ENew);
    // An empty confirmation is never accepted.
    QTest::keyClick(w.ENew, Qt::Key_Down);
    QTest::keyClick(w.EConfirm, Qt::Key_Return);
    EXPECT_FALSE(w.BOk->isEnabled());
    // Escape rejects the dialog.
    QTest::keyClick(w.BAnnuler, Qt::Key_Escape);
    EXPECT_EQ(w.result(), QDialog::Rejected);
}
