#pragma once
// Tables of framed columns, the shape of most printed registers and lists:
// each column a framed header cell with its captions stacked (French above
// Arabic) and a framed cell in the detail band, side by side from the left.

#include "reports/report_definition.h"

struct TColumnSpec {
    TColumnSpec(double widthMm, QStringList captions, QString field, QString mask = {},
                Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter, QString name = {})
        : width(widthMm), captions(std::move(captions)), field(std::move(field)), mask(std::move(mask)),
          alignment(alignment), name(std::move(name)) {}

    double width = 0;      // mm
    QStringList captions;  // the header cell's lines, top to bottom
    QString field;         // the row's column; empty for a cell a hook fills
    QString mask;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QString name;  // the detail cell's element name; the field when empty
};

struct TColumnStyle {
    double captionSize = 8;  // points
    bool captionBold = false;
    double cellSize = 8;
};

// Adds the columns' framed header cells to header, from headerTop for
// headerHeight mm, and their framed cells to detail, as high as the detail
// band. Header captions are named name + "_caption" + line number (from 0).
void AddColumns(TBand& header, double headerTop, double headerHeight, TBand& detail,
                const std::vector<TColumnSpec>& columns, const TColumnStyle& style = {});
