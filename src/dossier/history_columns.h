#pragma once
// Texts of the movement-history query's calculated columns, read from the
// nomenclature and the reference caches in the dossier's language.

#include <QString>

class Tfdb;
class TRecordView;

// GetFullIdent(code_rub) "." code_art "-" the article's label.
QString HistoryArticleText(const Tfdb& db, const TRecordView& row);
// The label of code_provenance.
QString HistoryProvenanceText(const Tfdb& db, const TRecordView& row);
// The old assignment's label, then "-->" and the new one's when they differ.
QString HistoryAffectationText(const Tfdb& db, const TRecordView& row);
// The same for the state.
QString HistoryEtatText(const Tfdb& db, const TRecordView& row);
