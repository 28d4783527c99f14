// The "Utilisateurs" command: administration for priority A, one's own
// password otherwise, and the administration while there is nobody to
// protect.

#include "users/accounts.h"
#include "users/users_command.h"
#include "users_dossier.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Stands in for the user: it counts each dialog, keeps what it was given, and acts as a cancel
// whenever answer is unset.
class TScriptedDialogs final : public TUserDialogs {
public:
    std::optional<QString> answer;
    int passwordDialogs = 0, listDialogs = 0;
    QString givenPassword, givenName;
    int givenWidth = 0;

    // On cancel the password argument is left as it was; otherwise it is overwritten with the
    // scripted answer.
    bool EditPassword(QString& password, const QString& userName, int width) override
    {
        ++passwordDialogs;
        givenPassword = password;
        givenName = userName;
        givenWidth = width;
        if (!answer) return false;
        password = *answer;
        return true;
    }
    // Only counts the call, so a test can see that the administration was opened without it
    // changing anything.
    bool EditUserList(TDatabase&) override
    {
        ++listDialogs;
        return false;
    }
};

// Sets the global current-user state that the command reads; each test calls ResetCurrentUser
// afterwards because these globals outlive the test.
void logInAs(const QString& name, const QString& password, const QString& priority)
{
    CurrentUserName = name;
    CurrentUserPassword = password;
    CurrentUserPriority = priority;
}

}  // namespace

// A priority C user gets the password dialog and never the list.
TEST(UsersCommand, ChangeOwnPasswordWritesTheNewPasswordOfTheCurrentUser)
{
    TUsersDossier d;
    d.add(QStringLiteral("ALI"), QStringLiteral("S1"), QStringLiteral("A"));
    d.add(QStringLiteral("O'NEIL"), QStringLiteral("OLD"), QStringLiteral("C"));
    logInAs(QStringLiteral("O'NEIL"), QStringLiteral("OLD"), QStringLiteral("C"));
    TScriptedDialogs dialogs;
    // The quote in the answer checks that the UPDATE quotes the value rather than breaking on it.
    dialogs.answer = QStringLiteral("NEW'PW");
    RunUsersCommand(d.db.Database1, dialogs);
    EXPECT_EQ(dialogs.listDialogs, 0);
    ASSERT_EQ(dialogs.passwordDialogs, 1);
    EXPECT_EQ(dialogs.givenPassword, QStringLiteral("OLD"));
    EXPECT_EQ(dialogs.givenName, QStringLiteral("O'NEIL"));
    // The width comes from the password column, capped at 10, as the next-but-one test shows; 8 is
    // what the default dossier's column yields.
    EXPECT_EQ(dialogs.givenWidth, 8);
    // Both the global password and the stored row change, and ALI's row is left untouched.
    EXPECT_EQ(CurrentUserPassword, QStringLiteral("NEW'PW"));
    EXPECT_EQ(d.rows(), (QStringList{"ALI|S1|A", "O'NEIL|NEW'PW|C"}));
    ResetCurrentUser();
}

// With no answer scripted the dialog returns false, so neither the global nor the row may change.
TEST(UsersCommand, AnnulerChangesNothing)
{
    TUsersDossier d;
    d.add(QStringLiteral("OMAR"), QStringLiteral("OLD"), QStringLiteral("B"));
    logInAs(QStringLiteral("OMAR"), QStringLiteral("OLD"), QStringLiteral("B"));
    TScriptedDialogs dialogs;
    ChangeOwnPassword(d.db.Database1, dialogs);
    EXPECT_EQ(dialogs.passwordDialogs, 1);
    EXPECT_EQ(CurrentUserPassword, QStringLiteral("OLD"));
    EXPECT_EQ(d.rows(), QStringList{"OMAR|OLD|B"});
    ResetCurrentUser();
}

// The width is the smaller of the column length and 10: a column of 6 gives 6, a column of 12
// gives 10.
TEST(UsersCommand, TheNewPasswordFitsTheColumnAndTheLoginField)
{
    struct Case {
        int column, width;
    } cases[] = {
        {6, 6},
        {12, 10},  // the login dialogs take 10 characters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        // A custom schema sets the password column's length for each case.
        TUsersDossier d(QStringLiteral("create table users (username char(30) primary key, password char(%1), "
                                       "priorite char(1)); insert into users values('OMAR','','B');")
                            .arg(c.column));
        logInAs(QStringLiteral("OMAR"), QString(), QStringLiteral("B"));
        TScriptedDialogs dialogs;
        ChangeOwnPassword(d.db.Database1, dialogs);
        EXPECT_EQ(dialogs.givenWidth, c.width);
    }
    ResetCurrentUser();
}

TEST(UsersCommand, WhoOpensWhat)
{
    struct Case {
        const char* what;
        bool withUsers;
        QString priority;
        int lists, passwords;
    } cases[] = {
        {"an administrator administers", true, "A", 1, 0},
        {"priority B changes his password", true, "B", 0, 1},
        {"priority D changes his password", true, "D", 0, 1},
        {"an empty table: the administration, whoever asks", false, "C", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TUsersDossier d;
        // Without users the table stays empty, although logInAs still names OMAR as the current
        // user.
        if (c.withUsers) d.add(QStringLiteral("OMAR"), QString(), QStringLiteral("B"));
        logInAs(QStringLiteral("OMAR"), QString(), c.priority);
        TScriptedDialogs dialogs;
        RunUsersCommand(d.db.Database1, dialogs);
        EXPECT_EQ(dialogs.listDialogs, c.lists);
        EXPECT_EQ(dialogs.passwordDialogs, c.passwords);
        // Neither route records a message.
        EXPECT_TRUE(d.rec->messages.isEmpty());
    }
    ResetCurrentUser();
}
