/*
 * Carries out the two dossier file commands. Each one checks for priority A or B, asks for a path
 * through the dialogs held in a TDossierFileDialogs, and hands a non-empty path to the core.
 * StandardDossierFileDialogs wraps the Qt file dialogs in those function objects.
 */
#include "shell/dossier_commands.h"

#include "dossier/dossier_backup.h"
#include "dossier/fdb.h"
#include "users/priority.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

// Dossier files are named .MDB by the program and .mdb by habit; the file
// system tells the two apart, so both are listed.
const QString kSaveFilter = QStringLiteral("MDB (*.mdb *.MDB);;Tous les fichiers (*)");
// Restoring offers only dossier files; unlike saving, it has no "all files" choice.
const QString kRestoreFilter = QStringLiteral("*.mdb (*.mdb *.MDB)");

QString folderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

}  // namespace

TDossierFileDialogs StandardDossierFileDialogs()
{
    TDossierFileDialogs dialogs;
    dialogs.saveFile = [](QWidget* parent, const QString& proposed) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Sauvegarder la Base de Données"), proposed,
                                            kSaveFilter);
    };
    dialogs.openFile = [](QWidget* parent, const QString& folder) {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("Restaurer la base de données"), folder,
                                            kRestoreFilter);
    };
    return dialogs;
}

void SaveDatabaseCommand(QWidget* parent, Tfdb& db, const TDossierFileDialogs& dialogs)
{
    if (!CheckPriority(QStringLiteral("AB"), true)) return;
    // With no save dialog set, or with the dialog cancelled, the path is empty and nothing is
    // copied.
    const QString chosen = dialogs.saveFile ? dialogs.saveFile(parent, db.DossierPath) : QString();
    if (!chosen.isEmpty()) SaveDossierCopy(db, chosen);
}

void RestoreDatabaseCommand(QWidget* parent, Tfdb& db, TConnectCommand& connect, const TReconnectSteps& steps,
                            const TDossierFileDialogs& dialogs)
{
    if (!CheckPriority(QStringLiteral("AB"), true)) return;
    // The open dialog starts in the folder that holds the open dossier.
    const QString chosen = dialogs.openFile ? dialogs.openFile(parent, folderOf(db.DossierPath)) : QString();
    if (!chosen.isEmpty()) RestoreDossier(db, connect, chosen, steps);
}
