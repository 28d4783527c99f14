#pragma once
// The two dossier file commands of the main window, "Sauvegarder la Base de
// Données" and "Restaurer la base de données": the privilege check and the
// file dialogs; the copies themselves are done by the core (dossier_backup).

#include "dossier/dossier_backup.h"

#include <QString>

#include <functional>

class QWidget;
class Tfdb;
class TConnectCommand;

// The file dialogs of the two commands; tests put scripted answers in their place.
struct TDossierFileDialogs {
    // The save dialog, opened in the folder of proposed with proposed as the
    // file name: the chosen path, empty when cancelled.
    std::function<QString(QWidget* parent, const QString& proposed)> saveFile;
    // The restore dialog, opened in folder: the chosen file, empty when cancelled.
    std::function<QString(QWidget* parent, const QString& folder)> openFile;
};

// The standard file dialogs.
TDossierFileDialogs StandardDossierFileDialogs();

// "Sauvegarder la Base de Données": priority A or B, then a copy of the open
// dossier under the chosen name.
void SaveDatabaseCommand(QWidget* parent, Tfdb& db, const TDossierFileDialogs& dialogs = StandardDossierFileDialogs());

// "Restaurer la base de données": priority A or B, then the chosen copy
// replaces its namesake in the dossiers folder and is opened through the
// main window's disconnect and connect commands.
void RestoreDatabaseCommand(QWidget* parent, Tfdb& db, TConnectCommand& connect, const TReconnectSteps& steps,
                            const TDossierFileDialogs& dialogs = StandardDossierFileDialogs());
