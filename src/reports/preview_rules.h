#pragma once
// The rules of the print preview that need no window: zoom bounds and steps,
// the zoom and print dialogs' reading of what the user chose, the names
// files are saved under, and where the last preview is kept.

#include <QSize>
#include <QSizeF>
#include <QString>

#include <optional>

// Zoom in percent of the page's real size on the screen.
inline constexpr int kZoomMin = 1;
inline constexpr int kZoomMax = 300;
inline constexpr int kZoomStep = 25;
inline constexpr int kZoomInitial = 100;

// The zoom after "+" (delta +25) or "-" (delta -25): unchanged when the
// result would leave the bounds.
int SteppedZoom(int zoom, int delta);
// A zoom within the bounds.
int BoundedZoom(int zoom);

// The largest zoom at which a page of pageMm fits the area (in device
// pixels at dotsPerMm for 100 %): by its width alone, or whole; kept within
// the bounds.
int ZoomToWidth(QSizeF pageMm, QSize area, double dotsPerMm);
int ZoomToWholePage(QSizeF pageMm, QSize area, double dotsPerMm);

// The lines of the zoom dialog.
enum class TZoomChoice { None, Zoom200, Zoom100, Custom, Zoom75, Zoom50, PageWidth, WholePage };

// The line chosen when the dialog opens on a zoom: one of the fixed zooms, or none.
TZoomChoice ZoomChoiceFor(int zoom);

// What "Ok" of the zoom dialog asks for.
struct TZoomRequest {
    enum Kind { Keep, Percent, PageWidth, WholePage } kind = Keep;
    int percent = 0;
    bool operator==(const TZoomRequest&) const = default;
};
// A custom percentage outside the bounds or not a number keeps the zoom.
TZoomRequest ZoomRequestFor(TZoomChoice choice, const QString& customText);

// A number typed in a dialog field; fallback when the text is not a whole
// number (blanks around it are allowed).
int TypedInt(const QString& text, int fallback);

// The print dialog: which pages and how many copies.
enum class TPrintRangeKind { All, CurrentPage, Pages };

struct TPrintDialogInput {
    TPrintRangeKind kind = TPrintRangeKind::All;
    int currentPage = 1;
    int first = 1;   // the range the dialog opened with
    int last = 1;
    int pageCount = 1;
    QString fromText, toText, copiesText;
    int copies = 1;  // the copies the dialog opened with
};

struct TPrintRequest {
    int first = 0;
    int last = 0;
    int copies = 1;
    bool operator==(const TPrintRequest&) const = default;
};

// The pages and copies "Ok" prints; none when the range is empty or
// reversed (a page field that is not a number reads as 0), when it starts
// after the last page, or when no copy is asked for: then refusal, when
// given, receives the reason to show.
std::optional<TPrintRequest> ReadPrintDialog(const TPrintDialogInput& input, QString* refusal = nullptr);

// Save names: a report file name without an extension gets ".QRP"; a PDF
// name gets ".pdf" unless it already ends so (in any case).
QString ReportFileName(const QString& chosen);
QString PdfFileName(const QString& chosen);

// The copy of the last preview's pages, in the user's cache folder, which
// every preview overwrites; empty when there is no cache folder.
QString PreviewScratchFile();
