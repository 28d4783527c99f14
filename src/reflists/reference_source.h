#pragma once
// What the reference caches read from: the open dossier's database, its
// language, and the tables the label lists delete their rows from. The data
// module hands one out; the caches keep it while they live.

#include <QString>

class TDatabase;
class TTable;

struct TReferenceSource {
    TDatabase& Database;
    const QString& Langue;  // read whenever a label is asked for
    TTable& Etats;
    TTable& Affectations;
    TTable& Provenances;
};
