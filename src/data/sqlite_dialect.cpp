#include "data/sqlite_dialect.h"

#include "data/engine.h"

#include <QDate>
#include <QRegularExpression>

#include <optional>
#include <vector>

namespace {

enum class Kind { Space, Word, Number, String, QuotedIdent, Op, Param };

struct Token {
    Kind kind;
    QString text;
};
using Tokens = std::vector<Token>;

bool isWordStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

Tokens tokenize(const QString& sql)
{
    Tokens out;
    const int n = int(sql.size());
    int i = 0;
    while (i < n) {
        const QChar c = sql[i];
        const int start = i;
        if (c.isSpace()) {
            while (i < n && sql[i].isSpace()) ++i;
            out.push_back({Kind::Space, sql.mid(start, i - start)});
        } else if (isWordStart(c)) {
            while (i < n && isWordChar(sql[i])) ++i;
            out.push_back({Kind::Word, sql.mid(start, i - start)});
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && sql[i + 1].isDigit())) {
            while (i < n && (sql[i].isDigit() || sql[i] == u'.')) ++i;
            if (i < n && (sql[i] == u'e' || sql[i] == u'E')) {
                int j = i + 1;
                if (j < n && (sql[j] == u'+' || sql[j] == u'-')) ++j;
                if (j < n && sql[j].isDigit()) {
                    i = j;
                    while (i < n && sql[i].isDigit()) ++i;
                }
            }
            out.push_back({Kind::Number, sql.mid(start, i - start)});
        } else if (c == u'\'') {
            ++i;
            for (;;) {
                if (i >= n) throw SqlError(QStringLiteral("Texte non terminé dans l'instruction SQL : ") + sql);
                if (sql[i] == u'\'') {
                    if (i + 1 < n && sql[i + 1] == u'\'') { i += 2; continue; }
                    ++i;
                    break;
                }
                ++i;
            }
            out.push_back({Kind::String, sql.mid(start, i - start)});
        } else if (c == u'"' || c == u'[' || c == u'`') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            ++i;
            while (i < n && sql[i] != close) ++i;
            if (i >= n) throw SqlError(QStringLiteral("Nom non terminé dans l'instruction SQL : ") + sql);
            ++i;
            // Names written [like this] or `like this` become SQL's "like this".
            QString name = sql.mid(start + 1, i - start - 2);
            out.push_back({Kind::QuotedIdent, u'"' + name.replace(u'"', QStringLiteral("\"\"")) + u'"'});
        } else if (c == u'?') {
            ++i;
            out.push_back({Kind::Param, QStringLiteral("?")});
        } else {
            static const QStringList twoChar = {QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("<>"),
                                                QStringLiteral("!="), QStringLiteral("=="), QStringLiteral("||")};
            if (i + 1 < n && twoChar.contains(sql.mid(i, 2))) i += 2;
            else ++i;
            out.push_back({Kind::Op, sql.mid(start, i - start)});
        }
    }
    return out;
}

QString join(const Tokens& toks, size_t from = 0, size_t to = size_t(-1))
{
    QString s;
    to = std::min(to, toks.size());
    for (size_t i = from; i < to; ++i) s += toks[i].text;
    return s;
}

bool isWord(const Token& t, const char* upperWord)
{
    return t.kind == Kind::Word && t.text.compare(QLatin1String(upperWord), Qt::CaseInsensitive) == 0;
}
bool isOp(const Token& t, const char* op) { return t.kind == Kind::Op && t.text == QLatin1String(op); }
bool isComparison(const Token& t)
{
    if (t.kind != Kind::Op) return false;
    static const QStringList ops = {QStringLiteral("="), QStringLiteral("=="), QStringLiteral("<>"), QStringLiteral("!="),
                                    QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">=")};
    return ops.contains(t.text);
}
QString nameOf(const Token& t)
{
    if (t.kind == Kind::QuotedIdent) return t.text.mid(1, t.text.size() - 2);
    return t.text;
}
bool isName(const Token& t) { return t.kind == Kind::Word || t.kind == Kind::QuotedIdent; }

// Navigation over the significant (non-blank) tokens of one statement.
class Stmt {
public:
    explicit Stmt(Tokens toks) : t(std::move(toks)) {}
    Tokens t;

    int next(int i) const
    {
        for (int j = i + 1; j < int(t.size()); ++j)
            if (t[j].kind != Kind::Space) return j;
        return -1;
    }
    int prev(int i) const
    {
        for (int j = i - 1; j >= 0; --j)
            if (t[j].kind != Kind::Space) return j;
        return -1;
    }
    int first() const { return next(-1); }
    bool at(int i, const char* word) const { return i >= 0 && isWord(t[i], word); }
    bool atOp(int i, const char* op) const { return i >= 0 && isOp(t[i], op); }
    // Index of the ")" closing the "(" at i, or -1.
    int closing(int i) const
    {
        int depth = 0;
        for (int j = i; j < int(t.size()); ++j) {
            if (isOp(t[j], "(")) ++depth;
            else if (isOp(t[j], ")") && --depth == 0) return j;
        }
        return -1;
    }
    // Index of the "(" that encloses i, or -1 at top level.
    int enclosing(int i) const
    {
        int depth = 0;
        for (int j = i - 1; j >= 0; --j) {
            if (isOp(t[j], ")")) ++depth;
            else if (isOp(t[j], "(")) {
                if (depth == 0) return j;
                --depth;
            }
        }
        return -1;
    }
    // Splits [from, to) at top-level commas into ranges.
    std::vector<std::pair<int, int>> splitCommas(int from, int to) const
    {
        std::vector<std::pair<int, int>> parts;
        int depth = 0, start = from;
        for (int j = from; j < to; ++j) {
            if (isOp(t[j], "(")) ++depth;
            else if (isOp(t[j], ")")) --depth;
            else if (depth == 0 && isOp(t[j], ",")) {
                parts.emplace_back(start, j);
                start = j + 1;
            }
        }
        parts.emplace_back(start, to);
        return parts;
    }
    // First index in [from, to) of a top-level word, or -1.
    int findWord(int from, int to, const char* word) const
    {
        int depth = 0;
        for (int j = from; j < to; ++j) {
            if (isOp(t[j], "(")) ++depth;
            else if (isOp(t[j], ")")) --depth;
            else if (depth == 0 && isWord(t[j], word)) return j;
        }
        return -1;
    }
    // The single significant token of [from, to), or -1 when there are none or several.
    int single(int from, int to) const
    {
        int found = -1;
        for (int j = from; j < to; ++j) {
            if (t[j].kind == Kind::Space) continue;
            if (found >= 0) return -1;
            found = j;
        }
        return found;
    }
};

// The column named just before the token at i ("v.date_entree >=": date_entree).
std::optional<QString> columnBefore(const Stmt& s, int i)
{
    int k = s.prev(i);
    if (s.at(k, "NOT")) k = s.prev(k);
    if (k < 0 || !isName(s.t[k])) return std::nullopt;
    return nameOf(s.t[k]);
}

// The column named just after the token at i ("<= v.date_entree": date_entree).
std::optional<QString> columnAfter(const Stmt& s, int i)
{
    int k = s.next(i);
    if (k < 0 || !isName(s.t[k])) return std::nullopt;
    int d = s.next(k);
    if (s.atOp(d, ".")) {
        k = s.next(d);
        if (k < 0 || !isName(s.t[k])) return std::nullopt;
        d = s.next(k);
    }
    if (s.atOp(d, "(")) return std::nullopt;  // a function call, not a column
    return nameOf(s.t[k]);
}

QString unquote(const QString& literal)
{
    return literal.mid(1, literal.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
}

// Rewrites a string token in a date place as an ISO date. An empty text is no
// date either: it is refused like any other, never stored as NULL, so that an
// update with an empty date changes nothing.
void convertDateLiteral(Token& tok)
{
    const QString text = unquote(tok.text);
    const QString iso = TSqliteDialect::isoDate(text);
    if (iso.isEmpty())
        throw SqlError(QStringLiteral("'%1' n'est pas une date valide (jj/mm/aaaa).").arg(text));
    tok.text = u'\'' + iso + u'\'';
}

class Translator {
public:
    Translator(const TDialectSchema& schema, Stmt stmt) : m_schema(schema), s(std::move(stmt)) {}

    QStringList run()
    {
        const int f = s.first();
        if (f < 0) return {};
        if (s.at(f, "INSERT")) convertInsertDates(f);
        const int setAt = s.at(f, "UPDATE") ? s.findWord(f, int(s.t.size()), "SET") : -1;
        convertComparedDates();
        if (s.at(f, "UPDATE") && setAt > 0) return {rewriteUpdate(f, setAt)};
        if (s.at(f, "ALTER")) return rewriteAlter(f);
        if (s.at(f, "CREATE") && s.at(s.next(f), "TABLE")) return {rewriteCreate(f)};
        return {join(s.t)};
    }

private:
    const TDialectSchema& m_schema;
    Stmt s;

    bool isDate(const std::optional<QString>& col) const
    {
        return col && m_schema.isDateColumn && m_schema.isDateColumn(*col);
    }

    // Which column a literal at i is compared with or assigned to, if any.
    std::optional<QString> comparedColumn(int i) const
    {
        const int p = s.prev(i), n = s.next(i);
        if (p >= 0 && isComparison(s.t[p])) {
            if (auto c = columnBefore(s, p)) return c;
        }
        if (n >= 0 && isComparison(s.t[n])) {
            if (auto c = columnAfter(s, n)) return c;
        }
        if (s.at(p, "BETWEEN")) return columnBefore(s, p);
        if (s.at(p, "AND")) {
            const int q = s.prev(p);
            if (q >= 0 && s.t[q].kind == Kind::String && s.at(s.prev(q), "BETWEEN")) return columnBefore(s, s.prev(q));
        }
        if (s.atOp(p, "(") || s.atOp(p, ",")) {
            const int e = s.enclosing(i);
            if (e >= 0 && s.at(s.prev(e), "IN")) return columnBefore(s, s.prev(e));
        }
        return std::nullopt;
    }

    void convertComparedDates()
    {
        for (int i = 0; i < int(s.t.size()); ++i) {
            if (s.t[i].kind != Kind::String) continue;
            if (isDate(comparedColumn(i))) convertDateLiteral(s.t[i]);
        }
    }

    // insert into t [(cols)] values(...)[,(...)]: literals go to columns by position.
    void convertInsertDates(int f)
    {
        int k = s.next(f);
        if (!s.at(k, "INTO")) return;
        k = s.next(k);
        if (k < 0 || !isName(s.t[k])) return;
        QString table = nameOf(s.t[k]);
        k = s.next(k);
        QStringList cols;
        if (s.atOp(k, "(")) {
            const int close = s.closing(k);
            if (close < 0) return;
            for (auto [a, b] : s.splitCommas(k + 1, close)) {
                const int one = s.single(a, b);
                cols << (one >= 0 ? nameOf(s.t[one]) : QString());
            }
            k = s.next(close);
        } else if (m_schema.columnsOf) {
            cols = m_schema.columnsOf(table);
        }
        if (!s.at(k, "VALUES")) return;
        for (k = s.next(k); s.atOp(k, "("); k = s.next(k)) {
            const int close = s.closing(k);
            if (close < 0) return;
            const auto items = s.splitCommas(k + 1, close);
            for (int c = 0; c < int(items.size()) && c < int(cols.size()); ++c) {
                const int one = s.single(items[c].first, items[c].second);
                if (one >= 0 && s.t[one].kind == Kind::String && isDate(cols[c])) convertDateLiteral(s.t[one]);
            }
            k = s.next(close);
            if (!s.atOp(k, ",")) break;
        }
    }

    // "UPDATE a, b SET a.x = b.y WHERE ..." becomes "UPDATE a SET x = b.y FROM b WHERE ...";
    // a qualified target in any SET list loses its qualifier.
    QString rewriteUpdate(int f, int setAt)
    {
        const int end = int(s.t.size());
        int whereAt = s.findWord(setAt, end, "WHERE");
        const int setEnd = whereAt < 0 ? end : whereAt;
        QString setList;
        for (auto [a, b] : s.splitCommas(setAt + 1, setEnd)) {
            int x = s.next(a - 1);
            int dot = s.next(x);
            if (x >= 0 && x < b && isName(s.t[x]) && s.atOp(dot, ".") && dot < b) a = s.next(dot);
            if (!setList.isEmpty()) setList += u',';
            setList += join(s.t, a, b);
        }
        const auto refs = s.splitCommas(f + 1, setAt);
        QString out = join(s.t, 0, f + 1) + u' ' + join(s.t, refs[0].first, refs[0].second).trimmed();
        out += QStringLiteral(" SET ") + setList.trimmed();
        if (refs.size() > 1) {
            QStringList others;
            for (size_t r = 1; r < refs.size(); ++r) others << join(s.t, refs[r].first, refs[r].second).trimmed();
            out += QStringLiteral(" FROM ") + others.join(QStringLiteral(", "));
        }
        if (whereAt >= 0) out += u' ' + join(s.t, whereAt);
        return out;
    }

    // Extra clauses that make SQLite hold a column to its declared type:
    // widths of texts, range of byte and small integer columns.
    QString columnChecks(int a, int b) const
    {
        const int nameAt = s.next(a - 1);
        if (nameAt < 0 || nameAt >= b || !isName(s.t[nameAt])) return {};
        static const QStringList notColumns = {QStringLiteral("PRIMARY"), QStringLiteral("UNIQUE"),
                                               QStringLiteral("CHECK"), QStringLiteral("CONSTRAINT"),
                                               QStringLiteral("FOREIGN")};
        if (s.t[nameAt].kind == Kind::Word && notColumns.contains(s.t[nameAt].text.toUpper())) return {};
        const QString name = s.t[nameAt].kind == Kind::Word ? s.t[nameAt].text : s.t[nameAt].text;
        const int typeAt = s.next(nameAt);
        if (typeAt < 0 || typeAt >= b || s.t[typeAt].kind != Kind::Word) return {};
        const QString type = s.t[typeAt].text.toUpper();
        if (type == QLatin1String("BYTE")) return QStringLiteral(" CHECK(%1 BETWEEN 0 AND 255)").arg(name);
        if (type == QLatin1String("SMALLINT") || type == QLatin1String("SHORT"))
            return QStringLiteral(" CHECK(%1 BETWEEN -32768 AND 32767)").arg(name);
        static const QStringList texts = {QStringLiteral("CHAR"), QStringLiteral("VARCHAR"), QStringLiteral("TEXT"),
                                          QStringLiteral("NCHAR"), QStringLiteral("NVARCHAR")};
        if (!texts.contains(type)) return {};
        QString extra = QStringLiteral(" COLLATE NOCASE");
        const int open = s.next(typeAt);
        if (s.atOp(open, "(") && open < b) {
            const int num = s.next(open);
            if (num >= 0 && s.t[num].kind == Kind::Number && s.atOp(s.next(num), ")"))
                extra += QStringLiteral(" CHECK(length(%1)<=%2)").arg(name, s.t[num].text);
        }
        return extra;
    }

    QStringList rewriteAlter(int f)
    {
        int k = s.next(f);
        if (!s.at(k, "TABLE")) return {join(s.t)};
        const int tableAt = s.next(k);
        if (tableAt < 0 || !isName(s.t[tableAt])) return {join(s.t)};
        k = s.next(tableAt);
        if (!s.at(k, "ADD")) return {join(s.t)};
        if (s.at(s.next(k), "COLUMN")) k = s.next(k);
        QStringList out;
        const QString head = QStringLiteral("ALTER TABLE ") + s.t[tableAt].text + QStringLiteral(" ADD COLUMN ");
        for (auto [a, b] : s.splitCommas(k + 1, int(s.t.size()))) {
            const QString def = join(s.t, a, b).trimmed();
            if (!def.isEmpty()) out << head + def + columnChecks(a, b);
        }
        return out;
    }

    QString rewriteCreate(int f)
    {
        int open = -1;
        for (int k = s.next(f); k >= 0; k = s.next(k))
            if (s.atOp(k, "(")) { open = k; break; }
        if (open < 0) return join(s.t);
        const int close = s.closing(open);
        if (close < 0) return join(s.t);
        QString out = join(s.t, 0, open + 1);
        bool firstDef = true;
        for (auto [a, b] : s.splitCommas(open + 1, close)) {
            if (!firstDef) out += u',';
            firstDef = false;
            out += join(s.t, a, b) + columnChecks(a, b);
        }
        return out + join(s.t, close);
    }
};

}  // namespace

QString TSqliteDialect::isoDate(const QString& text)
{
    static const QRegularExpression dmy(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})\\s*$"));
    static const QRegularExpression ymd(QStringLiteral("^\\s*(\\d{4})-(\\d{2})-(\\d{2})\\s*$"));
    QDate d;
    if (auto m = dmy.match(text); m.hasMatch())
        d = QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    else if (auto m2 = ymd.match(text); m2.hasMatch())
        d = QDate(m2.captured(1).toInt(), m2.captured(2).toInt(), m2.captured(3).toInt());
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

bool TSqliteDialect::changesSchema(const QString& sql)
{
    const QString head = sql.trimmed().section(u' ', 0, 0).toUpper();
    return head == QLatin1String("CREATE") || head == QLatin1String("ALTER") || head == QLatin1String("DROP");
}

QStringList TSqliteDialect::translate(const QString& sql) const
{
    const Tokens all = tokenize(sql);
    std::vector<Tokens> statements(1);
    int depth = 0;
    for (const Token& t : all) {
        if (isOp(t, "(")) ++depth;
        else if (isOp(t, ")")) --depth;
        if (depth == 0 && isOp(t, ";")) {
            statements.emplace_back();
            continue;
        }
        statements.back().push_back(t);
    }
    std::vector<Tokens> nonEmpty;
    for (auto& st : statements) {
        Stmt probe(st);
        if (probe.first() >= 0) nonEmpty.push_back(std::move(st));
    }
    if (nonEmpty.size() > 1)
        throw SqlError(QStringLiteral("Une seule instruction SQL est permise à la fois : ") + sql.trimmed());
    if (nonEmpty.empty()) return {};
    return Translator(m_schema, Stmt(std::move(nonEmpty.front()))).run();
}
