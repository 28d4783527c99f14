/*
 * Turns a report definition and a row source into QPicture pages, one row per step. GenerateSlice
 * runs start once, then repeats step until the requested number of pages is done or finish has
 * run. Each step reads a row, closes the groups whose key changed, opens the new ones and prints
 * the detail band. Pages are painted by m_painter between startPage and finishPage. m_y tracks the
 * vertical position in millimetres, and m_pageHasBody keeps a page holding only its headers from
 * being broken.
 */
#include "reports/report_generator.h"

#include "reports/band_painter.h"
#include "reports/report_units.h"

TReportGenerator::TReportGenerator(TReportDefinition& definition, std::unique_ptr<TRowSource> source, TPageSet& pages)
    : m_def(definition), m_source(std::move(source)), m_pages(pages)
{
    m_pages.Clear();
    m_pages.SetTitle(m_def.title);
    m_pages.SetPageSizeMm(m_def.page.PageSizeMm());
    // Every copied row shares this one list of names.
    if (m_source) m_names = std::make_shared<const QStringList>(m_source->FieldNames());
}

TReportGenerator::~TReportGenerator()
{
    if (m_painter.isActive()) m_painter.end();
}

bool TReportGenerator::GenerateSlice(int maxPages)
{
    if (m_done) return false;
    if (!m_started) start();
    // At least one more page is always aimed for: with 3 pages done and maxPages = 0, the target
    // is 4.
    const int target = m_pages.Count() + std::max(1, maxPages);
    try {
        while (!m_done && m_pages.Count() < target) step();
    } catch (...) {
        // The pages finished so far stay; the one being laid out is dropped.
        m_done = true;
        if (m_painter.isActive()) m_painter.end();
        throw;
    }
    return !m_done;
}

void TReportGenerator::GenerateAll()
{
    while (GenerateSlice(64)) {}
}

void TReportGenerator::start()
{
    m_started = true;
    if (m_def.beforeGenerate) m_def.beforeGenerate(m_def);
    startPage();
}

void TReportGenerator::step()
{
    // Without a source, a report whose needData is unset ends at once.
    const bool more = m_source ? m_source->Next() : (m_def.needData && m_def.needData());
    if (!more) {
        finish();
        return;
    }
    ++m_records;
    // The previous row is kept so that closing footers print with the last row of their group.
    const TRowValues previous = m_row;
    if (m_source) m_row = TRowValues::CopyOf(*m_source, m_names);

    // The outermost group whose key changed; every group inside it changes too.
    int changed = int(m_def.groups.size());
    for (int level = 0; level < int(m_def.groups.size()); ++level) {
        const QVariant key = m_def.groups[size_t(level)].KeyOf(m_row);
        if (!m_haveRow || key != m_keys[size_t(level)]) {
            changed = level;
            break;
        }
    }
    if (m_haveRow) printGroupFooters(changed, previous);
    // On the first row the key list is empty and is sized here.
    m_keys.resize(m_def.groups.size());
    for (int level = changed; level < int(m_def.groups.size()); ++level) {
        TGroup& group = m_def.groups[size_t(level)];
        m_keys[size_t(level)] = group.KeyOf(m_row);
        printBand(group.header, true);
    }
    m_haveRow = true;
    if (m_def.detail) printBand(*m_def.detail, true);
}

void TReportGenerator::finish()
{
    // Level 0 closes every group, innermost first, using the last row.
    if (m_haveRow) printGroupFooters(0, m_row);
    if (m_def.summary) printBand(*m_def.summary, true);
    finishPage();
    m_done = true;
    m_pages.SetFinished();
}

void TReportGenerator::printGroupFooters(int fromLevel, const TRowValues& row)
{
    // printBand passes m_row to the hooks, so the row is swapped in for the footers and restored
    // afterwards.
    const TRowValues current = m_row;
    m_row = row;
    for (int level = int(m_def.groups.size()) - 1; level >= fromLevel; --level)
        if (auto& footer = m_def.groups[size_t(level)].footer) printBand(*footer, true);
    m_row = current;
}

void TReportGenerator::startPage()
{
    ++m_page;
    m_picture = std::make_unique<QPicture>();
    const QSizeF size = m_def.page.PageSizeMm();
    // The page is recorded in hundredths of a millimetre: A4 landscape gives a 29700 × 21000
    // bounding rectangle.
    m_picture->setBoundingRect(QRect(0, 0, int(MmToUnits(size.width())), int(MmToUnits(size.height()))));
    m_painter.begin(m_picture.get());
    m_painter.setBrush(Qt::NoBrush);
    m_y = m_def.page.marginTop;
    m_pageHasBody = false;
    if (m_def.pageHeader) printBand(*m_def.pageHeader, false);
    if (m_def.columnHeader) printBand(*m_def.columnHeader, false);
}

void TReportGenerator::finishPage()
{
    if (m_def.pageFooter && m_def.pageFooter->enabled) {
        TBand& footer = *m_def.pageFooter;
        bool print = true;
        const TPrintContext context{m_row, m_page};
        if (footer.beforePrint) footer.beforePrint(footer, context, print);
        if (print) {
            // On A4 portrait with a 10 mm bottom margin and an 8 mm footer, the footer starts at
            // 297 − 10 − 8 = 279 mm.
            const double top = m_def.page.PageSizeMm().height() - m_def.page.marginBottom - footer.height;
            PaintBand(m_painter, footer, QPointF(m_def.page.marginLeft, top), m_def.page, context);
        }
        if (footer.afterPrint) footer.afterPrint(footer, context, print);
    }
    m_painter.end();
    m_pages.AddPage(*m_picture);
    m_picture.reset();
}

void TReportGenerator::newPage()
{
    finishPage();
    startPage();
}

double TReportGenerator::bodyBottom() const
{
    const double footer = m_def.pageFooter && m_def.pageFooter->enabled ? m_def.pageFooter->height : 0;
    return m_def.page.PageSizeMm().height() - m_def.page.marginBottom - footer;
}

void TReportGenerator::printBand(TBand& band, bool body)
{
    if (!band.enabled) return;
    bool print = true;
    // beforePrint runs before the page-break test, so a height it changes is taken into account;
    // its context still carries the old page number if a break follows.
    if (band.beforePrint) band.beforePrint(band, TPrintContext{m_row, m_page}, print);
    if (print) {
        // Requiring page content means a band taller than the page is printed on a fresh page
        // instead of breaking forever, and forceNewPage is ignored on a page with no body yet. The
        // 1e-9 tolerance lets bands that exactly fill the body fit despite rounding.
        const bool breakHere = body && m_pageHasBody &&
                               (band.forceNewPage || m_y + band.height > bodyBottom() + 1e-9);
        if (breakHere) newPage();
        PaintBand(m_painter, band, QPointF(m_def.page.marginLeft, m_y), m_def.page, TPrintContext{m_row, m_page});
        m_y += band.height;
        if (body) m_pageHasBody = true;
    }
    if (band.afterPrint) band.afterPrint(band, TPrintContext{m_row, m_page}, print);
    // Children follow their parent: a skipped band takes its children with it.
    if (print)
        for (TBand& child : band.children) printBand(child, body);
}
