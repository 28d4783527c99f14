/*
 * Chooses how a table's keys are read in order under a condition. KeyListStatement builds the
 * plain statement and asks SQLite's query plan whether it sorts. It goes further only for a single
 * key with a condition. There it checks that an unconditioned "not indexed" read needs no sort,
 * then asks SampledShare how many rows pass. The walk is chosen only when that sample says enough
 * rows pass.
 */
#include "data/key_list_plan.h"

namespace {

// At most this many key values are asked for; keys that round to the same value are dropped, so a
// narrow key range asks for fewer.
constexpr int kSampleSize = 256;
constexpr int kSampleMinimum = 32;  // sampled rows needed before the share is trusted

// walkInKeyOrder puts "not indexed" after the table name, so SQLite may use none of the table's
// indexes and can only follow its stored order.
QString statement(const TKeyListRead& read, bool walkInKeyOrder)
{
    const QString keys = read.keys.join(u',');
    QString sql = QStringLiteral("select ") + keys + QStringLiteral(" from ") + read.table;
    if (walkInKeyOrder) sql += QStringLiteral(" not indexed");
    if (!read.condition.isEmpty()) sql += QStringLiteral(" where ") + read.condition;
    return sql + QStringLiteral(" order by ") + keys;
}

}  // namespace

bool PlanSorts(TEngine& engine, const QString& sql, const QVariantList& params)
{
    auto c = engine.query(QStringLiteral("explain query plan ") + sql, params);
    // The plan's last column holds each step's text; a sort shows as a step that uses a temporary
    // B-tree.
    const int detail = c->columnCount() - 1;
    while (c->next())
        if (c->value(detail).toString().contains(QLatin1String("TEMP B-TREE"), Qt::CaseInsensitive)) return true;
    return false;
}

std::optional<double> SampledShare(TEngine& engine, const TKeyListRead& read)
{
    // A sample spread over key values only makes sense for one integer key, and there is nothing
    // to estimate without a condition.
    if (read.keys.size() != 1 || read.condition.isEmpty()) return std::nullopt;
    const QString key = read.keys.front();
    qint64 low = 0, high = 0;
    {
        auto c = engine.query(QStringLiteral("select min(%1), max(%1) from %2").arg(key, read.table));
        // An empty table gives NULL for min and max, hence no estimate.
        if (!c->next() || c->isNull(0)) return std::nullopt;
        low = c->intValue(0);
        high = c->intValue(1);
    }
    QStringList numbers;
    // Example: low 1, high 1021 gives step 1020/255 = 4 and asks for 1, 5, 9 … 1021. With low 1
    // and high 10, many rounded values repeat, and the consecutive repeats are dropped, leaving
    // 10.
    const double step = double(high - low) / double(kSampleSize - 1);
    for (int i = 0; i < kSampleSize; ++i) {
        const QString n = QString::number(low + qint64(double(i) * step + 0.5));
        if (numbers.isEmpty() || numbers.back() != n) numbers << n;
    }
    // total() adds the condition's value (1 when true, 0 when false) over the sampled rows, so
    // dividing by their count gives the share that passes.
    auto c = engine.query(QStringLiteral("select count(*), total((%1)) from %2 where %3 in (%4)")
                              .arg(read.condition, read.table, key, numbers.join(u',')),
                          read.params);
    if (!c->next()) return std::nullopt;
    const qint64 sampled = c->intValue(0);
    // Sparse keys or a small table can leave fewer than 32 sampled rows, too few to trust.
    if (sampled < kSampleMinimum) return std::nullopt;
    return c->value(1).toDouble() / double(sampled);
}

QString KeyListStatement(TEngine& engine, const TKeyListRead& read)
{
    const QString own = statement(read, false);
    if (read.condition.isEmpty() || read.keys.size() != 1 || !PlanSorts(engine, own, read.params)) return own;
    // Only a table stored in the order of its key (a rowid key) can be walked without a sort.
    const QString walk = statement(read, true);
    // When even the unconditioned "not indexed" read has to sort, the key is not the table's
    // stored order and walking gains nothing.
    if (PlanSorts(engine, statement({read.table, read.keys, {}, {}}, true))) return own;
    const std::optional<double> share = SampledShare(engine, read);
    // Example: a share of 0.5 reaches 0.4 and the walk is taken; 0.3, or no estimate, keeps
    // SQLite's own plan.
    return share && *share >= kKeyOrderWalkShare ? walk : own;
}
