/*
 * Lays out a table from left to right, advancing x by each column's width so that cells abut. Each
 * column gets a framed box in the header band with its captions stacked inside, and one framed
 * cell in the detail band.
 */
#include "reports/report_columns.h"

void AddColumns(TBand& header, double headerTop, double headerHeight, TBand& detail,
                const std::vector<TColumnSpec>& columns, const TColumnStyle& style)
{
    double x = 0;
    for (const TColumnSpec& c : columns) {
        const QString name = c.name.isEmpty() ? c.field : c.name;
        header.Add(TElement::Box(QRectF(x, headerTop, c.width, headerHeight)));
        // The header height is shared equally among the captions: an 11 mm header with two
        // captions gives two 5.5 mm lines. A column without captions gets only its box.
        const double lineHeight = c.captions.isEmpty() ? headerHeight : headerHeight / c.captions.size();
        for (int i = 0; i < c.captions.size(); ++i) {
            TElement caption = TElement::Label(name + QStringLiteral("_caption") + QString::number(i),
                                               QRectF(x, headerTop + i * lineHeight, c.width, lineHeight), c.captions[i],
                                               Qt::AlignCenter);
            caption.font.size = style.captionSize;
            caption.font.bold = style.captionBold;
            header.Add(caption);
        }
        // A column with no field gets an empty label for a hook to fill. Detail cells start at the
        // top of their band, whatever headerTop is.
        TElement cell = c.field.isEmpty() ? TElement::Label(name, QRectF(x, 0, c.width, detail.height), QString(), c.alignment)
                                          : TElement::Field(name, QRectF(x, 0, c.width, detail.height), c.field, c.mask, c.alignment);
        cell.frame = true;
        cell.font.size = style.cellSize;
        detail.Add(cell);
        x += c.width;
    }
}
