#include "reports/band_painter.h"

#include "common/date_text.h"
#include "reports/display_mask.h"
#include "reports/report_units.h"

#include <QPainter>
#include <QTextOption>

#include <cmath>

QFont ElementFont(const TFontStyle& style, const TPageSetup& page)
{
    QFont font(style.family.isEmpty() ? page.fontFamily : style.family);
    const double points = style.size > 0 ? style.size : page.fontSize;
    // A pixel size, unlike a point size, does not depend on the resolution of
    // the device the page is recorded on or replayed to.
    font.setPixelSize(std::max(1, int(std::lround(MmToUnits(PointsToMm(points))))));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

QString FieldText(const TElement& element, const TPrintContext& context)
{
    const QVariant value = context.row.Value(element.field);
    QString text;
    if (!element.mask.isEmpty())
        text = FormatValueWithMask(value, element.mask);
    else if (value.typeId() == QMetaType::QDate)
        text = DateToText(value.toDate());
    else
        text = value.toString();
    if (element.onPrint) element.onPrint(context, text);
    return text;
}

namespace {

QRectF unitsRect(const QRectF& mm, QPointF originMm)
{
    const QRectF r = mm.translated(originMm);
    return QRectF(MmToUnits(r.left()), MmToUnits(r.top()), MmToUnits(r.width()), MmToUnits(r.height()));
}

QPen penOf(const TElement& e)
{
    QPen pen(Qt::black);
    pen.setWidthF(MmToUnits(e.penWidth));
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Every change of font or pen is recorded in the page: only real changes are
// made, which keeps a page of 30 framed rows small.
void setFont(QPainter& painter, const QFont& font)
{
    if (painter.font() != font) painter.setFont(font);
}

void setPen(QPainter& painter, const QPen& pen)
{
    if (painter.pen() != pen) painter.setPen(pen);
}

QString textOf(const TElement& e, const TPrintContext& context)
{
    switch (e.kind) {
    case TElementKind::Label: return e.text;
    case TElementKind::Memo: return e.lines.join(u'\n');
    case TElementKind::DataField: return FieldText(e, context);
    case TElementKind::PageNumber: return e.text + QString::number(context.page);
    case TElementKind::Rectangle:
    case TElementKind::Line: break;
    }
    return QString();
}

bool hasRightToLeftLetter(const QString& text)
{
    for (const QChar c : text)
        if (c.direction() == QChar::DirR || c.direction() == QChar::DirAL) return true;
    return false;
}

void paintText(QPainter& painter, const TElement& e, const QRectF& rect, const QString& text, const TPageSetup& page)
{
    if (text.isEmpty()) return;
    // Alignments are visual: a definition says where the text goes on paper
    // whatever the direction of its script.
    QTextOption option(e.alignment | Qt::AlignAbsolute);
    option.setWrapMode(e.kind == TElementKind::Memo ? QTextOption::WordWrap : QTextOption::NoWrap);
    // A text without Arabic (an amount, a date, a number, French) reads left
    // to right on any page: under a right-to-left base "18 501.00" would come
    // out as "501.00 18". Arabic takes the page's direction, which places
    // the digits and Latin words mixed into it.
    const bool rtl = page.rightToLeft && hasRightToLeftLetter(text);
    option.setTextDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    // Text takes only the pen's colour, black like every frame's pen: the pen
    // of the frames is kept rather than changed back and forth for each cell.
    setFont(painter, ElementFont(e.font, page));
    // Half a millimetre of room inside a frame, as a ruled form leaves.
    const qreal inset = MmToUnits(0.5);
    painter.drawText(rect.adjusted(inset, 0, -inset, 0), text, option);
}

void paintElement(QPainter& painter, const TElement& e, QPointF originMm, const TPageSetup& page,
                  const TPrintContext& context)
{
    const QRectF rect = unitsRect(e.rect, originMm);
    if (e.kind == TElementKind::Line) {
        setPen(painter, penOf(e));
        painter.drawLine(rect.topLeft(), rect.bottomRight());
        return;
    }
    if (e.kind == TElementKind::Rectangle || e.frame) {
        setPen(painter, penOf(e));
        painter.drawRect(rect);
    }
    paintText(painter, e, rect, textOf(e, context), page);
}

}  // namespace

void PaintBand(QPainter& painter, const TBand& band, QPointF topLeftMm, const TPageSetup& page,
               const TPrintContext& context)
{
    for (const TElement& e : band.elements)
        if (e.visible) paintElement(painter, e, topLeftMm, page, context);
}
