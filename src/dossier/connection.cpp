/*
 * Connects the program to a dossier file and gets it ready for use. ConnectDossier registers the
 * alias and opens the database with the caller's read-only request merged in. It then checks the
 * stored version, runs the login and opens each table member of the owner, giving one
 * TConnectResult code for each outcome. Each inner step lets a busy-lock SqlError through, so the
 * outer handler can tell the user that another program holds the file. TConnectCommand::Run picks
 * the file, connects, records the file in the profile and only then calls FinishOpening.
 * PendingTouchUps reports, reading only, what those writing steps would change.
 */
#include "dossier/connection.h"
#include "common/ignored_error.h"

#include "common/interaction.h"
#include "dossier/app_paths.h"
#include "data/database.h"
#include "dossier/dossier_files.h"
#include "dossier/fdb.h"
#include "common/profile.h"
#include "dossier/progress.h"
#include "nomenclature/nomenclature.h"
#include "users/accounts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// Executed on every writable connection. On a dossier that already has the table, the statement
// fails, and runLogin lets that non-busy error pass without a word.
const QString kCreateUsers =
    QStringLiteral("create table users (username char(30) primary key,password char(8), priorite char(1))");
// Run after every opening by AddHistoryColumns. When the columns already exist, the engine's error
// goes to IgnoreError.
const QString kAddHistoryColumns =
    QStringLiteral("alter table inventaire_hist add column code_affectation_new int,code_etat_new byte;");
// The columns kAddHistoryColumns adds.
const char* const kHistoryColumns[] = {"code_affectation_new", "code_etat_new"};

// Only the owner's write bit stands for the read-only attribute here.
bool markedReadOnly(const QString& file, mode_t* mode = nullptr)
{
    struct stat st {};
    // A path that stat cannot read, or one that is not a regular file, counts as not read-only, so
    // MakeFileWritable leaves it alone. The mode is filled in only when stat succeeds.
    if (::stat(QFile::encodeName(file).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (mode) *mode = st.st_mode;
    return !(st.st_mode & S_IWUSR);
}

bool hasTable(TEngine& engine, const QString& table)
{
    // The match ignores case, so a table named "Users" passes a check for "users".
    return engine.tableNames().contains(table, Qt::CaseInsensitive);
}

bool hasColumn(TEngine& engine, const QString& table, const QString& column)
{
    for (const TFieldDef& f : engine.tableColumns(table))
        if (f.name.compare(column, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Thrown past the steps of the connection when another program holds the file.
void rethrowIfBusy(const SqlError& e)
{
    // Only a lock reaches ConnectDossier's outer handler this way. Every other error is dealt with
    // by the step where it arose.
    if (e.isBusy()) throw e;
}

QString storedVersion(TDatabase& db)
{
    try {
        // The version column is found by name; when no column matches, column 0 is read.
        auto c = db.Engine().query(QStringLiteral("select * from version"));
        QString version;
        int rows = 0;
        int column = 0;
        for (int i = 0; i < c->columnCount(); ++i)
            if (c->fields()[i].name.compare(QLatin1String("version"), Qt::CaseInsensitive) == 0) column = i;
        while (c->next()) {
            if (++rows == 1) version = c->value(column).toString();
        }
        // Only a one-row table yields a version. Zero rows or two rows give an empty string, which
        // differs from any non-blank expected version, so the result is CONNECT_BAD_VERSION.
        return rows == 1 ? version : QString();
    } catch (const SqlError& e) {
        rethrowIfBusy(e);
        // A non-busy failure, such as a dossier without a version table, is shown and yields an
        // empty version.
        ShowMessage(e.message());
        return {};
    }
}

// The login step; a dossier opened read-only gets no users table, and
// without one it has nobody to ask.
bool runLogin(TDatabase& db, bool readOnly)
{
    // When the dossier is read-only, LoginUser runs only if a users table already exists; without
    // one the login counts as passed.
    if (readOnly) return !hasTable(db.Engine(), QStringLiteral("users")) || LoginUser(db);
    try {
        // The creation fails when the table exists; that error is swallowed, so LoginUser runs
        // either way.
        db.Execute(kCreateUsers);
    } catch (const SqlError& e) {
        rethrowIfBusy(e);
    }
    return LoginUser(db);
}

void openMembers(TDossierOwner& owner, bool progress)
{
    const QList<TOwnerMember> members = owner.Members();
    if (progress) {
        ProgressOpen();
        // The count includes members without a table, so the bar moves one step per member whether
        // or not anything opens.
        ProgressStart(int(members.size()), QStringLiteral("Ouverture de la base de données… s.v.p patientez"));
    }
    try {
        for (const TOwnerMember& m : members) {
            if (m.table) {
                try {
                    // A table that fails to open is reported and skipped, and the members after it
                    // are still opened.
                    m.table->Open();
                } catch (const SqlError& e) {
                    rethrowIfBusy(e);
                    ShowMessage(e.message());
                }
            }
            if (progress) ProgressStep(1);
        }
    } catch (...) {
        // The progress window is closed before a busy lock propagates, so it does not stay on
        // screen after the aborted loop.
        if (progress) ProgressClose();
        throw;
    }
    if (progress) ProgressClose();
}

}  // namespace

void MakeFileWritable(const QString& file)
{
    // Only the owner's write bit is added to the mode stat returned; the chmod result is not
    // checked.
    mode_t mode = 0;
    // The file is left alone when it is already writable.
    if (!markedReadOnly(file, &mode)) return;
    ::chmod(QFile::encodeName(file).constData(), mode | S_IWUSR);
}

void RegisterDataSource(const QString& alias, const QString& file)
{
    // The file is made writable before registration, so the engine can later open it for writing.
    MakeFileWritable(file);
    TDataSources::Register(alias, file);
}

QString DossierInUseMessage(const QString& file, const SqlError& error)
{
    return QStringLiteral(" Le dossier est utilisé par un autre programme : ") + QDir::toNativeSeparators(file) +
           QStringLiteral("\r\n Fermez-le dans l'autre programme, puis recommencez.\r\n ") + error.message();
}

int ConnectDossier(TDossierOwner* owner, const QString& alias, const QString& file, const QString& version,
                   bool login, bool progress, bool readOnly)
{
    // The current user is cleared first, so a refused or failed connection leaves nobody logged
    // in.
    ResetCurrentUser();
    TSession* session = owner ? owner->FindSession() : nullptr;
    TDatabase* db = owner ? owner->FindDatabase() : nullptr;
    if (!session || !db) return CONNECT_NO_OWNER;

    // The naming rule looks at the file name only; the path itself is used
    // exactly as given, since this file system tells "a.mdb" from "A.MDB".
    if (QFileInfo(file).completeBaseName().contains(u'.')) {
        // "/data/a.b.mdb" has the complete base name "a.b" and is refused; "/data/ab.mdb" passes.
        ShowMessage(QStringLiteral("Nom du fichier de base de données incorrecte\r\n") + file.toUpper());
        return CONNECT_BAD_NAME;
    }
    // A read-only opening skips RegisterDataSource's chmod, which leaves the file's permissions
    // untouched.
    if (readOnly) TDataSources::Register(alias, file);
    else RegisterDataSource(alias, file);

    db->AliasName = alias;
    // The owner's own ReadOnly setting is saved here and put back after Open, so this call's
    // request does not carry over to later connections.
    const bool askedReadOnly = db->ReadOnly;
    db->ReadOnly = askedReadOnly || readOnly;
    try {
        db->Open();
    } catch (const SqlError& e) {
        // The user learns why the file did not open instead of facing silence.
        ShowMessage(e.isBusy() ? DossierInUseMessage(file, e) : e.message());
    }
    db->ReadOnly = askedReadOnly;
    // Open errors were only shown, so the connection state decides whether the steps below run.
    if (!db->Connected()) return CONNECT_FAILED;
    // The warning appears only when a writable opening was asked for and the engine still opened
    // the file read-only.
    if (!readOnly && db->IsReadOnly())
        MessageBox(QStringLiteral(" Le dossier est ouvert en lecture seule : aucune modification ne pourra être "
                                  "enregistrée.\r\n ") +
                       QDir::toNativeSeparators(file),
                   QStringLiteral("Tolvane"), TMsgIcon::Warning);
    try {
        // Both versions are trimmed and upper-cased before comparing. An empty expected version
        // skips the check, and the session is deactivated before returning.
        if (!version.isEmpty() && storedVersion(*db).trimmed().toUpper() != version.trimmed().toUpper()) {
            session->SetActive(false);
            return CONNECT_BAD_VERSION;
        }
        if (login && !runLogin(*db, readOnly)) {
            session->SetActive(false);
            return CONNECT_LOGIN_REFUSED;
        }
        // TablesOpening runs before any member opens, so the filters it sets apply from the first
        // open.
        owner->TablesOpening();
        openMembers(*owner, progress);
    } catch (const SqlError& e) {
        // The steps let only a lock get this far: the file is sound but another program holds it.
        ShowMessage(e.isBusy() ? DossierInUseMessage(file, e) : e.message());
        // The login may already have succeeded, so the user is cleared again.
        ResetCurrentUser();
        session->SetActive(false);
        return CONNECT_FAILED;
    }
    return CONNECT_OK;
}

QStringList PendingTouchUps(TDatabase& db, const QString& file)
{
    QStringList changes;
    // These are the same checks MakeFileWritable, kCreateUsers and kAddHistoryColumns act on, so
    // the list matches what the connect command would do.
    if (markedReadOnly(file)) changes << QStringLiteral("le fichier, en lecture seule, serait rendu modifiable");
    TEngine& engine = db.Engine();
    if (!hasTable(engine, QStringLiteral("users")))
        changes << QStringLiteral("la table users serait créée");
    // Columns are only reported when the history table exists.
    if (hasTable(engine, QStringLiteral("inventaire_hist")))
        for (const char* column : kHistoryColumns)
            if (!hasColumn(engine, QStringLiteral("inventaire_hist"), QString::fromLatin1(column)))
                changes << QStringLiteral("la colonne inventaire_hist.%1 serait ajoutée").arg(QLatin1String(column));
    return changes;
}

void FinishOpening(Tfdb& db, const QString& file, const QString& choice)
{
    db.DossierPath = file;
    // Only a two-character choice from the new-dossier procedure is applied; an existing dossier
    // arrives with an empty choice.
    if (choice.size() == 2) ApplyNewDossierChoice(db, choice);
    // The options are loaded after the choice is applied and before the nomenclature, which is
    // built with the loaded Langue.
    db.Loadoptions();
    db.BuildNomenclature();
    db.refresh_dernier_num_invent();
    AddHistoryColumns(db.Database1);
}

void AddHistoryColumns(TDatabase& db)
{
    try {
        db.Execute(kAddHistoryColumns);
    } catch (const SqlError& e) {
        IgnoreError(e, TOLVANE_WHERE);
    }
}

bool TConnectCommand::Run(Tfdb& db, const TConnectUi& ui)
{
    // A dossier that is already connected makes the command do nothing.
    if (db.Connected()) return false;
    QDir().mkpath(DatabasesFolder());
    // The profile's file is tried only on the first attempt. After any attempt, failed or not, the
    // user is asked until ResetAttempts.
    QString file = m_attempts == 0 ? Profile().GetValue(QStringLiteral("DATABASENAME")) : QString();
    QString choice;
    if (!file.isEmpty() && !QFileInfo::exists(file))
        MessageBox(QStringLiteral(" Le dossier « %1 » est introuvable : choisissez un dossier. ")
                       .arg(QDir::toNativeSeparators(file)),
                   QStringLiteral("Tolvane"), TMsgIcon::Warning);
    if (file.isEmpty() || !QFileInfo::exists(file)) {
        const QString folder = DatabasesFolder();
        // The marker is written before the chooser opens, so it can be picked there to request a
        // new dossier.
        WriteMarkerFile(folder);
        file = ui.chooseFile ? ui.chooseFile(folder) : QString();
        if (file.isEmpty()) return false;
        // Picking the marker starts the new-dossier procedure instead of opening that file.
        if (QFileInfo(file).fileName().compare(MarkerFileName(), Qt::CaseInsensitive) == 0) {
            const TNewDossier created = ui.createDossier ? ui.createDossier(TemplateFile()) : TNewDossier{};
            if (created.path.isEmpty()) return false;
            file = created.path;
            choice = created.choice;
        }
    }
    // The attempt is counted before connecting, so a failed connection leads to the chooser next
    // time.
    ++m_attempts;
    if (ConnectDossier(&db, kAlias, file, kAcceptedVersion, true, true) != CONNECT_OK) return false;
    // The profile is updated only after a successful connection, so a failed file is not
    // remembered.
    Profile().SetValue(QStringLiteral("DATABASENAME"), file);
    FinishOpening(db, file, choice);
    if (ui.opened) ui.opened();
    return true;
}

void DisconnectDossier(Tfdb& db)
{
    // Options are written through the connection, so they are saved only while it is open.
    if (db.Connected()) db.Saveoptions();
    db.Nomenclature.reset();
    try {
        db.Session1.SetActive(false);
    } catch (...) {
        IgnoreError(TOLVANE_WHERE);
    }
}
