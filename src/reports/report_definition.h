#pragma once
// A report described as data: page setup, bands, elements and hooks. Every
// printed document is one such definition; the generator lays it out.
// Lengths are millimetres; element positions are measured from the top-left
// corner of the band, inside the left margin.

#include "reports/row_source.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

enum class TPaper { A4Portrait, A4Landscape, A5Portrait };

struct TPageSetup {
    TPaper paper = TPaper::A4Portrait;
    double marginLeft = 10, marginTop = 10, marginRight = 10, marginBottom = 10;
    QString fontFamily = QStringLiteral("Arial");
    double fontSize = 10;  // points
    // Right to left: texts take the right-to-left base direction (mixed
    // Arabic and digits read as Arabic readers expect). Positions stay as
    // given; MirrorBand turns a left-to-right band into its mirror.
    bool rightToLeft = false;

    QSizeF PageSizeMm() const;
    double PrintableWidthMm() const;
};

struct TFontStyle {
    QString family;  // empty: the page's base font
    double size = 0;  // points; 0: the page's base size
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// What the hooks see: the row being printed (empty for a report without a
// dataset) and the number of the page being laid out.
struct TPrintContext {
    const TRowValues& row;
    int page = 1;
};

enum class TElementKind { Label, Memo, Rectangle, Line, DataField, PageNumber };

struct TElement {
    TElementKind kind = TElementKind::Label;
    QString name;  // lets hooks find it
    QRectF rect;   // mm, in the band; a line runs from its top-left to its bottom-right corner
    QString text;  // label caption; text before the number of a page number
    QStringList lines;  // memo: one entry per paragraph, wrapped at word boundaries
    QString field;  // data field: column read from the row
    QString mask;   // data field: display mask, empty for the value as it is
    TFontStyle font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool frame = false;  // a rectangle drawn around the element
    double penWidth = 0.2;  // mm, for frames, rectangles and lines
    bool visible = true;
    // Data field: receives the text about to be printed and may replace it.
    std::function<void(const TPrintContext&, QString& text)> onPrint;

    static TElement Label(QString name, QRectF rect, QString caption, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    static TElement Memo(QString name, QRectF rect, QStringList lines);
    static TElement Field(QString name, QRectF rect, QString field, QString mask = {}, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    static TElement Box(QRectF rect);
    static TElement Rule(QPointF from, QPointF to);
    static TElement PageNumber(QString name, QRectF rect, QString prefix, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter);
};

enum class TBandKind { PageHeader, ColumnHeader, GroupHeader, Detail, GroupFooter, Summary, PageFooter, Child };

struct TBand {
    TBand() = default;
    TBand(TBandKind kind, QString name, double heightMm) : kind(kind), name(std::move(name)), height(heightMm) {}

    TBandKind kind = TBandKind::Detail;
    QString name;
    double height = 0;  // mm
    std::vector<TElement> elements;
    bool enabled = true;
    // Starts on a new page (a child band after its parent's page, a group
    // header for each group), unless nothing has been printed yet below the
    // page's own headers.
    bool forceNewPage = false;
    // Printed after this band, in order, each with its own hooks and children.
    std::vector<TBand> children;

    // Before printing, may change captions, memo lines, visibility and
    // heights, and may answer false to skip the band this time.
    std::function<void(TBand& band, const TPrintContext&, bool& print)> beforePrint;
    // After the band was printed or skipped.
    std::function<void(const TBand& band, const TPrintContext&, bool printed)> afterPrint;

    TElement* Element(const QString& elementName);
    TBand& Add(TElement element);
};

// Consecutive rows with the same key form a group: its header is printed
// before the first of them and its footer after the last.
struct TGroup {
    QString expression;  // the column whose value is the key
    // When set, computes the key instead of reading the column.
    std::function<QVariant(const TRowValues&)> key;
    TBand header;
    std::optional<TBand> footer;

    QVariant KeyOf(const TRowValues& row) const;
};

struct TReportDefinition {
    QString title;
    TPageSetup page;
    std::optional<TBand> pageHeader;    // top of every page
    std::optional<TBand> columnHeader;  // under the page header, on every page
    std::vector<TGroup> groups;         // outermost first
    std::optional<TBand> detail;        // once per row
    std::optional<TBand> summary;       // once, after the last row
    std::optional<TBand> pageFooter;    // bottom of every page
    // A report without a dataset: asked before each detail band whether one
    // more is to be printed.
    std::function<bool()> needData;
    // Once, before the first page is laid out (captions filled from the dossier).
    std::function<void(TReportDefinition&)> beforeGenerate;

    // The first element of that name in any band (children and groups
    // included, page header first), or null.
    TElement* Element(const QString& name);
    // Every band, children included, in the order they are described.
    void ForEachBand(const std::function<void(TBand&)>& fn);
};

// The band with every element's position mirrored across the printable width
// and its left and right alignments swapped, children included: the Arabic
// variant of a left-to-right layout.
TBand MirrorBand(const TBand& band, double printableWidthMm);
