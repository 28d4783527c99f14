/*
 * Runs the program's SQL against an SQLite database file: each dialect statement is translated by
 * TSqliteDialect, prepared, bound and stepped, and queries hand back a cursor that reads rows and
 * turns stored ISO text back into dates. One Connection object holds the handle, a cache of idle
 * prepared statements, a cache of translations and the schema facts the translator needs; the
 * engine and every live cursor share it through a shared_ptr, so close() only swaps in a fresh
 * Connection while old cursors keep the previous one alive. The schema is read lazily before the
 * first translation and forgotten after any statement that may change it, which also drops the
 * translations built from it. open() must succeed before statements run; otherwise most calls
 * throw SqlError. A process-wide write counter and SQLite's own change counts together form the
 * change stamp.
 */
#include "data/sqlite_engine.h"

#include "data/sqlite_dialect.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <vector>

namespace {

QString errorOf(sqlite3* db) { return QString::fromUtf8(sqlite3_errmsg(db)); }

// Another connection (another program, or a cursor of this one) holds a lock.
bool isBusyCode(int rc)
{
    // Keeps only the primary code: SQLITE_BUSY_SNAPSHOT (517) masks to 5, which is SQLITE_BUSY.
    rc &= 0xff;
    return rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
}

SqlError engineError(int rc, const QString& message)
{
    // Only lock codes become Kind::Busy; every other code, including SQLITE_OK when backupTo fails
    // outside SQLite, becomes Refused.
    return SqlError(message, isBusyCode(rc) ? SqlError::Kind::Busy : SqlError::Kind::Refused);
}

// The first byte SQLite left unread after a statement that is not a blank,
// a ";" or a comment; nullptr when there is none.
const char* unreadText(const char* p, const char* end)
{
    while (p < end) {
        if (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == ';') {
            ++p;
        } else if (end - p >= 2 && p[0] == '-' && p[1] == '-') {
            while (p < end && *p != '\n') ++p;
        } else if (end - p >= 2 && p[0] == '/' && p[1] == '*') {
            p += 2;
            while (p + 1 < end && !(p[0] == '*' && p[1] == '/')) ++p;
            p = p + 1 < end ? p + 2 : end;  // SQLite ends an unterminated comment at the end of the text
        } else {
            // For "select 1; select 2" the tail starts at "; select 2": the ";" and the blank are
            // skipped and the "s" of the second statement is returned.
            return p;
        }
    }
    return nullptr;
}

SqlError tailError(const char* rest, const char* end)
{
    // SQLite stops parsing at an embedded NUL, so the tail points at it; unreadText never skips a
    // NUL, which is how it lands here.
    if (*rest == '\0') return SqlError(QStringLiteral("L'instruction SQL contient un caractère nul : elle est refusée."));
    QString text = QString::fromUtf8(rest, int(end - rest)).simplified();
    // Caps the quoted text at 80 characters: 77 kept plus "...".
    if (text.size() > 80) text = text.left(77) + QStringLiteral("...");
    return SqlError(QStringLiteral("Une seule instruction SQL est permise à la fois ; texte en trop : « %1 »").arg(text));
}

TFieldType typeOfDeclaration(const QString& declared)
{
    // The order of the tests decides ambiguous names: "DATETIME" is a Date because dates are
    // tested first, "BIGINT" is an Integer, "VARCHAR(30)" is Text. An empty declaration, as for an
    // expression column, stays Unknown.
    const QString t = declared.toUpper();
    if (t.isEmpty()) return TFieldType::Unknown;
    if (t.contains(QLatin1String("DATE")) || t.contains(QLatin1String("TIME"))) return TFieldType::Date;
    // BYTE, SHORT, LONG and COUNTER only match as the whole declaration, while INT matches
    // anywhere in it.
    if (t.contains(QLatin1String("INT")) || t == QLatin1String("BYTE") || t == QLatin1String("SHORT") ||
        t == QLatin1String("LONG") || t == QLatin1String("COUNTER"))
        return TFieldType::Integer;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("TEXT")) || t.contains(QLatin1String("CLOB")))
        return TFieldType::Text;
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) || t.contains(QLatin1String("DOUB")) ||
        t.contains(QLatin1String("NUMERIC")) || t.contains(QLatin1String("DECIMAL")) ||
        t.contains(QLatin1String("CURRENCY")) || t.contains(QLatin1String("MONEY")))
        return TFieldType::Float;
    return TFieldType::Unknown;
}

int sizeOfDeclaration(const QString& declared)
{
    // Takes the first number after an opening parenthesis: "decimal(10,2)" gives 10, "char( 8 )"
    // gives 8, and a declaration without one gives 0.
    static const QRegularExpression width(QStringLiteral("\\(\\s*(\\d+)"));
    const auto m = width.match(declared);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

TFieldDef makeField(const QString& name, const QString& declared)
{
    return TFieldDef{name, sizeOfDeclaration(declared), typeOfDeclaration(declared)};
}

QDate dateOfText(const char* text, int len)
{
    // Stored dates are "yyyy-mm-dd"; a time part, if any, is ignored.
    const QString s = QString::fromUtf8(text, std::min(len, 10));
    return QDate::fromString(s, Qt::ISODate);
}

bool looksLikeIsoDate(const unsigned char* text, int len)
{
    // A strict shape test used for columns of unknown type: exactly ten bytes, dashes at positions
    // 4 and 7, digits elsewhere.
    if (len != 10) return false;
    for (int i = 0; i < 10; ++i) {
        const bool dash = i == 4 || i == 7;
        if (dash ? text[i] != '-' : (text[i] < '0' || text[i] > '9')) return false;
    }
    return true;
}

// year(), month() and day() of a stored date; NULL for NULL or for a text that is not a date.
void datePart(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // The part comes from the user data given at registration in open(): 0 for year, 1 for month,
    // 2 for day.
    const int part = int(reinterpret_cast<intptr_t>(sqlite3_user_data(ctx)));
    // Integers, reals and NULL all give NULL; only text is parsed as a date.
    if (argc != 1 || sqlite3_value_type(argv[0]) != SQLITE_TEXT) {
        sqlite3_result_null(ctx);
        return;
    }
    const QDate d = dateOfText(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])), sqlite3_value_bytes(argv[0]));
    if (!d.isValid()) {
        sqlite3_result_null(ctx);
        return;
    }
    sqlite3_result_int(ctx, part == 0 ? d.year() : part == 1 ? d.month() : d.day());
}

}  // namespace

namespace {

// Counts the statements that may write, over every connection of the process,
// so that a stamp taken before a reconnection never equals one taken after.
std::atomic<quint64> g_writes{0};

void noteWrite() { ++g_writes; }

}  // namespace

// The SQLite handle together with everything cached for it; shared by the engine and by the
// cursors it creates.
struct TSqliteEngine::Connection {
    sqlite3* db = nullptr;
    QString file;
    bool readOnly = false;
    int transactionDepth = 0;
    // At most one statement per text is kept. prepare() takes it out, so two users never hold the
    // same statement at once.
    QHash<QString, sqlite3_stmt*> idle;  // prepared statements not in use, by SQL text
    // Keyed by dialect text; valid only for the schema it was translated against, so it is cleared
    // whenever the schema is.
    QHash<QString, QStringList> translations;
    bool schemaKnown = false;
    QSet<QString> dateColumns;                 // upper-case names
    QSet<QString> columns;                     // upper-case names of every table's columns
    QHash<QString, QStringList> tableColumns;  // by upper-case table name

    ~Connection() { shut(); }

    // Idle statements are finalized before the close so they do not keep the handle open; the
    // transaction depth is reset because any open transaction ends with the handle.
    void shut()
    {
        for (sqlite3_stmt* st : std::as_const(idle)) sqlite3_finalize(st);
        idle.clear();
        translations.clear();
        schemaKnown = false;
        if (db) sqlite3_close_v2(db);  // statements still held by cursors keep it alive until finalized
        db = nullptr;
        transactionDepth = 0;
    }

    // Reads every table's columns in one query; the "order by m.name, p.cid" keeps each table's
    // columns in physical order, which columnsOf promises.
    void loadSchema()
    {
        if (schemaKnown || !db) return;
        dateColumns.clear();
        columns.clear();
        tableColumns.clear();
        sqlite3_stmt* st = nullptr;
        const char* sql =
            "select m.name, p.name, p.type from sqlite_master m, pragma_table_info(m.name) p "
            "where m.type='table' order by m.name, p.cid";
        // Without the schema, dates would go through unconverted: a failed read is reported, never ignored.
        int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        while (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
            // Reset so the loop condition keeps stepping; after the loop rc is SQLITE_DONE on
            // success, or the failing prepare or step code.
            rc = SQLITE_OK;
            const QString table = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            const QString column = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
            const QString type = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)));
            // Names are stored upper-case so lookups ignore case. The column sets merge all
            // tables, so a name declared as a date in one table counts as a date everywhere.
            tableColumns[table.toUpper()] << column;
            columns.insert(column.toUpper());
            if (typeOfDeclaration(type) == TFieldType::Date) dateColumns.insert(column.toUpper());
        }
        // On a failed prepare st is still null, and finalizing null does nothing.
        if (rc != SQLITE_DONE) {
            const QString msg = errorOf(db);
            sqlite3_finalize(st);
            throw engineError(rc, msg);
        }
        sqlite3_finalize(st);
        schemaKnown = true;
    }

    // The next translate() reloads the schema, because schemaKnown is now false.
    void forgetSchema()
    {
        schemaKnown = false;
        translations.clear();
        for (sqlite3_stmt* st : std::as_const(idle)) sqlite3_finalize(st);
        idle.clear();
    }

    QStringList translate(const QString& sql)
    {
        // A cached translation is returned without touching the schema.
        if (auto it = translations.constFind(sql); it != translations.constEnd()) return *it;
        loadSchema();
        // The lambdas capture this, and the dialect object built from them is used only inside
        // this call.
        TDialectSchema schema{
            [this](const QString& c) { return dateColumns.contains(c.toUpper()); },
            [this](const QString& t) { return tableColumns.value(t.toUpper()); },
            [this](const QString& c) { return columns.contains(c.toUpper()); },
        };
        QStringList out = TSqliteDialect(schema).translate(sql);
        // Past 512 entries the whole cache is dropped instead of evicting single entries.
        if (translations.size() > 512) translations.clear();
        translations.insert(sql, out);
        return out;
    }

    sqlite3_stmt* prepare(const QString& native)
    {
        if (!db) throw SqlError(QStringLiteral("La base de données n'est pas ouverte."));
        // A cached statement is handed over and leaves the cache until release() returns it.
        if (sqlite3_stmt* st = idle.take(native)) return st;
        sqlite3_stmt* st = nullptr;
        const QByteArray utf8 = native.toUtf8();
        const char* tail = nullptr;
        const int rc =
            sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &st, &tail);
        if (rc != SQLITE_OK) {
            const QString msg = errorOf(db);
            sqlite3_finalize(st);
            throw engineError(rc, msg);
        }
        // SQLite compiles the first statement only: anything after it would be dropped without a word.
        const char* end = utf8.constData() + utf8.size();
        if (const char* rest = tail ? unreadText(tail, end) : nullptr) {
            sqlite3_finalize(st);
            throw tailError(rest, end);
        }
        // A text of blanks and comments compiles to no statement with SQLITE_OK, which is caught
        // here.
        if (!st) throw SqlError(QStringLiteral("Instruction SQL vide."));
        return st;
    }

    // Reset and cleared bindings let the next user start on a fresh run. The statement is kept
    // only while the handle is open, no other statement under that text is cached, and fewer than
    // 64 are idle; otherwise it is finalized. When two cursors run the same query, the second one
    // released is finalized.
    void release(const QString& native, sqlite3_stmt* st)
    {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        if (db && !idle.contains(native) && idle.size() < 64) idle.insert(native, st);
        else sqlite3_finalize(st);
    }

    // Parameters bind to placeholders 1, 2, ... in order. A list longer than the statement's
    // placeholders makes SQLite return an error, which throws; a shorter list leaves the rest
    // NULL, since release() cleared all bindings.
    void bind(sqlite3_stmt* st, const QVariantList& params)
    {
        for (int i = 0; i < params.size(); ++i) {
            const QVariant& v = params[i];
            const int at = i + 1;
            int rc = SQLITE_OK;
            if (v.isNull() || !v.isValid()) rc = sqlite3_bind_null(st, at);
            else switch (v.typeId()) {
                case QMetaType::Int:
                case QMetaType::UInt:
                case QMetaType::LongLong:
                case QMetaType::ULongLong:
                case QMetaType::Short:
                case QMetaType::UShort:
                case QMetaType::UChar:
                case QMetaType::Bool:
                    // Bool binds as 0 or 1.
                    rc = sqlite3_bind_int64(st, at, v.toLongLong());
                    break;
                case QMetaType::Double:
                case QMetaType::Float:
                    rc = sqlite3_bind_double(st, at, v.toDouble());
                    break;
                case QMetaType::QDate: {
                    const QDate d = v.toDate();
                    if (!d.isValid()) rc = sqlite3_bind_null(st, at);
                    else rc = sqlite3_bind_text(st, at, d.toString(Qt::ISODate).toUtf8().constData(), -1, SQLITE_TRANSIENT);
                    break;
                }
                default:
                    rc = sqlite3_bind_text(st, at, v.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
            }
            if (rc != SQLITE_OK) throw SqlError(errorOf(db));
        }
    }

    // sqlite3_exec runs every statement in the text; the message it allocates is copied and then
    // freed with sqlite3_free.
    void simple(const char* sql)
    {
        char* err = nullptr;
        if (const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err); rc != SQLITE_OK) {
            const QString msg = QString::fromUtf8(err ? err : "erreur");
            sqlite3_free(err);
            throw engineError(rc, msg);
        }
    }
};

namespace {

// The shared_ptr keeps the Connection, and with it the handle, alive after the engine closes or
// reopens.
class TSqliteCursor final : public TCursor {
public:
    TSqliteCursor(std::shared_ptr<TSqliteEngine::Connection> conn, QString native, sqlite3_stmt* st)
        : m_conn(std::move(conn)), m_native(std::move(native)), m_st(st)
    {
        // Expression columns have no declared type, so their field type is Unknown and their size
        // 0.
        const int n = sqlite3_column_count(st);
        for (int i = 0; i < n; ++i) {
            const char* decl = sqlite3_column_decltype(st, i);
            m_fields << makeField(QString::fromUtf8(sqlite3_column_name(st, i)),
                                  decl ? QString::fromUtf8(decl) : QString());
        }
    }
    ~TSqliteCursor() override
    {
        // Once the connection is shut the statement cannot go back to the cache; finalizing it
        // lets SQLite finish the deferred close.
        if (m_conn->db) m_conn->release(m_native, m_st);
        else sqlite3_finalize(m_st);
    }

    bool next() override
    {
        // SQLite would restart a statement stepped again after SQLITE_DONE, so further calls
        // return false instead.
        if (m_done) return false;
        const int rc = sqlite3_step(m_st);
        if (rc == SQLITE_ROW) return true;
        m_done = true;
        if (rc != SQLITE_DONE) throw engineError(rc, errorOf(sqlite3_db_handle(m_st)));
        return false;
    }
    int columnCount() const override { return int(m_fields.size()); }
    const QList<TFieldDef>& fields() const override { return m_fields; }
    // Column accessors are valid only after next() returned true, with c below columnCount().
    bool isNull(int c) const override { return sqlite3_column_type(m_st, c) == SQLITE_NULL; }
    qint64 intValue(int c) const override { return sqlite3_column_int64(m_st, c); }

    QVariant value(int c) const override
    {
        switch (sqlite3_column_type(m_st, c)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return QVariant(qint64(sqlite3_column_int64(m_st, c)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(m_st, c));
        default: {
            const auto* text = sqlite3_column_text(m_st, c);
            const int len = sqlite3_column_bytes(m_st, c);
            const TFieldType type = m_fields[c].type;
            // Declared date columns and untyped columns whose text has the exact ISO shape become
            // QDate; for example "select max(d) ..." has no declared type but still yields a date.
            // Text that does not parse stays a string.
            if (type == TFieldType::Date || (type == TFieldType::Unknown && looksLikeIsoDate(text, len))) {
                const QDate d = dateOfText(reinterpret_cast<const char*>(text), len);
                if (d.isValid()) return d;
            }
            return QString::fromUtf8(reinterpret_cast<const char*>(text), len);
        }
        }
    }

private:
    std::shared_ptr<TSqliteEngine::Connection> m_conn;
    QString m_native;
    sqlite3_stmt* m_st;
    QList<TFieldDef> m_fields;
    bool m_done = false;
};

}  // namespace

TSqliteEngine::TSqliteEngine() : m_conn(std::make_shared<Connection>()) {}
TSqliteEngine::~TSqliteEngine() { close(); }

void TSqliteEngine::open(const QString& file, bool readOnly)
{
    // Any previous file is released first, so a failed open leaves the engine closed.
    close();
    const QFileInfo info(file);
    if (!info.exists() || !info.isFile())
        throw SqlError(QStringLiteral("Le fichier « %1 » n'existe pas.").arg(QDir::toNativeSeparators(file)));
    const QByteArray path = QFile::encodeName(info.absoluteFilePath());
    // A file the process cannot write is opened read-only instead of being refused.
    const bool writable = !readOnly && ::access(path.constData(), W_OK) == 0;
    sqlite3* db = nullptr;
    // With NOMUTEX, SQLite does not serialize calls on this connection, so one engine must not be
    // used from two threads at once.
    const int flags = (writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.constData(), &db, flags, nullptr) != SQLITE_OK) {
        const QString msg = db ? errorOf(db) : QStringLiteral("mémoire insuffisante");
        // SQLite allocates a handle even when opening fails, so it is closed here too.
        sqlite3_close_v2(db);
        throw SqlError(QStringLiteral("Impossible d'ouvrir « %1 » : %2").arg(QDir::toNativeSeparators(file), msg));
    }
    // Set before the first read: a dossier another program is writing is waited for, not refused at once.
    sqlite3_busy_timeout(db, m_busyTimeoutMs);
    // SQLite reads the header lazily: a first read tells a database from any other file.
    char* err = nullptr;
    if (const int rc = sqlite3_exec(db, "select count(*) from sqlite_master", nullptr, nullptr, &err); rc != SQLITE_OK) {
        const QString msg = QString::fromUtf8(err ? err : "");
        sqlite3_free(err);
        sqlite3_close_v2(db);
        if (isBusyCode(rc))
            throw SqlError(QStringLiteral("Le fichier « %1 » est utilisé par un autre programme (%2).")
                               .arg(QDir::toNativeSeparators(file), msg),
                           SqlError::Kind::Busy);
        throw SqlError(QStringLiteral("Le fichier « %1 » n'est pas une base de données Tolvane valide (%2).")
                           .arg(QDir::toNativeSeparators(file), msg));
    }
    // Primary result codes only, so the messages and Busy tests deal with the base codes.
    sqlite3_extended_result_codes(db, 0);
    const int fnFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    // The user data selects the part in datePart; DETERMINISTIC tells SQLite the same argument
    // always gives the same result.
    sqlite3_create_function_v2(db, "year", 1, fnFlags, reinterpret_cast<void*>(0), datePart, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "month", 1, fnFlags, reinterpret_cast<void*>(1), datePart, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "day", 1, fnFlags, reinterpret_cast<void*>(2), datePart, nullptr, nullptr, nullptr);
    m_conn->db = db;
    m_conn->file = info.absoluteFilePath();
    // sqlite3_db_readonly reports 1 when SQLite itself could only open the file read-only, even if
    // read-write was asked for.
    m_conn->readOnly = !writable || sqlite3_db_readonly(db, "main") == 1;
    if (!m_conn->readOnly) {
        // The dossier is one file: a rollback journal keeps it whole, so a plain copy is complete.
        sqlite3_exec(db, "pragma journal_mode=DELETE", nullptr, nullptr, nullptr);
    }
}

void TSqliteEngine::close()
{
    if (m_conn->db) {
        // An open transaction is rolled back, so nothing half-done is committed by the close.
        if (m_conn->transactionDepth > 0) sqlite3_exec(m_conn->db, "rollback", nullptr, nullptr, nullptr);
        m_conn->shut();
    }
    // Cursors still alive keep the old connection; later opens get a fresh one.
    m_conn = std::make_shared<Connection>();
}

bool TSqliteEngine::isOpen() const { return m_conn->db != nullptr; }
bool TSqliteEngine::isReadOnly() const { return m_conn->readOnly; }
QString TSqliteEngine::fileName() const { return m_conn->file; }

QStringList TSqliteEngine::translate(const QString& sql) { return m_conn->translate(sql); }

// The translation may yield several native statements; each gets the same parameter list and they
// run inside one savepoint. The return value sums sqlite3_changes over them.
int TSqliteEngine::execute(const QString& sql, const QVariantList& params)
{
    if (!m_conn->db) throw SqlError(QStringLiteral("La base de données n'est pas ouverte."));
    const QStringList natives = m_conn->translate(sql);
    const bool several = natives.size() > 1;
    if (several) m_conn->simple("savepoint tolvane_several");
    int changed = 0;
    try {
        for (const QString& native : natives) {
            sqlite3_stmt* st = m_conn->prepare(native);
            try {
                m_conn->bind(st, params);
            } catch (...) {
                m_conn->release(native, st);
                throw;
            }
            int rc;
            // Any rows a statement returns are stepped through and discarded.
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {}
            if (rc != SQLITE_DONE) {
                const QString msg = errorOf(m_conn->db);
                m_conn->release(native, st);
                throw engineError(rc, msg);
            }
            changed += sqlite3_changes(m_conn->db);
            m_conn->release(native, st);
        }
    } catch (...) {
        // One statement of the dialect is all or nothing, also when it became several.
        if (several) {
            // Errors of these two calls are ignored: the exception already in flight is the one
            // reported.
            sqlite3_exec(m_conn->db, "rollback to tolvane_several", nullptr, nullptr, nullptr);
            sqlite3_exec(m_conn->db, "release tolvane_several", nullptr, nullptr, nullptr);
        }
        // A refused statement changed nothing: the known schema still holds.
        throw;
    }
    if (several) m_conn->simple("release tolvane_several");
    // Counted once it ran: a refused statement is undone whole and changed nothing.
    noteWrite();
    // Runs only after success, so the cached schema and translations are dropped only when the
    // statement ran.
    if (TSqliteDialect::changesSchema(sql)) m_conn->forgetSchema();
    return changed;
}

std::unique_ptr<TCursor> TSqliteEngine::query(const QString& sql, const QVariantList& params)
{
    if (!m_conn->db) throw SqlError(QStringLiteral("La base de données n'est pas ouverte."));
    const QStringList natives = m_conn->translate(sql);
    // A query must translate to exactly one statement: a blank text or one that splits into
    // several is refused.
    if (natives.size() != 1) throw SqlError(QStringLiteral("Requête vide ou multiple : ") + sql.trimmed());
    sqlite3_stmt* st = m_conn->prepare(natives.front());
    try {
        m_conn->bind(st, params);
    } catch (...) {
        m_conn->release(natives.front(), st);
        throw;
    }
    // The cursor takes over the statement and gives it back through release() when destroyed.
    return std::make_unique<TSqliteCursor>(m_conn, natives.front(), st);
}

void TSqliteEngine::beginTransaction()
{
    if (!m_conn->db) throw SqlError(QStringLiteral("La base de données n'est pas ouverte."));
    // A nested begin is refused by SQLite and throws here, before the depth changes; the depth is
    // set to 1, never incremented.
    m_conn->simple("begin");
    m_conn->transactionDepth = 1;
}

void TSqliteEngine::commit()
{
    // Closed engine: nothing to commit, and no error.
    if (!m_conn->db) return;
    // Counted whether it succeeds or not: a refused commit rolls back.
    noteWrite();
    try {
        m_conn->simple("commit");
    } catch (const SqlError& e) {
        // A refused COMMIT (a reader still holds the file) leaves SQLite's transaction open: later
        // statements would join it and be lost at close. It is undone here, and said so.
        if (!sqlite3_get_autocommit(m_conn->db)) sqlite3_exec(m_conn->db, "rollback", nullptr, nullptr, nullptr);
        m_conn->transactionDepth = 0;
        // The rollback may have undone schema changes, so the cached schema is dropped.
        m_conn->forgetSchema();
        // The original kind is kept, so a lock still reports as Busy.
        throw SqlError(QStringLiteral("Les modifications n'ont pas pu être enregistrées et sont annulées (%1).")
                           .arg(e.message()),
                       e.kind());
    }
    m_conn->transactionDepth = 0;
}

void TSqliteEngine::setBusyTimeout(int milliseconds)
{
    // Kept so that a later open() applies it as well.
    m_busyTimeoutMs = milliseconds;
    if (m_conn->db) sqlite3_busy_timeout(m_conn->db, milliseconds);
}

void TSqliteEngine::rollback()
{
    if (!m_conn->db) return;
    noteWrite();
    m_conn->transactionDepth = 0;
    // ROLLBACK is sent only while SQLite has a transaction open, so a rollback after a failed
    // commit does not throw.
    if (!sqlite3_get_autocommit(m_conn->db)) m_conn->simple("rollback");
    m_conn->forgetSchema();
}

bool TSqliteEngine::inTransaction() const { return m_conn->db && m_conn->transactionDepth > 0; }

// The first part counts this process's writes plus this connection's total changes; the second is
// data_version, which moves when another connection commits. A closed engine reports version -1.
TChangeStamp TSqliteEngine::changeStamp()
{
    if (!m_conn->db) return {g_writes, -1};
    // data_version moves when another connection commits; this program's own
    // writes are counted here and by SQLite (statements run through query too).
    static const QString kVersion = QStringLiteral("pragma data_version");
    sqlite3_stmt* st = m_conn->prepare(kVersion);
    const qint64 version = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
    m_conn->release(kVersion, st);
    return {g_writes + quint64(sqlite3_total_changes64(m_conn->db)), version};
}

void TSqliteEngine::backupTo(const QString& file)
{
    if (!m_conn->db) throw SqlError(QStringLiteral("La base de données n'est pas ouverte."));
    // Written beside the target first, so that a failed copy never leaves half a file under its name.
    const QString temp = file + QStringLiteral(".tmp");
    // A leftover temporary file from an earlier failed copy is removed first.
    QFile::remove(temp);
    sqlite3* dest = nullptr;
    const QByteArray path = QFile::encodeName(temp);
    QString failure;
    int failedRc = SQLITE_OK;
    if (sqlite3_open_v2(path.constData(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        failure = dest ? errorOf(dest) : QStringLiteral("mémoire insuffisante");
    } else if (sqlite3_backup* b = sqlite3_backup_init(dest, "main", m_conn->db, "main")) {
        // A page count of -1 copies the whole database in one step.
        const int rc = sqlite3_backup_step(b, -1);
        sqlite3_backup_finish(b);
        if (rc != SQLITE_DONE) {
            // For a lock, the generic text of the code is reported instead of the destination's
            // message.
            failure = isBusyCode(rc) ? QString::fromUtf8(sqlite3_errstr(rc)) : errorOf(dest);
            failedRc = rc;
        }
        else if (sqlite3_exec(dest, "pragma journal_mode=DELETE", nullptr, nullptr, nullptr) != SQLITE_OK)
            failure = errorOf(dest);
    } else {
        failure = errorOf(dest);
    }
    // The destination is closed on every path; closing a null handle does nothing.
    sqlite3_close_v2(dest);
    if (failure.isEmpty()) {
        // One rename replaces the target: at no moment is there no file under its name.
        std::error_code ec;
        std::filesystem::rename(std::filesystem::path(QFile::encodeName(temp).toStdString()),
                                std::filesystem::path(QFile::encodeName(file).toStdString()), ec);
        if (ec) failure = QStringLiteral("impossible de remplacer le fichier (%1)").arg(QString::fromStdString(ec.message()));
    }
    if (!failure.isEmpty()) {
        QFile::remove(temp);
        // failedRc is set only when the copy step fails, so only a lock during the copy reports
        // Busy.
        throw engineError(failedRc,
                          QStringLiteral("La copie vers « %1 » a échoué : %2").arg(QDir::toNativeSeparators(file), failure));
    }
}

// Returns an empty string when the check reports only "ok"; otherwise one line per problem. Query
// errors other than locks count as problems, since an unreadable file is itself a finding.
QString TSqliteEngine::integrityCheck()
{
    QStringList problems;
    try {
        auto c = query(QStringLiteral("pragma integrity_check"));
        while (c->next()) {
            const QString line = c->value(0).toString();
            if (line != QLatin1String("ok")) problems << line;
        }
    } catch (const SqlError& e) {
        // A lock held by another program says nothing about the file's soundness.
        if (e.isBusy()) throw;
        problems << e.message();
    }
    return problems.join(u'\n');
}

QStringList TSqliteEngine::tableNames()
{
    // Also fills the connection's schema cache; if the schema cannot be read this throws before
    // any name is listed.
    m_conn->loadSchema();
    QStringList names;
    // The "!" escape makes "_" literal, so only names beginning with "sqlite_", SQLite's internal
    // tables, are left out.
    auto c = query(QStringLiteral("select name from sqlite_master where type='table' and name not like 'sqlite!_%' "
                                  "escape '!' order by name"));
    while (c->next()) names << c->value(0).toString();
    return names;
}

QList<TFieldDef> TSqliteEngine::tableColumns(const QString& table)
{
    QList<TFieldDef> out;
    auto c = query(QStringLiteral("select name, type from pragma_table_info(?) order by cid"), {table});
    while (c->next()) out << makeField(c->value(0).toString(), c->value(1).toString());
    return out;
}

// Runs native SQLite text as written, without translation; unlike execute(), the script may hold
// several statements.
void TSqliteEngine::executeNative(const QString& script)
{
    if (!m_conn->db) throw SqlError(QStringLiteral("La base de données n'est pas ouverte."));
    // sqlite3_exec stops at a NUL without a word: the rest of the script would be skipped.
    if (script.contains(QChar(u'\0')))
        throw SqlError(QStringLiteral("Le script SQL contient un caractère nul : il est refusé."));
    // Counted before the run, so a failing script still moves the stamp.
    noteWrite();
    m_conn->simple(script.toUtf8().constData());
    // Skipped when the script throws.
    m_conn->forgetSchema();
}

// Opens or creates the file and only sets the rollback-journal mode; an empty message at the end
// means success.
void TSqliteEngine::createEmpty(const QString& file)
{
    sqlite3* db = nullptr;
    const QByteArray path = QFile::encodeName(file);
    const int rc = sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    QString msg = rc == SQLITE_OK ? QString() : (db ? errorOf(db) : QStringLiteral("mémoire insuffisante"));
    if (rc == SQLITE_OK && sqlite3_exec(db, "pragma journal_mode=DELETE", nullptr, nullptr, nullptr) != SQLITE_OK)
        msg = errorOf(db);
    sqlite3_close_v2(db);
    if (!msg.isEmpty()) throw SqlError(msg);
}
