/*
 * Shows one page of a page set in a scroll area and lets the user drag it with the mouse.
 * TQRPreview keeps the page set, the page number, the zoom and the magnification. Refresh turns
 * these into a scale in screen dots per millimetre, hands the scale to the TPreviewPage widget and
 * resizes that widget to the page. TPreviewPage paints the paper and asks the page set to paint
 * the page at that scale. TDragSurface lies over the page just inside its edges and turns
 * left-button drags into scroll-bar moves of the area.
 */
#include "reports/ui/preview_area.h"

#include "reports/page_set.h"
#include "reports/preview_rules.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

// The page itself: white paper with the page set's page painted on it.
class TPreviewPage : public QWidget {
public:
    explicit TPreviewPage(QWidget* parent) : QWidget(parent) {}
    const TPageSet* pages = nullptr;
    int number = 0;
    double dotsPerMm = 1;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(Qt::darkGray);
        // The -1 adjustment keeps the right and bottom edges of the border inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        // Without a page set only the blank bordered sheet is drawn.
        if (!pages) return;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        pages->PaintPage(number, painter, dotsPerMm);
    }
};

// The surface is a child of the page widget, so it moves with the page, while its drags act on the
// area's scroll bars.
TDragSurface::TDragSurface(QAbstractScrollArea* area, QWidget* page) : QWidget(page), m_area(area)
{
    setCursor(Qt::OpenHandCursor);
}

void TDragSurface::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    m_dragging = true;
    m_start = m_last = event->position().toPoint();
    setCursor(Qt::ClosedHandCursor);
}

void TDragSurface::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (!m_dragging) {
        // Without a held button the grab point just follows the pointer, so a drag starts from
        // where the button goes down.
        m_start = m_last = p;
        return;
    }
    // The surface moves with the page: scrolling by how far the pointer is
    // from where it grabbed brings that point back under the pointer.
    if (p.x() != m_last.x()) {
        QScrollBar* bar = m_area->horizontalScrollBar();
        // Grabbed at x 100 and now at x 130, the bar value drops by 30, the page moves right by
        // 30, and the grabbed point returns under the pointer.
        bar->setValue(bar->value() + m_start.x() - p.x());
    }
    if (p.y() != m_last.y()) {
        QScrollBar* bar = m_area->verticalScrollBar();
        bar->setValue(bar->value() + m_start.y() - p.y());
    }
    m_last = p;
}

void TDragSurface::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    m_dragging = false;
    setCursor(Qt::OpenHandCursor);
}

TQRPreview::TQRPreview(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("QRPreview1"));
    setBackgroundRole(QPalette::Dark);
    setAlignment(Qt::AlignCenter);
    setWidgetResizable(false);
    m_page = new TPreviewPage(this);
    setWidget(m_page);
    m_surface = new TDragSurface(this, m_page);
    m_surface->setObjectName(QStringLiteral("Shape2"));
    Refresh();
}

QWidget* TQRPreview::Page() const { return m_page; }

// Logical dots per inch divided by 25.4 millimetres per inch; at 96 dpi that is about 3.78 dots
// per millimetre.
double TQRPreview::ScreenDotsPerMm() const { return logicalDpiX() / 25.4; }

void TQRPreview::SetPageSet(TPageSet* pages)
{
    m_pages = pages;
    // A new set opens on page 1, or on 0 while it has no pages.
    m_pageNumber = pages && pages->Count() > 0 ? 1 : 0;
    Refresh();
}

void TQRPreview::SetPageNumber(int n)
{
    if (!m_pages || n < 1 || n > m_pages->Count()) return;
    m_pageNumber = n;
    Refresh();
}

void TQRPreview::SetZoom(int percent)
{
    m_zoom = BoundedZoom(percent);
    Refresh();
}

void TQRPreview::ZoomToWidth()
{
    if (!m_pages) return;
    // At the width of the area the page is taller than it: leave room for the scroll bar.
    const int bar = verticalScrollBar()->sizeHint().width();
    SetZoom(::ZoomToWidth(m_pages->PageSizeMm(), maximumViewportSize() - QSize(bar, 0), ScreenDotsPerMm()));
}

void TQRPreview::ZoomToWholePage()
{
    if (!m_pages) return;
    SetZoom(::ZoomToWholePage(m_pages->PageSizeMm(), maximumViewportSize(), ScreenDotsPerMm()));
}

void TQRPreview::SetMagnification(int percent)
{
    m_magnification = percent;
    Refresh();
}

void TQRPreview::Refresh()
{
    const QSizeF pageMm = m_pages ? m_pages->PageSizeMm() : QSizeF(210, 297);
    // At 96 dpi, zoom 100 and magnification 110, this gives about 4.16 dots per millimetre, so a
    // 210 mm wide page is about 873 pixels wide.
    const double dotsPerMm = ScreenDotsPerMm() * m_zoom / 100.0 * m_magnification / 100.0;
    m_page->pages = m_pages;
    m_page->number = m_pageNumber;
    m_page->dotsPerMm = dotsPerMm;
    // The alignment of the area centres the page while it is the smaller.
    m_page->resize(std::max(1, qRound(pageMm.width() * dotsPerMm)), std::max(1, qRound(pageMm.height() * dotsPerMm)));
    // The surface is inset 2 pixels at the left and top and 4 at the right and bottom, leaving the
    // page border uncovered; its size never goes negative.
    m_surface->setGeometry(2, 2, std::max(0, m_page->width() - 6), std::max(0, m_page->height() - 6));
    m_page->update();
}
