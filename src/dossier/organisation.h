#pragma once
// The establishment's identity kept in the dossier's one-row `organisation`
// table: printed at the head of documents and shown by the main window.

#include <QString>

class TDatabase;

struct TOrganisation {
    QString ministere_fr, ministere_ar;
    QString direction_fr, direction_ar;
    QString etablissement_fr, etablissement_ar;
    QString wilaya_fr, wilaya_ar;

    // The establishment's name in the label language, French when the Arabic one is empty.
    QString Etablissement(const QString& langue) const;
};

// Reads the row; empty texts when the table or the row is missing.
TOrganisation ReadOrganisation(TDatabase& db);
// Writes the row (creating it when missing); throws SqlError when refused.
void WriteOrganisation(TDatabase& db, const TOrganisation& org);
