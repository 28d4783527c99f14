#include "users/accounts.h"

#include "data/declared_width.h"
#include "data/database.h"

QString CurrentUserName;
QString CurrentUserPassword;
QString CurrentUserPriority = QStringLiteral("A");

void ResetCurrentUser()
{
    CurrentUserName.clear();
    CurrentUserPassword.clear();
    CurrentUserPriority = QStringLiteral("A");
}

namespace {
QString norm(const QString& s) { return s.trimmed().toUpper(); }
}  // namespace

int TUserAccounts::Check(const QString& name, const QString& typedPassword) const
{
    const QString wantedName = norm(name);
    const QString wantedPassword = norm(typedPassword).left(passwordWidth);
    for (int i = 0; i < count(); ++i)
        if (norm(names[i]) == wantedName && norm(passwords[i]) == wantedPassword) return i;
    return -1;
}

int TUserAccounts::CheckPasswordOnly(const QString& typedPassword) const
{
    const QString wanted = norm(typedPassword.left(passwordWidth));
    for (int i = 0; i < count(); ++i)
        if (norm(passwords[i]).compare(wanted, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void TUserAccounts::Accept(int index) const
{
    CurrentUserName = names.value(index);
    CurrentUserPassword = passwords.value(index);
    CurrentUserPriority = priorities.value(index);
    // A dossier always keeps somebody who can administer it: when no account
    // carries A, whoever logs in with a letter gets it. A row without any
    // letter (NULL or blank) gets no right at all, A least of all.
    if (!CurrentUserPriority.isEmpty() && !priorities.contains(QStringLiteral("A")))
        CurrentUserPriority = QStringLiteral("A");
}

namespace {

// A field that is missing or NULL reads as empty text: an empty priority is
// accepted by no privilege check, and an empty password is only what it says.
QString fieldText(const TCursor& c, int column)
{
    return column < 0 || c.isNull(column) ? QString() : norm(c.value(column).toString());
}

}  // namespace

TUserAccounts LoadUserAccounts(TDatabase& db)
{
    TUserAccounts a;
    try {
        const QString sql = QStringLiteral("select * from users order by username");
        auto c = db.Engine().query(sql);
        int nameCol = -1, passwordCol = -1, priorityCol = -1;
        for (int i = 0; i < c->columnCount(); ++i) {
            const QString n = c->fields()[i].name.toUpper();
            if (n == QLatin1String("USERNAME")) nameCol = i;
            else if (n == QLatin1String("PASSWORD")) passwordCol = i;
            else if (n == QLatin1String("PRIORITE")) priorityCol = i;
        }
        if (const int width = DeclaredWidth(c->fields(), QStringLiteral("password")); width > 0) a.passwordWidth = width;
        while (c->next()) {
            a.names << fieldText(*c, nameCol);
            a.passwords << fieldText(*c, passwordCol);
            a.priorities << fieldText(*c, priorityCol);
        }
    } catch (const SqlError& e) {
        // A dossier that another program holds locked is not a dossier without users.
        if (e.isBusy()) throw;
        a = TUserAccounts();
        a.readable = false;
        a.error = e.message();
    }
    return a;
}

namespace {
class TAcceptEveryone final : public TLoginHandler {
public:
    bool LoginUser(TDatabase&) override { return true; }
};
TAcceptEveryone g_acceptEveryone;
TLoginHandler* g_handler = &g_acceptEveryone;
}  // namespace

void SetLoginHandler(TLoginHandler* handler) { g_handler = handler ? handler : &g_acceptEveryone; }
bool LoginUser(TDatabase& db) { return g_handler->LoginUser(db); }
