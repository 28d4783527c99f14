// The shared grid cells as they are drawn: where the text lands in the cell,
// and in which order and direction a changed value ("old-->new") is written,
// read from the text runs the painter is given.

#include "common/ui/grid_cell_delegate.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct TDrawnRun {
    QString text;
    QPointF at;  // left end of the baseline
    qreal width;
    bool rightToLeft;
};

// A paint engine that keeps the text runs it is asked to draw, in the order
// and place the painter laid them out, and ignores everything else.
class TTextRunProbe final : public QPaintEngine {
public:
    TTextRunProbe() : QPaintEngine(QPaintEngine::AllFeatures) {}
    QList<TDrawnRun> runs;
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        runs.append({item.text(), p, item.width(), bool(item.renderFlags() & QTextItem::RightToLeft)});
    }
    Type type() const override { return QPaintEngine::User; }
};

class TProbeDevice final : public QPaintDevice {
public:
    mutable TTextRunProbe probe;
    QPaintEngine* paintEngine() const override { return &probe; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 600;
        case PdmHeight: return 100;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }
};

QFont cellFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    return font;
}

// Draws one cell holding text at cell with the history grid's delegate.
QList<TDrawnRun> drawCell(const QString& text, const QRect& cell)
{
    QStandardItemModel model(1, 1);
    model.setItem(0, 0, new QStandardItem(text));
    TGridCellDelegate delegate;
    delegate.SetArrowsInRed(true);
    QStyleOptionViewItem option;
    option.rect = cell;
    option.font = cellFont();
    option.fontMetrics = QFontMetrics(option.font);
    option.state = QStyle::State_Enabled;
    TProbeDevice device;
    {
        QPainter painter(&device);
        delegate.paint(&painter, option, model.index(0, 0));
    }
    return device.probe.runs;
}

// The runs in the order a reader meets them: from the right in a right-to-left cell.
QString readingOrder(QList<TDrawnRun> runs, bool rightToLeft)
{
    std::sort(runs.begin(), runs.end(), [](const TDrawnRun& a, const TDrawnRun& b) { return a.at.x() < b.at.x(); });
    if (rightToLeft) std::reverse(runs.begin(), runs.end());
    QString text;
    for (const TDrawnRun& r : runs) text += r.text;
    return text;
}

}  // namespace

TEST(GridCellDelegate, AChangeReadsFromTheOldValueToTheNewOneInTheCellsDirection)
{
    const QString bureau = QString::fromUtf8("مكتب المدير"), magasin = QString::fromUtf8("المقتصدية");
    struct Case {
        const char* what;
        QString oldText, newText;
        bool rightToLeft;
    } cases[] = {
        {"both labels Arabic", bureau, magasin, true},
        {"new label unknown", bureau, QString(), true},
        {"old label unknown", QString(), magasin, true},
        {"Latin old label, Arabic new", QStringLiteral("SALLE 12"), magasin, true},
        {"Arabic labels with numbers", bureau + QStringLiteral(" 2"), magasin + QStringLiteral(" 14"), true},
        {"French labels", QStringLiteral("DIRECTION"), QStringLiteral("ECONOMAT"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString text = c.oldText + QStringLiteral("-->") + c.newText;
        const QList<TDrawnRun> runs = drawCell(text, QRect(0, 0, 400, 24));
        ASSERT_FALSE(runs.isEmpty());
        // Read in the cell's direction, the old value comes first...
        EXPECT_EQ(readingOrder(runs, c.rightToLeft), text);
        // ...and the arrow is laid out in that direction too, so that a right-to-left
        // run draws its ">" mirrored, pointing on towards the new value.
        const auto arrow = std::find_if(runs.begin(), runs.end(),
                                        [](const TDrawnRun& r) { return r.text.contains(QLatin1String("-->")); });
        ASSERT_NE(arrow, runs.end());
        EXPECT_EQ(arrow->rightToLeft, c.rightToLeft);
    }
}

TEST(GridCellDelegate, TextIsCentredVerticallyAndKeepsOffBothSideBorders)
{
    const QRect cell(10, 20, 300, 30);
    const QFontMetricsF metrics(cellFont());
    const struct {
        const char* what;
        QString text;
    } cases[] = {{"French, from the left", QStringLiteral("BUREAU")},
                 {"Arabic, from the right", QString::fromUtf8("مكتب المدير")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QList<TDrawnRun> runs = drawCell(c.text, cell);
        ASSERT_FALSE(runs.isEmpty());
        qreal left = runs[0].at.x(), right = left;
        for (const TDrawnRun& r : runs) {
            left = std::min(left, r.at.x());
            right = std::max(right, r.at.x() + r.width);
        }
        // The frame is drawn on the cell's edges enlarged by one pixel: some room on either side.
        EXPECT_GE(left, cell.left() + 2);
        EXPECT_LE(right, cell.right() - 2);
        const qreal lineTop = runs[0].at.y() - metrics.ascent();
        const qreal above = lineTop - cell.top(), below = cell.bottom() + 1 - (lineTop + metrics.height());
        EXPECT_NEAR(above, below, 1.5);
    }
}
