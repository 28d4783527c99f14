#pragma once
// The one interface through which the program reaches a dossier database.
// Statements are written in the program's own SQL dialect (dates as
// 'dd/mm/yyyy', iif, year(), two-table UPDATE, several columns per ALTER);
// each engine translates them into what it understands.

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <stdexcept>

// A refusal of the engine, carrying the message shown to the user.
class SqlError : public std::runtime_error {
public:
    // Busy: another program holds a lock on the file (the file itself is sound).
    enum class Kind { Refused, Busy };

    explicit SqlError(const QString& message, Kind kind = Kind::Refused)
        : std::runtime_error(message.toStdString()), m_message(message), m_kind(kind) {}
    const QString& message() const { return m_message; }
    Kind kind() const { return m_kind; }
    bool isBusy() const { return m_kind == Kind::Busy; }

private:
    QString m_message;
    Kind m_kind = Kind::Refused;
};

enum class TFieldType { Unknown, Integer, Float, Text, Date };

// Two stamps of one connection are equal only when nothing can have changed
// the data in between: no statement written through this program's
// connections, no commit by another program.
struct TChangeStamp {
    quint64 own = 0;
    qint64 others = -1;
    bool operator==(const TChangeStamp&) const = default;
};

struct TFieldDef {
    QString name;
    int size = 0;          // declared width of a text column, 0 when none is declared
    TFieldType type = TFieldType::Unknown;
};

// Forward-only view over the rows of a SELECT. Values: qint64, double,
// QString, QDate for date columns, null QVariant for NULL.
class TCursor {
public:
    virtual ~TCursor() = default;
    virtual bool next() = 0;
    virtual int columnCount() const = 0;
    virtual const QList<TFieldDef>& fields() const = 0;
    virtual QVariant value(int column) const = 0;
    virtual qint64 intValue(int column) const = 0;
    virtual bool isNull(int column) const = 0;
};

class TEngine {
public:
    virtual ~TEngine() = default;

    // Opens an existing file; never creates one. Throws SqlError when the file
    // is missing, not a database of this engine, or unreadable; a busy one
    // (isBusy) when another program keeps it locked longer than the engine
    // waits. A file that cannot be written, or any file when readOnly is set,
    // is opened read-only.
    virtual void open(const QString& file, bool readOnly = false) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual bool isReadOnly() const = 0;
    virtual QString fileName() const = 0;

    // Runs one statement that returns no rows; returns the number of rows changed.
    // A text of blanks and comments only changes nothing; any text after the
    // statement (other than blanks, ";" and comments) is refused.
    virtual int execute(const QString& sql, const QVariantList& params = {}) = 0;
    // Runs one SELECT; '?' marks take params in order (QDate binds as a date).
    virtual std::unique_ptr<TCursor> query(const QString& sql, const QVariantList& params = {}) = 0;

    virtual void beginTransaction() = 0;
    // A commit that is refused (busy: another program reads the file) rolls the
    // transaction back and throws: nothing is left pending.
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual bool inTransaction() const = 0;

    // A consistent copy of the open database, written to file.
    virtual void backupTo(const QString& file) = 0;
    // Empty when the file is sound, the engine's report otherwise. Throws a
    // busy SqlError when another program's lock keeps the check from reading.
    virtual QString integrityCheck() = 0;

    // Compared with an earlier stamp, tells whether a result read then may
    // be out of date now. Costs one tiny statement.
    virtual TChangeStamp changeStamp() = 0;

    virtual QStringList tableNames() = 0;
    virtual QList<TFieldDef> tableColumns(const QString& table) = 0;
};

// Runs fn inside a transaction of the engine; rolls back and rethrows on error.
// Nested use joins the outer transaction.
template <typename Fn>
void InTransaction(TEngine& engine, Fn&& fn)
{
    if (engine.inTransaction()) {
        fn();
        return;
    }
    engine.beginTransaction();
    try {
        fn();
    } catch (...) {
        try { engine.rollback(); } catch (...) {}
        throw;
    }
    engine.commit();
}
