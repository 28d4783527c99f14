#pragma once
// Translation of the program's SQL dialect into SQLite's.
//
// The program writes dates as 'dd/mm/yyyy', updates two tables with
// "UPDATE a, b SET a.x = b.y WHERE ...", adds several columns in one ALTER
// TABLE, declares text widths with char(n) and compares dates as numbers
// (year(d)*10000+month(d)*100+day(d)). SQLite stores dates as ISO
// text, updates through "UPDATE a SET x = b.y FROM b", adds one column per
// statement, ignores widths, and compares the date column itself (which lets
// it use an index). This small tokenizer rewrites only the constructs it
// recognises and leaves every other token as written.

#include <QString>
#include <QStringList>

#include <functional>

struct TDialectSchema {
    // True when some table of the database declares a column of that name as a date.
    std::function<bool(const QString& column)> isDateColumn;
    // Column names of a table in their physical order (empty when unknown).
    std::function<QStringList(const QString& table)> columnsOf;
    // True when some table of the database has a column of that name. When
    // absent, every name that is not a date column counts as a known column.
    std::function<bool(const QString& column)> isColumn = {};
};

class TSqliteDialect {
public:
    explicit TSqliteDialect(TDialectSchema schema) : m_schema(std::move(schema)) {}

    // One statement of the dialect in, one or more SQLite statements out
    // (none for a text made only of blanks and comments). Comments are
    // dropped. Throws SqlError for a date literal that is not a date in a
    // date place, for a 'dd/mm/yyyy' literal compared with an expression
    // whose type the translator cannot tell, for a NUL character, and for
    // text that holds more than one statement.
    QStringList translate(const QString& sql) const;

    // True for CREATE/ALTER/DROP (after any blanks and comments): the schema
    // known to the translator changes.
    static bool changesSchema(const QString& sql);

    // 'dd/mm/yyyy' (or ISO) to ISO; empty when the text is not a valid date.
    static QString isoDate(const QString& dialectDate);

private:
    TDialectSchema m_schema;
};
