/*
 * Holds the definition's helpers: page geometry from the paper kind, factories that set each
 * element kind's fields, lookup of elements by name, and band traversal in printing order. It also
 * mirrors bands for right-to-left layouts.
 */
#include "reports/report_definition.h"

QSizeF TPageSetup::PageSizeMm() const
{
    // A4Portrait, and any value not listed, falls through to 210 × 297 mm.
    switch (paper) {
    case TPaper::A4Landscape: return {297, 210};
    case TPaper::A5Portrait: return {148, 210};
    case TPaper::A4Portrait: break;
    }
    return {210, 297};
}

double TPageSetup::PrintableWidthMm() const
{
    // With the default 10 mm margins, A4 landscape gives 297 − 10 − 10 = 277 mm.
    return PageSizeMm().width() - marginLeft - marginRight;
}

TElement TElement::Label(QString name, QRectF rect, QString caption, Qt::Alignment alignment)
{
    TElement e;
    e.kind = TElementKind::Label;
    e.name = std::move(name);
    e.rect = rect;
    e.text = std::move(caption);
    e.alignment = alignment;
    return e;
}

TElement TElement::Memo(QString name, QRectF rect, QStringList lines)
{
    TElement e;
    e.kind = TElementKind::Memo;
    e.name = std::move(name);
    e.rect = rect;
    e.lines = std::move(lines);
    e.alignment = Qt::AlignLeft | Qt::AlignTop;
    return e;
}

TElement TElement::Field(QString name, QRectF rect, QString field, QString mask, Qt::Alignment alignment)
{
    TElement e;
    e.kind = TElementKind::DataField;
    e.name = std::move(name);
    e.rect = rect;
    e.field = std::move(field);
    e.mask = std::move(mask);
    e.alignment = alignment;
    return e;
}

TElement TElement::Box(QRectF rect)
{
    TElement e;
    e.kind = TElementKind::Rectangle;
    e.rect = rect;
    return e;
}

TElement TElement::Rule(QPointF from, QPointF to)
{
    TElement e;
    e.kind = TElementKind::Line;
    // The rectangle is built from its two ends without normalising. A line drawn up and to the
    // right therefore has a negative height, which keeps its direction for painting and mirroring.
    e.rect = QRectF(from, to);
    return e;
}

TElement TElement::PageNumber(QString name, QRectF rect, QString prefix, Qt::Alignment alignment)
{
    TElement e;
    e.kind = TElementKind::PageNumber;
    e.name = std::move(name);
    e.rect = rect;
    e.text = std::move(prefix);
    e.alignment = alignment;
    return e;
}

TElement* TBand::Element(const QString& elementName)
{
    // This is a linear scan that returns the first element of that name, or null. The pointer is
    // invalidated by a later Add, since push_back may reallocate the vector.
    for (TElement& e : elements)
        if (e.name == elementName) return &e;
    return nullptr;
}

TBand& TBand::Add(TElement element)
{
    elements.push_back(std::move(element));
    return *this;
}

QVariant TGroup::KeyOf(const TRowValues& row) const
{
    // A key function, when set, takes precedence over the column expression.
    return key ? key(row) : row.Value(expression);
}

namespace {

void visit(TBand& band, const std::function<void(TBand&)>& fn)
{
    // The walk is depth-first, so each parent is visited before its children.
    fn(band);
    for (TBand& child : band.children) visit(child, fn);
}

}  // namespace

void TReportDefinition::ForEachBand(const std::function<void(TBand&)>& fn)
{
    // Bands are visited in this order: page header, column header, group headers from the
    // outermost group inward, detail, group footers from the innermost group outward, summary,
    // page footer.
    for (std::optional<TBand>* band : {&pageHeader, &columnHeader})
        if (*band) visit(**band, fn);
    for (TGroup& group : groups) visit(group.header, fn);
    if (detail) visit(*detail, fn);
    for (auto it = groups.rbegin(); it != groups.rend(); ++it)
        if (it->footer) visit(*it->footer, fn);
    for (std::optional<TBand>* band : {&summary, &pageFooter})
        if (*band) visit(**band, fn);
}

TElement* TReportDefinition::Element(const QString& name)
{
    TElement* found = nullptr;
    ForEachBand([&](TBand& band) {
        // Later bands are still visited but ignored, so the first match in ForEachBand's order
        // wins.
        if (!found) found = band.Element(name);
    });
    return found;
}

namespace {

Qt::Alignment mirrored(Qt::Alignment a)
{
    // Only the horizontal bits are swapped; centred and justified alignments pass through
    // unchanged, and the vertical bits are kept.
    const Qt::Alignment horizontal = a & Qt::AlignHorizontal_Mask;
    Qt::Alignment out = a & ~Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignLeft)
        out |= Qt::AlignRight;
    else if (horizontal & Qt::AlignRight)
        out |= Qt::AlignLeft;
    else
        out |= horizontal;
    return out;
}

}  // namespace

TBand MirrorBand(const TBand& band, double printableWidthMm)
{
    TBand out = band;
    for (TElement& e : out.elements) {
        if (e.kind == TElementKind::Line) {
            // A line keeps its direction: both ends are mirrored.
            e.rect = QRectF(QPointF(printableWidthMm - e.rect.left(), e.rect.top()),
                            QPointF(printableWidthMm - e.rect.right(), e.rect.bottom()));
            continue;
        }
        // An element at x = 10 that is 20 mm wide ends at 30, so across 277 mm it moves to x =
        // 247.
        e.rect.moveLeft(printableWidthMm - e.rect.right());
        e.alignment = mirrored(e.alignment);
    }
    // The copied children are replaced by mirrored copies, so nested bands are mirrored too.
    out.children.clear();
    for (const TBand& child : band.children) out.children.push_back(MirrorBand(child, printableWidthMm));
    return out;
}
