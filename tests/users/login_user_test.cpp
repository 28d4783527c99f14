// The login of a dossier connection: no user, a single user and his
// password prompt, several users and the login dialog, the rule that always
// leaves an administrator, and an unreadable table.

#include "common/profile.h"
#include "users/login_user.h"
#include "users/priority.h"
#include "users_dossier.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>

namespace {

// Answers the prompts from a script: a password, or nothing for "Annuler".
class TScriptedPrompts final : public TLoginPrompts {
public:
    // Answers taken from the front, one per prompt. An empty deque or a nullopt answers as
    // Annuler, returns false and leaves the password untouched.
    std::deque<std::optional<QString>> typed;
    // The fixed index AskLogin returns; the default -2 is an answer that refuses the login (see
    // the -2 case below).
    int loginAnswer = -2;
    // These counters show whether the login chose the single-user prompt or the dialog, and how
    // many times.
    int passwordPrompts = 0;
    int loginDialogs = 0;
    // Copies of what the last AskLogin received, so a test can check the accounts as the login
    // read them.
    QStringList names, passwords;
    int width = 0;

    // The counter goes up before the script is checked, so a prompt beyond the script still counts
    // and shows up in the expected number.
    bool AskPassword(QString& password) override
    {
        ++passwordPrompts;
        if (typed.empty()) return false;
        const std::optional<QString> answer = typed.front();
        typed.pop_front();
        if (!answer) return false;
        password = *answer;
        return true;
    }
    int AskLogin(const QStringList& n, const QStringList& p, int w) override
    {
        ++loginDialogs;
        names = n;
        passwords = p;
        width = w;
        return loginAnswer;
    }
};

class Login : public ::testing::Test {
protected:
    // Clears the remembered name so no earlier login can preselect, and fills the current user
    // with leftovers so each test shows that LoginUser overwrites them.
    void SetUp() override
    {
        Profile().SetValue(QStringLiteral("LAST_USERNAME"), QString());
        // Left over from an earlier login: the login starts from scratch.
        CurrentUserName = QStringLiteral("PREVIOUS");
        CurrentUserPassword = QStringLiteral("OLD");
        CurrentUserPriority = QStringLiteral("D");
    }
    void TearDown() override
    {
        // Restores the remembered name and the current user, so a later suite does not inherit
        // this test's login.
        Profile().SetValue(QStringLiteral("LAST_USERNAME"), QString());
        ResetCurrentUser();
    }
    TUsersDossier d;
    TScriptedPrompts prompts;
};

}  // namespace

TEST_F(Login, AnEmptyTableLetsAnybodyInWithEveryRight)
{
    // A zero result means the dossier connected; the case at the end of this file shows a nonzero
    // result when the login fails.
    ASSERT_EQ(d.result, 0);
    EXPECT_TRUE(LoginUser(d.db.Database1, prompts));
    EXPECT_EQ(prompts.passwordPrompts + prompts.loginDialogs, 0);
    EXPECT_EQ(CurrentUserName, QString());
    EXPECT_EQ(CurrentUserPassword, QString());
    EXPECT_EQ(CurrentUserPriority, QStringLiteral("A"));
}

TEST_F(Login, AnUnreadableTableIsShownThenCountsAsEmpty)
{
    // Dropping the table makes reading it fail. The login shows one message that names the table,
    // then behaves as with an empty table.
    d.exec(QStringLiteral("drop table users"));
    EXPECT_TRUE(LoginUser(d.db.Database1, prompts));
    ASSERT_EQ(d.rec->messages.size(), 1);
    EXPECT_TRUE(d.rec->messages[0].text.contains(QStringLiteral("users"), Qt::CaseInsensitive))
        << d.rec->messages[0].text.toStdString();
    EXPECT_EQ(prompts.passwordPrompts + prompts.loginDialogs, 0);
    EXPECT_EQ(CurrentUserName, QString());
    EXPECT_EQ(CurrentUserPriority, QStringLiteral("A"));
}

TEST_F(Login, SingleUserPrompt)
{
    using Typed = std::deque<std::optional<QString>>;
    // Names nullopt so a script reads as what the user pressed.
    const std::nullopt_t annuler = std::nullopt;
    // Cases: "   " counts as no password. "secret " matches once trimmed and in capitals. After
    // three wrong answers the fourth is never asked for. With "secret12XYZ", only the first 8
    // characters, "SECRET12", are compared with the stored SECRET12.
    struct Case {
        const char* what;
        QString stored;
        Typed typed;
        bool accepted;
        int prompts;
    } cases[] = {
        {"no password: no prompt", "", {}, true, 0},
        {"a password of blanks is none", "   ", {}, true, 0},
        {"right at once", "SECRET", {"SECRET"}, true, 1},
        {"lower case with a trailing blank", "SECRET", {"secret "}, true, 1},
        {"right at the third prompt", "SECRET", {"a", "b", "Secret"}, true, 3},
        {"three wrong: no fourth prompt", "SECRET", {"a", "b", "c", "SECRET"}, false, 3},
        {"Annuler at the first prompt ends at once", "SECRET", {annuler, "SECRET"}, false, 1},
        {"Annuler after a wrong one", "SECRET", {"x", annuler, "SECRET"}, false, 2},
        {"typed longer than the column: the first 8 count", "SECRET12", {"secret12XYZ"}, true, 1},
        {"an empty answer is a wrong one", "SECRET", {"", "SECRET"}, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty table holding only ALI.
        d.exec(QStringLiteral("delete from users"));
        // Stored as "ali"; the accepted name below is "ALI", so the login reads names in capitals.
        d.add(QStringLiteral("ali"), c.stored, QStringLiteral("C"));
        TScriptedPrompts p;
        p.typed = c.typed;
        // Clears the previous case's ALI, so a refused case shows an empty name.
        ResetCurrentUser();
        EXPECT_EQ(LoginUser(d.db.Database1, p), c.accepted);
        EXPECT_EQ(p.passwordPrompts, c.prompts);
        EXPECT_EQ(p.loginDialogs, 0);
        EXPECT_EQ(CurrentUserName, c.accepted ? QStringLiteral("ALI") : QString());
        // The only user is the administrator, whatever letter the table gives him.
        EXPECT_EQ(CurrentUserPriority, QStringLiteral("A"));
    }
    // No case above wrote LAST_USERNAME, so the single-user prompt does not remember the name.
    EXPECT_TRUE(Profile().GetValue(QStringLiteral("LAST_USERNAME")).isEmpty());
}

TEST_F(Login, TheDialogGetsTheAccountsAsTheLoginReadsThem)
{
    // OMAR is added first, yet the dialog lists ALI first. Names and passwords come trimmed and in
    // capitals and stay aligned by index: " Secret " becomes ALI's "SECRET". The width is 8, the
    // declared width of the password column here.
    d.add(QStringLiteral("omar"), QStringLiteral("pw2"), QStringLiteral("b"));
    d.add(QStringLiteral(" ali "), QStringLiteral(" Secret "), QStringLiteral("A"));
    LoginUser(d.db.Database1, prompts);
    EXPECT_EQ(prompts.loginDialogs, 1);
    EXPECT_EQ(prompts.passwordPrompts, 0);
    EXPECT_EQ(prompts.names, (QStringList{"ALI", "OMAR"}));
    EXPECT_EQ(prompts.passwords, (QStringList{"SECRET", "PW2"}));
    EXPECT_EQ(prompts.width, 8);
}

TEST(LoginWidth, TheDialogGetsTheDeclaredWidthOfAWiderPasswordColumn)
{
    // A table whose password column is char(12), so the width passed to the dialog (12) comes from
    // this declaration.
    TUsersDossier d(QStringLiteral("create table users (username char(30) primary key, password char(12), "
                                   "priorite char(1)); insert into users values('ALI','ABCDEFGHIJKL','A'), "
                                   "('OMAR','','B');"));
    TScriptedPrompts prompts;
    LoginUser(d.db.Database1, prompts);
    EXPECT_EQ(prompts.width, 12);
    // This test has no fixture, so it resets the current user itself.
    ResetCurrentUser();
}

// Answer 1 logs in OMAR with B and remembers his name, and 0 does the same for ALI. The answers
// -2, -1 and 7 (beyond the two rows) are all refused, leave the name empty, set priority A and
// remember nothing.
TEST_F(Login, TheDialogsAnswerDecidesAndARecognisedNameIsRemembered)
{
    d.add(QStringLiteral("ALI"), QStringLiteral("S1"), QStringLiteral("A"));
    d.add(QStringLiteral("OMAR"), QStringLiteral("S2"), QStringLiteral("B"));
    struct Case {
        int answer;
        bool accepted;
        QString name, priority, remembered;
    } cases[] = {
        {1, true, "OMAR", "B", "OMAR"},
        {0, true, "ALI", "A", "ALI"},
        {-2, false, "", "A", ""},
        {-1, false, "", "A", ""},
        {7, false, "", "A", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Cleared for each case, so a refused case cannot show the name remembered by an earlier
        // one.
        Profile().SetValue(QStringLiteral("LAST_USERNAME"), QString());
        prompts.loginAnswer = c.answer;
        EXPECT_EQ(LoginUser(d.db.Database1, prompts), c.accepted);
        EXPECT_EQ(CurrentUserName, c.name);
        EXPECT_EQ(CurrentUserPriority, c.priority);
        EXPECT_EQ(Profile().GetValue(QStringLiteral("LAST_USERNAME")), c.remembered);
    }
    // The loop ended on refused answers, which leave the password empty; a following login as OMAR
    // stores his S2.
    EXPECT_EQ(CurrentUserPassword, QString());
    prompts.loginAnswer = 1;
    LoginUser(d.db.Database1, prompts);
    EXPECT_EQ(CurrentUserPassword, QStringLiteral("S2"));
}

// OMAR (answer 1) logs in each time. With B and C there is no A, so he gets A. With A and C he
// keeps C. "a" counts as an A because letters are compared in capitals. With D and D he gets A.
TEST_F(Login, WithoutAnyAdministratorWhoeverLogsInGetsPriorityA)
{
    struct Case {
        QString first, second, expected;
    } cases[] = {
        {"B", "C", "A"},
        {"A", "C", "C"},
        {"a", "C", "C"},  // compared in capitals
        {"D", "D", "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first.toStdString() + "," + c.second.toStdString());
        d.exec(QStringLiteral("delete from users"));
        d.add(QStringLiteral("ALI"), QStringLiteral("S1"), c.first);
        d.add(QStringLiteral("OMAR"), QStringLiteral("S2"), c.second);
        prompts.loginAnswer = 1;
        ASSERT_TRUE(LoginUser(d.db.Database1, prompts));
        EXPECT_EQ(CurrentUserPriority, c.expected);
    }
}

// Rows edited outside the program may hold NULLs: each field reads as empty
// text on its own, and the other fields of the row keep their values.
TEST_F(Login, ANullFieldReadsAsEmptyTextOnItsOwn)
{
    struct Case {
        const char* row;
        const char* read;  // NAME|PASSWORD|PRIORITY as the login reads them
    } cases[] = {
        {"('ALI','SECRET',NULL)", "ALI|SECRET|"},
        {"('ALI',NULL,'C')", "ALI||C"},
        {"(NULL,'SECRET','D')", "|SECRET|D"},
        {"(NULL,NULL,NULL)", "||"},
        {"(' ali ',' pw ','b')", "ALI|PW|B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        d.exec(QStringLiteral("delete from users"));
        // Raw SQL, so that NULLs can be stored in any column.
        d.exec(QStringLiteral("insert into users values") + QString::fromLatin1(c.row));
        // The accounts come back as parallel lists of names, passwords and priorities, with
        // count() rows.
        const TUserAccounts a = LoadUserAccounts(d.db.Database1);
        ASSERT_EQ(a.count(), 1);
        EXPECT_EQ(a.names[0] + u'|' + a.passwords[0] + u'|' + a.priorities[0], QString::fromLatin1(c.read));
    }
}

// A NULL priority reads as "" and grants nothing. A single user with a password is still asked for
// it; Annuler refuses him and leaves the priority at A. In the nameless-row case, answer 0 lands
// on the nameless row, which is listed before ALI. It gets no right because ALI is the
// administrator.
TEST_F(Login, ARowWithoutPriorityLetterGetsNoRight)
{
    struct Case {
        const char* what;
        const char* rows;
        std::deque<std::optional<QString>> typed;  // single-user prompt
        int answer;                                // login dialog
        bool accepted;
        const char* name;
        const char* priority;
    } cases[] = {
        {"single user with a password and no letter is asked for it", "('ALI','SECRET',NULL)", {std::nullopt}, -2,
         false, "", "A"},
        {"and logs in with no right", "('ALI','SECRET',NULL)", {QStringLiteral("secret")}, -2, true, "ALI", ""},
        {"beside an administrator", "('ALI','S1','A'),('OMAR','S2',NULL)", {}, 1, true, "OMAR", ""},
        {"without any administrator", "('ALI','S1','C'),('OMAR','S2',NULL)", {}, 1, true, "OMAR", ""},
        {"a nameless row is not an administrator", "('ALI','S1','A'),(NULL,NULL,NULL)", {}, 0, true, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        d.exec(QStringLiteral("delete from users"));
        d.exec(QStringLiteral("insert into users values") + QString::fromLatin1(c.rows));
        TScriptedPrompts p;
        p.typed = c.typed;
        p.loginAnswer = c.answer;
        EXPECT_EQ(LoginUser(d.db.Database1, p), c.accepted);
        EXPECT_EQ(CurrentUserName, QString::fromLatin1(c.name));
        EXPECT_EQ(CurrentUserPriority, QString::fromLatin1(c.priority));
        if (c.accepted) {
            // An accepted user with an empty priority passes none of the letters A to D.
            EXPECT_FALSE(CheckPriority(QStringLiteral("ABCD"), false));
        }
    }
}

TEST(LoginHandler, TheConnectionRunsTheInstalledPromptLogin)
{
    TScriptedPrompts prompts;
    prompts.typed = {QStringLiteral("wrong"), std::nullopt};
    // The handler is installed before the dossier opens, so connecting runs the prompt login:
    // "wrong" and then Annuler give two prompts, a nonzero result and no connection.
    TPromptLogin handler(prompts);
    SetLoginHandler(&handler);
    TUsersDossier d(QStringLiteral("create table users (username char(30) primary key, password char(8), "
                                   "priorite char(1)); insert into users values('ALI','SECRET','A');"));
    // Removed at once, because the handler refers to a local object and later dossiers must not
    // log in through it.
    SetLoginHandler(nullptr);
    EXPECT_NE(d.result, 0);
    EXPECT_EQ(prompts.passwordPrompts, 2);
    EXPECT_FALSE(d.db.Connected());
}
