#pragma once
// Lays a report definition out page by page, walking its rows once. It works
// in slices of a few pages, so that a window can show page 1 and stay
// responsive while the rest is laid out; each finished page goes to the page
// set at once (which announces it), and the page set is marked finished after
// the last one.
//
// Layout: the page header and the column header open every page and the page
// footer closes it at the bottom margin. For each row, the footers of the
// groups whose key changed are printed (innermost first, with the last row of
// the group), then their headers and the headers inside them, then the detail
// band and its children; the group footers and the summary follow the last
// row. A band that does not fit in what is left of the page starts a new
// page, and so does a child band that forces one; a band taller than a whole
// page is printed as it is rather than pushed from page to page. A report
// with no row is still printed: its headers, summary and footer on one page.

#include "reports/page_set.h"
#include "reports/report_definition.h"
#include "reports/row_source.h"

#include <QPainter>
#include <QPicture>

#include <memory>

class TReportGenerator {
public:
    // The definition is used, and changed by its hooks, while generating; it
    // must outlive the generator. A null source is a report without a
    // dataset, whose detail bands are asked for through needData (none
    // without it). The page set is cleared and takes the title and page size.
    TReportGenerator(TReportDefinition& definition, std::unique_ptr<TRowSource> source, TPageSet& pages);
    ~TReportGenerator();

    // Lays out until maxPages more pages are finished or the report is
    // complete; true while pages remain to be laid out. An error of the row
    // source (SqlError) goes to the caller, and generation stops there.
    bool GenerateSlice(int maxPages = 4);
    void GenerateAll();
    bool Finished() const { return m_done; }
    int PagesDone() const { return m_pages.Count(); }
    // The rows walked so far (yes answers of need-data for a report without
    // a dataset): once finished, 0 says the report had nothing to print.
    int Records() const { return m_records; }

private:
    void start();
    void step();
    void finish();
    void startPage();
    void finishPage();
    void newPage();
    double bodyBottom() const;
    // Prints the band (hooks, page break, children); body bands count as
    // content of the page, the page's own headers do not.
    void printBand(TBand& band, bool body);
    void printGroupFooters(int fromLevel, const TRowValues& row);

    TReportDefinition& m_def;
    std::unique_ptr<TRowSource> m_source;
    TPageSet& m_pages;
    std::shared_ptr<const QStringList> m_names;

    std::unique_ptr<QPicture> m_picture;
    QPainter m_painter;
    int m_page = 0;
    double m_y = 0;  // mm from the top of the page
    bool m_pageHasBody = false;
    bool m_started = false;
    bool m_done = false;
    bool m_haveRow = false;
    int m_records = 0;

    TRowValues m_row;  // the row being printed, then the last one printed
    std::vector<QVariant> m_keys;
};
