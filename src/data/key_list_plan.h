#pragma once
// The statement that reads a table's keys in order under a condition.
//
// Left to itself, SQLite takes an index for any indexed column the condition
// names. For an equality the index hands the keys over in order; for a range
// it must sort them afterwards, and when the range keeps most of the table
// that sort costs several times a plain walk of the table in key order. The
// plan is therefore chosen here: when SQLite's own plan sorts and a small
// sample of the table says the condition keeps a large share of the rows,
// the table is walked in key order without its indexes.

#include "data/engine.h"

#include <optional>

struct TKeyListRead {
    QString table;
    QStringList keys;
    QString condition;  // in the program's dialect; empty for every row
    QVariantList params;
};

// Share of the rows above which walking the table in key order beats an
// index range followed by a sort. Measured on a million objects: up to about
// 0.2 the index is faster, around 0.3 the two are even (one or the other by
// a third, run to run), and the whole range costs the index and its sort two
// to three times the walk.
inline constexpr double kKeyOrderWalkShare = 0.4;

// "select keys from table [not indexed] [where condition] order by keys".
QString KeyListStatement(TEngine& engine, const TKeyListRead& read);

// True when SQLite would sort the rows of the statement after reading them.
bool PlanSorts(TEngine& engine, const QString& sql, const QVariantList& params = {});

// Share (0..1) of the rows that pass the condition, estimated from up to 256
// key values spread evenly between the smallest and the largest key of a
// table with a single integer key; nullopt when the sample finds too few rows
// to tell.
std::optional<double> SampledShare(TEngine& engine, const TKeyListRead& read);
