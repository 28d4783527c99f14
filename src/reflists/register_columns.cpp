#include "reflists/register_columns.h"

#include "data/dataset.h"
#include "reflists/list_info.h"

#include <optional>

namespace {

// An empty value reads as 0, like an empty code field; an absent column as nothing.
std::optional<int> codeOf(const TRecordView& row, const QString& column)
{
    try {
        return row.Value(column).toInt();
    } catch (const SqlError&) {
        return std::nullopt;
    }
}

// The label of a code in one cache of the holder; empty when anything is missing.
template <typename Cache>
QString labelText(const TListInfo* caches, std::unique_ptr<Cache> TListInfo::*cache, std::optional<int> code)
{
    if (!caches || !(caches->*cache) || !code) return QString();
    return (caches->*cache)->GetLibelle(*code, QStringLiteral("."));
}

}  // namespace

QString ArticleColumnText(const TListInfo* caches, const TRecordView& row)
{
    const auto code = codeOf(row, QStringLiteral("code_art"));
    if (!code) return QString();
    return QString::number(*code) + u'-' + labelText(caches, &TListInfo::ListArticle, code);
}

QString AffectationColumnText(const TListInfo* caches, const TRecordView& row)
{
    return labelText(caches, &TListInfo::ListAffectation, codeOf(row, QStringLiteral("code_affectation")));
}

QString EtatColumnText(const TListInfo* caches, const TRecordView& row)
{
    return labelText(caches, &TListInfo::ListEtat, codeOf(row, QStringLiteral("code_etat")));
}

QString ProvenanceColumnText(const TListInfo* caches, const TRecordView& row)
{
    return labelText(caches, &TListInfo::ListProvenance, codeOf(row, QStringLiteral("code_provenance")));
}
