#pragma once
// A query dataset: runs one SELECT of the program's dialect and holds its
// rows, column names and declared sizes. Closed until opened; replacing its
// text closes it.

#include "data/dataset.h"

#include <memory>

class TQuery : public TDataSet {
    Q_OBJECT
public:
    explicit TQuery(TDatabase* db, QObject* parent = nullptr);

    void SetSql(const QString& sql);
    // Runs the text; throws SqlError with the engine's message when refused.
    void Open() override;
    void Close() override;

protected:
    const QVariantList& RowAt(int recNo) const override { return m_rows[size_t(recNo)]; }
    int RowCount() const override { return int(m_rows.size()); }

private:
    QString m_sql;
    std::vector<QVariantList> m_rows;
};

// A query opened on the database, or null when it cannot be opened (no message).
std::unique_ptr<TQuery> OpenQuery(TDatabase& db, const QString& sql);
// Closes the query, ignoring a failure to close, and frees it.
void FreeQuery(std::unique_ptr<TQuery>& query);
