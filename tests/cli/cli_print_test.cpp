// tolvane-cli print: the register and the list of one state written as PDF
// or as a report file, the filter options and the refusals.

#include "cli/cli_run.h"
#include "dossier/app_paths.h"
#include "reports/page_set.h"

#include "reports/recording_device.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CliPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetApplicationFolder(QStringLiteral(TOLVANE_BIN_DIR));
        ASSERT_EQ(cli({"new", dossier()}).rc, 0);
        // Six objects: assignments 1, 2, 1, 2, 1, 2; entered in 2010, 2011...;
        // object 4 is out of order (state 5).
        QStringList inserts;
        for (int i = 1; i <= 6; ++i)
            inserts << QStringLiteral("insert into inventaire values(%1,1,1,'01/02/%2',NULL,1,%3,%4,'','',%5)")
                           .arg(i)
                           .arg(2009 + i)
                           .arg(i * 100)
                           .arg(2 - i % 2)
                           .arg(i == 4 ? 5 : 2);
        const TRun r = cli(QStringList{"sql", dossier()} + inserts);
        ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    }
    void TearDown() override { SetApplicationFolder({}); }
    QString dossier() const { return dir.filePath("TOLV-2010-2020-001.MDB"); }
    QString file(const QString& name) const { return dir.filePath(name); }

    // The inventory numbers and the title of a report file's first page.
    std::pair<QStringList, QString> read(const QString& qrp)
    {
        TPageSet pages;
        pages.Load(qrp);
        const TRecordedPage page = RecordPage(pages, 1);
        return {page.Under(QStringLiteral("No INV")), pages.Title()};
    }
    QTemporaryDir dir;
};

// Letters as a reader sees them: presentation forms back to plain letters,
// the lengthening strokes of headings dropped.
QString plain(const QString& text)
{
    QString out = text.normalized(QString::NormalizationForm_KC);
    out.remove(QChar(0x0640));
    return out;
}

}  // namespace

// The program itself, without a screen, in both languages; pdftotext reads
// the headings back.
TEST_F(CliPrint, PdfHoldsTheFrenchAndArabicHeadings)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    const std::pair<const char*, QStringList> languages[] = {
        {"FR", {"REGISTRE D'INVENTAIRE GENERAL", "Désignation de l'Article", "0000006", "600.00", "Page : 1",
                "سجـل الجـرد العـام", "تعيـن الشيئ المجـرود"}},
        {"AR", {"سجـــــل الجـــــرد العــــــام", "مـلاحظـات", "وزارة التربية الوطنية", "No INV", "0000006"}},
    };
    for (const auto& [langue, expected] : languages) {
        const QString pdf = file(QStringLiteral("register-%1.pdf").arg(QLatin1String(langue)));
        const TRun r = program({"print", dossier(), "register", "--language", langue, "--pdf", pdf});
        ASSERT_EQ(r.rc, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, pdf + " (1 pages)\n");
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(30000));
        const QString read = plain(QString::fromUtf8(text.readAllStandardOutput()));
        for (const QString& heading : expected) EXPECT_TRUE(read.contains(plain(heading))) << langue << ": " << heading.toStdString();
    }
}

// The filter options choose the register's objects; the list of one state
// holds that state's objects under its title.
TEST_F(CliPrint, FilterOptionsAndTheListOfOneState)
{
    const struct {
        QStringList options;
        QStringList numbers;
    } cases[] = {
        {{}, {"0000001", "0000002", "0000003", "0000004", "0000005", "0000006"}},
        {{"--assignment", "2"}, {"0000002", "0000004", "0000006"}},
        {{"--assignment=1", "--entry-from", "01/01/2011"}, {"0000003", "0000005"}},
        {{"--entry-to", "31/12/2011", "--state", "2"}, {"0000001", "0000002"}},
    };
    for (const auto& c : cases) {
        const TRun r = cli(QStringList{"print", dossier(), "register", "--qrp", file("r.QRP")} + c.options);
        ASSERT_EQ(r.rc, 0) << r.err.toStdString();
        EXPECT_EQ(read(file("r.QRP")).first, c.numbers) << c.options.join(' ').toStdString();
    }
    ASSERT_EQ(cli({"print", dossier(), "objects-in-state", "--state", "5", "--qrp", file("l.QRP")}).rc, 0);
    EXPECT_EQ(read(file("l.QRP")), std::make_pair(QStringList{"0000004"}, QStringLiteral("LISTE DES OBJETS ( HORS SERVICE )")));
}

// Bad command lines are refused with a reason and write nothing; no object
// to print says "NEANT" and writes nothing either; a file that cannot be
// written says why.
TEST_F(CliPrint, RefusalsWriteNothing)
{
    const QString out = file("out.pdf");
    const struct {
        QStringList args;
        int rc;
        const char* reason;
    } cases[] = {
        {{"objects-in-state", "--pdf", out}, 2, "--state"},
        {{"register", "--pdf", out, "--qrp", file("out.QRP")}, 2, "un seul fichier"},
        {{"register"}, 2, "un seul fichier"},
        {{"register", "--entry-from", "31/02/2020", "--pdf", out}, 2, "JJ/MM/AAAA"},
        {{"register", "--assignment", "abc", "--pdf", out}, 2, "code positif"},
        {{"register", "--language", "EN", "--pdf", out}, 2, "FR ou AR"},
        {{"inventory", "--pdf", out}, 2, "inconnu"},
        {{"objects-in-state", "--state", "2", "--assignment", "1", "--pdf", out}, 2, "registre"},
        {{"register", "--assignment", "9", "--pdf", out}, 1, "Aucun objet n'a été affecté à ce service !"},
        {{"objects-in-state", "--state", "3", "--pdf", out}, 1, "Aucun objet"},
        {{"register", "--pdf", file("missing/out.pdf")}, 1, "missing"},
    };
    for (const auto& c : cases) {
        const TRun r = cli(QStringList{"print", dossier()} + c.args);
        EXPECT_EQ(r.rc, c.rc) << c.args.join(' ').toStdString() << "\n" << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.reason))) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(out));
    }
    EXPECT_EQ(cli({"print", file("none.MDB"), "register", "--pdf", out}).rc, 2);
}
