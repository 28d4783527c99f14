#include "reports/page_output.h"

#include "reports/page_set.h"
#include "reports/recording_device.h"
#include "reports/register_like.h"
#include "reports/report_generator.h"

#include <QDir>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rl = register_like;

TEST(PageRange, ClipsTheEndAndRefusesWhatCannotBePrinted)
{
    struct Case {
        int first, last, count;
        std::optional<TPageRange> expected;
    };
    const Case cases[] = {
        {1, 12, 12, TPageRange{1, 12}},
        {5, 99, 12, TPageRange{5, 12}},  // the end clipped to the last page
        {12, 12, 12, TPageRange{12, 12}},
        {13, 20, 12, std::nullopt},      // starts after the last page
        {7, 3, 12, std::nullopt},        // reversed
        {0, 3, 12, std::nullopt},        // "0": not a number typed
        {1, 0, 12, std::nullopt},
        {1, 1, 0, std::nullopt},         // nothing to print
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClipPageRange(c.first, c.last, c.count), c.expected) << c.first << "-" << c.last << " of " << c.count;
}

namespace {

class PageOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        TReportDefinition def = rl::Definition();
        def.page.paper = TPaper::A4Landscape;
        TReportGenerator(def, rl::Rows(4 * 30), pages).GenerateAll();  // 30 rows on a landscape page
        ASSERT_EQ(pages.Count(), 4);
    }
    TPageSet pages;
};

// Runs the command, giving its standard output; GTEST_SKIP when the tool is absent.
#define RUN_TOOL(out, program, ...)                                                        \
    if (QStandardPaths::findExecutable(QStringLiteral(program)).isEmpty())                 \
        GTEST_SKIP() << program " is not installed (poppler-utils)";                       \
    QProcess out##_process;                                                                     \
    out##_process.start(QStringLiteral(program), QStringList{__VA_ARGS__});                     \
    ASSERT_TRUE(out##_process.waitForFinished(30000));                                          \
    ASSERT_EQ(out##_process.exitCode(), 0) << out##_process.readAllStandardError().toStdString();    \
    const QString out = QString::fromUtf8(out##_process.readAllStandardOutput())

// Letters as the reader sees them: Arabic presentation forms back to plain
// letters, the lengthening strokes that only stretch a heading dropped.
QString plain(const QString& text)
{
    QString out = text.normalized(QString::NormalizationForm_KC);
    out.remove(QChar(0x0640));
    return out;
}

}  // namespace

// A range in copies: the whole range once per copy, in order, each page
// painted whole; an empty range paints nothing.
TEST_F(PageOutput, PrintsTheRangeOncePerCopy)
{
    TRecordingDevice device(pages.PageSizeMm());
    std::vector<TRecordedPage> printed;
    QPainter painter(&device);
    const int count = PaintPageRange(pages, TPageRange{2, 3}, 2, painter, TRecordingDevice::kDotsPerMm, [&] {
        printed.push_back(device.TakePage());
        return true;
    });
    painter.end();
    printed.push_back(device.TakePage());
    EXPECT_EQ(count, 4);
    ASSERT_EQ(printed.size(), 4u);
    const QStringList expected = {QStringLiteral("Page : 2"), QStringLiteral("Page : 3"), QStringLiteral("Page : 2"), QStringLiteral("Page : 3")};
    for (size_t i = 0; i < printed.size(); ++i) {
        EXPECT_TRUE(printed[i].Has(expected[qsizetype(i)])) << i;
        EXPECT_EQ(printed[i].Under(QStringLiteral("No INV")).size(), 30);
    }

    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath(QStringLiteral("none.pdf")));
    EXPECT_EQ(PrintPageRange(pages, writer, ClipPageRange(5, 9, pages.Count()), 2), 0);
    EXPECT_EQ(PrintPageRange(pages, writer, TPageRange{1, 1}, 0), 0);
}

// On a paged device (a printer, here a PDF writer) the pages keep their paper
// and orientation; pages 2 to 3 in two copies make four sheets.
TEST_F(PageOutput, PagedDeviceGetsThePaperAndTheRange)
{
    const QPageLayout layout = PageLayoutOf(pages);
    EXPECT_EQ(layout.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("copies.pdf"));
    {
        QPdfWriter writer(file);
        EXPECT_EQ(PrintPageRange(pages, writer, ClipPageRange(2, 3, pages.Count()), 2), 4);
    }
    RUN_TOOL(info, "pdfinfo", file);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+4\\b")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12](\\.\\d+)? x 595")))) << info.toStdString();
}

// The PDF holds real text: French and Arabic headings read back as written.
// The file is kept in the temporary folder to be looked at.
TEST_F(PageOutput, PdfHoldsTheFrenchAndArabicTexts)
{
    TReportDefinition def = rl::Definition();
    def.page.paper = TPaper::A4Landscape;
    def.pageHeader->Element(QStringLiteral("title_ar"))->rect = QRectF(170, 0, 107, 10);
    def.pageHeader->Element(QStringLiteral("page"))->rect = QRectF(237, 10, 40, 8);
    def.pageFooter->elements[0].rect = QRectF(0, 2, 277, 0);
    std::vector<QVariantList> rows;
    for (int i = 1; i <= 40; ++i)
        rows.push_back({i, i % 3 ? QStringLiteral("CHAISE EN BOIS") : QStringLiteral("خزانة حديدية"), 18500.0 + i,
                        i % 4 ? QString() : QStringLiteral("l'objet est réformé"), 1});
    TReportGenerator(def, std::make_unique<TMemoryRowSource>(rl::Names(), rows), pages).GenerateAll();
    const QString file = QDir::temp().filePath(QStringLiteral("tolvane-report-demo.pdf"));
    WritePdf(pages, file);

    RUN_TOOL(text, "pdftotext", QStringLiteral("-layout"), file, QStringLiteral("-"));
    const QString read = plain(text);
    for (const QString& expected : {QStringLiteral("REGISTRE D'INVENTAIRE GENERAL"), QStringLiteral("Désignation de l'Article"),
                                    QStringLiteral("l'objet est réformé"), QStringLiteral("0000040"), QStringLiteral("18 540.00"),
                                    QStringLiteral("Page : 2")})
        EXPECT_TRUE(read.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    for (const QString& arabic : {QStringLiteral("خزانة حديدية"), QStringLiteral("سجـل الجـرد العـام")})
        EXPECT_TRUE(read.contains(plain(arabic))) << arabic.toStdString() << "\n" << text.toStdString();

    // The same register mirrored for Arabic readers, kept beside it.
    def.page.rightToLeft = true;
    for (std::optional<TBand>* band : {&def.pageHeader, &def.columnHeader, &def.detail})
        **band = MirrorBand(**band, def.page.PrintableWidthMm());
    TReportGenerator(def, std::make_unique<TMemoryRowSource>(rl::Names(), rows), pages).GenerateAll();
    const QString arabicFile = QDir::temp().filePath(QStringLiteral("tolvane-report-demo-ar.pdf"));
    WritePdf(pages, arabicFile);
    RUN_TOOL(arabicText, "pdftotext", QStringLiteral("-layout"), arabicFile, QStringLiteral("-"));
    EXPECT_TRUE(plain(arabicText).contains(plain(QStringLiteral("تعيـن الشيئ المجـرود")))) << arabicText.toStdString();
}
