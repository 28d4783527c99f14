#pragma once
// Opening and closing a dossier: the connection routine with its result
// codes, the data-source registration, and the data side of the connect and
// disconnect commands. What needs a window (the open dialog, the new-dossier
// window, the tree, the caption) reaches the command through TConnectUi.

#include <QString>
#include <QStringList>

#include <functional>

class Tfdb;
class TDossierOwner;
class TDatabase;
class SqlError;

enum TConnectResult {
    CONNECT_OK = 0,            // dossier open, tables open
    CONNECT_LOGIN_REFUSED = 1, // login refused or abandoned
    CONNECT_BAD_VERSION = 2,   // schema version missing or different
    CONNECT_FAILED = 3,        // the database did not connect
    CONNECT_NO_OWNER = 4,      // the owner has no session or no database connection
    CONNECT_BAD_NAME = 5,      // the file name is not acceptable
};

inline const QString kAlias = QStringLiteral("DBTOLVANE");
inline const QString kAcceptedVersion = QStringLiteral("TOLVANE-2010-06-26");

// The file path is used as given. With readOnly the file is opened without
// being written to in any way: not made writable, no users table created
// (without one nobody is asked to log in), no read-only warning.
int ConnectDossier(TDossierOwner* owner, const QString& alias, const QString& file, const QString& version,
                   bool login, bool progress, bool readOnly = false);

// What the user is told when another program holds the dossier locked.
QString DossierInUseMessage(const QString& file, const SqlError& error);

// What opening the dossier with the connect command would add or change,
// one French line each; empty when nothing. Reads only.
QStringList PendingTouchUps(TDatabase& db, const QString& file);

// Makes the alias designate the file for the rest of the program.
void RegisterDataSource(const QString& alias, const QString& file);
// Gives the owner back the right to write a file that was marked read-only.
void MakeFileWritable(const QString& file);

struct TNewDossier {
    QString path;    // empty when nothing was created
    QString choice;  // "11": predefined catalogues and sections, predefined articles
};

struct TConnectUi {
    // Asks for a dossier in the folder (the marker file is already there); empty when cancelled.
    std::function<QString(const QString& folder)> chooseFile;
    // The new-dossier procedure, given the template's path.
    std::function<TNewDossier(const QString& templateFile)> createDossier;
    // After a successful opening: caption, tree, counters.
    std::function<void()> opened;
};

// The connect command's data side; it remembers the attempts of the run.
class TConnectCommand {
public:
    // Runs the whole sequence; true when a dossier was opened.
    bool Run(Tfdb& db, const TConnectUi& ui);
    // After a restore the next connect reads the profile again.
    void ResetAttempts() { m_attempts = 0; }

private:
    int m_attempts = 0;
};

// The disconnect command's data side: options saved, dossier members freed, engine closed.
void DisconnectDossier(Tfdb& db);

// The steps of the connect command after a successful connection, also used
// by the command-line tool: the new-dossier choice, the options, the highest
// number and the schema touch-up.
void FinishOpening(Tfdb& db, const QString& file, const QString& newDossierChoice);
// The history columns later versions added, added when the dossier lacks them (part of FinishOpening).
void AddHistoryColumns(TDatabase& db);
