#pragma once
// A data module connected to a fresh copy of the template, as the connect
// command leaves it, with a recording interaction installed.

#include "dossier/fdb.h"
#include "support/recording_interaction.h"
#include "support/temp_dossier.h"

class TOpenDossier {
public:
    // prepare runs SQLite's own SQL on the copy before it is opened.
    explicit TOpenDossier(const QString& prepare = {});
    ~TOpenDossier();

    Tfdb db;
    TTempDossier file;
    TRecordingGuard rec;
    int result = -1;

    // Runs SQL of the program's dialect on the open dossier.
    void exec(const QString& sql) { db.Database1.Execute(sql); }
    // The first column of the first row of a query, as an integer.
    qint64 scalar(const QString& sql);
};
