/*
 * Shows text as a row of fixed-size picture cells, one picture per character, and generates
 * seven-segment pictures for it. SetImages takes the first picture's size as the cell size.
 * SetText and SetImages both resize the widget through FitToText to text length times cell width,
 * keeping the right edge when right-aligned. paintEvent fills each cell with the set colour and
 * draws the character's picture over it.
 */
#include "common/ui/ovclock.h"

#include <QPainter>

TOVDIGIT::TOVDIGIT(QWidget* parent) : QWidget(parent)
{
    // This size holds only until SetImages gives the cell size.
    setFixedSize(105, 105);
}

int TOVDIGIT::PictureOf(QChar c)
{
    // No character maps to 10, so picture 10 is never drawn.
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (c == u'.') return 11;
    if (c == u',') return 12;
    if (c == u':') return 13;
    return -1;
}

void TOVDIGIT::SetImages(const QList<QPixmap>& images)
{
    m_images = images;
    if (m_images.isEmpty()) return;
    const QSize cell = m_images.first().size();
    // Sized first for the whole list, e.g. 14 pictures 20 wide give 280, then fitted to any text
    // already set.
    setFixedSize(int(m_images.size()) * cell.width(), cell.height());
    FitToText();
}

void TOVDIGIT::SetColor(const QColor& c)
{
    m_color = c;
    update();
}

void TOVDIGIT::SetText(const QString& text)
{
    if (text == m_text) return;
    m_text = text;
    FitToText();
    update();
}

void TOVDIGIT::FitToText()
{
    // With no text the widget keeps its last size.
    if (m_images.isEmpty() || m_text.isEmpty()) return;
    const QSize cell = m_images.first().size();
    const int width = int(m_text.size()) * cell.width();
    if (width == this->width() && cell.height() == height()) return;
    const int right = geometry().right();
    setFixedSize(width, cell.height());
    // geometry().right() is x plus width minus 1: a right edge of 199 and a new width of 60 give x
    // 140.
    if (m_rightAligned) move(right - width + 1, y());
}

void TOVDIGIT::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_images.isEmpty()) return;
    const QSize cell = m_images.first().size();
    for (int i = 0; i < m_text.size(); ++i) {
        const QRect r(i * cell.width(), 0, cell.width(), cell.height());
        p.fillRect(r, m_color);
        const int picture = PictureOf(m_text[i]);
        // A character without a picture leaves just the coloured cell.
        if (picture >= 0 && picture < m_images.size()) p.drawPixmap(r.topLeft(), m_images[picture]);
    }
}

namespace {

// Segments a..g of a seven-segment digit.
const char* kSegments[10] = {"abcdef", "bc", "abged", "abgcd", "fgbc", "afgcd", "afgedc", "abc", "abcdefg", "abcdfg"};

void drawSegments(QPainter& p, const QRectF& r, const char* segments)
{
    // Segment thickness is a sixth of the width, at least 2. Vertical segments are shortened so
    // they end where the horizontal ones begin.
    const qreal w = r.width(), h = r.height(), t = std::max<qreal>(2, w / 6);
    const qreal x = r.left(), y = r.top(), mid = y + h / 2;
    for (const char* s = segments; *s; ++s) {
        QRectF seg;
        switch (*s) {
        case 'a': seg = QRectF(x + t, y, w - 2 * t, t); break;
        case 'b': seg = QRectF(x + w - t, y + t, t, h / 2 - 1.5 * t); break;
        case 'c': seg = QRectF(x + w - t, mid + t / 2, t, h / 2 - 1.5 * t); break;
        case 'd': seg = QRectF(x + t, y + h - t, w - 2 * t, t); break;
        case 'e': seg = QRectF(x, mid + t / 2, t, h / 2 - 1.5 * t); break;
        case 'f': seg = QRectF(x, y + t, t, h / 2 - 1.5 * t); break;
        case 'g': seg = QRectF(x + t, mid - t / 2, w - 2 * t, t); break;
        }
        p.drawRoundedRect(seg, t / 3, t / 3);
    }
}

}  // namespace

QList<QPixmap> MakeDigitImages(int height, const QColor& on, const QColor& background)
{
    // Pictures are 60% as wide as they are high, at least 6: height 40 gives width 24.
    const int width = std::max(6, height * 6 / 10);
    QList<QPixmap> images;
    for (int i = 0; i < 14; ++i) {
        QPixmap pm(width, height);
        pm.fill(background);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(on);
        const QRectF area(width * 0.15, height * 0.1, width * 0.7, height * 0.8);
        if (i < 10) drawSegments(p, area, kSegments[i]);
        const qreal dot = std::max<qreal>(2, width / 6.0);
        // Picture 11 is a dot at the foot, 12 the same dot with a tail below it, and 13 two
        // stacked dots; 10 stays background only.
        if (i == 11 || i == 12) p.drawEllipse(QRectF(width / 2.0 - dot / 2, height * 0.9 - dot, dot, dot));
        if (i == 12) p.drawRect(QRectF(width / 2.0 - dot / 4, height * 0.9, dot / 2, dot));
        if (i == 13) {
            p.drawEllipse(QRectF(width / 2.0 - dot / 2, height * 0.3, dot, dot));
            p.drawEllipse(QRectF(width / 2.0 - dot / 2, height * 0.65, dot, dot));
        }
        images << pm;
    }
    return images;
}
