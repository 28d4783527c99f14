/*
 * Counts one login dialog's attempts. ChooseName resets the count when the chosen name changes.
 * Each Submit counts one attempt and checks the password against the chosen name through
 * TUserAccounts::Check, keeping the matching index.
 */
#include "users/login_attempts.h"

TLoginAttempts::TLoginAttempts(const QStringList& names, const QStringList& passwords, int width)
{
    m_accounts.names = names;
    m_accounts.passwords = passwords;
    m_accounts.passwordWidth = width;
}

int TLoginAttempts::PreselectedIndex(const QStringList& names, const QString& lastUserName)
{
    if (names.isEmpty()) return -1;
    if (lastUserName.isEmpty()) return 0;
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(lastUserName, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void TLoginAttempts::ChooseName(int index)
{
    if (index != m_chosen) m_attempts = 0;
    m_chosen = index;
}

TLoginAttempts::TOutcome TLoginAttempts::Submit(const QString& typedPassword)
{
    ++m_attempts;
    // With no name chosen the empty name is checked, so only an account whose stored name is empty
    // can match.
    const QString name = m_chosen >= 0 ? m_accounts.names.value(m_chosen) : QString();
    const int index = m_accounts.Check(name, typedPassword);
    if (index >= 0) {
        m_result = index;
        return TOutcome::Match;
    }
    return m_attempts >= kMaxAttempts ? TOutcome::Exhausted : TOutcome::TryAgain;
}
