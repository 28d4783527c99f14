#pragma once
// A small register-like report for the tests: a title and a page number in
// the page header, framed bilingual column captions, one framed row per
// object, a footer with a rule. Its geometry is fixed so tests can count the
// rows a page holds.

#include "reports/report_columns.h"
#include "reports/report_definition.h"
#include "reports/row_source.h"

#include <memory>

namespace register_like {

inline constexpr double kHeader = 20, kColumns = 10, kRow = 5, kFooter = 10;
// A4 portrait, 10 mm margins: 277 mm of which the headers and footer take 40.
inline constexpr int kRowsPerPage = int((297 - 20 - kHeader - kColumns - kFooter) / kRow);  // 47

inline std::vector<TColumnSpec> Columns()
{
    return {
        {20, {QStringLiteral("No INV"), QStringLiteral("رقم الجرد")}, QStringLiteral("num_inv"), QStringLiteral("0000000")},
        {90, {QStringLiteral("Désignation de l'Article"), QStringLiteral("تعيـن الشيئ المجـرود")}, QStringLiteral("article")},
        {40, {QStringLiteral("valeur"), QStringLiteral("قيمتـه")}, QStringLiteral("valeur"), QStringLiteral("### ### ##0.00"), Qt::AlignRight | Qt::AlignVCenter},
        {40, {QStringLiteral("Observation"), QStringLiteral("مـلاحظـات")}, QStringLiteral("obs"), QString(), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("f_obs")},
    };
}

inline TReportDefinition Definition()
{
    TReportDefinition def;
    def.title = QStringLiteral("REGISTRE");
    TBand header{TBandKind::PageHeader, QStringLiteral("header"), kHeader};
    TElement title = TElement::Label(QStringLiteral("title"), QRectF(0, 0, 120, 10), QStringLiteral("REGISTRE D'INVENTAIRE GENERAL"));
    title.font.size = 14;
    title.font.bold = true;
    header.Add(title)
        .Add(TElement::Label(QStringLiteral("title_ar"), QRectF(120, 0, 70, 10), QStringLiteral("سجـل الجـرد العـام"), Qt::AlignRight | Qt::AlignVCenter))
        .Add(TElement::PageNumber(QStringLiteral("page"), QRectF(150, 10, 40, 8), QStringLiteral("Page : ")));
    def.pageHeader = header;

    TBand columns{TBandKind::ColumnHeader, QStringLiteral("columns"), kColumns};
    TBand detail{TBandKind::Detail, QStringLiteral("detail"), kRow};
    AddColumns(columns, 0, kColumns, detail, Columns());
    def.columnHeader = columns;
    def.detail = detail;

    TBand footer{TBandKind::PageFooter, QStringLiteral("footer"), kFooter};
    footer.Add(TElement::Rule(QPointF(0, 2), QPointF(190, 2)))
        .Add(TElement::Label(QStringLiteral("establishment"), QRectF(0, 3, 190, 6), QStringLiteral("LYCEE")));
    def.pageFooter = footer;
    return def;
}

inline QStringList Names()
{
    return {QStringLiteral("num_inv"), QStringLiteral("article"), QStringLiteral("valeur"), QStringLiteral("obs"), QStringLiteral("code_affectation")};
}

// n objects numbered from 1, in assignments of groupSize consecutive objects.
inline std::unique_ptr<TRowSource> Rows(int n, int groupSize = 1000000)
{
    std::vector<QVariantList> rows;
    for (int i = 1; i <= n; ++i)
        rows.push_back({i, QStringLiteral("CHAISE %1").arg(i), 1234.5 * i, QString(), (i - 1) / groupSize + 1});
    return std::make_unique<TMemoryRowSource>(Names(), std::move(rows));
}

}  // namespace register_like
