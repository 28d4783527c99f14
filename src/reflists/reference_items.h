#pragma once
// The records of the reference caches, one per row of etats, affectations,
// provenances and articles. The editors of the lists overwrite lib_fr and
// lib_ar of a cached record in place when they modify a row.

#include <QString>

class TDataSet;

// A code with its label pair: the shape of states, assignments and provenances.
struct TCodeLabel {
    int code = 0;
    QString lib_fr;
    QString lib_ar;
    int Code() const { return code; }
};

struct TEtat : TCodeLabel {};
struct TAffectation : TCodeLabel {};
struct TProvenance : TCodeLabel {};

struct TArticle {
    int code_art = 0;
    int code_rub = 0;
    QString lib_fr;
    QString lib_ar;
    int Code() const { return code_art; }
};

// Fill a record from the current row of a loaded table, texts trimmed.
// They throw SqlError when a column cannot be read, which ends a load.
void ReadRow(const TDataSet& row, TEtat& item);
void ReadRow(const TDataSet& row, TAffectation& item);
void ReadRow(const TDataSet& row, TProvenance& item);
void ReadRow(const TDataSet& row, TArticle& item);
