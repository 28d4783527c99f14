#pragma once
// The register's filter (and the print menu's): assignment, provenance and
// state codes with entry and exit date bounds, turned into the register's
// dataset filter, an SQL condition for reports and a readable description.
// The dialog that edits it is ShowDialog (search/ffiltrer.h).

#include "search/user_filter_data.h"

#include <QString>

class TListInfo;

// "((year(c)*10000+month(c)*100+day(c))" operator yyyymmdd ")": a date column
// compared with a day in a form every engine evaluates the same way.
QString SqlDateCompare(const QString& column, const QString& op, const QDate& date);

class TUserFilter {
public:
    // caches give the labels of Description; they must outlive the filter.
    explicit TUserFilter(const TListInfo* caches);

    TUserFilterData Data;

    const TListInfo* Caches() const { return m_caches; }
    // Clears every criterion.
    void Reset() { Data = TUserFilterData(); }
    // Copies the criteria of another filter (the print menu takes the register's).
    void Assign(const TUserFilter& source) { Data = source.Data; }

    // The terms of the active criteria, joined by "and", all empty without any:
    // "(code_affectation=3)and(date_entree>='01/02/2020')"
    QString FilterText() const;
    // "(code_etat=2)and((year(date_sortie)*10000+month(date_sortie)*100+day(date_sortie))<=20201231)"
    QString SqlWhere() const;
    // "ETAT MATERIEL=BON ETAT / في حالة جيدة & DATE ENTREE >=01/01/2020"
    QString Description() const;

private:
    const TListInfo* m_caches;
};
