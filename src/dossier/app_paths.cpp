/*
 * Resolves the program's file locations from one application folder: the folder set by
 * SetApplicationFolder, else the executable's folder, else the working directory when no
 * application object exists. The databases folder and the profile stay beside it when they can be
 * written there; otherwise they go to a "tolvane" folder under the user's generic data location.
 */
#include "dossier/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString g_folder;

// True only for an existing directory the process may write; a missing folder counts as not
// writable.
bool writable(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

QString userDataFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/tolvane");
}
}  // namespace

void SetApplicationFolder(const QString& folder) { g_folder = folder; }

QString ApplicationFolder()
{
    if (!g_folder.isEmpty()) return g_folder;
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

QString TemplateFile() { return ApplicationFolder() + QStringLiteral("/tolvane.new"); }

QString DatabasesFolder()
{
    const QString beside = ApplicationFolder() + QStringLiteral("/databases");
    // The databases subfolder stays beside the program even when it does not exist yet, as long as
    // the application folder itself can be written, so it can be created there.
    if (writable(beside) || writable(ApplicationFolder())) return beside;
    return userDataFolder() + QStringLiteral("/databases");
}

QString ProfileFile()
{
    const QString beside = ApplicationFolder() + QStringLiteral("/Profile.txt");
    const QFileInfo info(beside);
    // An existing profile is used in place only if it can be written; a missing one goes beside
    // the program when that folder can be written.
    if ((info.exists() && info.isWritable()) || (!info.exists() && writable(ApplicationFolder()))) return beside;
    return userDataFolder() + QStringLiteral("/Profile.txt");
}

QString MarkerFileName() { return QStringLiteral("Créer un nouveau Dossier.mdb"); }
