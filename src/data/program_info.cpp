/*
 * Builds the program's version texts and the about box's text from the version the build defines,
 * the running Qt, and the SQLite library linked in.
 */
#include "data/program_info.h"

#include <sqlite3.h>

#include <QStringList>
#include <QtGlobal>

QString ProgramVersion() { return QStringLiteral(TOLVANE_VERSION); }

QString CaptionVersion(const QString& version)
{
    const QStringList parts = version.split(u'.');
    const int minor = parts.value(1).toInt();
    // "1.5" gives "1.05". A version without a point has minor 0, so "3" gives "3.00".
    return parts.value(0) + u'.' + QStringLiteral("%1").arg(minor, 2, 10, QLatin1Char('0'));
}

QString EngineVersion() { return QStringLiteral("SQLite ") + QString::fromLatin1(sqlite3_libversion()); }

QString AboutText(const QString& dossierPath)
{
    const QString dossier = dossierPath.isEmpty() ? QStringLiteral("aucun dossier ouvert") : dossierPath;
    return QStringLiteral("Tolvane - Inventaire Général\nVersion ") + ProgramVersion() +
           QStringLiteral("\n\nQt ") + QString::fromLatin1(qVersion()) + u'\n' + EngineVersion() +
           QStringLiteral("\n\nDossier : ") + dossier;
}
