#pragma once
// Texts of the register's calculated columns, read from the reference caches
// in the dossier's language: `article` of db_inventaire; `affectation` and
// `lib_etat` of db_inventaire and db_inventaire2; `lib_provenance` of
// db_inventaire. A code that is not cached gives an empty label, a source
// column that cannot be read an empty text; without caches every label is empty.

#include <QString>

class TListInfo;
class TRecordView;

// code_art in decimal, "-", the article's label.
QString ArticleColumnText(const TListInfo* caches, const TRecordView& row);
// The label of code_affectation.
QString AffectationColumnText(const TListInfo* caches, const TRecordView& row);
// The label of code_etat.
QString EtatColumnText(const TListInfo* caches, const TRecordView& row);
// The label of code_provenance.
QString ProvenanceColumnText(const TListInfo* caches, const TRecordView& row);
