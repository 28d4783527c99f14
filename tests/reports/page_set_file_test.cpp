/*
 * Checks the report file kept by TPageSet. Laid-out pages that are saved and loaded back must
 * paint exactly the same. Foreign, cut or damaged files must be refused with a French message that
 * gives the reason, and the pages already loaded must stay as they were. Unwritable places must
 * raise ReportFileError. The fixture lays out at least two landscape A4 pages for each test;
 * saved() writes them and returns the bytes, which the refusal cases then cut, alter or replace.
 */
#include "reports/page_set.h"

#include "reports/page_output.h"
#include "reports/recording_device.h"
#include "reports/register_like.h"
#include "reports/report_generator.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rl = register_like;

namespace {

class PageSetFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        TReportDefinition def = rl::Definition();
        // A title mixing accented, dashed and Arabic text checks that the title comes back whole,
        // and it sets the index offset computed below.
        def.title = QStringLiteral("Registre général – سجل");
        def.page.paper = TPaper::A4Landscape;
        TReportGenerator(def, rl::Rows(2 * rl::kRowsPerPage), pages).GenerateAll();
        ASSERT_GE(pages.Count(), 2);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Leaves saved.QRP on disk after reading it back, and the refusal test then loads that file as
    // the pages already shown.
    QByteArray saved()
    {
        pages.Save(path(QStringLiteral("saved.QRP")));
        QFile f(path(QStringLiteral("saved.QRP")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir;
    TPageSet pages;
};

QStringList textsOf(const TPageSet& pages, int n)
{
    return RecordPage(pages, n).AllTexts();
}

}  // namespace

// Loaded back, the pages print exactly the same texts at the same places,
// with the title and page size.
TEST_F(PageSetFile, SaveThenLoadGivesTheSamePages)
{
    const QString file = path(QStringLiteral("registre.QRP"));
    pages.Save(file);
    TPageSet loaded;
    // The spy counts that Load emits finished exactly once.
    QSignalSpy finished(&loaded, &TPageSet::finished);
    loaded.Load(file);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(loaded.Finished());
    ASSERT_EQ(loaded.Count(), pages.Count());
    EXPECT_EQ(loaded.Title(), pages.Title());
    EXPECT_EQ(loaded.PageSizeMm(), QSizeF(297, 210));
    for (int n = 1; n <= pages.Count(); ++n) {
        EXPECT_EQ(loaded.PageData(n), pages.PageData(n));
        // Beyond equal raw data, the painted texts, their boxes and the rectangles must match one
        // by one.
        const TRecordedPage before = RecordPage(pages, n), after = RecordPage(loaded, n);
        EXPECT_EQ(after.AllTexts(), before.AllTexts());
        ASSERT_EQ(after.texts.size(), before.texts.size());
        for (size_t i = 0; i < before.texts.size(); ++i) EXPECT_EQ(after.texts[i].box, before.texts[i].box);
        EXPECT_EQ(after.rects, before.rects);
    }
    // This value is painted on page 2, so two pages that are equal but empty could not pass.
    EXPECT_TRUE(textsOf(loaded, 2).contains(QStringLiteral("0000048")));
}

// A file that is not a whole report file of this version is refused with a
// message saying why, and the pages already shown stay.
TEST_F(PageSetFile, RefusesFilesThatAreNotWholeReportFiles)
{
    const QByteArray good = saved();
    QByteArray otherVersion = good;
    // The magic takes bytes 0 to 7 and the version bytes 8 to 11, so byte 11 is the version's low
    // byte, and setting it to 2 reads as version 2.
    otherVersion[11] = char(2);  // the format version, big-endian after the magic
    QByteArray damagedPage = good;
    // Inverts every bit of one byte 200 bytes before the end, inside the last page, and leaves the
    // length unchanged.
    damagedPage[good.size() - 200] = char(~damagedPage[good.size() - 200]);
    // magic, version, title, page size, units and count come before the index
    const qsizetype indexStart = 8 + 4 + 4 + 2 * pages.Title().size() + 16 + 4 + 4;
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", QByteArray(), "il est vide."},
        {"other program", QByteArray("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n") + QByteArray(300, 'x'),
         "ce n'est pas un fichier d'état de ce programme."},
        {"a picture alone", pages.PageData(1), "ce n'est pas un fichier d'état de ce programme."},
        {"other version", otherVersion, "il est de la version 2 du format, ce programme lit la version 1."},
        {"cut in the header", good.left(20), "il est incomplet ou endommagé."},
        {"cut in the index", good.left(indexStart + 6), "il est incomplet ou endommagé."},
        {"cut in the last page", good.left(good.size() - 10), "il est incomplet ou endommagé."},
        {"a damaged page", damagedPage, "il est incomplet ou endommagé."},
    };
    // Loaded from the good file before the cases run; each refused Load must leave its page count
    // unchanged.
    TPageSet shown;
    shown.Load(path(QStringLiteral("saved.QRP")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name) + QStringLiteral(".QRP");
        write(name, c.bytes);
        try {
            // A refused file throws, so reaching the next line means the file was accepted.
            shown.Load(path(name));
            ADD_FAILURE() << "loaded";
        } catch (const ReportFileError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Le fichier « %1 » ne peut pas être ouvert : %2").arg(name, QString::fromUtf8(c.reason)));
        }
        EXPECT_EQ(shown.Count(), pages.Count());
    }
    // The reason for a missing file comes from the system, so only the opening of the message is
    // checked.
    try {
        shown.Load(path(QStringLiteral("absent.QRP")));
        ADD_FAILURE() << "loaded a missing file";
    } catch (const ReportFileError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Le fichier « absent.QRP » ne peut pas être ouvert : "))) << e.message().toStdString();
    }
}

// Saving or writing a PDF where it cannot be done says so with the reason,
// and leaves what was there untouched.
TEST_F(PageSetFile, UnwritablePlacesAreReportedWithTheReason)
{
    // Both Save and WritePdf must throw with a non-empty reason after the fixed opening.
    const QString missingFolder = path(QStringLiteral("absent/registre.QRP"));
    for (const auto& write : {std::function<void(const QString&)>([&](const QString& f) { pages.Save(f); }),
                              std::function<void(const QString&)>([&](const QString& f) { WritePdf(pages, f); })}) {
        try {
            write(missingFolder);
            ADD_FAILURE() << "written";
        } catch (const ReportFileError& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Le fichier « %1 » ne peut pas être enregistré : ").arg(missingFolder)));
            EXPECT_GT(e.message().size(), QStringLiteral("Le fichier « %1 » ne peut pas être enregistré : ").arg(missingFolder).size());
        }
    }
    // A read-only folder (root may write anywhere: then there is nothing to check).
    const QString locked = path(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(locked));
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString inLocked = locked + QStringLiteral("/registre.QRP");
    // The probe open fails only when the permissions hold; run as root it succeeds, and nothing is
    // checked then.
    if (!QFile(inLocked).open(QIODevice::WriteOnly)) {
        EXPECT_THROW(pages.Save(inLocked), ReportFileError);
    }
    // Write permission is restored so that the temporary folder can remove the locked folder when
    // it is destroyed.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
