#pragma once
// What SQLite hands to the program, statement by statement: the bench wraps
// sqlite3_step and sqlite3_finalize of the shared library so that it can tell
// how many rows a phase really read, without any help from the data layer.
// Counting is off until Start(); when off, the wrapper only forwards.

#include <QByteArray>
#include <QMap>

struct TStepStats {
    qint64 runs = 0;     // executions that reached their end
    qint64 rows = 0;     // rows returned to the program
    qint64 scanned = 0;  // steps of full table scans inside SQLite
    qint64 sorted = 0;   // sort operations
};

namespace StepCounter {
void Start();
// Stops counting and returns what was counted since Start(), by SQL text.
// Statements SQLite runs for itself (its schema read, the table_info pragmas
// behind pragma_table_info) are counted too: IsInternal() tells them apart.
QMap<QByteArray, TStepStats> Stop();
bool IsInternal(const QByteArray& sql);
}  // namespace StepCounter
