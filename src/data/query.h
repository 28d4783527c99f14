#pragma once
// A query dataset: runs one SELECT of the program's dialect and holds its
// rows, column names and declared sizes. Closed until opened; replacing its
// text closes it.

#include "data/dataset.h"

class TQuery : public TDataSet {
    Q_OBJECT
public:
    explicit TQuery(TDatabase* db, QObject* parent = nullptr);

    QString Sql() const { return m_sql; }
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
