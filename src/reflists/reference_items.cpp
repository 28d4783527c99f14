/*
 * Fills the cached records from the current row of a loaded table. The three code-label kinds
 * share one reader that differs only in its code column, while articles also read their rubrique
 * code.
 */
#include "reflists/reference_items.h"

#include "data/dataset.h"

namespace {

int codeOf(const TDataSet& row, const QString& column) { return row.Value(column).toInt(); }
// Surrounding spaces are removed here, so every label a record holds is already trimmed.
QString textOf(const TDataSet& row, const QString& column) { return row.AsString(column).trimmed(); }

void readCodeLabel(const TDataSet& row, const QString& codeColumn, TCodeLabel& item)
{
    item.code = codeOf(row, codeColumn);
    item.lib_fr = textOf(row, QStringLiteral("lib_fr"));
    item.lib_ar = textOf(row, QStringLiteral("lib_ar"));
}

}  // namespace

void ReadRow(const TDataSet& row, TEtat& item) { readCodeLabel(row, QStringLiteral("code_etat"), item); }

void ReadRow(const TDataSet& row, TAffectation& item)
{
    readCodeLabel(row, QStringLiteral("code_affectation"), item);
}

void ReadRow(const TDataSet& row, TProvenance& item)
{
    readCodeLabel(row, QStringLiteral("code_provenance"), item);
}

void ReadRow(const TDataSet& row, TArticle& item)
{
    item.code_art = codeOf(row, QStringLiteral("code_art"));
    item.code_rub = codeOf(row, QStringLiteral("code_rub"));
    item.lib_fr = textOf(row, QStringLiteral("lib_fr"));
    item.lib_ar = textOf(row, QStringLiteral("lib_ar"));
}
