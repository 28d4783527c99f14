// Opening a dossier: result codes, refusals that change nothing, the login
// step, tables that do not open, the progress window and the connect command.

#include "dossier/app_paths.h"
#include "dossier/connection.h"
#include "dossier/dossier_files.h"
#include "common/ui/fprogression.h"
#include "common/profile.h"
#include "dossier/progress.h"
#include "data/sqlite_engine.h"
#include "support/open_dossier.h"
#include "users/accounts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <utility>

namespace {

// Joins the SHA-1 of the content with the last-modified time in milliseconds, so a refused
// connection that rewrote the same bytes would still change the result. An unreadable or absent
// file gives "missing", which stays equal as long as nothing creates the file.
QByteArray fingerprint(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "missing";
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1) +
           QByteArray::number(QFileInfo(path).lastModified().toMSecsSinceEpoch());
}

// Opens with the shared alias and the accepted version. The final false keeps the progress window
// shut; ShowsProgressOverEveryMember passes true instead.
int connect(Tfdb& db, const QString& path, bool login = true)
{
    return ConnectDossier(&db, kAlias, path, kAcceptedVersion, login, false);
}

// Yields a database but no session, and ConnectDossier must refuse it exactly as it refuses a null
// owner.
class TNoOwner final : public TDossierOwner {
public:
    TSession* FindSession() override { return nullptr; }
    TDatabase* FindDatabase() override { return &db; }
    QList<TOwnerMember> Members() override { return {}; }
    TDatabase db;
};

// Turns down every login, so a connection reaches CONNECT_LOGIN_REFUSED.
class TRefuseLogin final : public TLoginHandler {
public:
    bool LoginUser(TDatabase&) override { return false; }
};

}  // namespace

TEST(ConnectDossier, RefusedFilesGetTheirCodeAndAreLeftUntouched)
{
    TRecordingGuard rec;
    TTempDossier good;
    const QString dir = good.dir();
    // Writes the bytes beside the valid dossier and returns the full path, which becomes the
    // case's file.
    auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir + "/" + name);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    };
    // These are the valid dossier's bytes. TRUNC keeps the first third of them, so its file starts
    // like a real database but is cut short.
    QFile tpl(good.path());
    tpl.open(QIODevice::ReadOnly);
    const QByteArray whole = tpl.readAll();

    struct Case {
        QString path;
        int expected;
        bool message;
    } cases[] = {
        {dir + "/MISSING.MDB", CONNECT_FAILED, true},
        {write("TEXT.MDB", "Ceci n'est pas une base de donnees\r\n"), CONNECT_FAILED, true},
        {write("EMPTYHEAD.MDB", QByteArray(4096, '\0') + "garbage"), CONNECT_FAILED, true},
        {write("TRUNC.MDB", whole.left(whole.size() / 3)), CONNECT_FAILED, true},
        {write("BAD.NAME.MDB", "x"), CONNECT_BAD_NAME, true},
    };
    // Messages are cleared for each case, so each check sees only what its own attempt produced.
    for (const auto& c : cases) {
        rec->messages.clear();
        const QByteArray before = fingerprint(c.path);
        Tfdb db;
        const int result = connect(db, c.path);
        EXPECT_EQ(result, c.expected) << c.path.toStdString();
        EXPECT_FALSE(db.Connected());
        EXPECT_EQ(!rec->messages.isEmpty(), c.message) << c.path.toStdString() << rec->allText().toStdString();
        EXPECT_EQ(fingerprint(c.path), before) << c.path.toStdString();
    }
    // The failed attempt on an absent path must not leave a new file behind.
    EXPECT_FALSE(QFile::exists(dir + "/MISSING.MDB"));
    // The name refusal quotes the upper-cased path.
    rec->messages.clear();
    Tfdb db;
    // A dot inside the base name is refused as CONNECT_BAD_NAME whatever the content, as the
    // one-byte BAD.NAME.MDB case shows.
    connect(db, dir + "/bad.name.mdb");
    ASSERT_EQ(rec->messages.size(), 1);
    EXPECT_EQ(rec->messages[0].text, "Nom du fichier de base de données incorrecte\r\n" + (dir + "/bad.name.mdb").toUpper());
}

// The stored version is trimmed and upper-cased before comparison, so '  tolvane-2010-06-26 '
// passes. A second row, an empty table and a missing table all give CONNECT_BAD_VERSION. Only the
// missing table brings up the engine's own error text.
TEST(ConnectDossier, ChecksTheVersionRowTrimmedAndUpperCased)
{
    struct Case {
        const char* prepare;
        int expected;
        bool engineMessage;
    } cases[] = {
        {"update version set version='  tolvane-2010-06-26 '", CONNECT_OK, false},
        {"update version set version='TOLVANE-2009-01-01'", CONNECT_BAD_VERSION, false},
        {"insert into version values('TOLVANE-2010-06-26')", CONNECT_BAD_VERSION, false},
        {"delete from version", CONNECT_BAD_VERSION, false},
        {"drop table version", CONNECT_BAD_VERSION, true},
    };
    for (const auto& c : cases) {
        TTempDossier file;
        file.native(c.prepare);
        const QByteArray before = fingerprint(file.path());
        TRecordingGuard rec;
        Tfdb db;
        EXPECT_EQ(connect(db, file.path()), c.expected) << c.prepare;
        EXPECT_EQ(db.Connected(), c.expected == CONNECT_OK);
        EXPECT_EQ(rec->allText().contains("no such table: version"), c.engineMessage) << c.prepare;
        // Only refused files are checked for being untouched; an accepted connection may add what
        // it needs.
        if (c.expected != CONNECT_OK) {
            EXPECT_EQ(fingerprint(file.path()), before) << c.prepare;
        }
        DisconnectDossier(db);
    }
}

TEST(ConnectDossier, NeedsASessionAndADatabase)
{
    TTempDossier file;
    TNoOwner owner;
    // A null owner and an owner without a session give the same code.
    EXPECT_EQ(ConnectDossier(&owner, kAlias, file.path(), kAcceptedVersion, true, false), CONNECT_NO_OWNER);
    EXPECT_EQ(ConnectDossier(nullptr, kAlias, file.path(), kAcceptedVersion, true, false), CONNECT_NO_OWNER);
}

TEST(ConnectDossier, ResetsTheUserAndRunsTheLoginAfterCreatingUsers)
{
    TTempDossier file;
    TRecordingGuard rec;
    // The stale values show that connecting clears the user name and sets priority A, even when
    // the login is then refused.
    CurrentUserName = "OLD";
    CurrentUserPriority = "C";
    TRefuseLogin refuse;
    SetLoginHandler(&refuse);
    Tfdb db;
    EXPECT_EQ(connect(db, file.path()), CONNECT_LOGIN_REFUSED);
    // The handler is process-wide, so it is removed before anything else connects.
    SetLoginHandler(nullptr);
    EXPECT_FALSE(db.Connected());
    EXPECT_TRUE(CurrentUserName.isEmpty());
    EXPECT_EQ(CurrentUserPriority, "A");
    // Opening the file directly proves that the users table was created before the handler was
    // asked.
    TSqliteEngine e;
    e.open(file.path());
    EXPECT_TRUE(e.tableNames().contains("users"));  // created before the login asked
    e.close();
    // A second connection finds the table and opens without any user.
    EXPECT_EQ(connect(db, file.path()), CONNECT_OK);
    EXPECT_TRUE(rec->messages.isEmpty());
    DisconnectDossier(db);
}

TEST(ConnectDossier, ATableThatDoesNotOpenIsReportedAndTheOthersOpen)
{
    // Dropping one table still gives CONNECT_OK. The failure is reported by the table's name,
    // while the other tables stay active.
    TOpenDossier d("drop table etats");
    EXPECT_EQ(d.result, CONNECT_OK);
    EXPECT_TRUE(d.rec->allText().contains("etats"));
    EXPECT_FALSE(d.db.db_etats.Active());
    EXPECT_TRUE(d.db.db_inventaire.Active());
    EXPECT_TRUE(d.db.db_articles_fiche_inventaire.Active());
}

TEST(ConnectDossier, ShowsProgressOverEveryMember)
{
    TTempDossier file;
    TRecordingGuard rec;
    Tfdb db;
    // The last argument turns progress on. The test expects one opening, a maximum and a step
    // count both equal to the member count, and one closing.
    ASSERT_EQ(ConnectDossier(&db, kAlias, file.path(), kAcceptedVersion, true, true), CONNECT_OK);
    EXPECT_EQ(rec->progressOpens, 1);
    EXPECT_EQ(rec->progressMaximum, db.Members().size());
    EXPECT_EQ(rec->progressSteps, db.Members().size());
    EXPECT_EQ(rec->progressCloses, 1);
    EXPECT_EQ(rec->progressText, "Ouverture de la base de données… s.v.p patientez");
    DisconnectDossier(db);
}

TEST(ConnectDossier, OldHistoryTableGainsItsTwoColumnsOnce)
{
    // The history table is rebuilt in its older four-column form with one row. Connecting must add
    // the two new columns at the end and leave that row's new values null.
    TOpenDossier d(
        "drop table inventaire_hist;"
        "create table inventaire_hist (num_inv integer not null, date_mvt date not null, code_affectation integer,"
        " code_etat smallint, primary key (num_inv, date_mvt));"
        "insert into inventaire_hist values (1, '2010-06-19', 2, 1);");
    ASSERT_EQ(d.result, CONNECT_OK);
    QStringList names;
    for (const auto& f : d.db.Database1.Engine().tableColumns("inventaire_hist")) names << f.name;
    EXPECT_EQ(names, (QStringList{"num_inv", "date_mvt", "code_affectation", "code_etat", "code_affectation_new",
                                  "code_etat_new"}));
    EXPECT_EQ(d.scalar("select count(*) from inventaire_hist where code_affectation_new is null and code_etat_new is null"), 1);
    // FinishOpening repeats the upgrade step on the open database. The column count staying at 6
    // shows the columns are added only when absent.
    FinishOpening(d.db, d.file.path(), {});  // a second connection changes nothing
    EXPECT_EQ(d.db.Database1.Engine().tableColumns("inventaire_hist").size(), 6);
    // The byte column holds states between 0 and 255.
    EXPECT_THROW(d.exec("update inventaire_hist set code_etat_new=300"), SqlError);
}

// On a file system that tells letter case apart, "dossier.mdb" and
// "DOSSIER.MDB" are two dossiers: each opens as named.
TEST(ConnectDossier, OpensThePathAsGivenWhateverItsLetterCase)
{
    // The two files differ only by letter case, and each gets a different label in etats, so
    // reading the label back shows which file was opened. The stored file name must also be the
    // absolute form of the path exactly as given.
    TTempDossier upper("DOSSIER.MDB");
    const QString lower = upper.dir() + "/dossier.mdb";
    ASSERT_TRUE(QFile::copy(upper.path(), lower));
    upper.native("update etats set lib_fr='MAJUSCULES' where code_etat=1");
    TSqliteEngine other;
    other.open(lower);
    other.executeNative("update etats set lib_fr='minuscules' where code_etat=1");
    other.close();
    for (const auto& [path, label] : {std::pair{upper.path(), "MAJUSCULES"}, std::pair{lower, "minuscules"}}) {
        TRecordingGuard rec;
        Tfdb db;
        ASSERT_EQ(connect(db, path), CONNECT_OK) << rec->allText().toStdString();
        EXPECT_EQ(db.Database1.FileName(), QFileInfo(path).absoluteFilePath());
        auto c = db.Database1.Engine().query("select lib_fr from etats where code_etat=1");
        ASSERT_TRUE(c->next());
        EXPECT_EQ(c->value(0).toString(), label);
        // The cursor is released before disconnecting, so no statement stays open on the
        // connection being closed.
        c.reset();
        DisconnectDossier(db);
    }
}

// A dossier another program is writing is in use, not invalid: the user is
// told so, and the file is left alone.
TEST(ConnectDossier, ADossierLockedByAnotherProgramIsReportedInUse)
{
    TTempDossier file;
    TSqliteEngine holder;
    // An exclusive transaction held by a second engine keeps the dossier busy until the rollback
    // below.
    holder.open(file.path());
    holder.executeNative("begin exclusive");
    TRecordingGuard rec;
    Tfdb db;
    EXPECT_EQ(connect(db, file.path()), CONNECT_FAILED);
    EXPECT_FALSE(db.Connected());
    EXPECT_TRUE(rec->allText().contains("Le dossier est utilisé par un autre programme")) << rec->allText().toStdString();
    // The message must not use the wording meant for an invalid file.
    EXPECT_FALSE(rec->allText().contains("valide")) << rec->allText().toStdString();
    EXPECT_TRUE(CurrentUserName.isEmpty());
    holder.executeNative("rollback");
    holder.close();
    EXPECT_EQ(connect(db, file.path()), CONNECT_OK);  // free again: it opens
    DisconnectDossier(db);
}

// Read-only opening, for inspection: nothing written, not even what the
// connect command adds, and what it would add is reported.
TEST(ConnectDossier, ReadOnlyOpeningWritesNothingAndListsTheTouchUps)
{
    // The seventh argument asks for a read-only opening. Each case prepares the file so that a
    // normal connection would make a known set of changes. PendingTouchUps must report exactly
    // that many entries, and each expected mention must appear among them.
    struct Case {
        const char* what;
        const char* prepare;
        bool readOnlyFile;
        QStringList mentions;  // in the touch-ups
    } cases[] = {
        {"complete dossier", "create table if not exists users (username char(30) primary key,password char(8), "
                             "priorite char(1))",
         false, {}},
        {"no users table", "drop table if exists users", false, {"users"}},
        {"read-only file, old history table",
         "drop table inventaire_hist; create table inventaire_hist (num_inv integer not null, date_mvt date not "
         "null, code_affectation integer, code_etat smallint, primary key (num_inv, date_mvt));",
         true, {"lecture seule", "code_affectation_new", "code_etat_new", "users"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TTempDossier file;
        file.native(QString::fromLatin1(c.prepare));
        // Only the owner's read bit is left, so the file itself is read-only, and that adds its
        // own entry to the touch-ups.
        if (c.readOnlyFile) QFile(file.path()).setPermissions(QFile::ReadOwner);
        // Captured so that the check after disconnecting proves the read-only opening did not make
        // the file writable.
        const auto permissions = QFile(file.path()).permissions();
        const QByteArray before = fingerprint(file.path());
        TRecordingGuard rec;
        Tfdb db;
        ASSERT_EQ(ConnectDossier(&db, kAlias, file.path(), kAcceptedVersion, true, false, true), CONNECT_OK)
            << rec->allText().toStdString();
        EXPECT_TRUE(db.Database1.IsReadOnly());
        // No message at all is shown, unlike a connection made with Database1.ReadOnly set, which
        // warns with lecture seule.
        EXPECT_TRUE(rec->messages.isEmpty()) << rec->allText().toStdString();
        const QStringList touchUps = PendingTouchUps(db.Database1, file.path());
        EXPECT_EQ(touchUps.size(), c.mentions.size()) << touchUps.join(" / ").toStdString();
        for (const QString& m : c.mentions) EXPECT_TRUE(touchUps.join(" / ").contains(m)) << m.toStdString();
        DisconnectDossier(db);
        EXPECT_EQ(fingerprint(file.path()), before);
        EXPECT_EQ(QFile(file.path()).permissions(), permissions);
        // No rollback journal may remain beside the file.
        EXPECT_FALSE(QFile::exists(file.path() + "-journal"));
    }
}

// MakeFileWritable adds the owner's write bit alone and does nothing for an absent file. FileOf
// finds an alias registered as ALIAS2 when asked for alias2, so the lookup ignores letter case.
TEST(DataSources, MakeFileWritableClearsOnlyTheReadOnlyMark)
{
    TTempDossier file;
    QFile f(file.path());
    f.setPermissions(QFile::ReadOwner | QFile::ReadGroup);
    MakeFileWritable(file.path());
    EXPECT_TRUE(f.permissions() & QFile::WriteOwner);
    EXPECT_FALSE(f.permissions() & QFile::WriteGroup);
    MakeFileWritable(file.dir() + "/absent.MDB");  // nothing to do, nothing created
    EXPECT_FALSE(QFile::exists(file.dir() + "/absent.MDB"));
    RegisterDataSource("ALIAS2", file.path());
    EXPECT_EQ(TDataSources::FileOf("alias2"), file.path());
}

// ProgressPercent keeps only the integer part: 2 of 3 gives 66, not 67. A maximum of 0 gives 0
// whatever the position.
TEST(Progress, PercentIsTheIntegerPartAndZeroWithoutMaximum)
{
    struct Case {
        int pos, max;
        const char* text;
    } cases[] = {{0, 0, "0"}, {5, 0, "0"}, {1, 3, "33"}, {2, 3, "66"}, {21, 21, "100"}, {0, 100, "0"}};
    for (const auto& c : cases) EXPECT_EQ(ProgressPercent(c.pos, c.max), c.text) << c.pos << "/" << c.max;

    // Before Start, the window shows its default loading text.
    TFProgression w;
    EXPECT_EQ(w.windowTitle(), "Patientez");
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w.MessageText(), "Chargement des bénéficiaires en cours");
    w.Start(3, "Ouverture");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.MessageText(), "Ouverture");
    EXPECT_EQ(w.PercentText(), "0");
    w.Step(1);
    EXPECT_EQ(w.PercentText(), "33");
    // Step adds to the position: after Step(1) and Step(2) it stands at 3 of 3, hence 100.
    w.Step(2);
    EXPECT_EQ(w.PercentText(), "100");
}

// NextDossierPath numbers the dossiers in a folder from 001 and returns the next number, with the
// folder in front: with 001 and 002 present it gives 003. The marker file holds its own name as
// its text.
TEST(DossierFiles, NumberingAndMarker)
{
    QTemporaryDir dir;
    EXPECT_EQ(QFileInfo(NextDossierPath(dir.path())).fileName(), "TOLV-2010-2020-001.MDB");
    for (const char* name : {"TOLV-2010-2020-001.MDB", "TOLV-2010-2020-002.MDB"}) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
    }
    EXPECT_EQ(NextDossierPath(dir.path()), dir.filePath("TOLV-2010-2020-003.MDB"));
    WriteMarkerFile(dir.path());
    QFile marker(dir.filePath("Créer un nouveau Dossier.mdb"));
    ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(marker.readAll()).trimmed(), "Créer un nouveau Dossier.mdb");
}

class ConnectCommand : public ::testing::Test {
protected:
    // The application folder points at a temporary directory that holds the template as
    // tolvane.new and the profile. The command therefore reads and writes nothing outside it.
    void SetUp() override
    {
        SetApplicationFolder(app.path());
        QFile::copy(TemplatePath(), app.filePath("tolvane.new"));
        Profile().Load(app.filePath("Profile.txt"));
    }
    void TearDown() override
    {
        // Disconnecting and clearing the folder keep an open dossier, or the deleted temporary
        // path, from leaking into the next test.
        DisconnectDossier(db);
        SetApplicationFolder({});
    }
    QTemporaryDir app;
    Tfdb db;
    TRecordingGuard rec;
};

TEST_F(ConnectCommand, NewDossierFromTheMarkerAppliesTheChoice)
{
    TConnectCommand command;
    QString askedIn;
    TConnectUi ui;
    // Answering with the marker file's name asks for a new dossier. createDossier then copies the
    // template into the next numbered path.
    ui.chooseFile = [&](const QString& folder) -> QString {
        askedIn = folder;
        return folder + "/" + MarkerFileName();
    };
    ui.createDossier = [](const QString& templateFile) {
        const QString path = NextDossierPath(DatabasesFolder());
        CopyTemplate(templateFile, path);
        return TNewDossier{path, "00"};
    };
    int opened = 0;
    ui.opened = [&] { ++opened; };
    ASSERT_TRUE(command.Run(db, ui));
    EXPECT_EQ(askedIn, app.filePath("databases"));
    // The command writes the marker into the databases folder before it asks.
    EXPECT_TRUE(QFile::exists(app.filePath("databases/Créer un nouveau Dossier.mdb")));
    const QString expected = app.filePath("databases/TOLV-2010-2020-001.MDB");
    EXPECT_EQ(db.DossierPath, expected);
    // The new path is stored both on the data module and in the profile, so the next first
    // connection opens it.
    EXPECT_EQ(Profile().GetValue("DATABASENAME"), expected);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(db.db_articles.RecordCount(), 0);
    // A new dossier keeps no articles and only the rubriques whose parent is 0.
    auto q = db.GetQuery("select count(*) as nbr from rubriques where code_rub_parent<>0");
    EXPECT_EQ(q->AsInteger("nbr"), 0);
    EXPECT_GT(db.db_rubriques.RecordCount(), 0);  // the catalogues stay
}

TEST_F(ConnectCommand, FirstConnectReadsTheProfileLaterOnesAsk)
{
    TTempDossier file;
    Profile().SetValue("DATABASENAME", file.path());
    TConnectCommand command;
    int asked = 0;
    TConnectUi ui;
    ui.chooseFile = [&](const QString&) {
        ++asked;
        return QString();  // cancelled
    };
    // The first Run opens the profile's DATABASENAME without asking.
    ASSERT_TRUE(command.Run(db, ui));
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(command.Run(db, ui));  // already connected: nothing happens
    DisconnectDossier(db);
    // After that first attempt the command asks instead, and a cancelled choice returns false.
    EXPECT_FALSE(command.Run(db, ui));
    EXPECT_EQ(asked, 1);
    // ResetAttempts makes the next Run read the profile again, so it reconnects without asking.
    command.ResetAttempts();
    EXPECT_TRUE(command.Run(db, ui));
    EXPECT_EQ(asked, 1);
}

TEST_F(ConnectCommand, AProfileNamingAMissingFileAsksForAFile)
{
    Profile().SetValue("DATABASENAME", app.filePath("databases/GONE.MDB"));
    TConnectCommand command;
    int asked = 0;
    TConnectUi ui;
    ui.chooseFile = [&](const QString&) {
        ++asked;
        return QString();
    };
    // A profile path that does not exist falls back to asking once. The cancel leaves one message
    // that names the missing file.
    EXPECT_FALSE(command.Run(db, ui));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(db.Connected());
    ASSERT_EQ(rec->messages.size(), 1);
    EXPECT_TRUE(rec->messages[0].text.contains("GONE.MDB"));
}
