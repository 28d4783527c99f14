/*
 * Holds the preview's rules that need no window. Zoom values are bounded, stepped or fitted to an
 * area; the zoom and print dialogs' choices are read into requests; and save names and the scratch
 * file are settled. TypedInt is the single reading of every typed number, each caller giving its
 * own fallback.
 */
#include "reports/preview_rules.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

int BoundedZoom(int zoom) { return std::clamp(zoom, kZoomMin, kZoomMax); }

int SteppedZoom(int zoom, int delta)
{
    const int next = zoom + delta;
    // A step that would leave the bounds is dropped, not clamped: 290 + 25 stays 290, and 10 − 25
    // stays 10.
    return next >= kZoomMin && next <= kZoomMax ? next : zoom;
}

namespace {

int fitting(double areaDots, double pageMm, double dotsPerMm)
{
    if (pageMm <= 0 || dotsPerMm <= 0) return kZoomInitial;
    // Rounded down so the page never overflows the area. Example: 800 pixels across a 210 mm page
    // at 3.78 dots per mm gives 80000 / 793.8 ≈ 100.8, so 100. A page size or resolution of zero
    // or less gives the initial zoom.
    return BoundedZoom(int(std::floor(areaDots * 100.0 / (pageMm * dotsPerMm))));
}

}  // namespace

int ZoomToWidth(QSizeF pageMm, QSize area, double dotsPerMm)
{
    return fitting(area.width(), pageMm.width(), dotsPerMm);
}

int ZoomToWholePage(QSizeF pageMm, QSize area, double dotsPerMm)
{
    // The smaller of the two fits, so both the width and the height fit.
    return std::min(fitting(area.width(), pageMm.width(), dotsPerMm),
                    fitting(area.height(), pageMm.height(), dotsPerMm));
}

TZoomChoice ZoomChoiceFor(int zoom)
{
    switch (zoom) {
    case 200: return TZoomChoice::Zoom200;
    case 100: return TZoomChoice::Zoom100;
    case 75: return TZoomChoice::Zoom75;
    case 50: return TZoomChoice::Zoom50;
    // Any other zoom, such as 125, opens the dialog with no line chosen.
    default: return TZoomChoice::None;
    }
}

TZoomRequest ZoomRequestFor(TZoomChoice choice, const QString& customText)
{
    switch (choice) {
    case TZoomChoice::Zoom200: return {TZoomRequest::Percent, 200};
    case TZoomChoice::Zoom100: return {TZoomRequest::Percent, 100};
    case TZoomChoice::Zoom75: return {TZoomRequest::Percent, 75};
    case TZoomChoice::Zoom50: return {TZoomRequest::Percent, 50};
    case TZoomChoice::PageWidth: return {TZoomRequest::PageWidth};
    case TZoomChoice::WholePage: return {TZoomRequest::WholePage};
    case TZoomChoice::Custom: {
        // The fallback 0 is below kZoomMin, so text that is not a number falls into the Keep case
        // below.
        const int percent = TypedInt(customText, 0);
        if (percent >= kZoomMin && percent <= kZoomMax) return {TZoomRequest::Percent, percent};
        return {};
    }
    case TZoomChoice::None: break;
    }
    return {};
}

int TypedInt(const QString& text, int fallback)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}

std::optional<TPrintRequest> ReadPrintDialog(const TPrintDialogInput& in, QString* refusal)
{
    const auto refuse = [refusal](const QString& why) {
        if (refusal) *refusal = why;
        return std::nullopt;
    };
    // Copies that are not a number keep the count the dialog opened with.
    TPrintRequest out{in.first, in.last, TypedInt(in.copiesText, in.copies)};
    switch (in.kind) {
    case TPrintRangeKind::All: break;
    case TPrintRangeKind::CurrentPage: out.first = out.last = in.currentPage; break;
    case TPrintRangeKind::Pages:
        out.first = TypedInt(in.fromText, 0);
        // Only the end is clipped. With 5 pages, "7" to "9" reads as 7 to 5 and is refused as
        // reversed. A blank "from" reads as 0 and is refused.
        out.last = std::min(TypedInt(in.toText, 0), in.pageCount);
        break;
    }
    // Reversed covers a start after the last page too: the end was clipped to it.
    if (out.first < 1 || out.last < 1 || out.last < out.first)
        return refuse(QStringLiteral(" Aucune page à imprimer : les pages vont de 1 à %1, la première"
                                     " ne doit pas venir après la dernière. ")
                          .arg(in.pageCount));
    if (out.copies < 1) return refuse(QStringLiteral(" Le nombre de copies doit être au moins 1. "));
    return out;
}

QString ReportFileName(const QString& chosen)
{
    // Any suffix is kept: "etat.txt" stays, and "etat" becomes "etat.QRP".
    return QFileInfo(chosen).suffix().isEmpty() ? chosen + QStringLiteral(".QRP") : chosen;
}

QString PdfFileName(const QString& chosen)
{
    // "etat.PDF" stays, but "etat.txt" becomes "etat.txt.pdf".
    return chosen.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? chosen : chosen + QStringLiteral(".pdf");
}

QString PreviewScratchFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty()) return QString();
    // The name is fixed, so each preview replaces the last one's copy.
    return QDir(folder).filePath(QStringLiteral("preview.qrp"));
}
