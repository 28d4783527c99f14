/*
 * Turns a TUserFilterData into three texts. Two fixed tables, codeTerms and dateTerms, list the
 * criteria in one order, and each text keeps only the active ones: codes above 0, and bounds that
 * DateBoundSet accepts. FilterText and SqlWhere share the code terms and differ only in how a date
 * bound is written. Description replaces the codes with their cached labels.
 */
#include "search/user_filter.h"

#include "common/date_text.h"
#include "reflists/list_info.h"

#include <QStringList>

#include <array>

namespace {

struct TCodeTerm {
    QString column;
    int code;
};

// "DU" bounds use ">=" and "AU" bounds use "<=", so both ends of a range are inclusive.
struct TDateTerm {
    QString column;
    QString op;
    QDate bound;
    QString description;  // the part of Description before the date
};

// The three texts list the criteria in this order: assignment, provenance, state, ...
std::array<TCodeTerm, 3> codeTerms(const TUserFilterData& d)
{
    return {{{QStringLiteral("code_affectation"), d.code_affectation},
             {QStringLiteral("code_provenance"), d.code_provenance},
             {QStringLiteral("code_etat"), d.code_etat}}};
}

// ... then entry from, entry to, exit from, exit to.
std::array<TDateTerm, 4> dateTerms(const TUserFilterData& d)
{
    return {{{QStringLiteral("date_entree"), QStringLiteral(">="), d.date_entree_du, QStringLiteral("DATE ENTREE >=")},
             {QStringLiteral("date_entree"), QStringLiteral("<="), d.date_entree_au, QStringLiteral("DATE ENTREE <=")},
             {QStringLiteral("date_sortie"), QStringLiteral(">="), d.date_sortie_du, QStringLiteral("DATE SORTIE >=")},
             {QStringLiteral("date_sortie"), QStringLiteral("<="), d.date_sortie_au, QStringLiteral("DATE SORTIE <=")}}};
}

QStringList codeConditions(const TUserFilterData& d)
{
    QStringList terms;
    // A code of 0 or below adds no term; code_etat 2 gives "(code_etat=2)".
    for (const auto& t : codeTerms(d))
        if (t.code > 0) terms << u'(' + t.column + u'=' + QString::number(t.code) + u')';
    return terms;
}

// Both labels of a code, empty when it is not cached.
template <typename Cache>
QString joinedLabel(const TListInfo* caches, std::unique_ptr<Cache> TListInfo::*cache, int code)
{
    // Without caches, or without this cache, the label is empty and the part reads just
    // "PROVENANCE=" or the like.
    if (!caches || !(caches->*cache)) return QString();
    return (caches->*cache)->GetLibelle(code, QStringLiteral("*"));
}

}  // namespace

QString SqlDateCompare(const QString& column, const QString& op, const QDate& date)
{
    // The day 31/12/2020 gives 2020*10000+12*100+31 = 20201231. Month and day stay below 100, so
    // the numeric order matches the calendar order.
    const int yyyymmdd = date.year() * 10000 + date.month() * 100 + date.day();
    return QStringLiteral("((year(%1)*10000+month(%1)*100+day(%1))").arg(column) + op + QString::number(yyyymmdd) +
           u')';
}

TUserFilter::TUserFilter(const TListInfo* caches) : m_caches(caches) {}

QString TUserFilter::FilterText() const
{
    QStringList terms = codeConditions(Data);
    for (const auto& t : dateTerms(Data))
        if (DateBoundSet(t.bound)) terms << u'(' + t.column + t.op + u'\'' + DateToText(t.bound) + QStringLiteral("')");
    // Each term is in parentheses, so "and" needs no spaces around it. With no active criterion
    // the result is empty.
    return terms.join(QStringLiteral("and"));
}

QString TUserFilter::SqlWhere() const
{
    QStringList terms = codeConditions(Data);
    for (const auto& t : dateTerms(Data))
        if (DateBoundSet(t.bound)) terms << SqlDateCompare(t.column, t.op, t.bound);
    return terms.join(QStringLiteral("and"));
}

QString TUserFilter::Description() const
{
    QStringList parts;
    if (Data.code_affectation > 0)
        parts << QStringLiteral("AFFECTATION=") +
                     joinedLabel(m_caches, &TListInfo::ListAffectation, Data.code_affectation);
    if (Data.code_provenance > 0)
        parts << QStringLiteral("PROVENANCE=") + joinedLabel(m_caches, &TListInfo::ListProvenance, Data.code_provenance);
    if (Data.code_etat > 0)
        parts << QStringLiteral("ETAT MATERIEL=") + joinedLabel(m_caches, &TListInfo::ListEtat, Data.code_etat);
    for (const auto& t : dateTerms(Data))
        if (DateBoundSet(t.bound)) parts << t.description + DateToText(t.bound);
    return parts.join(QStringLiteral(" & "));
}
