/*
 * TQuery runs its SELECT through the database's engine when opened, copies every row into memory,
 * and serves them to TDataSet through RowAt and RowCount. OpenQuery and FreeQuery wrap creation
 * and disposal, so callers test for null rather than catch.
 */
#include "data/query.h"
#include "common/ignored_error.h"

#include "data/database.h"

TQuery::TQuery(TDatabase* db, QObject* parent) : TDataSet(db, parent) {}

void TQuery::SetSql(const QString& sql)
{
    Close();
    m_sql = sql;
}

void TQuery::Open()
{
    // Opening an open query does nothing; SetSql closes it first, so new text is only read on the
    // next Open.
    if (Active()) return;
    if (!m_db || !m_db->Connected()) throw SqlError(QStringLiteral("La base de données n'est pas connectée."));
    auto c = m_db->Engine().query(m_sql);
    // All rows are read before fields, rows and state change. The dataset turns to Browse only
    // with its whole result.
    std::vector<QVariantList> rows;
    while (c->next()) {
        QVariantList row;
        row.reserve(c->columnCount());
        for (int i = 0; i < c->columnCount(); ++i) row << c->value(i);
        rows.push_back(std::move(row));
    }
    SetFields(c->fields());
    m_rows = std::move(rows);
    SetState(TDataSetState::Browse);
    First();
    emit dataChanged();
}

void TQuery::Close()
{
    m_rows.clear();
    TDataSet::Close();
}

std::unique_ptr<TQuery> OpenQuery(TDatabase& db, const QString& sql)
{
    auto q = std::make_unique<TQuery>(&db);
    q->SetSql(sql);
    try {
        q->Open();
    } catch (const SqlError&) {
        // Only a refusal of the engine gives null; any other exception reaches the caller.
        q.reset();
    }
    return q;
}

void FreeQuery(std::unique_ptr<TQuery>& query)
{
    if (!query) return;
    try {
        query->Close();
    } catch (...) {
        IgnoreError(TOLVANE_WHERE);
    }
    query.reset();
}
