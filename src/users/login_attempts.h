#pragma once
// What the login dialog decides, kept apart from its widgets: which name it
// preselects, how many attempts each name gets, and when it closes.

#include "users/accounts.h"

#include <QString>
#include <QStringList>

class TLoginAttempts {
public:
    static constexpr int kMaxAttempts = 3;
    enum class TOutcome { Match, TryAgain, Exhausted };

    TLoginAttempts(const QStringList& names, const QStringList& passwords, int width);

    // The name shown first: the remembered one when it is still in the list
    // (case ignored), none (-1) when it is not, the first one when nothing
    // is remembered.
    static int PreselectedIndex(const QStringList& names, const QString& lastUserName);

    // The user picked a name; another name than before gets fresh attempts.
    void ChooseName(int index);

    // One press of "Ok" with the typed password.
    TOutcome Submit(const QString& typedPassword);
    int Attempts() const { return m_attempts; }
    // Index of the recognised user once Submit matched, -2 otherwise.
    int Result() const { return m_result; }

private:
    TUserAccounts m_accounts;
    int m_chosen = -1;
    int m_attempts = 0;
    int m_result = -2;
};
