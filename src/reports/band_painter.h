#pragma once
// Paints one band of a report definition onto a page being recorded. The
// painter works in report units (hundredths of a millimetre).

#include "reports/report_definition.h"

class QPainter;
class QFont;

// The font of an element at its size in report units; hinting is off so that
// a text measures the same on every machine and at every scale.
QFont ElementFont(const TFontStyle& style, const TPageSetup& page);

// The text a data field prints for the row: the value through the mask (dates
// as dd/mm/yyyy), then through the field's print hook.
QString FieldText(const TElement& element, const TPrintContext& context);

// Paints the band with its top-left corner at topLeftMm on the page.
void PaintBand(QPainter& painter, const TBand& band, QPointF topLeftMm, const TPageSetup& page,
               const TPrintContext& context);
