#include "reports/report_generator.h"

#include "data/engine.h"

#include "reports/recording_device.h"
#include "reports/register_like.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace rl = register_like;

namespace {

QString number(int n)
{
    return QStringLiteral("%1").arg(n, 7, 10, QLatin1Char('0'));
}

// Lays the whole report out; gives the number of rows walked.
int generate(TReportDefinition& def, std::unique_ptr<TRowSource> rows, TPageSet& pages)
{
    TReportGenerator generator(def, std::move(rows), pages);
    generator.GenerateAll();
    return generator.Records();
}

// Baseline of the first text item equal to text; fails the test when absent.
double baselineOf(const TRecordedPage& page, const QString& text)
{
    const TRecordedText* t = page.Find(text);
    EXPECT_TRUE(t) << text.toStdString();
    return t ? t->baseline : -1;
}

}  // namespace

// Every object printed once, in order, the pages full but the last, for
// counts around the page boundaries; an empty register still gives a page.
TEST(ReportGenerator, RowsPerPageAndPageCount)
{
    for (const int n : {0, 1, rl::kRowsPerPage, rl::kRowsPerPage + 1, 3 * rl::kRowsPerPage - 1}) {
        SCOPED_TRACE(n);
        TReportDefinition def = rl::Definition();
        TPageSet pages;
        EXPECT_EQ(generate(def, rl::Rows(n), pages), n);
        const int expectedPages = std::max(1, (n + rl::kRowsPerPage - 1) / rl::kRowsPerPage);
        ASSERT_EQ(pages.Count(), expectedPages);
        EXPECT_TRUE(pages.Finished());
        int next = 1;
        for (int p = 1; p <= pages.Count(); ++p) {
            const QStringList numbers = RecordPage(pages, p).Under(QStringLiteral("No INV"));
            const int expectedRows = p < pages.Count() ? rl::kRowsPerPage : n - (pages.Count() - 1) * rl::kRowsPerPage;
            ASSERT_EQ(numbers.size(), expectedRows) << "page " << p;
            for (const QString& shown : numbers) EXPECT_EQ(shown, number(next++));
        }
    }
}

// Page header, column captions, page number and footer on every page, the
// footer at the bottom margin and the first row right under the captions.
TEST(ReportGenerator, HeadersFootersAndPageNumbersOnEveryPage)
{
    TReportDefinition def = rl::Definition();
    TPageSet pages;
    generate(def, rl::Rows(2 * rl::kRowsPerPage + 5), pages);
    ASSERT_EQ(pages.Count(), 3);
    EXPECT_EQ(pages.PageSizeMm(), QSizeF(210, 297));
    EXPECT_EQ(pages.Title(), QStringLiteral("REGISTRE"));
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        const TRecordedPage page = RecordPage(pages, p);
        EXPECT_TRUE(page.Has(QStringLiteral("REGISTRE D'INVENTAIRE GENERAL")));
        EXPECT_EQ(page.Count(QStringLiteral("Page : %1").arg(p)), 1) << page.AllTexts().join(u'|').toStdString();
        EXPECT_TRUE(page.Has(QStringLiteral("Désignation de l'Article")));
        EXPECT_TRUE(page.Has(QStringLiteral("تعيـن الشيئ المجـرود"))) << page.AllTexts().join(u'|').toStdString();
        // The footer's label sits in the last 10 mm above the bottom margin.
        const double footer = baselineOf(page, QStringLiteral("LYCEE"));
        EXPECT_GT(footer, 297 - 10 - rl::kFooter);
        EXPECT_LT(footer, 297 - 10);
        const double firstRow = baselineOf(page, number((p - 1) * rl::kRowsPerPage + 1));
        EXPECT_GT(firstRow, 10 + rl::kHeader + rl::kColumns);
        EXPECT_LT(firstRow, 10 + rl::kHeader + rl::kColumns + rl::kRow);
    }
    // Masks and alignment as printed: the amount right-aligned in its frame.
    const TRecordedPage first = RecordPage(pages, 1);
    EXPECT_EQ(first.Under(QStringLiteral("valeur")).value(1), QStringLiteral("2 469.00"));
    const TRecordedText* amount = first.Find(QStringLiteral("2 469.00"));
    ASSERT_TRUE(amount);
    const QRectF cell = first.columnOf(*amount);
    EXPECT_NEAR(cell.right(), 10 + 20 + 90 + 40, 0.01);
    EXPECT_NEAR(amount->box.right(), cell.right() - 0.5, 0.3);
}

// Group headers before the first row of each key and footers after the last,
// the footer seeing the last row of its group; nested levels close inside out.
TEST(ReportGenerator, GroupHeadersAndFooters)
{
    TReportDefinition def = rl::Definition();
    TGroup group;
    group.expression = QStringLiteral("code_affectation");
    group.header = TBand{TBandKind::GroupHeader, QStringLiteral("gh"), 6};
    group.header.Add(TElement::Field(QStringLiteral("aff"), QRectF(0, 0, 100, 6), QStringLiteral("code_affectation")));
    group.header.elements.back().onPrint = [](const TPrintContext&, QString& text) { text = QStringLiteral("Affectation ") + text; };
    int counted = 0;
    group.header.afterPrint = [&](const TBand&, const TPrintContext&, bool) { counted = 0; };
    def.detail->afterPrint = [&](const TBand&, const TPrintContext&, bool printed) { counted += printed; };
    TBand footer{TBandKind::GroupFooter, QStringLiteral("gf"), 6};
    footer.Add(TElement::Label(QStringLiteral("total"), QRectF(0, 0, 100, 6), QString()));
    footer.beforePrint = [&](TBand& band, const TPrintContext& context, bool&) {
        band.Element(QStringLiteral("total"))->text =
            QStringLiteral("%1 objets jusqu'au %2").arg(counted).arg(context.row.Int(QStringLiteral("num_inv")));
    };
    group.footer = footer;
    def.groups.push_back(group);

    TPageSet pages;
    generate(def, rl::Rows(5, 3), pages);  // assignments 1, 1, 1, 2, 2
    ASSERT_EQ(pages.Count(), 1);
    const TRecordedPage page = RecordPage(pages, 1);
    const QStringList expectedOrder = {QStringLiteral("Affectation 1"), number(1), number(3), QStringLiteral("3 objets jusqu'au 3"),
                                       QStringLiteral("Affectation 2"), number(4), number(5), QStringLiteral("2 objets jusqu'au 5")};
    double previous = 0;
    for (const QString& text : expectedOrder) {
        const double y = baselineOf(page, text);
        EXPECT_GT(y, previous) << text.toStdString();
        previous = y;
    }
    EXPECT_EQ(page.Count(QStringLiteral("Affectation 1")), 1);
}

// A child band follows its parent on the same page unless it forces a new
// page, where it then opens the page under the page's own headers.
TEST(ReportGenerator, ChildBands)
{
    TReportDefinition def = rl::Definition();
    TBand remark{TBandKind::Child, QStringLiteral("remark"), 4};
    remark.Add(TElement::Field(QStringLiteral("r"), QRectF(20, 0, 90, 4), QStringLiteral("article")));
    remark.elements.back().onPrint = [](const TPrintContext&, QString& text) { text = QStringLiteral("suite de ") + text; };
    def.detail->children.push_back(remark);
    TBand summary{TBandKind::Summary, QStringLiteral("summary"), 10};
    summary.Add(TElement::Label(QStringLiteral("nb"), QRectF(0, 0, 190, 10), QStringLiteral("NB : fin du registre")));
    TBand signatures{TBandKind::Child, QStringLiteral("signatures"), 20};
    signatures.forceNewPage = true;
    signatures.Add(TElement::Label(QStringLiteral("chef"), QRectF(0, 0, 90, 10), QStringLiteral("LE CHEF D'ETABLISSEMENT")));
    summary.children.push_back(signatures);
    def.summary = summary;

    TPageSet pages;
    generate(def, rl::Rows(2), pages);
    ASSERT_EQ(pages.Count(), 2);
    const TRecordedPage first = RecordPage(pages, 1);
    EXPECT_LT(baselineOf(first, number(1)), baselineOf(first, QStringLiteral("suite de CHAISE 1")));
    EXPECT_LT(baselineOf(first, QStringLiteral("suite de CHAISE 1")), baselineOf(first, number(2)));
    EXPECT_TRUE(first.Has(QStringLiteral("NB : fin du registre")));
    EXPECT_FALSE(first.Has(QStringLiteral("LE CHEF D'ETABLISSEMENT")));
    const TRecordedPage second = RecordPage(pages, 2);
    EXPECT_TRUE(second.Has(QStringLiteral("Page : 2")));
    EXPECT_TRUE(second.Under(QStringLiteral("No INV")).isEmpty());
    EXPECT_LT(baselineOf(second, QStringLiteral("LE CHEF D'ETABLISSEMENT")), 10 + rl::kHeader + rl::kColumns + 10);
}

// Before-print hooks change captions and heights from the row they see, and
// may skip a band; the print hook of a field replaces the text it prints.
TEST(ReportGenerator, HooksChangeCaptionsHeightsAndTexts)
{
    TReportDefinition def = rl::Definition();
    TBand& detail = *def.detail;
    detail.Add(TElement::Memo(QStringLiteral("memo"), QRectF(110, 0, 80, 5), {}));
    detail.beforePrint = [](TBand& band, const TPrintContext& context, bool& print) {
        const qint64 n = context.row.Int(QStringLiteral("num_inv"));
        print = n != 4;
        band.height = n == 2 ? 3 * rl::kRow : rl::kRow;
        band.Element(QStringLiteral("memo"))->lines = n == 2 ? QStringList{QStringLiteral("ligne A"), QStringLiteral("ligne B")} : QStringList{};
        band.Element(QStringLiteral("memo"))->rect.setHeight(band.height);
    };
    detail.Element(QStringLiteral("f_obs"))->onPrint = [](const TPrintContext& context, QString& text) {
        if (text.isEmpty()) text = context.row.Int(QStringLiteral("num_inv")) % 2 ? QStringLiteral("BON") : QStringLiteral("MAUVAIS");
    };
    def.pageHeader->beforePrint = [](TBand& band, const TPrintContext& context, bool&) {
        band.Element(QStringLiteral("title"))->text = QStringLiteral("LISTE DES OBJETS ( page %1 )").arg(context.page);
    };
    def.beforeGenerate = [](TReportDefinition& report) {
        report.Element(QStringLiteral("establishment"))->text = QStringLiteral("LYCEE EL IDRISSI");
        report.Element(QStringLiteral("valeur_caption1"))->text = QStringLiteral("القيمة");
    };

    TPageSet pages;
    generate(def, rl::Rows(5), pages);
    const TRecordedPage page = RecordPage(pages, 1);
    EXPECT_TRUE(page.Has(QStringLiteral("LISTE DES OBJETS ( page 1 )")));
    EXPECT_TRUE(page.Has(QStringLiteral("LYCEE EL IDRISSI")));
    EXPECT_TRUE(page.Has(QStringLiteral("القيمة")));
    EXPECT_EQ(page.Under(QStringLiteral("No INV")), (QStringList{number(1), number(2), number(3), number(5)}));
    EXPECT_EQ(page.Under(QStringLiteral("Observation")).mid(0, 2), (QStringList{QStringLiteral("BON"), QStringLiteral("MAUVAIS")}));
    EXPECT_NEAR(baselineOf(page, number(3)) - baselineOf(page, number(2)), 3 * rl::kRow, 0.01);
    EXPECT_NEAR(baselineOf(page, number(5)) - baselineOf(page, number(3)), rl::kRow, 0.01);
    EXPECT_LT(baselineOf(page, QStringLiteral("ligne A")), baselineOf(page, QStringLiteral("ligne B")));
}

// A text longer than its cell is cut at the cell's edge instead of running
// into the next column; one that fits is left alone.
TEST(ReportGenerator, TextsAreCutAtTheirCell)
{
    TReportDefinition def = rl::Definition();
    const QString longText(120, QChar(0x0645));  // 120 Arabic letters in a 90 mm column
    std::vector<QVariantList> rows = {{1, longText, 10.0, QString(), 1}, {2, QStringLiteral("CHAISE"), 10.0, QString(), 1}};
    TPageSet pages;
    generate(def, std::make_unique<TMemoryRowSource>(rl::Names(), rows), pages);
    const TRecordedPage page = RecordPage(pages, 1);
    const TRecordedText* cut = page.Find(longText);
    const TRecordedText* whole = page.Find(QStringLiteral("CHAISE"));
    ASSERT_TRUE(cut && whole);
    const QRectF cell = page.columnOf(*whole);
    EXPECT_GT(cut->box.width(), cell.width());
    ASSERT_FALSE(cut->clip.isNull());
    EXPECT_GE(cut->clip.left(), cell.left() - 0.01);
    EXPECT_LE(cut->clip.right(), cell.right() + 0.01);
    EXPECT_TRUE(whole->clip.isNull());
}

// A report without a dataset prints one detail band per yes of need-data.
TEST(ReportGenerator, NeedDataDrivesTheDetailBands)
{
    TReportDefinition def;
    int counter = 0;
    def.needData = [&] { return ++counter <= 60; };
    TBand detail{TBandKind::Detail, QStringLiteral("d"), 10};
    detail.Add(TElement::Label(QStringLiteral("section"), QRectF(0, 0, 100, 10), QString()));
    detail.beforePrint = [&](TBand& band, const TPrintContext& context, bool&) {
        EXPECT_TRUE(context.row.IsEmpty());
        band.Element(QStringLiteral("section"))->text = QStringLiteral("Section %1").arg(counter);
    };
    def.detail = detail;

    TPageSet pages;
    EXPECT_EQ(generate(def, nullptr, pages), 60);
    ASSERT_EQ(pages.Count(), 3);  // 27 bands of 10 mm on 277 mm
    EXPECT_EQ(counter, 61);
    EXPECT_TRUE(RecordPage(pages, 1).Has(QStringLiteral("Section 27")));
    EXPECT_TRUE(RecordPage(pages, 2).Has(QStringLiteral("Section 28")));
    EXPECT_TRUE(RecordPage(pages, 3).Has(QStringLiteral("Section 60")));
}

// Slices: page 1 is available (and announced) long before the last page is
// laid out; the page set says when generation has finished.
TEST(ReportGenerator, GeneratesInSlicesAndAnnouncesEachPage)
{
    TReportDefinition def = rl::Definition();
    TPageSet pages;
    QSignalSpy available(&pages, &TPageSet::pageAvailable);
    QSignalSpy finished(&pages, &TPageSet::finished);
    TReportGenerator generator(def, rl::Rows(10 * rl::kRowsPerPage), pages);
    EXPECT_TRUE(generator.GenerateSlice(1));
    EXPECT_EQ(pages.Count(), 1);
    EXPECT_FALSE(pages.Finished());
    EXPECT_TRUE(RecordPage(pages, 1).Has(number(rl::kRowsPerPage)));
    EXPECT_TRUE(generator.GenerateSlice(4));
    EXPECT_EQ(pages.Count(), 5);
    while (generator.GenerateSlice(4)) {}
    EXPECT_EQ(pages.Count(), 10);
    EXPECT_TRUE(pages.Finished());
    EXPECT_FALSE(generator.GenerateSlice(4));
    ASSERT_EQ(available.count(), 10);
    EXPECT_EQ(available.at(9).at(0).toInt(), 10);
    EXPECT_EQ(finished.count(), 1);
}

// The mirrored layout of a right-to-left report: the first column on the
// right, texts aligned to the other side, Arabic drawn as one shaped run.
TEST(ReportGenerator, MirroredRightToLeftLayout)
{
    TReportDefinition def = rl::Definition();
    def.page.rightToLeft = true;
    const double width = def.page.PrintableWidthMm();
    def.columnHeader = MirrorBand(*def.columnHeader, width);
    def.detail = MirrorBand(*def.detail, width);
    TPageSet pages;
    generate(def, rl::Rows(1), pages);
    const TRecordedPage page = RecordPage(pages, 1);
    const TRecordedText* numberCaption = page.Find(QStringLiteral("رقم الجرد"));
    const TRecordedText* remarkCaption = page.Find(QStringLiteral("مـلاحظـات"));
    ASSERT_TRUE(numberCaption && remarkCaption);
    EXPECT_GT(numberCaption->box.left(), remarkCaption->box.right());
    EXPECT_NEAR(page.columnOf(*numberCaption).right(), 200, 0.01);
    EXPECT_EQ(page.Under(QStringLiteral("رقم الجرد")), QStringList{number(1)});
    // Numbers read left to right in a right-to-left page: "1 234.50", not "234.50 1".
    const TRecordedText* amount = page.Find(QStringLiteral("1 234.50"));
    ASSERT_TRUE(amount);
    EXPECT_FALSE(amount->rightToLeft) << amount->parts.join(u'|').toStdString();
    EXPECT_TRUE(page.Find(QStringLiteral("رقم الجرد"))->rightToLeft);
    // The article was left-aligned: mirrored, it ends at its frame's right edge.
    const TRecordedText* article = page.Find(QStringLiteral("CHAISE 1"));
    ASSERT_TRUE(article);
    EXPECT_NEAR(article->box.right(), page.columnOf(*article).right() - 0.5, 0.3);
}

namespace {

// Rows that fail after a while, as a dossier locked by another program may.
class TFailingSource final : public TRowSource {
public:
    bool Next() override
    {
        if (++m_row > 2 * rl::kRowsPerPage + 3) throw SqlError(QStringLiteral("database is locked"), SqlError::Kind::Busy);
        return true;
    }
    QStringList FieldNames() const override { return rl::Names(); }
    QVariant Value(int column) const override { return column == 0 ? QVariant(m_row) : QVariant(); }

private:
    int m_row = 0;
};

}  // namespace

// A source that fails stops generation with its error: the pages finished
// before stay, nothing more is laid out and the set is not marked finished.
TEST(ReportGenerator, SourceErrorStopsGeneration)
{
    TReportDefinition def = rl::Definition();
    TPageSet pages;
    TReportGenerator generator(def, std::make_unique<TFailingSource>(), pages);
    try {
        generator.GenerateAll();
        ADD_FAILURE() << "no error";
    } catch (const SqlError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("database is locked"));
    }
    EXPECT_EQ(pages.Count(), 2);
    EXPECT_FALSE(pages.Finished());
    EXPECT_FALSE(generator.GenerateSlice(4));
    EXPECT_EQ(pages.Count(), 2);
}
