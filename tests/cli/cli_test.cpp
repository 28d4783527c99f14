// tolvane-cli: new, sql, check and replace, their refusals and the login rules.

#include "cli/cli_run.h"
#include "dossier/app_paths.h"
#include "data/sqlite_engine.h"
#include "support/temp_dossier.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class Cli : public ::testing::Test {
protected:
    // SetUp points the application folder at the build directory and TearDown clears it, so no
    // test leaves the setting behind for the next one.
    void SetUp() override { SetApplicationFolder(QStringLiteral(TOLVANE_BIN_DIR)); }
    void TearDown() override { SetApplicationFolder({}); }
    QTemporaryDir dir;
    // Defaults to the dossier name the tests use; other names put extra files in the same
    // temporary folder.
    QString path(const QString& name = "TOLV-2010-2020-001.MDB") const { return dir.filePath(name); }
};

}  // namespace

TEST_F(Cli, NewThenCheckPrintsOk)
{
    const TRun made = cli({"new", path()});
    ASSERT_EQ(made.rc, 0) << made.err.toStdString();
    EXPECT_TRUE(QFile::exists(path()));
    const TRun checked = cli({"check", path()});
    EXPECT_EQ(checked.rc, 0) << checked.err.toStdString();
    // On a freshly created dossier, check prints exactly OK and nothing else.
    EXPECT_EQ(checked.out, "OK\n");
    // A second new on the same path creates nothing.
    const TRun again = cli({"new", path()});
    EXPECT_NE(again.rc, 0);
    EXPECT_TRUE(again.err.contains("existe déjà"));
}

TEST_F(Cli, NewWithoutSectionsOrArticles)
{
    ASSERT_EQ(cli({"new", path(), "--without-sections", "--without-articles"}).rc, 0);
    // For each select, sql prints a header line and then its rows, so three counts give six lines,
    // with the values at indexes 1, 3 and 5.
    const TRun counts = cli({"sql", path(),
                             "select count(*) as nbr from rubriques where code_rub_parent<>0",
                             "select count(*) as nbr from articles",
                             "select count(*) as nbr from rubriques"});
    ASSERT_EQ(counts.rc, 0) << counts.err.toStdString();
    const QStringList lines = counts.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[1], "0");
    EXPECT_EQ(lines[3], "0");
    // Without sections, only the rows with a nonzero code_rub_parent are missing; rubriques itself
    // is not empty.
    EXPECT_NE(lines[5], "0");
    // With only --without-articles, the sub-sections are still created.
    ASSERT_EQ(cli({"new", path("B.MDB"), "--without-articles"}).rc, 0);
    EXPECT_NE(cli({"sql", path("B.MDB"), "select count(*) from rubriques where code_rub_parent<>0"}).out.split('\n')[1], "0");
}

TEST_F(Cli, SqlPrintsRowsAndStopsAtARefusal)
{
    ASSERT_EQ(cli({"new", path()}).rc, 0);
    const TRun r = cli({"sql", path(), "insert into inventaire values(121,45,12,'25/06/2010',NULL,1,75.00,3,'','',1)",
                        "select num_inv,date_entree,date_sortie,valeur,obs from inventaire"});
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    // Columns are separated by tabs, NULL and empty fields print as nothing, and the stored 75.00
    // prints as 75.
    EXPECT_EQ(r.out, "num_inv\tdate_entree\tdate_sortie\tvaleur\tobs\n121\t25/06/2010\t\t75\t\n");
    const TRun bad = cli({"sql", path(), "insert into inventaire values(121,45,12,'25/06/2010',NULL,1,75.00,3,'','',1)",
                          "delete from inventaire"});
    // Inserting 121 again breaks the unique key, so the command exits 1 with the engine's message.
    EXPECT_EQ(bad.rc, 1);
    EXPECT_TRUE(bad.err.contains("UNIQUE")) << bad.err.toStdString();
    EXPECT_EQ(cli({"sql", path(), "select count(*) from inventaire"}).out, "count(*)\n1\n");  // the delete never ran
    // A date that does not exist is refused with exit code 1, and the message quotes the date.
    const TRun date = cli({"sql", path(), "update inventaire set date_entree='32/13/2020'"});
    EXPECT_EQ(date.rc, 1);
    EXPECT_TRUE(date.err.contains("32/13/2020"));
}

TEST_F(Cli, RefusedFilesChangeNothing)
{
    // A text file with a dossier's name must be refused and left with its bytes unchanged.
    QFile text(path("TEXT.MDB"));
    text.open(QIODevice::WriteOnly);
    text.write("pas une base\n");
    text.close();
    struct Case {
        QStringList args;
    } cases[] = {{{"check", path("ABSENT.MDB")}}, {{"sql", path("ABSENT.MDB"), "select 1"}},
                 {{"check", path("TEXT.MDB")}}};
    // Each refusal exits nonzero, with a message on err and nothing on out.
    for (const auto& c : cases) {
        const TRun r = cli(c.args);
        EXPECT_NE(r.rc, 0) << c.args.join(' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty());
        EXPECT_TRUE(r.out.isEmpty());
    }
    // Checking or querying an absent path must not create it.
    EXPECT_FALSE(QFile::exists(path("ABSENT.MDB")));
    QFile again(path("TEXT.MDB"));
    again.open(QIODevice::ReadOnly);
    EXPECT_EQ(again.readAll(), "pas une base\n");

    ASSERT_EQ(cli({"new", path("OLD.MDB")}).rc, 0);
    TSqliteEngine e;
    e.open(path("OLD.MDB"));
    // Writing another value into the version table makes check refuse the dossier with a message
    // that names the version.
    e.executeNative("update version set version='TOLVANE-1999'");
    e.close();
    const TRun old = cli({"check", path("OLD.MDB")});
    EXPECT_NE(old.rc, 0);
    EXPECT_TRUE(old.err.contains("version"));
}

TEST_F(Cli, CheckReportsATableThatDoesNotOpen)
{
    ASSERT_EQ(cli({"new", path()}).rc, 0);
    TSqliteEngine e;
    e.open(path());
    // With provenances dropped, check fails and names that table.
    e.executeNative("drop table provenances");
    e.close();
    const TRun r = cli({"check", path()});
    EXPECT_NE(r.rc, 0);
    EXPECT_TRUE(r.err.contains("provenances"));
}

TEST_F(Cli, UsersNeedANameAndThePasswordFromStandardInput)
{
    ASSERT_EQ(cli({"new", path()}).rc, 0);
    // ALI has a password and priority A, and OMAR has an empty password.
    ASSERT_EQ(cli({"sql", path(), "insert into users values('ALI','SECRET','A')",
                   "insert into users values('OMAR','','C')"}).rc, 0);
    struct Case {
        QStringList extra;
        QString input;
        bool ok;
    } cases[] = {
        {{}, "", false},
        {{"--user", "ali"}, "secret \n", true},
        {{"--user", "ALI"}, "WRONG\n", false},
        {{"--user", "omar"}, "", true},
        {{"--user", "NOBODY"}, "SECRET\n", false},
        {{"--user", "ali"}, "SECRET-AND-MORE\n", false},
    };
    for (const auto& c : cases) {
        const TRun r = cli(QStringList{"check", path()} + c.extra, c.input);
        // The cases show that two users with no --user cannot log in, that the name is matched
        // whatever its case, that "secret " is accepted for SECRET, that a longer password is
        // refused, and that OMAR's empty password is met by empty input.
        EXPECT_EQ(r.rc == 0, c.ok) << c.extra.join(' ').toStdString() << " / " << r.err.toStdString();
    }
}

TEST_F(Cli, HelpOnEveryCommand)
{
    // The help of each command exits 0 and names the command; an unknown command or no arguments
    // at all exit nonzero.
    for (const char* cmd : {"new", "sql", "check", "replace", "sheet-objects", "print"}) {
        const TRun r = cli({cmd, "--help"});
        EXPECT_EQ(r.rc, 0);
        EXPECT_TRUE(r.out.contains(QString("tolvane-cli ") + cmd)) << cmd;
    }
    EXPECT_EQ(cli({"--help"}).rc, 0);
    EXPECT_NE(cli({"frobnicate"}).rc, 0);
    EXPECT_NE(cli({}).rc, 0);
}

TEST_F(Cli, TheProgramItselfReadsThePasswordFromStandardInput)
{
    ASSERT_EQ(cli({"new", path()}).rc, 0);
    ASSERT_EQ(cli({"sql", path(), "insert into users values('ALI','SECRET','A')"}).rc, 0);
    // Unlike cli(), this runs the built executable with real pipes; the password goes to its
    // standard input, which is then closed so that reading ends.
    QProcess p;
    p.start(QStringLiteral(TOLVANE_BIN_DIR) + "/tolvane-cli", {"sql", path(), "select username from users", "--user", "ALI"});
    ASSERT_TRUE(p.waitForStarted());
    p.write("secret\n");
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()), "username\nALI\n");
}

namespace {

// Reduces a file to its bytes, its modification time in milliseconds and its permission bits, so
// any write, touch or permission change alters the result; a file that cannot be opened gives
// "missing".
QByteArray fileState(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "missing";
    return f.readAll() + QByteArray::number(QFileInfo(path).lastModified().toMSecsSinceEpoch()) +
           QByteArray::number(int(f.permissions()));
}

}  // namespace

// The statement reaches the dossier and stays: closing the dossier does not
// write back the options read when it opened.
TEST_F(Cli, SqlChangesToTheOptionsStay)
{
    ASSERT_EQ(cli({"new", path()}).rc, 0);
    ASSERT_EQ(cli({"sql", path(), "update options set langue='AR', enabled_historique=0"}).rc, 0);
    // A second run reads the new values back, so closing the dossier after the first run did not
    // restore the old ones.
    EXPECT_EQ(cli({"sql", path(), "select langue, enabled_historique from options"}).out,
              "langue\tenabled_historique\nAR\t0\n");
}

TEST_F(Cli, RawSqlReadsForEveryoneWritesAndUsersForPriorityA)
{
    ASSERT_EQ(cli({"new", path()}).rc, 0);
    ASSERT_EQ(cli({"sql", path(), "insert into users values('ALI','S1','A')", "insert into users values('OMAR','S2','D')",
                   "insert into inventaire values(121,45,12,'25/06/2010',NULL,1,75.00,3,'','',1)"})
                  .rc,
              0);
    struct Case {
        const char* user;
        QStringList statements;
        bool allowed;
    } cases[] = {
        {"omar", {"select count(*) from inventaire"}, true},
        {"omar", {"with t as (select num_inv from inventaire) select count(*) from t"}, true},
        {"omar", {"select * from users"}, false},
        {"omar", {"select * from [users]"}, false},
        {"omar", {"select * from main.\"USERS\""}, false},
        {"omar", {"select * from inventaire where 1 in (select 1 from `users` where priorite='A')"}, false},
        {"omar", {"delete from users"}, false},
        {"omar", {"update users set priorite='A' where username='OMAR'"}, false},
        {"omar", {"update inventaire set obs='X'"}, false},
        {"omar", {"create table t (a int)"}, false},
        {"omar", {"pragma user_version=7"}, false},
        {"omar", {"select 1; delete from users"}, false},
        {"omar", {"with t as (select 1) delete from inventaire"}, false},
        // Rights are checked before anything runs: the read before the refusal is not run either.
        {"omar", {"select count(*) from inventaire", "delete from inventaire"}, false},
        {"ali", {"select username from users"}, true},
        {"ali", {"update inventaire set obs=obs", "update users set password='S1' where username='ALI'"}, true},
    };
    for (const auto& c : cases) {
        // Each user's password is fed on standard input, followed by a newline.
        const QString password = QString(c.user) == "ali" ? "S1\n" : "S2\n";
        const TRun r = cli(QStringList{"sql", path()} + c.statements + QStringList{"--user", c.user}, password);
        const std::string what = std::string(c.user) + ": " + c.statements.join(" | ").toStdString();
        if (c.allowed) {
            EXPECT_EQ(r.rc, 0) << what << " / " << r.err.toStdString();
        } else {
            EXPECT_EQ(r.rc, 5) << what << " / " << r.err.toStdString();
            EXPECT_TRUE(r.err.contains("priorité A")) << what;
            EXPECT_TRUE(r.out.isEmpty()) << what;
        }
    }
    // After all the cases, the users and the single object are unchanged, so no refused statement
    // ran.
    const TRun after = cli({"sql", path(), "select username, priorite from users order by username",
                            "select count(*) from inventaire", "--user", "ali"},
                           "S1\n");
    EXPECT_EQ(after.out, "username\tpriorite\nALI\tA\nOMAR\tD\ncount(*)\n1\n") << after.err.toStdString();
}

// The login of the desktop program: a single user is asked only his password
// (none when he has none), several users need a name; a field left NULL is
// empty and gives no right.
TEST_F(Cli, LoginFollowsTheDesktopRules)
{
    ASSERT_EQ(cli({"new", path()}).rc, 0);
    // rc is 0 when the update ran, 3 when the login failed and 5 when the login succeeded but the
    // user may not write.
    struct Case {
        const char* rows;
        QStringList extra;
        const char* input;
        int rc;  // of an update of the register
    } cases[] = {
        {"('ALI','','C')", {}, "", 0},
        {"('ALI','','C')", {"--user", "ali"}, "", 0},
        {"('ALI','','C')", {"--user", "omar"}, "", 3},
        {"('ALI','SECRET','C')", {}, "secret\n", 0},
        {"('ALI','SECRET','C')", {}, "", 3},
        {"('ALI','SECRET','C')", {}, "a\nb\nSECRET\n", 0},
        {"('ALI','SECRET','C')", {}, "a\nb\nc\nSECRET\n", 3},
        {"('ALI','SECRET',NULL)", {}, "", 3},
        {"('ALI','SECRET',NULL)", {}, "secret\n", 5},  // logged in, without any right to write
        {"(NULL,NULL,NULL),('ALI','S1','A')", {"--user", ""}, "\n", 3},
        {"('ALI','S1','A'),('OMAR',NULL,'D')", {"--user", "omar"}, "\n", 5},
        {"('ALI','S1','A'),('OMAR',NULL,'D')", {}, "\n", 3},
    };
    // The cases show that a single user with a password gets three tries: SECRET on the third line
    // logs in and on the fourth does not. They also show that an empty --user and an empty line
    // never match a NULL name.
    for (const auto& c : cases) {
        const std::string what = std::string(c.rows) + " " + c.extra.join(' ').toStdString() + " <" + c.input;
        {
            TSqliteEngine e;
            e.open(path());
            // Each case replaces the whole users table through an engine of its own, closed at the
            // end of the block before the command opens the dossier.
            e.executeNative(QStringLiteral("delete from users; insert into users values ") + c.rows);
        }
        const TRun r = cli(QStringList{"sql", path(), "update inventaire set obs=obs"} + c.extra, c.input);
        EXPECT_EQ(r.rc, c.rc) << what << " / " << r.err.toStdString();
    }
}

TEST_F(Cli, CheckChangesNothingAndSaysWhatTheProgramWouldAdd)
{
    ASSERT_EQ(cli({"new", path()}).rc, 0);
    {
        TSqliteEngine e;
        e.open(path());
        // Drops users and rebuilds inventaire_hist without code_affectation_new and code_etat_new,
        // which check must report as what the program would add.
        e.executeNative(
            "drop table users; drop table inventaire_hist;"
            "create table inventaire_hist (num_inv integer not null, date_mvt date not null,"
            " code_affectation integer, code_etat smallint, primary key (num_inv, date_mvt));");
    }
    // The file is made read-only, which check reports as "lecture seule", and its state is
    // recorded to prove that check writes nothing.
    QFile(path()).setPermissions(QFile::ReadOwner | QFile::ReadGroup);
    const QByteArray before = fileState(path());
    const TRun r = cli({"check", path()});
    // check still exits 0 and ends with OK, even though it lists what the program would add.
    EXPECT_EQ(r.rc, 0) << r.err.toStdString();
    for (const char* said : {"lecture seule", "users", "code_affectation_new", "code_etat_new"})
        EXPECT_TRUE(r.out.contains(said)) << said << " / " << r.out.toStdString();
    EXPECT_TRUE(r.out.endsWith("OK\n")) << r.out.toStdString();
    EXPECT_EQ(fileState(path()), before);
    // No journal or other file may be left beside the dossier.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"TOLV-2010-2020-001.MDB"});
}

// Another program in the middle of writing the dossier: "in use", never "invalid".
TEST_F(Cli, ADossierInUseIsReportedAsSuch)
{
    ASSERT_EQ(cli({"new", path()}).rc, 0);
    TSqliteEngine holder;
    holder.open(path());
    // The holder keeps an exclusive transaction open, and program() runs each command in a process
    // of its own, so the command meets a file locked by another program.
    holder.executeNative("begin exclusive");
    for (const QStringList& args : {QStringList{"sql", path(), "select count(*) from inventaire"}, QStringList{"check", path()}}) {
        const TRun r = program(args);
        EXPECT_NE(r.rc, 0) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains("Le dossier est utilisé par un autre programme")) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains("valide")) << r.err.toStdString();
    }
    holder.executeNative("rollback");
    holder.close();
    // Once the holder rolls back and closes, the same statement succeeds.
    EXPECT_EQ(program({"sql", path(), "select count(*) from inventaire"}).rc, 0);
}

// Objects 1 to 3 and 100; no history row.
void addObjects(const QString& dossier)
{
    // Four objects alike except for their numbers; 100 lies outside the range 1 to 10 that the
    // replace tests use.
    const TRun r = cli({"sql", dossier, "insert into inventaire values(1,1,10,'01/03/2020',NULL,1,250,2,'','',1)",
                        "insert into inventaire values(2,1,10,'01/03/2020',NULL,1,250,2,'','',1)",
                        "insert into inventaire values(3,1,10,'01/03/2020',NULL,1,250,2,'','',1)",
                        "insert into inventaire values(100,1,10,'01/03/2020',NULL,1,250,2,'','',1)"});
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
}

QString objects(const QString& dossier)
{
    // Prints the fields replace can change for every object, in number order; the tests compare
    // this text before and after.
    return cli({"sql", dossier,
                "select num_inv,date_entree,date_sortie,code_provenance,valeur,code_affectation,obs,code_etat "
                "from inventaire order by num_inv"})
        .out;
}

TEST_F(Cli, ReplaceChangesTheRangeWithoutAskingAndPrintsTheCount)
{
    ASSERT_EQ(cli({"new", path()}).rc, 0);
    addObjects(path());
    const TRun r = cli({"replace", path(), "--from", "1", "--to", "10", "--state", "2", "--remark", "L'ARMOIRE",
                        "--exit-date=31/12/2021", "--value", "1500.5", "--assignment", "4", "--provenance", "3",
                        "--entry-date", "01/02/2020"});
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    // Only 1 to 3 exist in the range 1 to 10, so three objects change and object 100 keeps its
    // values.
    EXPECT_EQ(r.out, "3 objets inventoriés ont été modifiés.\n");
    const QString changed = "01/02/2020\t31/12/2021\t3\t1500.5\t4\tL'ARMOIRE\t2\n";
    EXPECT_EQ(objects(path()), "num_inv\tdate_entree\tdate_sortie\tcode_provenance\tvaleur\tcode_affectation\tobs\t"
                               "code_etat\n1\t" + changed + "2\t" + changed + "3\t" + changed +
                               "100\t01/03/2020\t\t1\t250\t2\t\t1\n");
    // The replace adds no history row.
    EXPECT_EQ(cli({"sql", path(), "select count(*) from inventaire_hist"}).out, "count(*)\n0\n");

    // A range with no objects still exits 0 and says that nothing was changed.
    const TRun none = cli({"replace", path(), "--from", "200", "--to", "300", "--state", "3"});
    EXPECT_EQ(none.rc, 0);
    EXPECT_EQ(none.out, "Aucun objet inventorié n'a un n°inv. du 200 au 300 : rien n'a été modifié.\n");
    EXPECT_EQ(cli({"sql", path(), "select count(*) from inventaire"}).out, "count(*)\n4\n");
}

TEST_F(Cli, ReplaceRefusesWhatItCannotReadAndChangesNothing)
{
    ASSERT_EQ(cli({"new", path()}).rc, 0);
    addObjects(path());
    const QString before = objects(path());
    const struct {
        QStringList options;
        int rc;
        const char* said;
    } cases[] = {
        {{"--state", "2", "--entry-date", "31/02/2020"}, 1, "La date d'entrée « 31/02/2020 » n'est pas une date valide"},
        {{"--exit-date", ""}, 1, "La date de sortie «  » n'est pas une date valide"},
        {{"--state", "9"}, 1, "Le code d'état 9 n'existe pas"},
        {{"--remark", QString(51, 'A')}, 1, "dépasse 50 caractères"},
        {{"--value", "1 500,5"}, 2, "--value demande un montant"},
        {{"--state", "DEUX"}, 2, "--state demande un nombre entier"},
        {{}, 2, "Rien à remplacer"},
        {{"--state"}, 2, "--state demande une valeur"},
    };
    for (const auto& c : cases) {
        // Code 1 is for values that parse but are refused, and code 2 for options that cannot be
        // parsed or are missing; neither writes anything to out.
        const TRun r = cli(QStringList{"replace", path(), "--from", "1", "--to", "10"} + c.options);
        EXPECT_EQ(r.rc, c.rc) << c.said;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.said))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << c.said;
    }
    const struct {
        QStringList range;
        const char* said;
    } ranges[] = {
        {{"--from", "5", "--to", "1"}, "Intervalle de n°inv. vide"},
        {{"--from", "0", "--to", "1"}, "Intervalle de n°inv. vide"},
        {{"--from", "A", "--to", "3"}, "--from demande un nombre entier"},
        {{"--from", "1"}, "--from et --to sont obligatoires"},
    };
    for (const auto& c : ranges) {
        // A reversed range, a range starting at 0, a bound that is not a number or a missing bound
        // each exit 2.
        const TRun r = cli(QStringList{"replace", path(), "--state", "2"} + c.range);
        EXPECT_EQ(r.rc, 2) << c.said;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.said))) << r.err.toStdString();
    }
    EXPECT_EQ(cli({"replace", "--from", "1", "--to", "3", "--state", "2"}).rc, 2);  // no dossier
    // None of the refused commands changed any object.
    EXPECT_EQ(objects(path()), before);
}

// A statement needs only the engine, the version check and the login: a table
// the program's datasets could not open neither stops it nor is reported, and
// the history columns the connect command adds are still added.
TEST_F(Cli, SqlOpensNoTableButStillAddsTheHistoryColumns)
{
    ASSERT_EQ(cli({"new", path()}).rc, 0);
    const TRun broken = cli({"sql", path(), "drop table articles_fiche_inventaire",
                             "alter table inventaire_hist drop column code_affectation_new",
                             "alter table inventaire_hist drop column code_etat_new"});
    ASSERT_EQ(broken.rc, 0) << broken.err.toStdString();
    // The next run finds both columns again and writes nothing to err, although
    // articles_fiche_inventaire is still missing.
    const TRun r = cli({"sql", path(), "select count(code_affectation_new), count(code_etat_new) from inventaire_hist"});
    EXPECT_EQ(r.rc, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "count(code_affectation_new)\tcount(code_etat_new)\n0\t0\n");
    // The version check still comes first.
    ASSERT_EQ(cli({"sql", path(), "update version set version='AUTRE'"}).rc, 0);
    // Once the version is changed, even "select 1" exits 3.
    EXPECT_EQ(cli({"sql", path(), "select 1"}).rc, 3);
}
