/*
 * Decides which fields of the change-password dialog are open. Both comparisons go through
 * Normalized, so case and outer blanks never matter.
 */
#include "users/password_change.h"

TPasswordChange::TPasswordChange(const QString& existingPassword)
    : m_existing(Normalized(existingPassword)), m_currentEnabled(!m_existing.isEmpty())
{
}

void TPasswordChange::CurrentEntered(const QString& typed) { m_currentEnabled = Normalized(typed) != m_existing; }

bool TPasswordChange::ConfirmEntered(const QString& newPassword, const QString& confirmation)
{
    const QString wanted = Normalized(newPassword);
    m_okEnabled = NewEnabled() && !wanted.isEmpty() && wanted == Normalized(confirmation);
    return m_okEnabled;
}
