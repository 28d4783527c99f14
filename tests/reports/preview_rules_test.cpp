// The preview's rules without a window: zoom bounds, the zoom and print
// dialogs' reading of the user's choice, save names, and generation driven
// slice by slice from the event loop.

#include "reports/generation_driver.h"
#include "reports/preview_rules.h"
#include "reports/register_like.h"
#include "reports/report_generator.h"

#include "support/recording_interaction.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace rl = register_like;

TEST(PreviewZoom, StepsStayWithinOneToThreeHundred)
{
    struct Case {
        int zoom, delta, expected;
    };
    const Case cases[] = {
        {100, 25, 125}, {275, 25, 300}, {300, 25, 300},  // "+" stops at the top
        {290, 25, 290},                                  // 315 would be past it: unchanged, not clipped
        {50, -25, 25},  {26, -25, 1},   {25, -25, 25},   // 0 is below the bottom
    };
    for (const Case& c : cases) EXPECT_EQ(SteppedZoom(c.zoom, c.delta), c.expected) << c.zoom << " + " << c.delta;
}

TEST(PreviewZoom, FitsThePageToTheAreaWithinTheBounds)
{
    const QSizeF a4(210, 297);
    // 4 pixels to the mm: the page is 840 x 1188 pixels at 100 %.
    EXPECT_EQ(ZoomToWidth(a4, QSize(420, 300), 4), 50);
    EXPECT_EQ(ZoomToWholePage(a4, QSize(840, 594), 4), 50);  // the height decides
    EXPECT_EQ(ZoomToWholePage(a4, QSize(420, 1188), 4), 50);  // the width decides
    EXPECT_EQ(ZoomToWidth(a4, QSize(840 * 5, 100), 4), kZoomMax);
    EXPECT_EQ(ZoomToWholePage(a4, QSize(0, 0), 4), kZoomMin);
}

TEST(PreviewZoomDialog, OpensOnTheFixedZoomsOnly)
{
    const std::pair<int, TZoomChoice> cases[] = {{200, TZoomChoice::Zoom200}, {100, TZoomChoice::Zoom100},
                                                 {75, TZoomChoice::Zoom75},   {50, TZoomChoice::Zoom50},
                                                 {125, TZoomChoice::None},    {1, TZoomChoice::None}};
    for (auto [zoom, choice] : cases) EXPECT_EQ(ZoomChoiceFor(zoom), choice) << zoom;
}

TEST(PreviewZoomDialog, ACustomPercentageOutsideTheBoundsKeepsTheZoom)
{
    using R = TZoomRequest;
    struct Case {
        TZoomChoice choice;
        const char* typed;
        TZoomRequest expected;
    };
    const Case cases[] = {
        {TZoomChoice::Custom, "150", {R::Percent, 150}},
        {TZoomChoice::Custom, "75 ", {R::Percent, 75}},  // as the field opens
        {TZoomChoice::Custom, "300", {R::Percent, 300}},
        {TZoomChoice::Custom, "abc", {R::Keep}},
        {TZoomChoice::Custom, "", {R::Keep}},
        {TZoomChoice::Custom, "0", {R::Keep}},
        {TZoomChoice::Custom, "301", {R::Keep}},
        {TZoomChoice::Custom, "-5", {R::Keep}},
        {TZoomChoice::Zoom50, "abc", {R::Percent, 50}},  // the field counts only for "Personnalisé"
        {TZoomChoice::PageWidth, "", {R::PageWidth}},
        {TZoomChoice::WholePage, "", {R::WholePage}},
        {TZoomChoice::None, "150", {R::Keep}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoomRequestFor(c.choice, QString::fromUtf8(c.typed)), c.expected) << int(c.choice) << " " << c.typed;
}

TEST(PreviewPrintDialog, ReadsTheRangeAndCopies)
{
    using K = TPrintRangeKind;
    struct Case {
        K kind;
        const char *from, *to, *copies;
        std::optional<TPrintRequest> expected;
    };
    // A 12-page document shown at page 4, the dialog opened on 1 to 12 and one copy.
    const Case cases[] = {
        {K::All, "3", "5", "2", TPrintRequest{1, 12, 2}},      // the page fields count only for "Page(s)"
        {K::CurrentPage, "", "", "1", TPrintRequest{4, 4, 1}},
        {K::Pages, "2", "3", "2", TPrintRequest{2, 3, 2}},
        {K::Pages, " 5 ", "99", "1", TPrintRequest{5, 12, 1}},  // the end clipped to the last page
        {K::Pages, "12", "12", "1", TPrintRequest{12, 12, 1}},
        {K::Pages, "7", "3", "1", std::nullopt},                // reversed
        {K::Pages, "13", "20", "1", std::nullopt},              // starts after the last page
        {K::Pages, "abc", "3", "1", std::nullopt},              // not a number reads as 0
        {K::Pages, "1", "", "1", std::nullopt},
        {K::Pages, "-2", "3", "1", std::nullopt},
        {K::All, "", "", "abc", TPrintRequest{1, 12, 1}},       // copies unchanged when not a number
        {K::All, "", "", "0", std::nullopt},
    };
    for (const Case& c : cases) {
        TPrintDialogInput in{c.kind, 4, 1, 12, 12, QString::fromUtf8(c.from), QString::fromUtf8(c.to),
                             QString::fromUtf8(c.copies), 1};
        QString refusal;
        EXPECT_EQ(ReadPrintDialog(in, &refusal), c.expected) << int(c.kind) << " " << c.from << "-" << c.to;
        EXPECT_EQ(refusal.isEmpty(), c.expected.has_value()) << "a refusal says why: " << c.from << "-" << c.to;
    }
}

TEST(PreviewSaveNames, AddTheExtensionWhenMissing)
{
    const std::pair<const char*, const char*> reports[] = {
        {"/tmp/registre", "/tmp/registre.QRP"}, {"/tmp/registre.QRP", "/tmp/registre.QRP"},
        {"/tmp/registre.qrp", "/tmp/registre.qrp"}, {"/tmp/a.b/registre", "/tmp/a.b/registre.QRP"},
        {"/tmp/registre.txt", "/tmp/registre.txt"}};
    for (auto [chosen, saved] : reports) EXPECT_EQ(ReportFileName(QString::fromUtf8(chosen)), QString::fromUtf8(saved));
    const std::pair<const char*, const char*> pdfs[] = {
        {"/tmp/registre", "/tmp/registre.pdf"}, {"/tmp/registre.PDF", "/tmp/registre.PDF"},
        {"/tmp/registre.QRP", "/tmp/registre.QRP.pdf"}};
    for (auto [chosen, saved] : pdfs) EXPECT_EQ(PdfFileName(QString::fromUtf8(chosen)), QString::fromUtf8(saved));
}

TEST(PreviewScratchFile, LivesInTheCacheFolder)
{
    const QString scratch = PreviewScratchFile();
    EXPECT_TRUE(scratch.startsWith(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))) << scratch.toStdString();
    EXPECT_FALSE(scratch.contains(QStringLiteral("c:")));
}

// Slices run from the event loop: the pages arrive one after the other and
// the loop keeps running between them.
TEST(GenerationDriver, LaysThePagesOutFromTheEventLoop)
{
    TReportDefinition def = rl::Definition();
    TPageSet pages;
    // Enough pages that laying them out takes several turns of the loop.
    TReportGenerator generator(def, rl::Rows(rl::kRowsPerPage * 150), pages);
    TGenerationDriver driver(generator);
    QSignalSpy ended(&driver, &TGenerationDriver::ended);
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(0);

    driver.Start();
    EXPECT_EQ(pages.Count(), 0) << "nothing is laid out before the loop runs";
    ASSERT_TRUE(ended.wait(30000));
    EXPECT_EQ(pages.Count(), 150);
    EXPECT_TRUE(pages.Finished());
    EXPECT_FALSE(driver.Running());
    EXPECT_GE(ticks, 2) << "other events ran between the slices";
}

namespace {

// Rows that fail after a few, as a lost connection would.
class FailingRows : public TRowSource {
public:
    explicit FailingRows(int rows) : m_left(rows) {}
    bool Next() override
    {
        if (m_left-- <= 0) throw std::runtime_error("disque illisible");
        return true;
    }
    QStringList FieldNames() const override { return rl::Names(); }
    QVariant Value(int column) const override { return column == 0 ? QVariant(1) : QVariant(QStringLiteral("X")); }

private:
    int m_left;
};

}  // namespace

TEST(GenerationDriver, ARowErrorStopsWithTheEnginesMessage)
{
    TRecordingGuard rec;
    TReportDefinition def = rl::Definition();
    TPageSet pages;
    TReportGenerator generator(def, std::make_unique<FailingRows>(rl::kRowsPerPage * 9 + 3), pages);
    TGenerationDriver driver(generator);
    QSignalSpy ended(&driver, &TGenerationDriver::ended);
    driver.Start();
    ASSERT_TRUE(ended.wait(10000));
    EXPECT_FALSE(pages.Finished());
    EXPECT_GE(pages.Count(), 4) << "the pages laid out before the error stay";
    ASSERT_EQ(rec->messages.size(), 1);
    EXPECT_TRUE(rec->messages[0].text.contains(QStringLiteral("disque illisible")));
    EXPECT_EQ(ended.count(), 1);
}
