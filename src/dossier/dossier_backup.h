#pragma once
// Saving a copy of the open dossier and restoring a dossier from a copy: the
// data side of the two file commands. The dialogs that choose the files and
// the privilege check belong to the windows.

#include <QString>

#include <functional>

class Tfdb;
class TConnectCommand;

// Whether two paths name the same file. The comparison goes by the file
// itself (canonical path) where it exists, so that "dir/./A.MDB" or a link is
// recognised; letter case counts, as it does on this file system.
bool SameDossierFile(const QString& a, const QString& b);

// The file of the open dossier as the engine holds it; DossierPath when none is open.
QString OpenDossierFile(Tfdb& db);

// Writes a consistent copy of the open dossier to target, replacing a file
// that is there in one rename (target never goes missing); the dossier stays
// open. Nothing happens when no dossier is open or when target is the open
// dossier itself. A failed copy is reported and leaves target as it was.
// True when a copy was written.
bool SaveDossierCopy(Tfdb& db, const QString& target);

// Empty when the file is a dossier this program can open in place of the
// current one; otherwise the French explanation shown to the user.
QString CheckRestorableDossier(const QString& file);

// The main window's disconnect and connect commands, run by the restore.
struct TReconnectSteps {
    std::function<void()> disconnect;
    std::function<void()> connect;
};

// The dossiers-folder path a restored copy of file goes to.
QString RestoreTarget(const QString& file);

// Restores the dossier in file: refused with a message, nothing changed and
// the open dossier still open, when file is not a dossier this program
// accepts. Otherwise the copy goes into the dossiers folder under its own
// name in one rename, the file it replaces being kept beside it as NAME.bak
// (a link or a copy made before), the profile names
// it for the next start and the connect command opens it. A file picked from
// the dossiers folder itself is reopened as it is. Choosing the open dossier
// does nothing. True when the restored file was handed to the connect command.
bool RestoreDossier(Tfdb& db, TConnectCommand& connect, const QString& file, const TReconnectSteps& steps);
