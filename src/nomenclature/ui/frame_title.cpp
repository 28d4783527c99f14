/*
 * Draws the two caption bands: TFrame_title on a horizontal gradient taken from the palette's
 * highlight colour, and TFrame2 on a tiled texture with a fixed frame and text colour. Both size
 * themselves from a bold caption font scaled from the widget font, 1.25 and 1.1 times, with fixed
 * margins around the text. Both keep a fixed height while stretching in width. SetCaption
 * relayouts and repaints only when the text really changes, and a caption wider than its band is
 * cut at the right with an ellipsis.
 */
#include "nomenclature/ui/frame_title.h"

#include "common/ui/textures.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>

namespace {

// Pixels of free space on each side of the caption, horizontally and vertically.
constexpr int kMarginX = 12;
constexpr int kMarginY = 8;

QFont boldScaled(QFont font, qreal scale)
{
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * scale);
    return font;
}

QSize bandSize(const QFont& font, const QString& caption)
{
    const QFontMetrics fm(font);
    // For a caption 100 pixels wide in a font 16 pixels high, the hint is 124 by 32.
    return {fm.horizontalAdvance(caption) + 2 * kMarginX, fm.height() + 2 * kMarginY};
}

// The caption on the band, eliding what does not fit; right-to-left text
// stays right-to-left through the painter's own shaping.
void drawCaption(QPainter& p, const QRect& band, const QFont& font, const QColor& colour, const QString& caption)
{
    p.setFont(font);
    p.setPen(colour);
    const QRect inner = band.adjusted(kMarginX, 0, -kMarginX, 0);
    // The caption is elided against the band's width minus both horizontal margins.
    const QString shown = QFontMetrics(font).elidedText(caption, Qt::ElideRight, inner.width());
    p.drawText(inner, Qt::AlignVCenter | Qt::AlignLeft, shown);
}

}  // namespace

TFrame_title::TFrame_title(const QString& caption, QWidget* parent) : QWidget(parent), m_caption(caption)
{
    // A fixed vertical policy keeps the band at its hinted height while layouts stretch it in
    // width.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TFrame_title::SetCaption(const QString& caption)
{
    if (caption == m_caption) return;
    m_caption = caption;
    // updateGeometry is needed because the size hint depends on the caption's width.
    updateGeometry();
    update();
}

QFont TFrame_title::CaptionFont() const { return boldScaled(font(), 1.25); }

QSize TFrame_title::sizeHint() const { return bandSize(CaptionFont(), m_caption); }
// A narrow band of 48 pixels is still allowed; the caption is then elided.
QSize TFrame_title::minimumSizeHint() const { return {4 * kMarginX, sizeHint().height()}; }

// The band takes its colours from the style's selection colour, so that it
// follows the desktop's theme.
void TFrame_title::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor base = palette().color(QPalette::Highlight);
    QLinearGradient g(0, 0, width(), 0);
    // The gradient runs from a dark shade on the left to a light shade on the right.
    g.setColorAt(0, base.darker(170));
    g.setColorAt(1, base.lighter(130));
    p.fillRect(rect(), g);
    p.setPen(base.darker(220));
    // A darker line along the bottom edge separates the band from the content below it.
    p.drawLine(rect().bottomLeft(), rect().bottomRight());
    drawCaption(p, rect(), CaptionFont(), palette().color(QPalette::HighlightedText), m_caption);
}

void TFrame_title::changeEvent(QEvent* event)
{
    // A new font changes the caption's size, so the layout is asked for the geometry again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) updateGeometry();
    QWidget::changeEvent(event);
}

TFrame2::TFrame2(const QString& caption, QWidget* parent) : QWidget(parent), m_caption(caption)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TFrame2::SetCaption(const QString& caption)
{
    if (caption == m_caption) return;
    m_caption = caption;
    updateGeometry();
    update();
}

QFont TFrame2::CaptionFont() const { return boldScaled(font(), 1.1); }

QSize TFrame2::sizeHint() const { return bandSize(CaptionFont(), m_caption); }
QSize TFrame2::minimumSizeHint() const { return {4 * kMarginX, sizeHint().height()}; }

void TFrame2::paintEvent(QPaintEvent*)
{
    // The tile is built on the first paint and then shared by every TFrame2.
    static const QPixmap tile = TextureTile();
    QPainter p(this);
    p.drawTiledPixmap(rect(), tile);
    p.setPen(QColor(120, 132, 150));
    // The rectangle is shrunk by one pixel so that its right and bottom edges fall inside the
    // widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    drawCaption(p, rect(), CaptionFont(), QColor(24, 58, 112), m_caption);
}
