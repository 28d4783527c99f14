/*
 * Sends the pages of a page set to paged devices. ClipPageRange turns a requested range into the
 * pages that exist, PageLayoutOf gives the paper, PaintPageRange does the painting loop, and
 * PrintPageRange ties these to one device. WritePdf feeds every page through PrintPageRange into a
 * PDF writer over a save file that replaces the target only on commit.
 */
#include "reports/page_output.h"

#include "reports/page_set.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

std::optional<TPageRange> ClipPageRange(int first, int last, int count)
{
    // Example with 5 pages: 3 to 10 gives 3 to 5, and 6 to 8 gives nothing. With 0 pages every
    // range gives nothing.
    if (first < 1 || first > count || last < first) return std::nullopt;
    return TPageRange{first, std::min(last, count)};
}

QPageLayout PageLayoutOf(const TPageSet& pages)
{
    const QSizeF size = pages.PageSizeMm();
    // A square page counts as portrait. A 297 × 210 mm page is looked up as 210 × 297, so it
    // matches A4 lying sideways.
    const bool landscape = size.width() > size.height();
    // A standard sheet turned sideways is still that sheet, which a printer
    // knows by its name; only the orientation says it lies on its side.
    const QPageSize paper(landscape ? size.transposed() : size, QPageSize::Millimeter, QString(),
                          QPageSize::FuzzyMatch);
    return QPageLayout(paper, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

int PaintPageRange(const TPageSet& pages, TPageRange range, int copies, QPainter& painter, qreal dotsPerMm,
                   const std::function<bool()>& newPage)
{
    int painted = 0;
    for (int copy = 0; copy < copies; ++copy) {
        for (int n = range.first; n <= range.last; ++n) {
            // A new page is asked for before every page but the first, copies included. Example:
            // range 2 to 3 with 2 copies paints 2, 3, 2, 3, asking for 3 new pages. A false answer
            // returns the count painted so far.
            if (painted > 0 && !newPage()) return painted;
            pages.PaintPage(n, painter, dotsPerMm);
            ++painted;
        }
    }
    return painted;
}

int PrintPageRange(const TPageSet& pages, QPagedPaintDevice& device, const std::optional<TPageRange>& range,
                   int copies)
{
    if (!range || copies < 1) return 0;
    // The layout is set before painting begins, so it applies from the first page.
    device.setPageLayout(PageLayoutOf(pages));
    QPainter painter;
    if (!painter.begin(&device)) return 0;
    const int painted =
        PaintPageRange(pages, *range, copies, painter, DotsPerMm(device), [&device] { return device.newPage(); });
    painter.end();
    return painted;
}

void WritePdf(const TPageSet& pages, const QString& fileName)
{
    const auto fail = [&](const QString& why) {
        throw ReportFileError(QStringLiteral("Le fichier « %1 » ne peut pas être enregistré : %2").arg(fileName, why));
    };
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) fail(file.errorString());
    {
        // The writer lives in this inner block, so it is gone before the commit.
        QPdfWriter writer(&file);
        writer.setTitle(pages.Title());
        writer.setCreator(QCoreApplication::applicationName());
        // At 600 dots per inch, DotsPerMm gives about 23.6 device units per millimetre.
        writer.setResolution(600);
        const auto range = ClipPageRange(1, pages.Count(), pages.Count());
        if (range) {
            PrintPageRange(pages, writer, range, 1);
        } else {
            // A page set without a page still makes a valid (blank) document.
            writer.setPageLayout(PageLayoutOf(pages));
            QPainter painter(&writer);
        }
    }
    // Until the commit, the file named is untouched; a failure here throws and leaves it as it
    // was.
    if (!file.commit()) fail(file.errorString());
}
