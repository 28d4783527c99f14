// tolvane-cli sheet-objects: the objects of a stored inventory sheet created without the window.

#include "cli/cli_commands.h"
#include "data/sqlite_engine.h"
#include "dossier/app_paths.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct TRun {
    int rc;
    QString out;
    QString err;
};

// Runs the command in-process through RunCli with an empty standard input and captures what it
// writes; both streams are flushed before the strings are returned.
TRun cli(const QStringList& args)
{
    QString out, err, in;
    QTextStream o(&out), e(&err), i(&in);
    const int rc = RunCli(args, o, e, i);
    o.flush();
    e.flush();
    return {rc, out, err};
}

class CliSheetObjects : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetApplicationFolder(QStringLiteral(TOLVANE_BIN_DIR));
        ASSERT_EQ(cli({"new", path}).rc, 0);
        // Sheet 1 of article 1: 121 to 123, 122 already used; sheet 2 of article 1 holds no object.
        ASSERT_EQ(cli({"sql", path,
                       "insert into articles_fiche_inventaire values (1, 1, '25/06/2010', 121, 3, 'L''ARMOIRE', 2, 75, 3)",
                       "insert into articles_fiche_inventaire values (1, 2, '25/06/2010', 200, 0, '', 1, 0, 1)",
                       "insert into inventaire values (122, 5, 10, '01/01/2001', NULL, 1, 1, 1, 'ANCIEN', '', 2)"})
                      .rc,
                  0);
    }
    void TearDown() override { SetApplicationFolder({}); }

    // Opens the dossier with an engine of its own for each count, so it sees what the command
    // wrote; returns -1 when the query gives no row.
    qint64 count(const QString& where)
    {
        TSqliteEngine e;
        e.open(path, true);
        auto c = e.query("select count(*) from inventaire where " + where);
        return c->next() ? c->intValue(0) : -1;
    }

    QTemporaryDir dir;
    // Declared after dir, so dir already exists when this path is built inside it.
    QString path = dir.filePath("TOLV-2010-2020-001.MDB");
};

}  // namespace

TEST_F(CliSheetObjects, CreatesTheMissingObjectsAndSaysHowMany)
{
    const TRun r = cli({"sheet-objects", path, "1", "1"});
    EXPECT_EQ(r.rc, 0) << r.err.toStdString();
    // Sheet 1 starts at 121 with a count of 3, giving 121 to 123: 121 and 123 are created and 122
    // already exists.
    EXPECT_EQ(r.out, QStringLiteral("2 objet(s) créé(s), 1 numéro(s) déjà utilisé(s).\n"));
    EXPECT_EQ(count("num_inv in (121, 123) and code_art=1 and code_affectation=3 and valeur=75 and code_etat=1"), 2);
    // The existing object 122 keeps its own article 5 and its serial number; it is not
    // overwritten.
    EXPECT_EQ(count("num_inv=122 and code_art=5 and num_serie='ANCIEN'"), 1);

    // Run again, every number is used: nothing more.
    EXPECT_EQ(cli({"sheet-objects", path, "1", "1"}).out, QStringLiteral("0 objet(s) créé(s), 3 numéro(s) déjà utilisé(s).\n"));
}

TEST_F(CliSheetObjects, RefusesWhatGivesNoObject)
{
    // Sheet 9 of article 1 does not exist and sheet 2 has a count of 0, so both exit 1.
    // Non-numeric or negative numbers, or a missing argument, exit 2.
    struct {
        QStringList args;
        int rc;
        const char* says;
    } cases[] = {
        {{"1", "9"}, 1, "ne donne aucun objet"},
        {{"1", "2"}, 1, "ne donne aucun objet"},
        {{"A", "1"}, 2, "nombres entiers positifs"},
        {{"1", "-1"}, 2, "nombres entiers positifs"},
        {{"1"}, 2, "Usage : tolvane-cli sheet-objects"},
    };
    for (const auto& c : cases) {
        const TRun r = cli(QStringList{"sheet-objects", path} + c.args);
        EXPECT_EQ(r.rc, c.rc) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << r.err.toStdString();
    }
    // Only object 122 remains, so none of the refused cases created an object.
    EXPECT_EQ(count("1=1"), 1);
    const TRun help = cli({"sheet-objects", "--help"});
    EXPECT_EQ(help.rc, 0);
    EXPECT_TRUE(help.out.startsWith("Usage : tolvane-cli sheet-objects PATH ARTICLE FICHE"));
}
