#pragma once
// The current user and the rules that recognise a user from the dossier's
// `users` table. The dialogs that ask for names and passwords live with the
// windows; everything they decide is here, so the command-line tool and the
// desktop program apply the same rules.

#include <QString>
#include <QStringList>

class TDatabase;

// Process-wide current-user state, set once per dossier connection.
extern QString CurrentUserName;
extern QString CurrentUserPassword;
extern QString CurrentUserPriority;

// Empties the user and gives priority A, as at the start of every connection.
void ResetCurrentUser();

// The accounts as the login reads them: three parallel lists in the order of
// "select * from users order by username", each value trimmed and upper-cased.
struct TUserAccounts {
    QStringList names;
    QStringList passwords;
    QStringList priorities;
    int passwordWidth = 8;  // declared width of the password column
    bool readable = true;   // false when the users query could not be opened
    QString error;          // the engine's message when it could not

    int count() const { return int(names.size()); }
    // Index of the first account with that name and password (both trimmed,
    // upper-cased, the password cut to passwordWidth), -1 when none.
    int Check(const QString& name, const QString& typedPassword) const;
    // Single-user prompt: index of the first stored password equal to the typed one, -1 when none.
    int CheckPasswordOnly(const QString& typedPassword) const;
    // Makes the account at index the current user; priority A when nobody has
    // A and that account carries a letter (an empty priority stays empty).
    void Accept(int index) const;
};

// Reads the accounts, each field on its own (NULL reads as empty text); an
// unreadable table counts as empty (readable=false, error set), except a table
// locked by another program, whose SqlError (isBusy) is passed on.
TUserAccounts LoadUserAccounts(TDatabase& db);

// The login step of the connection. The desktop program and the command-line
// tool each install theirs; until then everyone is accepted.
class TLoginHandler {
public:
    virtual ~TLoginHandler() = default;
    virtual bool LoginUser(TDatabase& db) = 0;
};
void SetLoginHandler(TLoginHandler* handler);  // nullptr restores the default
bool LoginUser(TDatabase& db);
