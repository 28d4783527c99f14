// The user administration on screen: the list's columns, the commands and
// their keys, the locks that keep an administrator, and what reaches the
// dossier.

#include "support/when_modal.h"
#include "users/ui/fupdateuser.h"
#include "users/ui/fuserlist.h"
#include "users/user_list_store.h"
#include "users_dossier.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Joins the three columns of each top-level row with '|', for example "ALI|A|Oui", so a test can
// compare the whole list in one expectation.
QStringList shownRows(const QTreeWidget* lv)
{
    QStringList rows;
    for (int i = 0; i < lv->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = lv->topLevelItem(i);
        rows << it->text(0) + u'|' + it->text(1) + u'|' + it->text(2);
    }
    return rows;
}

class UserListWindow : public ::testing::Test {
protected:
    // Replaces any earlier window with one built on the given entries and waits until it is
    // active, so key clicks reach it. An ASSERT failing here ends only this void helper, so the
    // calling test keeps running.
    void open(QList<TUserEntry> entries)
    {
        w = std::make_unique<TFUserList>(TUserListModel(std::move(entries)));
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    // A window manager gives the focus back to the list when an editor
    // closes; the offscreen platform leaves no window active.
    void reactivate()
    {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    // Set up with the fixture, so messages and scripted answers are captured for everything the
    // window asks during one test.
    TRecordingGuard rec;
    std::unique_ptr<TFUserList> w;
};

}  // namespace

TEST_F(UserListWindow, ShowsOneRowPerUserWithoutThePasswords)
{
    // The password column shows "Oui" for ALI's S1 and "~" for OMAR's empty password; the password
    // text itself never appears.
    open({{"ALI", "S1", "A"}, {"OMAR", "", "B"}});
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Utilisateurs"));
    EXPECT_EQ(w->LV->headerItem()->text(0), QStringLiteral("Noms Utilisateurs"));
    EXPECT_EQ(w->LV->headerItem()->text(1), QStringLiteral("Priorités"));
    EXPECT_EQ(w->LV->headerItem()->text(2), QStringLiteral("Password"));
    EXPECT_EQ(shownRows(w->LV), (QStringList{"ALI|A|Oui", "OMAR|B|~"}));
    EXPECT_EQ(QApplication::focusWidget(), w->LV);
    EXPECT_EQ(w->LV->currentItem(), w->LV->topLevelItem(0));
}

TEST_F(UserListWindow, TheOnlyAdministratorKeepsHisPriorityAndCannotBeDeletedBeforeTheOthers)
{
    open({{"ALI", "", "A"}, {"OMAR", "", "B"}});
    bool locked = false;
    // WhenModal must be armed before the key press, because the editor runs its own event loop and
    // keyClick does not return until it closes. Ctrl+U opens the editor on ALI, the only A, with
    // the priority locked.
    WhenModal<TFUpdateUser>([&](TFUpdateUser* editor) {
        locked = !editor->E2->isEnabled() && editor->E2->currentText() == QStringLiteral("A");
        editor->reject();
    });
    QTest::keyClick(w->LV, Qt::Key_U, Qt::ControlModifier);
    EXPECT_TRUE(locked);

    reactivate();
    // Deleting the only A while OMAR remains is refused with one message, and both rows stay.
    QTest::keyClick(w->LV, Qt::Key_Delete);
    ASSERT_EQ(rec->messages.size(), 1);
    EXPECT_EQ(rec->messages[0].text,
              QStringLiteral("Il y a un seul utilisateur de priorité \" A \", vous ne pouvez pas le supprimer."));
    EXPECT_EQ(shownRows(w->LV), (QStringList{"ALI|A|~", "OMAR|B|~"}));

    // The other user goes, after the question; then the administrator may go too.
    rec->answers = {TAnswer::Ok, TAnswer::Ok};
    // Two Ok answers are queued: the first confirms OMAR's deletion, and the second confirms ALI's
    // once he is alone and may go.
    w->LV->setCurrentItem(w->LV->topLevelItem(1));
    QTest::keyClick(w->LV, Qt::Key_Delete);
    EXPECT_EQ(shownRows(w->LV), QStringList{"ALI|A|~"});
    // Row 1 of two was deleted, so the selection falls back to the last remaining row, row 0.
    EXPECT_EQ(w->LV->currentItem(), w->LV->topLevelItem(0));
    QTest::keyClick(w->LV, Qt::Key_Delete);
    EXPECT_EQ(w->LV->topLevelItemCount(), 0);
    // With no rows left, only Ajouter stays enabled.
    EXPECT_FALSE(w->BModifier->isEnabled() || w->BSupprimer->isEnabled() || w->BMotDePasse->isEnabled());
    EXPECT_TRUE(w->BAjouter->isEnabled());
}

TEST_F(UserListWindow, ADoubleClickOnAnEmptyListAddsTheFirstUserAsAdministrator)
{
    open({});
    bool locked = false;
    WhenModal<TFUpdateUser>([&](TFUpdateUser* editor) {
        locked = !editor->E2->isEnabled();
        QTest::keyClicks(editor->E1, QStringLiteral("samia"));
        QTest::keyClick(editor->E1, Qt::Key_Return);
    });
    // The point (20,20) lies in the empty viewport. On an empty list a double click adds a user
    // instead of modifying one, and the editor is locked to A.
    QTest::mouseDClick(w->LV->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(locked);
    EXPECT_EQ(shownRows(w->LV), QStringList{"SAMIA|A|~"});
    EXPECT_TRUE(w->BModifier->isEnabled());
    // Needed before the next key press, since on the offscreen platform no window becomes active
    // again after the editor closes.
    reactivate();

    // Insert adds the next one, selected at the end of the list.
    WhenModal<TFUpdateUser>([&](TFUpdateUser* editor) {
        locked = !editor->E2->isEnabled();
        QTest::keyClicks(editor->E1, QStringLiteral("omar"));
        editor->E2->setCurrentText(QStringLiteral("C"));
        editor->BOk->click();
    });
    // Insert adds the next user. SAMIA is an A, so the priority is free and C can be chosen.
    QTest::keyClick(w->LV, Qt::Key_Insert);
    EXPECT_FALSE(locked);
    EXPECT_EQ(shownRows(w->LV), (QStringList{"SAMIA|A|~", "OMAR|C|~"}));
    EXPECT_EQ(w->LV->currentItem(), w->LV->topLevelItem(1));
}

// Each case deletes OMAR in the window. The first scripted answer, Ok, confirms that deletion, and
// the second answers the save question. EditUserList returns true and the dossier loses OMAR only
// when the window is accepted and that answer is Yes.
TEST(EditUserList, OnlyAcceptAnsweredYesWritesTheList)
{
    struct Case {
        const char* what;
        bool accept;
        TAnswer save;
        bool saved;
    } cases[] = {
        {"Accept, Yes", true, TAnswer::Yes, true},
        {"Accept, No", true, TAnswer::No, false},
        {"Annuler", false, TAnswer::Yes, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new dossier for each case, so a save made in one case cannot show in the next.
        TUsersDossier d;
        d.add(QStringLiteral("ALI"), QStringLiteral("S1"), QStringLiteral("A"));
        d.add(QStringLiteral("OMAR"), QString(), QStringLiteral("B"));
        d.rec->answers = {TAnswer::Ok, c.save};
        WhenModal<TFUserList>([&](TFUserList* list) {
            list->LV->setCurrentItem(list->LV->topLevelItem(1));
            list->BSupprimerClick();
            (c.accept ? list->BAccept : list->BAnnuler)->click();
        });
        EXPECT_EQ(EditUserList(nullptr, d.db.Database1), c.saved);
        EXPECT_EQ(d.rows(), c.saved ? QStringList{"ALI|S1|A"} : (QStringList{"ALI|S1|A", "OMAR||B"}));
    }
}
