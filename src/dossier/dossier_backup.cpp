#include "dossier/dossier_backup.h"

#include "common/interaction.h"
#include "dossier/app_paths.h"
#include "dossier/connection.h"
#include "dossier/fdb.h"
#include "dossier/file_replace.h"
#include "common/profile.h"
#include "data/sqlite_engine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kSaveCaption = QStringLiteral("Sauvegarder la Base de Données");
const QString kRestoreCaption = QStringLiteral("Restaurer la base de données");

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

void reportRestoreFailure(const QString& text) { MessageBox(text, kRestoreCaption, TMsgIcon::Error); }

struct TStoredVersion {
    int rows = 0;
    QString version;  // of the first row
};

TStoredVersion readVersion(TEngine& engine)
{
    TStoredVersion stored;
    auto c = engine.query(QStringLiteral("select * from version"));
    int column = 0;
    for (int i = 0; i < c->columnCount(); ++i)
        if (c->fields()[i].name.compare(QLatin1String("version"), Qt::CaseInsensitive) == 0) column = i;
    while (c->next())
        if (++stored.rows == 1) stored.version = c->value(column).toString();
    return stored;
}

// A file another program holds locked is sound; it cannot be read now.
QString inUseRefusal(const QString& file, const SqlError& e)
{
    return QStringLiteral(" Restauration impossible.\r\n") + DossierInUseMessage(file, e);
}

QString versionRefusal(const QString& file, const TStoredVersion& stored)
{
    const QString found = stored.rows == 0   ? QStringLiteral("aucune")
                          : stored.rows == 1 ? stored.version.trimmed()
                                             : QStringLiteral("%1 lignes de version").arg(stored.rows);
    return QStringLiteral(" Restauration impossible : ce dossier n'est pas de la version attendue par Tolvane.\r\n ") +
           shown(file) + QStringLiteral("\r\n Version trouvée : ") + found +
           QStringLiteral("\r\n Version attendue : ") + kAcceptedVersion;
}

// The copy is written beside its target first, while the current dossier is
// still open: a full disk or a read-only folder is found out before anything
// is closed or replaced. Empty when it failed (reported, nothing left behind).
QString prepareCopy(const QString& file, const QString& target)
{
    const QString prepared = target + QStringLiteral(".tmp");
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(prepared);
    QFile source(file);
    if (!source.copy(prepared)) {
        QFile::remove(prepared);
        reportRestoreFailure(QStringLiteral(" La restauration a échoué : la copie n'a pas pu être écrite.\r\n ") +
                             shown(target) + QStringLiteral("\r\n ") + source.errorString());
        return {};
    }
    // A copy taken from a read-only medium keeps its permissions; the dossier must be writable.
    QFile(prepared).setPermissions(QFile(prepared).permissions() | QFile::ReadOwner | QFile::WriteOwner);
    return prepared;
}

// Puts the prepared copy in place of target, keeping the replaced file as target.bak.
bool swapIn(const QString& prepared, const QString& target)
{
    QString reason;
    if (!ReplaceFile(prepared, target, target + QStringLiteral(".bak"), &reason)) {
        QFile::remove(prepared);
        reportRestoreFailure(QStringLiteral(" La restauration a échoué : la copie n'a pas pu prendre la place de\r\n ") +
                             shown(target) + QStringLiteral("\r\n ") + reason);
        return false;
    }
    return true;
}

// The connect command opens, without a dialog, the file the profile names.
void connectTo(const QString& file, TConnectCommand& connect, const TReconnectSteps& steps)
{
    Profile().SetValue(QStringLiteral("DATABASENAME"), file);
    connect.ResetAttempts();
    if (steps.connect) steps.connect();
    Interaction().processEvents();
}

}  // namespace

bool SameDossierFile(const QString& a, const QString& b)
{
    const QString ta = a.trimmed(), tb = b.trimmed();
    if (ta.isEmpty() || tb.isEmpty()) return false;
    const QFileInfo fa(ta), fb(tb);
    if (fa.exists() && fb.exists()) return fa.canonicalFilePath() == fb.canonicalFilePath();
    return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}

QString OpenDossierFile(Tfdb& db) { return db.Connected() ? db.Database1.FileName() : db.DossierPath; }

bool SaveDossierCopy(Tfdb& db, const QString& target)
{
    const QString path = target.trimmed();
    if (!db.Connected() || path.isEmpty()) return false;
    // Copying a dossier onto itself would replace the live file under its own connection.
    if (SameDossierFile(path, OpenDossierFile(db)) || SameDossierFile(path, db.DossierPath)) return false;
    // The copy is finished beside the target, then takes its place in one
    // rename: a file already there is never missing, nor half written.
    const QString prepared = path + QStringLiteral(".saving");
    QFile::remove(prepared);
    QString reason;
    try {
        db.Database1.Engine().backupTo(prepared);
    } catch (const SqlError& e) {
        reason = e.message();
    }
    if (reason.isEmpty() && !ReplaceFile(prepared, path, QString(), &reason) && reason.isEmpty())
        reason = QStringLiteral("le fichier n'a pas pu être remplacé");
    if (reason.isEmpty()) return true;
    QFile::remove(prepared);
    MessageBox(QStringLiteral(" La sauvegarde de la base de données a échoué.\r\n ") + reason, kSaveCaption,
               TMsgIcon::Error);
    return false;
}

QString CheckRestorableDossier(const QString& file)
{
    if (!QFileInfo(file).isFile())
        return QStringLiteral(" Restauration impossible : le fichier n'existe pas.\r\n ") + shown(file);
    // The connect command refuses such names; restoring one would leave no dossier open.
    if (QFileInfo(file.toUpper()).completeBaseName().contains(u'.'))
        return QStringLiteral(" Restauration impossible : le nom du fichier ne peut pas contenir de point avant "
                              "l'extension.\r\n ") +
               shown(file);
    TSqliteEngine engine;
    try {
        engine.open(file, true);
    } catch (const SqlError& e) {
        if (e.isBusy()) return inUseRefusal(file, e);
        return QStringLiteral(" Restauration impossible : le fichier choisi n'est pas un dossier Tolvane.\r\n ") +
               e.message();
    }
    TStoredVersion stored;
    try {
        stored = readVersion(engine);
    } catch (const SqlError& e) {
        if (e.isBusy()) return inUseRefusal(file, e);
        return QStringLiteral(" Restauration impossible : le fichier choisi n'est pas un dossier Tolvane (il n'a pas "
                              "de table de version).\r\n ") +
               shown(file);
    }
    if (stored.rows != 1 || stored.version.trimmed().toUpper() != kAcceptedVersion.trimmed().toUpper())
        return versionRefusal(file, stored);
    // The copy replaces the working dossier: a damaged one must not get that far.
    QString damage;
    try {
        damage = engine.integrityCheck();
    } catch (const SqlError& e) {
        if (e.isBusy()) return inUseRefusal(file, e);
        damage = e.message();
    }
    if (!damage.isEmpty())
        return QStringLiteral(" Restauration impossible : ce dossier est endommagé.\r\n ") + shown(file) +
               QStringLiteral("\r\n ") + damage;
    return {};
}

QString RestoreTarget(const QString& file)
{
    return QDir(DatabasesFolder()).filePath(QFileInfo(file.trimmed()).fileName());
}

bool RestoreDossier(Tfdb& db, TConnectCommand& connect, const QString& file, const TReconnectSteps& steps)
{
    const QString chosen = file.trimmed();
    if (chosen.isEmpty() || SameDossierFile(chosen, OpenDossierFile(db)) || SameDossierFile(chosen, db.DossierPath))
        return false;
    if (const QString refusal = CheckRestorableDossier(chosen); !refusal.isEmpty()) {
        MessageBox(refusal, kRestoreCaption, TMsgIcon::Warning);
        return false;
    }
    const QString target = RestoreTarget(chosen);
    // A file picked from the dossiers folder is its own target: it is reopened as it is.
    const bool inPlace = SameDossierFile(chosen, target);
    const QString prepared = inPlace ? QString() : prepareCopy(chosen, target);
    if (!inPlace && prepared.isEmpty()) return false;

    const QString previous = db.DossierPath;
    if (steps.disconnect) steps.disconnect();
    Interaction().processEvents();
    if (!inPlace && !swapIn(prepared, target)) {
        // Nothing was replaced: the dossier that was open comes back.
        connectTo(previous, connect, steps);
        return false;
    }
    connectTo(target, connect, steps);
    return true;
}
