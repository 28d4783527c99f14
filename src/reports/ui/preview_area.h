#pragma once
// The preview area: one page of a page set at a zoom, centred in a scrolled
// area while it is smaller than it, with a transparent surface over the
// page by which the user grabs the page and drags it around.

#include <QScrollArea>
#include <QPoint>

class TPageSet;
class TPreviewPage;

// Over the page: shows a hand, and dragging it scrolls the area so that the
// point grabbed stays under the pointer.
class TDragSurface : public QWidget {
    Q_OBJECT
public:
    TDragSurface(QAbstractScrollArea* area, QWidget* page);
    bool Dragging() const { return m_dragging; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QAbstractScrollArea* m_area;
    bool m_dragging = false;
    QPoint m_start, m_last;  // in the surface's own coordinates
};

class TQRPreview : public QScrollArea {
    Q_OBJECT
public:
    explicit TQRPreview(QWidget* parent = nullptr);

    // The pages shown; not owned. Shows page 1 of them (none while they have none).
    void SetPageSet(TPageSet* pages);
    TPageSet* PageSet() const { return m_pages; }

    // The page shown, from 1; 0 while there is none.
    int PageNumber() const { return m_pageNumber; }
    void SetPageNumber(int n);

    // Zoom in percent, within the bounds.
    int Zoom() const { return m_zoom; }
    void SetZoom(int percent);
    void ZoomToWidth();
    void ZoomToWholePage();
    // A passing enlargement of the shown page in percent of the zoom (the
    // animation when pages arrive); 100 when there is none.
    void SetMagnification(int percent);

    // The page at its zoom, and the surface over it.
    QWidget* Page() const;
    TDragSurface* Surface() const { return m_surface; }
    // Sizes the page to the zoom, places the surface and repaints.
    void Refresh();

    // Screen pixels to the millimetre at 100 %.
    double ScreenDotsPerMm() const;

private:
    TPageSet* m_pages = nullptr;
    TPreviewPage* m_page;
    TDragSurface* m_surface;
    int m_pageNumber = 0;
    int m_zoom = 100;
    int m_magnification = 100;
};
