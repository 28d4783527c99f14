/*
 * Builds the texts of the movement-history calculated columns from one row: codes are read from
 * the row, then turned into labels through the nomenclature and the reference caches held by the
 * data module. Unreadable codes become 0 and missing caches give empty labels, so a text can still
 * be built before the caches exist.
 */
#include "dossier/history_columns.h"

#include "dossier/fdb.h"
#include "nomenclature/nomenclature.h"
#include "reflists/list_info.h"

namespace {

// A value that cannot be read as a number counts as 0.
int code(const TRecordView& row, const char* column)
{
    try {
        return row.Value(QString::fromLatin1(column)).toInt();
    } catch (const SqlError&) {
        return 0;
    }
}

template <typename Cache>
QString label(const Tfdb& db, std::unique_ptr<Cache> TListInfo::*cache, int value)
{
    // The cache is chosen by a pointer to a member of TListInfo; when either the caches or that
    // one cache is absent, the label is empty.
    if (!db.ListInfo || !(db.ListInfo.get()->*cache)) return QString();
    return (db.ListInfo.get()->*cache)->GetLibelle(value, QStringLiteral("."));
}

template <typename Cache>
QString change(const Tfdb& db, std::unique_ptr<Cache> TListInfo::*cache, int before, int after)
{
    QString text = label(db, cache, before);
    // Example: before 2 and after 5 give label(2)-->label(5); equal codes give label(2) alone.
    if (after != before) text += QStringLiteral("-->") + label(db, cache, after);
    return text;
}

}  // namespace

QString HistoryArticleText(const Tfdb& db, const TRecordView& row)
{
    const int art = code(row, "code_art");
    // Without a nomenclature the ident is empty, so the text starts with the dot.
    const QString ident = db.Nomenclature ? db.Nomenclature->GetFullIdent(code(row, "code_rub")) : QString();
    return ident + u'.' + QString::number(art) + u'-' + label(db, &TListInfo::ListArticle, art);
}

QString HistoryProvenanceText(const Tfdb& db, const TRecordView& row)
{
    return label(db, &TListInfo::ListProvenance, code(row, "code_provenance"));
}

QString HistoryAffectationText(const Tfdb& db, const TRecordView& row)
{
    return change(db, &TListInfo::ListAffectation, code(row, "code_affectation_old"), code(row, "code_affectation_new"));
}

QString HistoryEtatText(const Tfdb& db, const TRecordView& row)
{
    return change(db, &TListInfo::ListEtat, code(row, "code_etat_old"), code(row, "code_etat_new"));
}
