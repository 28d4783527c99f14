// The rules of the user administration on its working list: the locks that
// keep an administrator, duplicates, deletion of the last administrator,
// passwords, and which row stays selected.

#include "scripted_editors.h"
#include "support/recording_interaction.h"

#include <gtest/gtest.h>

namespace {

// One entry per priority letter, named U0, U1... with password Pn.
TUserListModel listOf(const QStringList& priorities, int selected = 0)
{
    // For example, {"B","A"} with row 1 gives U0:B:P0 and U1:A:P1, with row 1 selected.
    QList<TUserEntry> entries;
    for (int i = 0; i < priorities.size(); ++i)
        entries.append({QStringLiteral("U%1").arg(i), QStringLiteral("P%1").arg(i), priorities[i]});
    TUserListModel list(entries);
    list.Select(selected);
    return list;
}

// Lists name:priority:password, a different order from the braces of a TUserEntry, which are name,
// password, priority.
QStringList namesOf(const TUserListModel& list)
{
    QStringList names;
    for (const TUserEntry& e : list.Entries()) names << e.name + u':' + e.priority + u':' + e.password;
    return names;
}

}  // namespace

// A true lock makes the editor keep A. Adding to a list with no A and modifying the only A are
// both locked. Adding beside an A, editing another row, or editing one of two A leaves the
// priority free. A lower-case "a" does not count as an administrator here.
TEST(UserList, ThePriorityIsLockedWhereAnAdministratorWouldBeLost)
{
    enum Command { Add, Modify };
    struct Case {
        const char* what;
        QStringList priorities;
        int row;
        Command command;
        bool lock;
    } cases[] = {
        {"first user of an empty list", {}, -1, Add, true},
        {"adding to a list without A", {"B", "C"}, 0, Add, true},
        {"adding beside an A", {"A"}, 0, Add, false},
        {"modifying in a list without A", {"B", "C"}, 1, Modify, true},
        {"the only A", {"B", "A"}, 1, Modify, true},
        {"the only A, alone", {"A"}, 0, Modify, true},
        {"another row than the only A", {"A", "B"}, 1, Modify, false},
        {"one of two A", {"A", "A"}, 0, Modify, false},
        {"a lower-case a is no administrator", {"a", "B"}, 0, Modify, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TUserListModel list = listOf(c.priorities, c.row);
        TScriptedEditors editors;
        if (c.command == Add) list.Ajouter(editors);
        else list.Modifier(editors);
        ASSERT_EQ(editors.userCalls.size(), 1);
        EXPECT_EQ(editors.userCalls[0].lock, c.lock);
        // Ajouter opens the editor with an empty name and priority A; Modifier opens it with the
        // row's own name and priority.
        EXPECT_EQ(editors.userCalls[0].name, c.command == Add ? QString() : QStringLiteral("U%1").arg(c.row));
        EXPECT_EQ(editors.userCalls[0].priority, c.command == Add ? QStringLiteral("A") : c.priorities[c.row]);
    }
}

TEST(UserList, AjouterAppendsANewNameOnlyAndSelectsIt)
{
    TUserListModel list({{"ALI", "S1", "A"}, {"omar", "", "B"}});
    TScriptedEditors editors;
    editors.userAnswers = {std::pair{QString("SAMIA"), QString("C")},
                           std::pair{QString("OMAR"), QString("D")},  // already there, in other case
                           std::nullopt};
    // SAMIA is appended and selected as row 2. "OMAR" matches "omar" ignoring case and is refused,
    // and the nullopt answer is Annuler. Both return false and leave the list and the selection
    // unchanged.
    EXPECT_TRUE(list.Ajouter(editors));
    EXPECT_EQ(list.Selected(), 2);
    EXPECT_FALSE(list.Ajouter(editors));
    EXPECT_FALSE(list.Ajouter(editors));
    EXPECT_EQ(namesOf(list), (QStringList{"ALI:A:S1", "omar:B:", "SAMIA:C:"}));
    EXPECT_EQ(list.Selected(), 2);

    // A default list has no rows and selection -1; its first Ajouter selects row 0.
    TUserListModel empty;
    EXPECT_EQ(empty.Selected(), -1);
    EXPECT_FALSE(empty.HasRows());
    editors.userAnswers = {std::pair{QString("ALI"), QString("A")}};
    EXPECT_TRUE(empty.Ajouter(editors));
    EXPECT_EQ(empty.Selected(), 0);
    EXPECT_TRUE(empty.HasRows());
}

// Modifier refuses another row's name whether it has a trailing blank or a different case, and
// leaves the list unchanged. Its own name with a new priority is allowed. A renamed row keeps its
// password: SAMIA keeps S1. The selection stays on row 0 in every case.
TEST(UserList, ModifierRefusesAnotherRowsNameAndKeepsThePassword)
{
    struct Case {
        const char* what;
        QString name, priority;
        QStringList expected;
    } cases[] = {
        {"another row's name followed by a blank", "OMAR ", "C", {"ALI:A:S1", "OMAR:B:S2"}},
        {"another row's name in lower case", "omar", "C", {"ALI:A:S1", "OMAR:B:S2"}},
        {"its own name with another priority", "ALI", "C", {"ALI:C:S1", "OMAR:B:S2"}},
        {"a new name", "SAMIA", "B", {"SAMIA:B:S1", "OMAR:B:S2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TUserListModel list({{"ALI", "S1", "A"}, {"OMAR", "S2", "B"}});
        TScriptedEditors editors;
        editors.userAnswers = {std::pair{c.name, c.priority}};
        list.Modifier(editors);
        EXPECT_EQ(namesOf(list), c.expected);
        EXPECT_EQ(list.Selected(), 0);
    }
}

// Exactly one message per Supprimer, always with the Question icon. Deleting the only A beside
// others is refused under the "Information" caption and keeps all rows. Otherwise a "Confirmation"
// naming the row, such as U1, asks first, and Cancel keeps the row. Supprimer returns true only
// when a row went.
TEST(UserList, SupprimerNeverLeavesOtherUsersWithoutAdministrator)
{
    const QString refusal = QStringLiteral("Il y a un seul utilisateur de priorité \" A \", vous ne pouvez pas le supprimer.");
    struct Case {
        const char* what;
        QStringList priorities;
        int row;
        TAnswer answer;
        bool refused;
        int countAfter;
    } cases[] = {
        {"the only A among others", {"B", "A", "C"}, 1, TAnswer::Ok, true, 3},
        {"the only A, alone", {"A"}, 0, TAnswer::Ok, false, 0},
        {"one of two A", {"A", "A"}, 1, TAnswer::Ok, false, 1},
        {"another user", {"A", "B"}, 1, TAnswer::Ok, false, 1},
        {"another user, Cancel", {"A", "B"}, 1, TAnswer::Cancel, false, 2},
        {"in a list without A", {"B", "C"}, 0, TAnswer::Ok, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TRecordingGuard rec;
        rec->answers = {c.answer};
        TUserListModel list = listOf(c.priorities, c.row);
        EXPECT_EQ(list.Supprimer(), c.countAfter < c.priorities.size());
        EXPECT_EQ(list.Count(), c.countAfter);
        ASSERT_EQ(rec->messages.size(), 1);
        const TRecordedMessage& m = rec->messages[0];
        EXPECT_EQ(m.icon, TMsgIcon::Question);
        if (c.refused) {
            EXPECT_EQ(m.text, refusal);
            EXPECT_EQ(m.caption, QStringLiteral("Information"));
        } else {
            EXPECT_EQ(m.text, QStringLiteral(" Voulez-vous  Confirmer la Suppression de l'Utilisateur U%1  ? ").arg(c.row));
            EXPECT_EQ(m.caption, QStringLiteral("Confirmation"));
        }
    }
}

// Deleting row 1 of 3 keeps row 1, now the former row 2. Deleting row 2 of 3 moves the selection
// to the new last row, 1. Deleting the only row leaves -1.
TEST(UserList, TheSelectedRowNumberStaysWithinTheList)
{
    struct Case {
        int count, selected, deleted, expected;
    } cases[] = {
        {3, 1, 1, 1},   // the next row moves up under the selection
        {3, 2, 2, 1},   // past the end: the last row
        {1, 0, 0, -1},  // nothing left
    };
    for (const Case& c : cases) {
        TRecordingGuard rec;
        rec->answers = {TAnswer::Ok};
        // Every row is A, so no deletion is refused and each case reaches the selection rule.
        TUserListModel list = listOf(QStringList(c.count, QStringLiteral("A")), c.selected);
        ASSERT_EQ(list.Selected(), c.deleted);
        list.Supprimer();
        EXPECT_EQ(list.Selected(), c.expected);
    }
    TUserListModel list = listOf({"A", "B"});
    // Select clamps into the list: -1 becomes 0, and 5 becomes 1 in a two-row list.
    list.Select(-1);
    EXPECT_EQ(list.Selected(), 0);
    list.Select(5);
    EXPECT_EQ(list.Selected(), 1);
}

TEST(UserList, MotDePasseOpensTheEditorOnTheRowAndStoresTheNewPasswordInCapitals)
{
    TUserListModel list({{"ALI", "S1", "A"}, {"OMAR", "", "B"}});
    list.Select(1);
    TScriptedEditors editors;
    // The editor receives OMAR's empty password, his name and width 8. The answer " new1 " is
    // stored trimmed and in capitals as "NEW1". The second answer, Annuler, returns false and
    // keeps "NEW1".
    editors.passwordAnswers = {QString(" new1 "), std::nullopt};
    EXPECT_TRUE(list.MotDePasse(editors));
    ASSERT_EQ(editors.passwordCalls.size(), 1);
    EXPECT_EQ(editors.passwordCalls[0].password, QString());
    EXPECT_EQ(editors.passwordCalls[0].userName, QStringLiteral("OMAR"));
    EXPECT_EQ(editors.passwordCalls[0].width, 8);
    EXPECT_EQ(list.Entries()[1].password, QStringLiteral("NEW1"));
    EXPECT_FALSE(list.MotDePasse(editors));
    EXPECT_EQ(list.Entries()[1].password, QStringLiteral("NEW1"));

    // Any non-blank password shows "Oui"; an empty or all-blank password shows "~".
    EXPECT_EQ(TUserListModel::PasswordShown(list.Entries()[1]), QStringLiteral("Oui"));
    EXPECT_EQ(TUserListModel::PasswordShown({"X", "", "A"}), QStringLiteral("~"));
    EXPECT_EQ(TUserListModel::PasswordShown({"X", "  ", "A"}), QStringLiteral("~"));
}

TEST(UserList, DoubleClickModifiesTheSelectedRowOrAddsTheFirstOne)
{
    // On the empty list, DoubleClick acts as Ajouter, with an empty name and a locked priority. On
    // the filled list it modifies the selected row, U1.
    TScriptedEditors editors;
    TUserListModel empty;
    empty.DoubleClick(editors);
    TUserListModel list = listOf({"A", "B"}, 1);
    list.DoubleClick(editors);
    ASSERT_EQ(editors.userCalls.size(), 2);
    EXPECT_EQ(editors.userCalls[0].name, QString());
    EXPECT_TRUE(editors.userCalls[0].lock);
    EXPECT_EQ(editors.userCalls[1].name, QStringLiteral("U1"));
}

TEST(UserList, CountAdminCountsExactlyA)
{
    // Only the exact letter "A" counts, so "a" and " A" are left out and the count is 2; an empty
    // list counts 0.
    EXPECT_EQ(listOf({"A", "a", " A", "B", "A"}).CountAdmin(), 2);
    EXPECT_EQ(listOf({}).CountAdmin(), 0);
}
