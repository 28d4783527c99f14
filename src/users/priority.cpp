/*
 * Matching is a substring test, so a priority of several characters passes only when they appear
 * together in letters, e.g. "AB" passes "XAB" but not "BA".
 */
#include "users/priority.h"

#include "common/interaction.h"
#include "users/accounts.h"

bool CheckPriority(const QString& letters, bool warn)
{
    const bool ok = !CurrentUserPriority.isEmpty() && letters.contains(CurrentUserPriority);
    if (!ok && warn)
        MessageBox(QStringLiteral("   Priorité insuffisante \r\n   Accès refusé") + QString(22, u' '), QStringLiteral("User"),
                   TMsgIcon::Warning);
    return ok;
}
