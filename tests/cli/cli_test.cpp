// tolvane-cli: new, sql and check, their refusals and the login rules.

#include "cli/cli_commands.h"
#include "data/app_paths.h"
#include "data/sqlite_engine.h"
#include "support/temp_dossier.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct TRun {
    int rc;
    QString out;
    QString err;
};

TRun cli(const QStringList& args, const QString& input = {})
{
    QString out, err, in = input;
    QTextStream o(&out), e(&err), i(&in);
    const int rc = RunCli(args, o, e, i);
    o.flush();
    e.flush();
    return {rc, out, err};
}

class Cli : public ::testing::Test {
protected:
    void SetUp() override { SetApplicationFolder(QStringLiteral(TOLVANE_BIN_DIR)); }
    void TearDown() override { SetApplicationFolder({}); }
    QTemporaryDir dir;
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
    EXPECT_EQ(checked.out, "OK\n");
    // A second new on the same path creates nothing.
    const TRun again = cli({"new", path()});
    EXPECT_NE(again.rc, 0);
    EXPECT_TRUE(again.err.contains("existe déjà"));
}

TEST_F(Cli, NewWithoutSectionsOrArticles)
{
    ASSERT_EQ(cli({"new", path(), "--without-sections", "--without-articles"}).rc, 0);
    const TRun counts = cli({"sql", path(),
                             "select count(*) as nbr from rubriques where code_rub_parent<>0",
                             "select count(*) as nbr from articles",
                             "select count(*) as nbr from rubriques"});
    ASSERT_EQ(counts.rc, 0) << counts.err.toStdString();
    const QStringList lines = counts.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[1], "0");
    EXPECT_EQ(lines[3], "0");
    EXPECT_NE(lines[5], "0");
    ASSERT_EQ(cli({"new", path("B.MDB"), "--without-articles"}).rc, 0);
    EXPECT_NE(cli({"sql", path("B.MDB"), "select count(*) from rubriques where code_rub_parent<>0"}).out.split('\n')[1], "0");
}

TEST_F(Cli, SqlPrintsRowsAndStopsAtARefusal)
{
    ASSERT_EQ(cli({"new", path()}).rc, 0);
    const TRun r = cli({"sql", path(), "insert into inventaire values(121,45,12,'25/06/2010',NULL,1,75.00,3,'','',1)",
                        "select num_inv,date_entree,date_sortie,valeur,obs from inventaire"});
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "num_inv\tdate_entree\tdate_sortie\tvaleur\tobs\n121\t25/06/2010\t\t75\t\n");
    const TRun bad = cli({"sql", path(), "insert into inventaire values(121,45,12,'25/06/2010',NULL,1,75.00,3,'','',1)",
                          "delete from inventaire"});
    EXPECT_EQ(bad.rc, 1);
    EXPECT_TRUE(bad.err.contains("UNIQUE")) << bad.err.toStdString();
    EXPECT_EQ(cli({"sql", path(), "select count(*) from inventaire"}).out, "count(*)\n1\n");  // the delete never ran
    const TRun date = cli({"sql", path(), "update inventaire set date_entree='32/13/2020'"});
    EXPECT_EQ(date.rc, 1);
    EXPECT_TRUE(date.err.contains("32/13/2020"));
}

TEST_F(Cli, RefusedFilesChangeNothing)
{
    QFile text(path("TEXT.MDB"));
    text.open(QIODevice::WriteOnly);
    text.write("pas une base\n");
    text.close();
    struct Case {
        QStringList args;
    } cases[] = {{{"check", path("ABSENT.MDB")}}, {{"sql", path("ABSENT.MDB"), "select 1"}},
                 {{"check", path("TEXT.MDB")}}};
    for (const auto& c : cases) {
        const TRun r = cli(c.args);
        EXPECT_NE(r.rc, 0) << c.args.join(' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty());
        EXPECT_TRUE(r.out.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(path("ABSENT.MDB")));
    QFile again(path("TEXT.MDB"));
    again.open(QIODevice::ReadOnly);
    EXPECT_EQ(again.readAll(), "pas une base\n");

    ASSERT_EQ(cli({"new", path("OLD.MDB")}).rc, 0);
    TSqliteEngine e;
    e.open(path("OLD.MDB"));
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
    e.executeNative("drop table provenances");
    e.close();
    const TRun r = cli({"check", path()});
    EXPECT_NE(r.rc, 0);
    EXPECT_TRUE(r.err.contains("provenances"));
}

TEST_F(Cli, UsersNeedANameAndThePasswordFromStandardInput)
{
    ASSERT_EQ(cli({"new", path()}).rc, 0);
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
        EXPECT_EQ(r.rc == 0, c.ok) << c.extra.join(' ').toStdString() << " / " << r.err.toStdString();
    }
}

TEST_F(Cli, HelpOnEveryCommand)
{
    for (const char* cmd : {"new", "sql", "check"}) {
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
    QProcess p;
    p.start(QStringLiteral(TOLVANE_BIN_DIR) + "/tolvane-cli", {"sql", path(), "select username from users", "--user", "ALI"});
    ASSERT_TRUE(p.waitForStarted());
    p.write("secret\n");
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()), "username\nALI\n");
}
