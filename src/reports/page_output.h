#pragma once
// Pages of a page set sent to paged devices: a printer, a PDF file, or any
// device that can start a new page.

#include <QPageLayout>

#include <functional>
#include <optional>

class QPagedPaintDevice;
class QPainter;
class TPageSet;

struct TPageRange {
    int first = 1;
    int last = 1;
    bool operator==(const TPageRange&) const = default;
};

// The pages a requested range prints out of count pages: the end is clipped
// to the last page; a range that starts after the last page, starts before
// page 1, or ends before it starts prints nothing.
std::optional<TPageRange> ClipPageRange(int first, int last, int count);

// The layout of the page set's pages on paper: its size, the orientation it
// implies, no margins (the pages carry their own).
QPageLayout PageLayoutOf(const TPageSet& pages);

// Paints the range copies times, one whole run of the range per copy, each
// page scaled to dotsPerMm; newPage is called between two pages and may
// answer false to stop (a device that failed). Returns the pages painted.
int PaintPageRange(const TPageSet& pages, TPageRange range, int copies, QPainter& painter, qreal dotsPerMm,
                   const std::function<bool()>& newPage);

// Prints the range on the device (a QPrinter set up by the caller, in full
// page mode): the device takes the page set's layout. Nothing is printed for
// an empty range, no copy or a device that cannot be painted on. Returns the
// pages printed.
int PrintPageRange(const TPageSet& pages, QPagedPaintDevice& device, const std::optional<TPageRange>& range,
                   int copies);

// Writes every page to a PDF file (title and creator set). Throws
// ReportFileError with the reason when the file cannot be written.
void WritePdf(const TPageSet& pages, const QString& fileName);
