#pragma once
// A paint device that keeps what is drawn on it instead of pixels: each text
// item with its box in millimetres, each rectangle and line. Tests replay a
// page into it and ask what is printed where.

#include "reports/page_set.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

struct TRecordedText {
    QString text;
    QStringList parts;  // the items drawn, in reading order
    bool rightToLeft = false;  // a later item was drawn left of an earlier one
    QRectF clip;  // mm: what of the text may show; null when nothing is cut
    QRectF box;  // mm: left, top of the ascent, width, ascent + descent
    double baseline = 0;  // mm
    QFont font;
};

struct TRecordedPage {
    std::vector<TRecordedText> texts;
    std::vector<QRectF> rects;  // mm
    std::vector<QLineF> lines;  // mm

    // The first text item drawn with exactly this text.
    const TRecordedText* Find(const QString& text) const
    {
        for (const TRecordedText& t : texts)
            if (t.text == text) return &t;
        return nullptr;
    }
    int Count(const QString& text) const
    {
        return int(std::count_if(texts.begin(), texts.end(), [&](const TRecordedText& t) { return t.text == text; }));
    }
    bool Has(const QString& text) const { return Find(text) != nullptr; }
    // The texts of the cells of a caption's column, top to bottom as drawn:
    // texts framed by a rectangle as wide as the caption's frame, below it.
    QStringList Under(const QString& caption) const
    {
        const TRecordedText* head = Find(caption);
        if (!head) return {};
        const QRectF column = columnOf(*head);
        QStringList out;
        for (const TRecordedText& t : texts) {
            const QRectF cell = columnOf(t);
            if (std::abs(cell.left() - column.left()) < 0.01 && std::abs(cell.right() - column.right()) < 0.01 &&
                cell.top() >= column.bottom() - 0.01)
                out << t.text;
        }
        return out;
    }
    // The narrowest rectangle around the text, or the text's own box.
    QRectF columnOf(const TRecordedText& t) const
    {
        QRectF best = t.box;
        double bestWidth = 1e9;
        for (const QRectF& r : rects)
            if (r.contains(t.box.center()) && r.width() < bestWidth) {
                best = r;
                bestWidth = r.width();
            }
        return best;
    }
    QStringList AllTexts() const
    {
        QStringList out;
        for (const TRecordedText& t : texts) out << t.text;
        return out;
    }
};

class TRecordingEngine final : public QPaintEngine {
public:
    explicit TRecordingEngine(double dotsPerMm) : QPaintEngine(AllFeatures), m_dotsPerMm(dotsPerMm) {}
    TRecordedPage page;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyTransform) m_transform = state.transform();
        if (state.state() & (DirtyClipPath | DirtyClipRegion)) {
            const QRectF r = state.state() & DirtyClipPath ? state.clipPath().boundingRect() : QRectF(state.clipRegion().boundingRect());
            m_clip = state.clipOperation() == Qt::NoClip ? QRectF() : QRectF(mm(r.topLeft()), mm(r.bottomRight()));
        }
        if ((state.state() & DirtyClipEnabled) && !state.isClipEnabled()) m_clip = QRectF();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        const QPointF base = mm(p);
        const double scale = m_transform.m11() / m_dotsPerMm;
        TRecordedText t;
        t.text = item.text();
        t.parts = QStringList{t.text};
        t.clip = m_clip;
        t.font = item.font();
        t.baseline = base.y();
        t.box = QRectF(base.x(), base.y() - item.ascent() * scale, item.width() * scale,
                       (item.ascent() + item.descent()) * scale);
        if (!page.texts.empty() && continues(page.texts.back(), t)) {
            TRecordedText& last = page.texts.back();
            last.parts << t.text;
            if (t.box.right() <= last.box.left() + 0.05) last.rightToLeft = true;
            last.box = last.box.united(t.box);
            last.text += t.text;
            return;
        }
        page.texts.push_back(t);
    }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i) page.rects.push_back(QRectF(mm(rects[i].topLeft()), mm(rects[i].bottomRight())));
    }
    void drawRects(const QRect* rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QRectF r(rects[i]);
            drawRects(&r, 1);
        }
    }
    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i) page.lines.push_back(QLineF(mm(lines[i].p1()), mm(lines[i].p2())));
    }
    void drawLines(const QLine* lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QLineF l(lines[i]);
            drawLines(&l, 1);
        }
    }
    void drawPath(const QPainterPath& path) override
    {
        // A rectangle drawn as a path still reads as a rectangle.
        const QRectF b = m_transform.map(path).boundingRect();
        page.rects.push_back(QRectF(b.topLeft() / m_dotsPerMm, b.bottomRight() / m_dotsPerMm));
    }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}

private:
    // Qt draws one line of text as several items (script runs, words of
    // Arabic) in the order they are read, each at its place: an item that
    // starts where the text so far ends, or ends where it starts (right to
    // left), on the same baseline, belongs to the same text. (Replayed from
    // a picture, an item in a fallback font, Arabic in a Latin font, sits a
    // few hundredths of a millimetre off the line of its neighbours.)
    static bool continues(const TRecordedText& last, const TRecordedText& next)
    {
        return std::abs(last.baseline - next.baseline) < 0.2 &&
               (std::abs(next.box.left() - last.box.right()) < 0.05 || std::abs(next.box.right() - last.box.left()) < 0.05);
    }
    QPointF mm(QPointF logical) const { return m_transform.map(logical) / m_dotsPerMm; }
    double m_dotsPerMm;
    QTransform m_transform;
    QRectF m_clip;
};

// A page-sized device at 100 dots per millimetre.
class TRecordingDevice final : public QPaintDevice {
public:
    static constexpr double kDotsPerMm = 100;
    explicit TRecordingDevice(QSizeF pageMm) : m_pageMm(pageMm), m_engine(kDotsPerMm) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    TRecordedPage Page() const { return m_engine.page; }
    // What was drawn since the last call: one page of a run of pages.
    TRecordedPage TakePage() { return std::exchange(m_engine.page, TRecordedPage()); }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return int(m_pageMm.width() * kDotsPerMm);
        case PdmHeight: return int(m_pageMm.height() * kDotsPerMm);
        case PdmWidthMM: return int(m_pageMm.width());
        case PdmHeightMM: return int(m_pageMm.height());
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return int(kDotsPerMm * 25.4);
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSizeF m_pageMm;
    mutable TRecordingEngine m_engine;
};

// What page n of the page set prints.
inline TRecordedPage RecordPage(const TPageSet& pages, int n)
{
    TRecordingDevice device(pages.PageSizeMm());
    QPainter painter(&device);
    pages.PaintPage(n, painter, TRecordingDevice::kDotsPerMm);
    painter.end();
    return device.Page();
}
