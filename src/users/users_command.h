#pragma once
// The "Utilisateurs" command: an administrator (priority A) maintains the
// account list; anybody else may change his own password.

#include <QString>

class TDatabase;

// The windows the command opens; the desktop program gives its dialogs,
// tests a script.
class TUserDialogs {
public:
    virtual ~TUserDialogs() = default;
    // The change-password dialog; true when accepted, password then holds the new one.
    virtual bool EditPassword(QString& password, const QString& userName, int width) = 0;
    // The whole user administration; true when the list was saved.
    virtual bool EditUserList(TDatabase& db) = 0;
};

// Changes the current user's password in memory and in the `users` table.
// While the table has no user there is nothing to protect, and the user
// administration opens instead.
void ChangeOwnPassword(TDatabase& db, TUserDialogs& dialogs);

// Action_utilisateur: the administration for priority A, the own password otherwise.
void RunUsersCommand(TDatabase& db, TUserDialogs& dialogs);
