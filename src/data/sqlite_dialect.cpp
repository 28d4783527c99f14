/*
 * Translates one statement of the program's dialect into SQLite statements. translate tokenizes
 * the text, splits it at top-level ";" and refuses a second non-blank statement. It then passes
 * the tokens to RewriteDateKeys and hands them to Translator. Translator finds what each text
 * literal is compared with, assigned to or inserted into. It turns literals in date places into
 * ISO text and refuses a date-like literal whose partner it cannot classify. It then rewrites
 * two-table UPDATE, multi-column ALTER and the column types of CREATE TABLE.
 */
#include "data/sqlite_dialect.h"

#include "data/date_key_rewrite.h"
#include "data/engine.h"
#include "data/sql_tokens.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using namespace sqltokens;

// Words that end an operand: an expression never runs across them.
const QSet<QString>& operandEnds()
{
    // Besides stopping operand scans, this list makes classifyToken call these words Unknown
    // rather than take them for columns.
    static const QSet<QString> words = {
        "AND",    "OR",       "NOT",    "WHERE",   "ON",      "HAVING",    "WHEN",    "THEN",    "ELSE",
        "END",    "CASE",     "SET",    "SELECT",  "FROM",    "ORDER",     "GROUP",   "BY",      "LIMIT",
        "OFFSET", "UNION",    "EXCEPT", "INTERSECT", "AS",    "BETWEEN",   "IS",      "IN",      "LIKE",
        "GLOB",   "REGEXP",   "MATCH",  "ESCAPE",  "COLLATE", "ASC",       "DESC",    "VALUES",  "INTO",
        "USING",  "JOIN",     "LEFT",   "INNER",   "CROSS",   "NATURAL",   "OUTER",   "DISTINCT", "ALL",
        "EXISTS", "ISNULL",   "NOTNULL", "UPDATE", "DELETE",  "INSERT",    "WINDOW",  "OVER",    "FILTER",
        "RETURNING", "DEFAULT", "CHECK", "PRIMARY", "UNIQUE", "REFERENCES", "TABLE", "CREATE",  "ALTER",
        "DROP",   "ADD",      "COLUMN", "REPLACE", "IGNORE",  "WITH",      "RECURSIVE"};
    return words;
}

// Words after which a "(" only groups an expression (it is no call, list or row).
const QSet<QString>& groupingBefore()
{
    // Used by groups: after one of these words, "(" cannot be a call or a list.
    static const QSet<QString> words = {"AND",  "OR",     "NOT", "WHERE",   "ON",   "HAVING", "WHEN",
                                        "THEN", "ELSE",   "CASE", "SELECT", "SET",  "BETWEEN", "IS",
                                        "LIKE", "GLOB",   "DISTINCT", "ALL", "RETURNING"};
    return words;
}

// Functions of a date that give a number or a text, never a date.
const QSet<QString>& notDateFunctions()
{
    // A call to any of these is classified Other at once, whatever its arguments hold.
    static const QSet<QString> names = {
        "YEAR",   "MONTH", "DAY",    "COUNT",   "SUM",  "AVG",       "TOTAL", "LENGTH",       "ABS",
        "ROUND",  "INSTR", "UNICODE", "RANDOM", "SIGN", "JULIANDAY", "UPPER", "LOWER",        "TRIM",
        "LTRIM",  "RTRIM", "SUBSTR", "SUBSTRING", "REPLACE", "TYPEOF", "HEX", "QUOTE",       "PRINTF",
        "FORMAT", "GROUP_CONCAT", "STRFTIME", "CHAR"};
    return names;
}

// Functions whose result is one of their arguments: a date when one of them is.
const QSet<QString>& passingFunctions()
{
    // The result is classified from the arguments; the first argument of IIF is its condition and
    // is skipped.
    static const QSet<QString> names = {"COALESCE", "IFNULL", "MIN", "MAX", "NULLIF", "IIF"};
    return names;
}

QString unquote(const QString& literal)
{
    // Strips the outer quotes and undoes doubling: 'l''an' gives l'an.
    return literal.mid(1, literal.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
}

// Rewrites a string token in a date place as an ISO date. An empty text is no
// date either: it is refused like any other, never stored as NULL, so that an
// update with an empty date changes nothing.
void convertDateLiteral(Token& tok)
{
    const QString text = unquote(tok.text);
    const QString iso = TSqliteDialect::isoDate(text);
    // A text that isoDate cannot turn into a date, for example a day past the month's end, stops
    // the whole statement.
    if (iso.isEmpty())
        throw SqlError(QStringLiteral("'%1' n'est pas une date valide (jj/mm/aaaa).").arg(text));
    tok.text = u'\'' + iso + u'\'';
}

bool looksLikeDialectDate(const Token& tok)
{
    // Only text shaped d/m/yyyy counts; any other text in an unknown place is left as written.
    static const QRegularExpression dmy(QStringLiteral("^\\s*\\d{1,2}/\\d{1,2}/\\d{4}\\s*$"));
    return dmy.match(unquote(tok.text)).hasMatch();
}

// A run of significant tokens [a, b] (both included) forming one operand.
struct Span {
    int a = -1;
    int b = -1;
    bool valid() const { return a >= 0 && b >= a; }
    // Packs both ends into one 64-bit key for the caches, a in the high 32 bits.
    qint64 key() const { return (qint64(a) << 32) | quint32(b); }
};

// What a literal meets: a date, something that is surely no date, something
// the translator cannot tell, or nothing (it is compared with nothing).
enum class Place { None, Date, Other, Unknown };

struct Partner {
    Place place = Place::None;
    Span span = {};
    QString column = {};  // for a value inserted by position: its column
};

class Translator {
public:
    Translator(const TDialectSchema& schema, Stmt stmt) : m_schema(schema), s(std::move(stmt)) {}

    QStringList run()
    {
        const int f = s.first();
        if (f < 0) return {};
        // Inserted columns are gathered before the date literals are converted, because placeOf
        // consults them.
        if (s.at(f, "INSERT") || s.at(f, "REPLACE")) collectInsertColumns(f);
        // Conversion only replaces the text of string tokens, so indexes found now stay valid for
        // the rewrites.
        const int setAt = s.at(f, "UPDATE") ? s.findWord(f, s.size(), "SET") : -1;
        convertDatePlaces();
        // An UPDATE without SET goes through unchanged.
        if (s.at(f, "UPDATE") && setAt > 0) return {rewriteUpdate(f, setAt)};
        if (s.at(f, "ALTER")) return rewriteAlter(f);
        if (s.at(f, "CREATE") && s.at(s.next(f), "TABLE")) return {rewriteCreate(f)};
        // Any other statement is passed on with only its date literals rewritten.
        return {join(s.t)};
    }

private:
    // Nesting of function calls followed outward from a literal; deeper is "cannot tell".
    static constexpr int kMaxDepth = 64;

    const TDialectSchema& m_schema;
    Stmt s;
    // Filled by collectInsertColumns before any literal is classified, so that placeOf can find a
    // value's column.
    std::unordered_map<qint64, QString> m_insertColumns;  // inserted value span -> its column
    // Results are cached per span and operands per operator index, so the classifications and
    // operand scans repeated across literals are each computed once.
    std::unordered_map<qint64, Place> m_classified;
    std::unordered_map<int, Span> m_leftOperands, m_rightOperands;

    Place classifyColumn(const QString& name) const
    {
        // With no isColumn test, any name other than a date column counts as no date; with one, a
        // name it does not know, such as an alias, stays Unknown.
        if (m_schema.isDateColumn && m_schema.isDateColumn(name)) return Place::Date;
        if (!m_schema.isColumn || m_schema.isColumn(name)) return Place::Other;
        return Place::Unknown;
    }

    void convertDatePlaces()
    {
        for (int i = 0; i < s.size(); ++i) {
            if (s.t[i].kind != Kind::String) continue;
            // Widening first lets "(('x'))" find the partner written outside its parentheses.
            const Partner p = placeOf(widen({i, i}), 0);
            if (p.place == Place::Date) {
                convertDateLiteral(s.t[i]);
            } else if (p.place == Place::Unknown && looksLikeDialectDate(s.t[i])) {
                QString what = p.column;
                if (what.isEmpty() && p.span.valid()) what = join(s.t, size_t(p.span.a), size_t(p.span.b) + 1).simplified();
                if (what.isEmpty()) what = QStringLiteral("une expression");
                // The quoted expression is cut to 80 characters: 77 of its own plus "...".
                if (what.size() > 80) what = what.left(77) + QStringLiteral("...");
                throw SqlError(QStringLiteral("Instruction refusée : la date %1 est comparée à « %2 », dont le type "
                                              "(date ou non) ne peut pas être reconnu.")
                                   .arg(s.t[i].text, what));
            }
        }
    }

    // True when the "(" at open only groups an expression.
    bool groups(int open) const
    {
        const int q = s.prev(open);
        // A "(" at the start groups. After an operator other than ")" it also groups. After a
        // word, it groups only when the word is in groupingBefore, so "f(" and "IN (" stay a call
        // and a list.
        if (q < 0) return true;
        if (s.t[q].kind == Kind::Op) return !isOp(s.t[q], ")");
        return isWordIn(s.t[q], groupingBefore());
    }

    // The span grown over the parentheses that only wrap it: "(('x'))".
    Span widen(Span sp) const
    {
        for (;;) {
            const int p = s.prev(sp.a), n = s.next(sp.b);
            // Widening stops at parentheses that belong to a call or a list, or that hold more
            // than the span.
            if (p < 0 || n < 0 || !s.atOp(p, "(") || s.match[p] != n || !groups(p)) return sp;
            sp = {p, n};
        }
    }

    bool endsOperand(int k) const
    {
        const Token& tok = s.t[k];
        if (tok.kind == Kind::Op)
            return isOp(tok, ",") || isOp(tok, ";") || isComparison(tok) ||
                   (s.match[k] < 0 && (isOp(tok, "(") || isOp(tok, ")")));
        return isWordIn(tok, operandEnds());
    }

    // The operand written just before the operator or keyword at op.
    Span leftOperand(int op)
    {
        // Example: in "a.b + 1 = 'x'" the scan goes back from "=" over "1", "+", "b", "." and "a"
        // to the start, giving the operand "a.b + 1".
        if (auto it = m_leftOperands.find(op); it != m_leftOperands.end()) return it->second;
        Span out;
        const int b = s.prev(op);
        // A "(" just before the operator leaves it with no left operand.
        if (b >= 0 && !endsOperand(b) && !s.atOp(b, "(")) {
            int a = b;
            for (;;) {
                // A whole parenthesised group is skipped at once, so "f(x) = 'v'" gives "f(x)" as
                // the operand.
                if (s.atOp(a, ")")) a = s.match[a];
                const int k = s.prev(a);
                if (k < 0 || endsOperand(k) || s.atOp(k, "(")) break;
                a = k;
            }
            out = {a, b};
        }
        m_leftOperands.emplace(op, out);
        return out;
    }

    // The operand written just after the operator or keyword at op.
    Span rightOperand(int op)
    {
        if (auto it = m_rightOperands.find(op); it != m_rightOperands.end()) return it->second;
        Span out;
        const int a = s.next(op);
        if (a >= 0 && !endsOperand(a) && !s.atOp(a, ")")) {
            int b = a;
            for (;;) {
                // The mirror of leftOperand: a "(" is jumped to its ")", and a ")" just after the
                // operator leaves no operand.
                if (s.atOp(b, "(")) b = s.match[b];
                const int k = s.next(b);
                if (k < 0 || endsOperand(k) || s.atOp(k, ")")) break;
                b = k;
            }
            out = {a, b};
        }
        m_rightOperands.emplace(op, out);
        return out;
    }

    // The operand before "[NOT] BETWEEN" or "[NOT] IN" at k.
    Span operandBefore(int k)
    {
        const int p = s.prev(k);
        // For "x NOT BETWEEN" or "x NOT IN", the operand lies before the NOT.
        return leftOperand(s.at(p, "NOT") ? p : k);
    }

    Partner partner(Span sp, int depth) { return {classify(sp, depth), sp}; }

    // What the operand [a, b] is: a date, surely no date, or unknown.
    Place classify(Span sp, int depth = 0)
    {
        if (!sp.valid() || depth > kMaxDepth) return Place::Unknown;
        if (auto it = m_classified.find(sp.key()); it != m_classified.end()) return it->second;
        const Span whole = sp;
        // Strips pairs that wrap the whole span: "((a))" is classified as "a" but cached under the
        // wrapped span.
        while (s.atOp(sp.a, "(") && s.match[sp.a] == sp.b) {
            sp = {s.next(sp.a), s.prev(sp.b)};
            // "()" leaves nothing inside and is Unknown.
            if (!sp.valid()) break;
        }
        const Place place = sp.valid() ? classifyBare(sp, depth) : Place::Unknown;
        m_classified.emplace(whole.key(), place);
        return place;
    }

    Place classifyBare(Span sp, int depth)
    {
        const Token& first = s.t[sp.a];
        if (sp.a == sp.b) return classifyToken(first);
        const int second = s.next(sp.a);
        // A qualified name t.col is classified by its column name only.
        if (isName(first) && s.atOp(second, ".") && s.next(second) == sp.b && isName(s.t[sp.b]))
            return classifyColumn(nameOf(s.t[sp.b]));
        // A word whose "(" closes at the span's end is a call.
        if (first.kind == Kind::Word && s.atOp(second, "(") && s.match[second] == sp.b)
            return classifyCall(sp.a, second, depth);
        // An arithmetic or concatenation at the top gives a number or a text.
        for (int j = sp.a; j >= 0 && j <= sp.b; j = s.next(j)) {
            if (s.atOp(j, "(")) {
                // An unpaired "(" makes the form unreadable.
                if (s.match[j] < 0) return Place::Unknown;
                j = s.match[j];
            } else if (isArithmetic(s.t[j])) {
                return Place::Other;
            }
        }
        return Place::Unknown;
    }

    Place classifyToken(const Token& tok) const
    {
        switch (tok.kind) {
        case Kind::Number:
        case Kind::String:
            return Place::Other;
        case Kind::QuotedIdent:
            return classifyColumn(nameOf(tok));
        case Kind::Word: {
            const QString word = tok.text.toUpper();
            if (word == QLatin1String("NULL") || word == QLatin1String("TRUE") || word == QLatin1String("FALSE"))
                return Place::Other;
            // CURRENT_DATE is a date; the other CURRENT_ words, and keywords written as operands,
            // cannot be told.
            if (word == QLatin1String("CURRENT_DATE")) return Place::Date;
            if (word.startsWith(QLatin1String("CURRENT_")) || operandEnds().contains(word)) return Place::Unknown;
            return classifyColumn(tok.text);
        }
        default:
            return Place::Unknown;
        }
    }

    Place classifyCall(int nameAt, int open, int depth)
    {
        const QString fn = s.t[nameAt].text.toUpper();
        if (notDateFunctions().contains(fn)) return Place::Other;
        if (fn == QLatin1String("DATE")) return Place::Date;  // SQLite's date() gives ISO text
        if (!passingFunctions().contains(fn)) return Place::Unknown;
        bool unknown = false;
        int index = 0;
        // The call is a Date when any argument is a date, Other only when every argument is Other,
        // and Unknown otherwise. Example: coalesce(d, 'x') with d a date column is a Date.
        for (auto [from, to] : s.splitCommas(open + 1, s.match[open])) {
            if (fn == QLatin1String("IIF") && index++ == 0) continue;  // the condition
            // Each argument runs from the first to the last significant token of its comma part.
            const Place p = classify({s.next(from - 1), s.prev(to)}, depth + 1);
            if (p == Place::Date) return Place::Date;
            if (p != Place::Other) unknown = true;
        }
        return unknown ? Place::Unknown : Place::Other;
    }

    // What the operand sp is compared with, assigned to or inserted into.
    Partner placeOf(Span sp, int depth)
    {
        if (depth > kMaxDepth) return {Place::Unknown};
        const int p = s.prev(sp.a), n = s.next(sp.b);
        if (p >= 0) {
            // A literal after a comparison or IS meets the operand before that operator: in "d =
            // 'x'" it meets d.
            if (isComparison(s.t[p]) || s.at(p, "IS")) return partner(leftOperand(p), depth);
            if (s.at(p, "NOT") && s.at(s.prev(p), "IS")) return partner(leftOperand(s.prev(p)), depth);
            if (s.at(p, "BETWEEN")) return partner(operandBefore(p), depth);
            // For "x BETWEEN low AND 'v'" the operand before AND is low, and the word before low
            // is BETWEEN, so 'v' meets x.
            if (s.at(p, "AND")) {
                const Span low = leftOperand(p);
                const int between = low.valid() ? s.prev(low.a) : -1;
                if (s.at(between, "BETWEEN")) return partner(operandBefore(between), depth);
            }
            // A simple CASE "CASE x WHEN 'v'" compares with x; a searched CASE, where WHEN
            // directly follows CASE, has no such operand.
            if (s.at(p, "WHEN") && s.caseOf[p] >= 0 && !s.at(s.next(s.caseOf[p]), "WHEN"))
                return partner(rightOperand(s.caseOf[p]), depth);  // CASE x WHEN 'literal'
        }
        if (n >= 0) {
            if (isComparison(s.t[n])) return partner(rightOperand(n), depth);
            // In "'v' IS NOT d" the right operand starts after the NOT.
            if (s.at(n, "IS")) return partner(rightOperand(s.at(s.next(n), "NOT") ? s.next(n) : n), depth);
            if (s.at(n, "BETWEEN")) return partner(rightOperand(n), depth);
            if (s.at(n, "NOT") && s.at(s.next(n), "BETWEEN")) return partner(rightOperand(s.next(n)), depth);
        }
        // A position in an INSERT is consulted only after comparisons, so a value inside a
        // comparison is judged by what it is compared with.
        if (auto it = m_insertColumns.find(sp.key()); it != m_insertColumns.end())
            return {classifyColumn(it->second), {}, it->second};
        // The literal is a whole item of a parenthesised list: a value list of IN, or an argument
        // of a passing function.
        if (p >= 0 && n >= 0 && (s.atOp(p, "(") || s.atOp(p, ","))) {
            const int open = s.enclosing[sp.a];
            const int close = open >= 0 ? s.match[open] : -1;
            if (close >= 0 && (n == close || s.atOp(n, ","))) {
                const int before = s.prev(open);
                if (s.at(before, "IN")) return partner(operandBefore(before), depth);
                if (before >= 0 && isWordIn(s.t[before], passingFunctions())) {
                    // The condition of IIF meets nothing, and its literal is left as written.
                    if (s.at(before, "IIF") && p == open) return {};  // the condition
                    const Span call{before, close};
                    // Another date argument makes the call a date, and the literal with it;
                    // otherwise the literal takes whatever the call itself meets, so in "d =
                    // coalesce(e, 'x')" it meets d.
                    if (classify(call, depth + 1) == Place::Date) return {Place::Date, call};
                    return placeOf(widen(call), depth + 1);
                }
            }
        }
        // A literal that meets nothing is left as written, even when it looks like a date.
        return {};
    }

    // insert [or ...] into t [(cols)] values(...)[,(...)] | select ...: values go to columns by
    // position, in every row of a VALUES list and in the first SELECT list.
    void collectInsertColumns(int f)
    {
        int k = s.next(f);
        // "INSERT OR REPLACE INTO" and the like: OR and the word after it are skipped.
        if (s.at(k, "OR")) k = s.next(s.next(k));
        if (!s.at(k, "INTO")) return;
        k = s.next(k);
        if (k < 0 || !isName(s.t[k])) return;
        const QString table = nameOf(s.t[k]);
        k = s.next(k);
        QStringList cols;
        if (s.atOp(k, "(")) {
            const int close = s.closing(k);
            if (close < 0) return;
            for (auto [a, b] : s.splitCommas(k + 1, close)) {
                const int one = s.single(a, b);
                // An item that is not one name gets an empty column, so the later ones keep their
                // positions.
                cols << (one >= 0 ? nameOf(s.t[one]) : QString());
            }
            k = s.next(close);
        } else if (m_schema.columnsOf) {
            // Without a column list, the schema's columns of the table are matched in their order.
            cols = m_schema.columnsOf(table);
        }
        if (s.at(k, "SELECT")) {
            const int from = s.findWord(k, s.size(), "FROM");
            // Only the first SELECT list, up to its FROM or the end, is matched by position;
            // DISTINCT or ALL before it is skipped.
            if (s.at(s.next(k), "DISTINCT") || s.at(s.next(k), "ALL")) k = s.next(k);
            addInsertedValues(k + 1, from < 0 ? s.size() : from, cols);
            return;
        }
        if (!s.at(k, "VALUES")) return;
        // Every parenthesised row of a VALUES list is matched with the same columns.
        for (k = s.next(k); s.atOp(k, "("); k = s.next(k)) {
            const int close = s.closing(k);
            if (close < 0) return;
            addInsertedValues(k + 1, close, cols);
            k = s.next(close);
            if (!s.atOp(k, ",")) break;
        }
    }

    // The comma-separated values of [from, to), each with its column; an "AS name" after a
    // selected value is no part of it.
    void addInsertedValues(int from, int to, const QStringList& cols)
    {
        const auto items = s.splitCommas(from, to);
        // Items past the last column, and columns left empty, get nothing.
        for (int c = 0; c < int(items.size()) && c < int(cols.size()); ++c) {
            Span item{s.next(items[c].first - 1), s.prev(items[c].second)};
            // For "'v' AS d" the span stops before AS, so the value alone is looked up.
            if (item.valid() && s.at(s.prev(item.b), "AS")) item.b = s.prev(s.prev(item.b));
            if (item.valid() && !cols[c].isEmpty()) m_insertColumns.emplace(item.key(), cols[c]);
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
            // Drops the qualifier "a." before each assigned column; the right-hand side is kept as
            // written.
            if (x >= 0 && x < b && isName(s.t[x]) && s.atOp(dot, ".") && dot < b) a = s.next(dot);
            if (!setList.isEmpty()) setList += u',';
            setList += join(s.t, a, b);
        }
        // With a single table reference no FROM is added, so a plain UPDATE only loses its
        // qualifiers.
        const auto refs = s.splitCommas(f + 1, setAt);
        QString out = join(s.t, 0, f + 1) + u' ' + join(s.t, refs[0].first, refs[0].second).trimmed();
        out += QStringLiteral(" SET ") + setList.trimmed();
        if (refs.size() > 1) {
            QStringList others;
            for (size_t r = 1; r < refs.size(); ++r) others << join(s.t, refs[r].first, refs[r].second).trimmed();
            out += QStringLiteral(" FROM ") + others.join(QStringLiteral(", "));
        }
        // The WHERE clause and everything after it are copied as they are.
        if (whereAt >= 0) out += u' ' + join(s.t, whereAt);
        return out;
    }

    // Extra clauses that make SQLite hold a column to its declared type:
    // widths of texts, range of byte and small integer columns.
    QString columnChecks(int a, int b) const
    {
        const int nameAt = s.next(a - 1);
        // A definition that starts with a table constraint, or with no name, gets nothing added.
        if (nameAt < 0 || nameAt >= b || !isName(s.t[nameAt])) return {};
        static const QStringList notColumns = {QStringLiteral("PRIMARY"), QStringLiteral("UNIQUE"),
                                               QStringLiteral("CHECK"), QStringLiteral("CONSTRAINT"),
                                               QStringLiteral("FOREIGN")};
        if (s.t[nameAt].kind == Kind::Word && notColumns.contains(s.t[nameAt].text.toUpper())) return {};
        const QString name = s.t[nameAt].kind == Kind::Word ? s.t[nameAt].text : s.t[nameAt].text;
        const int typeAt = s.next(nameAt);
        if (typeAt < 0 || typeAt >= b || s.t[typeAt].kind != Kind::Word) return {};
        const QString type = s.t[typeAt].text.toUpper();
        // Example: "n BYTE" becomes "n BYTE CHECK(n BETWEEN 0 AND 255)".
        if (type == QLatin1String("BYTE")) return QStringLiteral(" CHECK(%1 BETWEEN 0 AND 255)").arg(name);
        if (type == QLatin1String("SMALLINT") || type == QLatin1String("SHORT"))
            return QStringLiteral(" CHECK(%1 BETWEEN -32768 AND 32767)").arg(name);
        static const QStringList texts = {QStringLiteral("CHAR"), QStringLiteral("VARCHAR"), QStringLiteral("TEXT"),
                                          QStringLiteral("NCHAR"), QStringLiteral("NVARCHAR")};
        if (!texts.contains(type)) return {};
        // Text columns compare without regard to case. A width in parentheses adds a length check:
        // "nom VARCHAR(40)" gains " COLLATE NOCASE CHECK(length(nom)<=40)".
        QString extra = QStringLiteral(" COLLATE NOCASE");
        const int open = s.next(typeAt);
        if (s.atOp(open, "(") && open < b) {
            const int num = s.next(open);
            // Only one number alone in the parentheses counts; "(10,2)" gives no length check.
            if (num >= 0 && s.t[num].kind == Kind::Number && s.atOp(s.next(num), ")"))
                extra += QStringLiteral(" CHECK(length(%1)<=%2)").arg(name, s.t[num].text);
        }
        return extra;
    }

    QStringList rewriteAlter(int f)
    {
        int k = s.next(f);
        // Anything other than "ALTER TABLE name ADD" goes through unchanged as one statement.
        if (!s.at(k, "TABLE")) return {join(s.t)};
        const int tableAt = s.next(k);
        if (tableAt < 0 || !isName(s.t[tableAt])) return {join(s.t)};
        k = s.next(tableAt);
        if (!s.at(k, "ADD")) return {join(s.t)};
        if (s.at(s.next(k), "COLUMN")) k = s.next(k);
        QStringList out;
        const QString head = QStringLiteral("ALTER TABLE ") + s.t[tableAt].text + QStringLiteral(" ADD COLUMN ");
        // Each top-level comma part becomes its own ALTER, since SQLite adds one column per
        // statement: "ALTER TABLE t ADD a INT, b TEXT(5)" gives two.
        for (auto [a, b] : s.splitCommas(k + 1, int(s.t.size()))) {
            const QString def = join(s.t, a, b).trimmed();
            if (!def.isEmpty()) out << head + def + columnChecks(a, b);
        }
        return out;
    }

    QString rewriteCreate(int f)
    {
        int open = -1;
        // The first "(" after CREATE opens the column list.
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
            // Each definition keeps its text and gets its checks appended; everything from the
            // closing ")" on is copied.
            out += join(s.t, a, b) + columnChecks(a, b);
        }
        return out + join(s.t, close);
    }
};

}  // namespace

QString TSqliteDialect::isoDate(const QString& text)
{
    // Accepts d/m/yyyy with one or two digits for day and month, or text already in ISO form,
    // blanks around allowed.
    static const QRegularExpression dmy(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})\\s*$"));
    static const QRegularExpression ymd(QStringLiteral("^\\s*(\\d{4})-(\\d{2})-(\\d{2})\\s*$"));
    QDate d;
    if (auto m = dmy.match(text); m.hasMatch())
        d = QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    else if (auto m2 = ymd.match(text); m2.hasMatch())
        d = QDate(m2.captured(1).toInt(), m2.captured(2).toInt(), m2.captured(3).toInt());
    // QDate is invalid for an impossible day or month, which gives an empty result.
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

bool TSqliteDialect::changesSchema(const QString& sql)
{
    // The first word after blanks, comments and empty statements, as the tokenizer reads it.
    const int n = int(sql.size());
    int i = 0;
    for (;;) {
        while (i < n && (sql[i].isSpace() || sql[i] == u';')) ++i;
        int comment = 0;
        try {
            comment = commentLength(sql, i);
        } catch (const SqlError&) {
            return false;  // refused by the translator anyway
        }
        if (comment == 0) break;
        i += comment;
    }
    int end = i;
    while (end < n && isWordChar(sql[end])) ++end;
    const QString head = sql.mid(i, end - i).toUpper();
    // Only these three first words count as a change of schema.
    return head == QLatin1String("CREATE") || head == QLatin1String("ALTER") || head == QLatin1String("DROP");
}

QStringList TSqliteDialect::translate(const QString& sql) const
{
    // One empty statement to start with; each top-level ";" opens another and is itself dropped.
    std::vector<Tokens> statements(1);
    int depth = 0;
    for (Token& t : tokenize(sql)) {
        if (isOp(t, "(")) ++depth;
        else if (isOp(t, ")")) --depth;
        // A ";" inside parentheses stays in its statement.
        if (depth <= 0 && isOp(t, ";")) {
            statements.emplace_back();
            continue;
        }
        statements.back().push_back(std::move(t));
    }
    Tokens* only = nullptr;
    for (Tokens& st : statements) {
        const bool blank =
            std::all_of(st.begin(), st.end(), [](const Token& t) { return t.kind == Kind::Space; });
        if (blank) continue;
        // Blank parts, such as the one after a trailing ";", are ignored; a second part with
        // content is refused.
        if (only) throw SqlError(QStringLiteral("Une seule instruction SQL est permise à la fois : ") + sql.trimmed());
        only = &st;
    }
    // A text of blanks and comments gives no statement to run.
    if (!only) return {};
    RewriteDateKeys(*only, m_schema.isDateColumn);
    return Translator(m_schema, Stmt(std::move(*only))).run();
}
