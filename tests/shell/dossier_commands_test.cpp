// "Sauvegarder la Base de Données" and "Restaurer la base de données": the
// copy of the open dossier, the refusal of files that are not dossiers of
// this program, the replaced file kept as .bak, and the privilege check that
// comes before any dialog.

#include "dossier/connection.h"
#include "dossier/dossier_backup.h"
#include "dossier/fdb.h"
#include "shell/dossier_commands.h"
#include "shell/dossier_folder.h"
#include "support/open_dossier.h"
#include "users/accounts.h"

#include <gtest/gtest.h>

namespace {

// File dialogs that answer from the script and remember how they were opened.
struct TScriptedDialogs {
    // answer is returned by whichever dialog is opened; an empty answer stands for a cancelled
    // dialog.
    explicit TScriptedDialogs(const QString& answer) : answer(answer) {}
    QString answer;
    int calls = 0;
    QString openedWith;  // the proposed file (save) or the folder (restore)

    // Both callbacks capture this, so the returned dialogs must not outlive this object.
    TDossierFileDialogs dialogs()
    {
        TDossierFileDialogs d;
        d.saveFile = [this](QWidget*, const QString& proposed) { return record(proposed); };
        d.openFile = [this](QWidget*, const QString& folder) { return record(folder); };
        return d;
    }

private:
    // Each call is counted and its argument kept, so a test can check both whether a dialog was
    // opened and what it was opened on.
    QString record(const QString& with)
    {
        ++calls;
        openedWith = with;
        return answer;
    }
};

// A dossier opened by the connect command from the profile, with the main
// window's disconnect and connect commands as the restore runs them.
struct TOpenedByConnect {
    // The profile points at the file, so the connect command opens it without asking. chooseFile
    // counts any file dialog the command would still open and cancels it.
    explicit TOpenedByConnect(const QString& file)
    {
        Profile().SetValue(QStringLiteral("DATABASENAME"), file);
        ui.chooseFile = [this](const QString&) {
            ++openDialogs;
            return QString();
        };
        // The disconnect step counts how often the restore closes the dossier.
        steps.disconnect = [this] {
            ++disconnects;
            DisconnectDossier(db);
        };
        // The connect step reruns the same command, so reopening goes back through the profile.
        steps.connect = [this] { command.Run(db, ui); };
        command.Run(db, ui);
    }
    // Each test declares its TDossierFolder before this object, so the dossier is closed before
    // its folder is removed.
    ~TOpenedByConnect() { DisconnectDossier(db); }

    void restore(const QString& chosen)
    {
        TScriptedDialogs dialogs{chosen};
        // The restore runs with the recorded disconnect and connect steps and a file dialog that
        // answers chosen.
        RestoreDatabaseCommand(nullptr, db, command, steps, dialogs.dialogs());
    }
    // Reads the French label of a state code from the open dossier, or an empty string when there
    // is no such row.
    QString label(int code)
    {
        auto c = db.Database1.Engine().query(QStringLiteral("select lib_fr from etats where code_etat=%1").arg(code));
        return c->next() ? c->value(0).toString() : QString();
    }

    Tfdb db;
    TConnectCommand command;
    TConnectUi ui;
    TReconnectSteps steps;
    int openDialogs = 0;
    int disconnects = 0;
};

// Each test writes state 250 with its own label, so the label read back tells which dossier is
// open or was copied.
const QString kMark = QStringLiteral("insert into etats (code_etat, lib_fr, lib_ar) values (250, '%1', '')");

// Overwrites the first page of the articles table: the version still reads, the file is damaged.
void SpoilArticlesPage(const QString& path)
{
    // The engine lives in its own block so it closes the file before the raw write below.
    qint64 page = 0, size = 0;
    {
        TSqliteEngine engine;
        engine.open(path, true);
        auto c = engine.query(QStringLiteral("select rootpage from sqlite_master where name='articles'"));
        if (c->next()) page = c->intValue(0);
        auto s = engine.query(QStringLiteral("pragma page_size"));
        if (s->next()) size = s->intValue(0);
    }
    QFile f(path);
    // SQLite numbers pages from 1, and page 1 holds the schema, so requiring a root page above 1
    // keeps the schema readable.
    ASSERT_TRUE(page > 1 && size > 0 && f.open(QIODevice::ReadWrite));
    // Page n starts at byte (n-1)*size: a root page of 3 with pages of 4096 bytes starts at 8192.
    f.seek((page - 1) * size);
    // A whole page of 0xFF bytes replaces the table's root page.
    f.write(QByteArray(size, '\xff'));
}

qint64 rowCount(TEngine& engine, const QString& table)
{
    auto c = engine.query(QStringLiteral("select count(*) from ") + table);
    // -1 stands for a count query that returned no row.
    return c->next() ? c->intValue(0) : -1;
}

}  // namespace

TEST(SaveDatabase, WritesACopyThatOpensWithTheSameRowsOverAnyFileThere)
{
    TOpenDossier d;
    ASSERT_EQ(d.result, CONNECT_OK);
    // The mark lets the copy be recognised by its state 250 label.
    d.exec(kMark.arg("SAUVEGARDE"));
    const QString target = d.file.dir() + "/COPIE.MDB";
    QFile old(target);
    // A file already stands at the target, so the save has to replace it.
    old.open(QIODevice::WriteOnly);
    old.write("ancien contenu");
    old.close();

    TScriptedDialogs dialogs{target};
    SaveDatabaseCommand(nullptr, d.db, dialogs.dialogs());
    EXPECT_EQ(dialogs.calls, 1);
    // The save dialog proposes the open dossier's own path.
    EXPECT_EQ(dialogs.openedWith, d.db.DossierPath);
    EXPECT_TRUE(d.rec->messages.isEmpty()) << d.rec->allText().toStdString();
    EXPECT_TRUE(d.db.Connected());

    TSqliteEngine copy;
    copy.open(target, true);
    TEngine& open = d.db.Database1.Engine();
    // The copy must hold the same tables with the same row counts and pass its integrity check.
    EXPECT_EQ(copy.tableNames(), open.tableNames());
    for (const QString& table : open.tableNames())
        EXPECT_EQ(rowCount(copy, table), rowCount(open, table)) << table.toStdString();
    EXPECT_EQ(EtatLabel(target, 250), "SAUVEGARDE");
    EXPECT_TRUE(copy.integrityCheck().isEmpty());
    // Only the copy and the open dossier are in the folder, so nothing else is left beside them.
    EXPECT_EQ(FilesIn(d.file.dir()), "COPIE.MDB|TOLV-2010-2020-001.MDB");
}

TEST(SaveDatabase, OntoTheOpenDossierItselfDoesNothing)
{
    TOpenDossier d;
    ASSERT_EQ(d.result, CONNECT_OK);
    const QString path = d.db.DossierPath;
    const QByteArray before = Fingerprint(path);
    // Padding spaces and a "./" step name the same file, and the save has to recognise each
    // spelling as the open dossier.
    const QStringList spellings{path, "  " + path + " ", d.file.dir() + "/./" + QFileInfo(path).fileName()};
    for (const QString& same : spellings) {
        TScriptedDialogs dialogs{same};
        SaveDatabaseCommand(nullptr, d.db, dialogs.dialogs());
        EXPECT_EQ(dialogs.calls, 1);
        // The open dossier's fingerprint is unchanged, and no message is shown.
        EXPECT_EQ(Fingerprint(path), before) << same.toStdString();
        EXPECT_TRUE(d.rec->messages.isEmpty()) << d.rec->allText().toStdString();
        EXPECT_TRUE(d.db.Connected());
    }
    EXPECT_EQ(FilesIn(d.file.dir()), "TOLV-2010-2020-001.MDB");
}

TEST(SaveDatabase, AFailedCopyIsReportedAndLeavesNoFile)
{
    TOpenDossier d;
    ASSERT_EQ(d.result, CONNECT_OK);
    QTemporaryDir dir;
    // One target is a folder standing under the chosen name; the other lies under a plain file, so
    // it cannot be created.
    QDir().mkpath(dir.filePath("DOSSIER.MDB"));  // a folder under the chosen name
    QFile plain(dir.filePath("note.txt"));
    plain.open(QIODevice::WriteOnly);
    plain.close();
    const std::string before = FilesIn(dir.path());
    for (const QString& target : {dir.filePath("DOSSIER.MDB"), dir.filePath("note.txt/COPIE.MDB")}) {
        // Messages are cleared so each target counts only its own error.
        d.rec->messages.clear();
        TScriptedDialogs dialogs{target};
        SaveDatabaseCommand(nullptr, d.db, dialogs.dialogs());
        ASSERT_EQ(d.rec->messages.size(), 1) << target.toStdString();
        EXPECT_EQ(d.rec->messages[0].caption, "Sauvegarder la Base de Données");
        EXPECT_EQ(d.rec->messages[0].icon, TMsgIcon::Error);
        EXPECT_TRUE(d.rec->messages[0].text.contains("a échoué")) << d.rec->allText().toStdString();
        // A failed copy leaves the folder's contents exactly as they were, including that folder.
        EXPECT_EQ(FilesIn(dir.path()), before) << target.toStdString();
        EXPECT_TRUE(QFileInfo(dir.filePath("DOSSIER.MDB")).isDir());
        EXPECT_TRUE(d.db.Connected());
    }
}

TEST(RestoreDatabase, RefusesWhatIsNotADossierOfThisProgramAndChangesNothing)
{
    // Each case builds a chosen file that must be refused, with a phrase its refusal message has
    // to contain.
    struct Case {
        const char* what;
        std::function<void(const QString& path)> make;
        const char* says;
    } cases[] = {
        {"text file",
         [](const QString& p) {
             QFile f(p);
             f.open(QIODevice::WriteOnly);
             f.write("Ceci n'est pas un dossier\r\n");
         },
         "n'est pas un dossier Tolvane"},
        {"other version", [](const QString& p) { MakeDossier(p, "update version set version='TOLVANE-2009-01-01'"); },
         "TOLVANE-2009-01-01"},
        {"two version rows",
         [](const QString& p) { MakeDossier(p, "insert into version values('TOLVANE-2010-06-26')"); },
         "version attendue"},
        {"no version table", [](const QString& p) { MakeDossier(p, "drop table version"); },
         "n'est pas un dossier Tolvane"},
        {"damaged", [](const QString& p) { SpoilArticlesPage(MakeDossier(p)); }, "endommagé"},
    };
    // Each case gets a fresh dossiers folder, message recorder and open dossier.
    for (const auto& c : cases) {
        TDossierFolder folder;
        TRecordingGuard rec;
        const QString open = MakeDossier(folder.inDatabases("TOLV-2010-2020-001.MDB"), kMark.arg("OUVERT"));
        TOpenedByConnect opened(open);
        ASSERT_TRUE(opened.db.Connected()) << c.what << rec->allText().toStdString();
        // Under the open dossier's own name: accepted, it would replace it.
        QTemporaryDir elsewhere;
        // The chosen file has the open dossier's name but lives in another folder, so only its
        // contents can cause the refusal.
        const QString chosen = elsewhere.filePath("TOLV-2010-2020-001.MDB");
        c.make(chosen);
        const QByteArray chosenBefore = Fingerprint(chosen);
        const QByteArray openBefore = Fingerprint(open);

        opened.restore(chosen);
        ASSERT_EQ(rec->messages.size(), 1) << c.what << rec->allText().toStdString();
        EXPECT_EQ(rec->messages[0].caption, "Restaurer la base de données");
        EXPECT_TRUE(rec->messages[0].text.contains(c.says)) << c.what << rec->allText().toStdString();
        // A refusal is found before the open dossier is closed, so the dossier keeps its
        // connection, its label and its bytes.
        EXPECT_EQ(opened.disconnects, 0) << c.what;
        EXPECT_TRUE(opened.db.Connected()) << c.what;
        EXPECT_EQ(opened.label(250), "OUVERT") << c.what;
        EXPECT_EQ(Fingerprint(chosen), chosenBefore) << c.what;
        EXPECT_EQ(Fingerprint(open), openBefore) << c.what;
        // No .bak and no copy appear in the dossiers folder.
        EXPECT_EQ(FilesIn(folder.databases()), "TOLV-2010-2020-001.MDB") << c.what;
    }
}

TEST(RestoreDatabase, ReplacesItsNamesakeKeptAsBakAndReopensIt)
{
    TDossierFolder folder;
    TRecordingGuard rec;
    const QString open = MakeDossier(folder.inDatabases("TOLV-2010-2020-001.MDB"), kMark.arg("OUVERT"));
    TOpenedByConnect opened(open);
    ASSERT_TRUE(opened.db.Connected()) << rec->allText().toStdString();
    QTemporaryDir elsewhere;
    const QString chosen = MakeDossier(elsewhere.filePath("TOLV-2010-2020-001.MDB"), kMark.arg("COPIE"));
    // The copy is made read-only, yet the restored dossier must open writable.
    QFile(chosen).setPermissions(QFile::ReadOwner);  // as taken from a read-only medium
    const QByteArray chosenBefore = Fingerprint(chosen);

    TScriptedDialogs dialogs{chosen};
    RestoreDatabaseCommand(nullptr, opened.db, opened.command, opened.steps, dialogs.dialogs());
    // The open dialog is opened on the dossiers folder.
    EXPECT_EQ(dialogs.openedWith, folder.databases());
    EXPECT_TRUE(rec->messages.isEmpty()) << rec->allText().toStdString();
    // The restore closes the dossier once and reconnects through the profile, so connect opens no
    // file dialog.
    EXPECT_EQ(opened.disconnects, 1);
    EXPECT_EQ(opened.openDialogs, 0);
    ASSERT_TRUE(opened.db.Connected());
    EXPECT_FALSE(opened.db.Database1.IsReadOnly());
    EXPECT_TRUE(SameDossierFile(OpenDossierFile(opened.db), open));
    EXPECT_EQ(opened.label(250), "COPIE");
    // The replaced dossier is kept beside the new one with a .bak suffix and still holds the old
    // label.
    EXPECT_EQ(EtatLabel(open + ".bak", 250), "OUVERT");
    EXPECT_EQ(Fingerprint(chosen), chosenBefore);
    // The profile keeps pointing at the same file name.
    EXPECT_EQ(Profile().GetValue("DATABASENAME"), open);
    EXPECT_EQ(FilesIn(folder.databases()), "TOLV-2010-2020-001.MDB|TOLV-2010-2020-001.MDB.bak");
}

TEST(RestoreDatabase, ACopyThatCannotBePutInPlaceIsReportedAndTheOpenDossierStays)
{
    // A folder standing where the copy is written first, or where the replaced file is kept.
    struct Case {
        const char* blocked;
        int disconnects;  // the first is found before anything is closed
    } cases[] = {{"TOLV-2010-2020-001.MDB.tmp", 0}, {"TOLV-2010-2020-001.MDB.bak", 1}};
    for (const auto& c : cases) {
        TDossierFolder folder;
        TRecordingGuard rec;
        const QString open = MakeDossier(folder.inDatabases("TOLV-2010-2020-001.MDB"), kMark.arg("OUVERT"));
        TOpenedByConnect opened(open);
        ASSERT_TRUE(opened.db.Connected()) << rec->allText().toStdString();
        // A folder standing at the blocked name makes that step of the replacement fail.
        QDir().mkpath(folder.inDatabases(c.blocked));
        QTemporaryDir elsewhere;
        const QString chosen = MakeDossier(elsewhere.filePath("TOLV-2010-2020-001.MDB"), kMark.arg("COPIE"));

        opened.restore(chosen);
        ASSERT_EQ(rec->messages.size(), 1) << c.blocked << rec->allText().toStdString();
        EXPECT_EQ(rec->messages[0].caption, "Restaurer la base de données");
        EXPECT_TRUE(rec->messages[0].text.contains("a échoué")) << rec->allText().toStdString();
        EXPECT_EQ(opened.disconnects, c.disconnects) << c.blocked;
        ASSERT_TRUE(opened.db.Connected()) << c.blocked;
        // In both cases the open dossier still holds the old label and the profile is unchanged.
        EXPECT_EQ(opened.label(250), "OUVERT") << c.blocked;
        EXPECT_EQ(Profile().GetValue("DATABASENAME"), open);
        // Only the dossier and the blocking folder remain, so a failed restore leaves no file of
        // its own behind.
        EXPECT_EQ(FilesIn(folder.databases()), "TOLV-2010-2020-001.MDB|" + std::string(c.blocked)) << c.blocked;
    }
}

TEST(RestoreDatabase, AFileOfTheDossiersFolderIsReopenedAsItIsAndTheOpenDossierIsLeftAlone)
{
    TDossierFolder folder;
    TRecordingGuard rec;
    const QString open = MakeDossier(folder.inDatabases("TOLV-2010-2020-001.MDB"), kMark.arg("UN"));
    const QString other = MakeDossier(folder.inDatabases("TOLV-2010-2020-002.MDB"), kMark.arg("DEUX"));
    TOpenedByConnect opened(open);
    ASSERT_TRUE(opened.db.Connected()) << rec->allText().toStdString();
    const std::string before = FilesIn(folder.databases());

    // Choosing the open dossier itself neither closes nor changes it.
    opened.restore(open);  // the open dossier itself
    EXPECT_EQ(opened.disconnects, 0);
    EXPECT_EQ(opened.label(250), "UN");

    // A file that already sits in the dossiers folder is reopened where it is, with no copy and no
    // .bak, and the profile switches to it.
    opened.restore(other);
    EXPECT_TRUE(rec->messages.isEmpty()) << rec->allText().toStdString();
    EXPECT_EQ(opened.disconnects, 1);
    ASSERT_TRUE(opened.db.Connected());
    EXPECT_EQ(opened.label(250), "DEUX");
    EXPECT_EQ(Profile().GetValue("DATABASENAME"), other);
    EXPECT_EQ(FilesIn(folder.databases()), before);
}

// With priority C, D or empty, each command shows one "User" warning before any dialog opens.
TEST(DossierCommands, PriorityCOrDSeesTheWarningAndNoDialog)
{
    TOpenDossier d;
    ASSERT_EQ(d.result, CONNECT_OK);
    TConnectCommand command;
    int steps = 0;
    // Both reconnect steps bump one counter, so any disconnect or connect would show.
    const TReconnectSteps count{[&] { ++steps; }, [&] { ++steps; }};
    const std::function<void(const TDossierFileDialogs&)> commands[] = {
        [&](const TDossierFileDialogs& dialogs) { SaveDatabaseCommand(nullptr, d.db, dialogs); },
        [&](const TDossierFileDialogs& dialogs) { RestoreDatabaseCommand(nullptr, d.db, command, count, dialogs); },
    };
    for (const char* priority : {"C", "D", ""}) {
        for (const auto& run : commands) {
            // CurrentUserPriority is global, and each run sets it before its command.
            CurrentUserPriority = priority;
            d.rec->messages.clear();
            TScriptedDialogs dialogs{d.file.dir() + "/COPIE.MDB"};
            run(dialogs.dialogs());
            EXPECT_EQ(dialogs.calls, 0) << priority;
            ASSERT_EQ(d.rec->messages.size(), 1) << priority;
            EXPECT_EQ(d.rec->messages[0].caption, "User");
            EXPECT_TRUE(d.rec->messages[0].text.contains("Priorité insuffisante"));
        }
    }
    // The priority is set to A so the tests that follow run with it.
    CurrentUserPriority = "A";
    EXPECT_EQ(steps, 0);
    EXPECT_TRUE(d.db.Connected());
    // No copy was written, and the dossier stayed connected throughout.
    EXPECT_FALSE(QFile::exists(d.file.dir() + "/COPIE.MDB"));
}

// A copy that another program is writing is sound but cannot be read now.
TEST(RestoreDatabase, ACopyInUseByAnotherProgramIsSaidToBeInUse)
{
    TDossierFolder folder;
    QTemporaryDir elsewhere;
    const QString chosen = MakeDossier(elsewhere.filePath("TOLV-2010-2020-001.MDB"));
    TSqliteEngine holder;
    holder.open(chosen);
    // An exclusive transaction holds the file's lock while the check runs.
    holder.executeNative("begin exclusive");
    const QString refusal = CheckRestorableDossier(chosen);
    EXPECT_TRUE(refusal.contains("Le dossier est utilisé par un autre programme")) << refusal.toStdString();
    // The file is reported as in use, not as something other than a dossier.
    EXPECT_FALSE(refusal.contains("n'est pas un dossier Tolvane")) << refusal.toStdString();
    holder.executeNative("rollback");
    holder.close();
    // Once the lock is released, the same file passes the check with no refusal.
    EXPECT_TRUE(CheckRestorableDossier(chosen).isEmpty());
}
