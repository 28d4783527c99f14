#include "reports/fit_text.h"

#include "reports/band_painter.h"
#include "reports/report_units.h"

#include <QFontMetricsF>
#include <QHash>

#include <cmath>
#include <map>
#include <memory>

namespace {

// The room a frame leaves its text: half a millimetre each side.
constexpr double kInsetMm = 0.5;

struct TCell {
    double points = 0;  // the size the definition gives
    std::unique_ptr<QFontMetricsF> metrics;  // at that size
    // Widths already measured: a register prints the same few hundred
    // labels over and over.
    QHash<QString, double> widths;

    double widthOf(const QString& text)
    {
        if (const auto it = widths.constFind(text); it != widths.constEnd()) return *it;
        const double width = metrics->horizontalAdvance(text);
        if (widths.size() < kRemembered) widths.insert(text, width);
        return width;
    }
    static constexpr qsizetype kRemembered = 20000;
};

struct TFitState {
    QStringList names;
    TPageSetup page;
    double leastPoints = 5;
    TBandHook next;
    std::map<QString, TCell> cells;

    TCell& cellOf(const TElement& e)
    {
        TCell& cell = cells[e.name];
        if (!cell.metrics) {
            cell.points = e.font.size > 0 ? e.font.size : page.fontSize;
            TFontStyle style = e.font;
            style.size = cell.points;
            cell.metrics = std::make_unique<QFontMetricsF>(ElementFont(style, page));
        }
        return cell;
    }

    void fit(TElement& e, const TPrintContext& context)
    {
        TCell& cell = cellOf(e);
        e.font.size = cell.points;
        const QString text = e.kind == TElementKind::DataField ? FieldText(e, context) : e.text;
        const double room = MmToUnits(e.rect.width() - 2 * kInsetMm);
        const double width = cell.widthOf(text);
        if (width <= room || width <= 0) return;
        // Widths grow with the size; a tenth of a point below the exact
        // ratio keeps rounding from cutting the last letter.
        const double points = std::floor(cell.points * room / width * 10 - 1) / 10;
        e.font.size = std::max(leastPoints, points);
    }
};

}  // namespace

TBandHook ShrinkToFit(QStringList elementNames, TPageSetup page, double leastPoints, TBandHook next)
{
    auto state = std::make_shared<TFitState>();
    state->names = std::move(elementNames);
    state->page = std::move(page);
    state->leastPoints = leastPoints;
    state->next = std::move(next);
    return [state](TBand& band, const TPrintContext& context, bool& print) {
        if (state->next) state->next(band, context, print);
        for (const QString& name : state->names)
            if (TElement* e = band.Element(name)) state->fit(*e, context);
    };
}
