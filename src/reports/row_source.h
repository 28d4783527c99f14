#pragma once
// The rows a report walks, once and forward only, and the row its hooks see.

#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

class TCursor;
class TDatabase;

class TRowSource {
public:
    virtual ~TRowSource() = default;
    // Moves to the next row; false once past the last one.
    virtual bool Next() = 0;
    virtual QStringList FieldNames() const = 0;
    virtual QVariant Value(int column) const = 0;
};

// The values of one row, kept by the generator so that group footers can
// still read the last row of their group after the source has moved on.
class TRowValues {
public:
    TRowValues() = default;
    TRowValues(std::shared_ptr<const QStringList> names, QVariantList values)
        : m_names(std::move(names)), m_values(std::move(values)) {}
    static TRowValues CopyOf(const TRowSource& source, const std::shared_ptr<const QStringList>& names);

    bool IsEmpty() const { return !m_names; }
    // Null when the row has no such column; names are matched without regard to case.
    QVariant Value(const QString& field) const;
    QString Text(const QString& field) const;
    qint64 Int(const QString& field) const;  // 0 when empty or not a number

private:
    std::shared_ptr<const QStringList> m_names;
    QVariantList m_values;
};

// The rows of a SELECT of the program's dialect, read as the engine hands them
// over: a register of 100,000 objects is never held in memory at once.
class TCursorRowSource final : public TRowSource {
public:
    explicit TCursorRowSource(std::unique_ptr<TCursor> cursor);
    ~TCursorRowSource() override;
    bool Next() override;
    QStringList FieldNames() const override { return m_names; }
    QVariant Value(int column) const override;

private:
    std::unique_ptr<TCursor> m_cursor;
    QStringList m_names;
};

// Throws SqlError with the engine's message when the statement is refused.
std::unique_ptr<TRowSource> OpenRowSource(TDatabase& db, const QString& sql);

// Rows given in memory (a computed table, tests, benchmarks).
class TMemoryRowSource final : public TRowSource {
public:
    TMemoryRowSource(QStringList names, std::vector<QVariantList> rows)
        : m_names(std::move(names)), m_rows(std::move(rows)) {}
    bool Next() override { return ++m_current < qsizetype(m_rows.size()); }
    QStringList FieldNames() const override { return m_names; }
    QVariant Value(int column) const override { return m_rows[size_t(m_current)].value(column); }

private:
    QStringList m_names;
    std::vector<QVariantList> m_rows;
    qsizetype m_current = -1;
};
