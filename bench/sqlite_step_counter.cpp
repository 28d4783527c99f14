#include "sqlite_step_counter.h"

#include <QHash>

#include <dlfcn.h>
#include <sqlite3.h>

namespace {

struct Live {
    QByteArray sql;
    TStepStats stats;
};

bool g_on = false;
QHash<sqlite3_stmt*, Live> g_live;
QMap<QByteArray, TStepStats> g_done;

template <typename Fn>
Fn real(const char* name)
{
    // The next definition after ours is the shared library's.
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

void harvest(sqlite3_stmt* st, Live& live)
{
    live.stats.scanned += sqlite3_stmt_status(st, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1);
    live.stats.sorted += sqlite3_stmt_status(st, SQLITE_STMTSTATUS_SORT, 1);
}

// Moves a statement's counts to its SQL text; harvest() was already run while it was valid.
void flush(const Live& live)
{
    TStepStats& d = g_done[live.sql];
    d.runs += live.stats.runs;
    d.rows += live.stats.rows;
    d.scanned += live.stats.scanned;
    d.sorted += live.stats.sorted;
}

}  // namespace

extern "C" int sqlite3_step(sqlite3_stmt* st)
{
    static const auto step = real<int (*)(sqlite3_stmt*)>("sqlite3_step");
    if (!g_on) return step(st);
    auto it = g_live.find(st);
    // sqlite3_exec finalizes its statements inside the library, out of our
    // sight: the same address may come back holding another statement.
    const char* sql = sqlite3_sql(st);
    const QByteArray text = sql ? QByteArray(sql) : QByteArray();
    if (it != g_live.end() && it->sql != text) {
        flush(*it);
        g_live.erase(it);
        it = g_live.end();
    }
    if (it == g_live.end()) {
        // Counters left over from before Start() belong to nobody; cleared
        // before the first step, which may already scan a long way.
        sqlite3_stmt_status(st, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1);
        sqlite3_stmt_status(st, SQLITE_STMTSTATUS_SORT, 1);
        it = g_live.insert(st, Live{text, {}});
    }
    const int rc = step(st);
    if (rc == SQLITE_ROW) {
        it->stats.rows++;
    } else {
        it->stats.runs++;
        harvest(st, *it);
    }
    return rc;
}

extern "C" int sqlite3_finalize(sqlite3_stmt* st)
{
    static const auto finalize = real<int (*)(sqlite3_stmt*)>("sqlite3_finalize");
    if (auto it = g_live.find(st); it != g_live.end()) {
        harvest(st, *it);
        flush(*it);
        g_live.erase(it);
    }
    return finalize(st);
}

void StepCounter::Start()
{
    g_live.clear();
    g_done.clear();
    g_on = true;
}

QMap<QByteArray, TStepStats> StepCounter::Stop()
{
    g_on = false;
    for (const Live& live : std::as_const(g_live)) flush(live);
    g_live.clear();
    return std::exchange(g_done, {});
}

bool StepCounter::IsInternal(const QByteArray& sql)
{
    // No text: prepared inside the library without keeping it (the schema read).
    return sql.isEmpty() || sql.startsWith("PRAGMA table_info=");
}
