/*
 * Opens a dossier's database file and brings its tables up. TConnectCommand::Run picks the file:
 * the path saved in the profile, or else a file the user chooses, or a new dossier made from the
 * template. ConnectDossier then registers the file under an alias, opens the database, checks the
 * stored version and the login, and opens each member table. FinishOpening loads options and the
 * nomenclature afterwards. RegisterDataSource must come before the database's Open, which finds
 * its file only through the alias. DisconnectDossier saves the options and deactivates the
 * session.
 */
#include "data/connection.h"

#include "common/interaction.h"
#include "data/app_paths.h"
#include "data/database.h"
#include "data/dossier_files.h"
#include "data/fdb.h"
#include "data/profile.h"
#include "data/progress.h"
#include "nomenclature/nomenclature.h"
#include "users/accounts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

void MakeFileWritable(const QString& file)
{
    const QByteArray path = QFile::encodeName(file);
    struct stat st {};
    // Files that cannot be stat'ed and anything that is not a regular file are left untouched.
    if (::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    // Only the owner's write bit stands for the read-only attribute here; the
    // file is left alone when it is already writable.
    if (st.st_mode & S_IWUSR) return;
    ::chmod(path.constData(), st.st_mode | S_IWUSR);
}

void RegisterDataSource(const QString& alias, const QString& file)
{
    MakeFileWritable(file);
    TDataSources::Register(alias, file);
}

namespace {

QString storedVersion(TDatabase& db)
{
    try {
        auto c = db.Engine().query(QStringLiteral("select * from version"));
        QString version;
        int rows = 0;
        int column = 0;
        for (int i = 0; i < c->columnCount(); ++i)
            if (c->fields()[i].name.compare(QLatin1String("version"), Qt::CaseInsensitive) == 0) column = i;
        while (c->next()) {
            if (++rows == 1) version = c->value(column).toString();
        }
        // Only a table with exactly one row yields a version. Zero or several rows give an empty
        // string, which never equals a non-empty expected version.
        return rows == 1 ? version : QString();
    } catch (const SqlError& e) {
        ShowMessage(e.message());
        return {};
    }
}

}  // namespace

int ConnectDossier(TDossierOwner* owner, const QString& alias, const QString& file, const QString& version,
                   bool login, bool progress)
{
    // The current user is cleared first, so a connection that fails leaves nobody logged in.
    ResetCurrentUser();
    TSession* session = owner ? owner->FindSession() : nullptr;
    TDatabase* db = owner ? owner->FindDatabase() : nullptr;
    if (!session || !db) return CONNECT_NO_OWNER;

    const QString upper = file.toUpper();
    // The test looks at the name without its last suffix. "TOLV.2010.MDB" has the base
    // "TOLV.2010", which holds a dot, so it is refused; "TOLV-2010.MDB" passes.
    if (QFileInfo(upper).completeBaseName().contains(u'.')) {
        ShowMessage(QStringLiteral("Nom du fichier de base de données incorrecte\r\n") + upper);
        return CONNECT_BAD_NAME;
    }
    // Dossier names are upper-cased by the program, but a file system that
    // tells case apart must still find the file that was chosen.
    const QString path = QFileInfo::exists(upper) ? upper : file;
    RegisterDataSource(alias, path);

    db->AliasName = alias;
    try {
        db->Open();
    } catch (const SqlError& e) {
        // The user learns why the file did not open instead of facing silence.
        ShowMessage(e.message());
    }
    // An Open that threw leaves the database disconnected, and this test turns that into the
    // failure code.
    if (!db->Connected()) return CONNECT_FAILED;
    if (db->IsReadOnly())
        MessageBox(QStringLiteral(" Le dossier est ouvert en lecture seule : aucune modification ne pourra être "
                                  "enregistrée.\r\n ") +
                       QDir::toNativeSeparators(path),
                   QStringLiteral("Tolvane"), TMsgIcon::Warning);

    // Both sides are trimmed and upper-cased, so " v2 " matches "V2". An empty expected version
    // skips the check. On a mismatch the session is deactivated, which closes the database.
    if (!version.isEmpty() && storedVersion(*db).trimmed().toUpper() != version.trimmed().toUpper()) {
        session->SetActive(false);
        return CONNECT_BAD_VERSION;
    }
    if (login) {
        try {
            // The create fails once the users table exists, and that error is swallowed. A dossier
            // without the table therefore gains an empty one before LoginUser reads it.
            db->Execute(QStringLiteral(
                "create table users (username char(30) primary key,password char(8), priorite char(1))"));
        } catch (const SqlError&) {
        }
        if (!LoginUser(*db)) {
            session->SetActive(false);
            return CONNECT_LOGIN_REFUSED;
        }
    }
    const QList<TOwnerMember> members = owner->Members();
    if (progress) {
        ProgressOpen();
        // The bar counts one step per member, with or without a table, so it always reaches its
        // end.
        ProgressStart(int(members.size()), QStringLiteral("Ouverture de la base de données… s.v.p patientez"));
    }
    for (const TOwnerMember& m : members) {
        if (m.table) {
            try {
                m.table->Open();
            } catch (const SqlError& e) {
                // A table that fails to open is reported and the remaining ones still open. The
                // function still returns CONNECT_OK.
                ShowMessage(e.message());
            }
        }
        if (progress) ProgressStep(1);
    }
    if (progress) ProgressClose();
    return CONNECT_OK;
}

void FinishOpening(Tfdb& db, const QString& file, const QString& choice)
{
    db.DossierPath = file;
    // Only a two-character choice trims the rubriques and articles. Run takes that choice from a
    // dossier newly created from the template.
    if (choice.size() == 2) ApplyNewDossierChoice(db, choice);
    db.Loadoptions();
    db.BuildNomenclature();
    db.refresh_dernier_num_invent();
    try {
        // The alter fails when the columns already exist, and the error is ignored. Older dossiers
        // gain the columns and newer ones are untouched.
        db.Database1.Execute(
            QStringLiteral("alter table inventaire_hist add column code_affectation_new int,code_etat_new byte;"));
    } catch (const SqlError&) {
    }
}

bool TConnectCommand::Run(Tfdb& db, const TConnectUi& ui)
{
    if (db.Connected()) return false;
    QDir().mkpath(DatabasesFolder());
    // Only the first attempt reads the saved DATABASENAME. Later runs of the same command go
    // straight to choosing, so a saved file that fails is not reopened again and again.
    QString file = m_attempts == 0 ? Profile().GetValue(QStringLiteral("DATABASENAME")) : QString();
    QString choice;
    if (!file.isEmpty() && !QFileInfo::exists(file))
        MessageBox(QStringLiteral(" Le dossier « %1 » est introuvable : choisissez un dossier. ")
                       .arg(QDir::toNativeSeparators(file)),
                   QStringLiteral("Tolvane"), TMsgIcon::Warning);
    if (file.isEmpty() || !QFileInfo::exists(file)) {
        const QString folder = DatabasesFolder();
        WriteMarkerFile(folder);
        file = ui.chooseFile ? ui.chooseFile(folder) : QString();
        if (file.isEmpty()) return false;
        // Picking the marker file that was just written into the folder means "new dossier": the
        // template is copied, and its path and choice are used instead.
        if (QFileInfo(file).fileName().compare(MarkerFileName(), Qt::CaseInsensitive) == 0) {
            const TNewDossier created = ui.createDossier ? ui.createDossier(TemplateFile()) : TNewDossier{};
            if (created.path.isEmpty()) return false;
            file = created.path;
            choice = created.choice;
        }
    }
    // The attempt is counted before connecting, so even a failed connection sends the next run to
    // the chooser.
    ++m_attempts;
    if (ConnectDossier(&db, kAlias, file, kAcceptedVersion, true, true) != CONNECT_OK) return false;
    // The path is remembered only after a successful connection.
    Profile().SetValue(QStringLiteral("DATABASENAME"), file);
    FinishOpening(db, file, choice);
    if (ui.opened) ui.opened();
    return true;
}

void DisconnectDossier(Tfdb& db)
{
    // Options are saved only while connected. Exceptions from deactivating the session are
    // swallowed, so the nomenclature reset and the disconnect always go through.
    if (db.Connected()) db.Saveoptions();
    db.Nomenclature.reset();
    try {
        db.Session1.SetActive(false);
    } catch (...) {
    }
}
