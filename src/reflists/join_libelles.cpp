/*
 * Builds one display text from a French and an Arabic label.
 */
#include "reflists/join_libelles.h"

QString JoinLibelles(const QString& fr, const QString& ar)
{
    if (fr == ar) return fr;
    if (fr.isEmpty()) return ar;
    if (ar.isEmpty()) return fr;
    return fr + QStringLiteral(" / ") + ar;
}
