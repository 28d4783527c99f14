#include "users/users_command.h"
#include "common/ignored_error.h"

#include "common/interaction.h"
#include "common/sql_text.h"
#include "data/database.h"
#include "data/declared_width.h"
#include "users/accounts.h"
#include "users/priority.h"

#include <algorithm>

namespace {

constexpr int kDefaultPasswordWidth = 8;
// The login dialogs take at most this many characters: a longer password
// could be stored but never typed again.
constexpr int kLoginFieldLength = 10;

// The declared width of the password column, 0 when the table has no row.
int passwordWidthOfUsers(TDatabase& db)
{
    auto c = db.Engine().query(QStringLiteral("select * from users"));
    if (!c->next()) return 0;
    const int declared = DeclaredWidth(c->fields(), QStringLiteral("password"));
    return declared > 0 ? declared : kDefaultPasswordWidth;
}

}  // namespace

void ChangeOwnPassword(TDatabase& db, TUserDialogs& dialogs)
{
    int width = 0;
    try {
        width = passwordWidthOfUsers(db);
    } catch (const SqlError& e) {
        ShowMessage(e.message());
        return;
    }
    if (width == 0) {
        dialogs.EditUserList(db);
        return;
    }
    QString password = CurrentUserPassword;
    if (!dialogs.EditPassword(password, CurrentUserName, std::min(width, kLoginFieldLength))) return;
    CurrentUserPassword = password;
    try {
        db.Execute(QStringLiteral("update users set password=") + SqlQuote(password) +
                   QStringLiteral(" where username=") + SqlQuote(CurrentUserName));
    } catch (const SqlError& e) {
        // The new password holds for this run all the same; the table keeps the old one.
        IgnoreError(e, TOLVANE_WHERE);
    }
}

void RunUsersCommand(TDatabase& db, TUserDialogs& dialogs)
{
    if (CheckPriority(QStringLiteral("A"), false)) dialogs.EditUserList(db);
    else ChangeOwnPassword(db, dialogs);
}
