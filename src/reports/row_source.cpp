/*
 * Reads report rows: TRowValues snapshots one row's values under shared column names for later
 * lookup by name, and TCursorRowSource walks an engine cursor forward.
 */
#include "reports/row_source.h"

#include "data/database.h"
#include "data/engine.h"

TRowValues TRowValues::CopyOf(const TRowSource& source, const std::shared_ptr<const QStringList>& names)
{
    QVariantList values;
    values.reserve(names->size());
    // Values are read by index in the order of names, so names must list the source's columns in
    // the source's own order.
    for (int i = 0; i < names->size(); ++i) values.append(source.Value(i));
    return TRowValues(names, std::move(values));
}

QVariant TRowValues::Value(const QString& field) const
{
    if (!m_names) return QVariant();
    // Lookup is a linear, case-insensitive search returning the first match. value(i) yields a
    // null QVariant if the values run short.
    for (qsizetype i = 0; i < m_names->size(); ++i)
        if (m_names->at(i).compare(field, Qt::CaseInsensitive) == 0) return m_values.value(i);
    return QVariant();
}

QString TRowValues::Text(const QString& field) const
{
    return Value(field).toString();
}

qint64 TRowValues::Int(const QString& field) const
{
    bool ok = false;
    const qint64 n = Value(field).toLongLong(&ok);
    // A genuine 0, a null value and a non-numeric value all give 0 here.
    return ok ? n : 0;
}

TCursorRowSource::TCursorRowSource(std::unique_ptr<TCursor> cursor) : m_cursor(std::move(cursor))
{
    // Column names are read once, when the source is constructed.
    for (const TFieldDef& f : m_cursor->fields()) m_names.append(f.name);
}

TCursorRowSource::~TCursorRowSource() = default;

bool TCursorRowSource::Next()
{
    return m_cursor->next();
}

QVariant TCursorRowSource::Value(int column) const
{
    return m_cursor->value(column);
}

std::unique_ptr<TRowSource> OpenRowSource(TDatabase& db, const QString& sql)
{
    return std::make_unique<TCursorRowSource>(db.Engine().query(sql));
}
