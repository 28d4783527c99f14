#pragma once
// The criteria of a register or print filter. A code of 0 (or below) sets no
// criterion. A date bound is a calendar day; a null QDate stands for 0, the
// unset bound. Days stored as day numbers counted from 30/12/1899 are above
// 0 only after that day, so an earlier date sets no bound either.

#include <QDate>

struct TUserFilterData {
    int code_affectation = 0;
    int code_provenance = 0;
    int code_etat = 0;
    QDate date_entree_du;
    QDate date_entree_au;
    QDate date_sortie_du;
    QDate date_sortie_au;
};

// True when the bound restricts the dates.
inline bool DateBoundSet(const QDate& bound) { return bound.isValid() && bound > QDate(1899, 12, 30); }
