#include "data/date_key_rewrite.h"

#include <QDate>

using namespace sqltokens;

namespace {

// A comparison may be taken apart from what stands around it only between
// these: every one binds more loosely than a comparison.
bool loosePrefix(const Token* t)
{
    static const QSet<QString> words = {"WHERE", "AND", "OR", "NOT", "ON", "HAVING", "WHEN", "THEN", "ELSE"};
    return !t || isOp(*t, "(") || isOp(*t, ",") || isWordIn(*t, words);
}

bool looseSuffix(const Token* t)
{
    static const QSet<QString> words = {"AND",   "OR",    "THEN",  "ELSE",   "END",       "WHEN",  "ORDER",
                                        "GROUP", "HAVING", "LIMIT", "UNION", "INTERSECT", "EXCEPT"};
    return !t || isOp(*t, ")") || isOp(*t, ",") || isOp(*t, ";") || isWordIn(*t, words);
}

// Walks the significant tokens of a statement.
class Reader {
public:
    explicit Reader(Tokens& tokens) : m_tokens(tokens)
    {
        for (int i = 0; i < int(tokens.size()); ++i)
            if (tokens[i].kind != Kind::Space) m_at.push_back(i);
    }
    int size() const { return int(m_at.size()); }
    Token* get(int k) const { return k >= 0 && k < size() ? &m_tokens[size_t(m_at[size_t(k)])] : nullptr; }
    bool op(int k, const char* text) const { return get(k) && isOp(*get(k), text); }
    bool word(int k, const char* text) const { return get(k) && isWord(*get(k), text); }
    bool number(int k, const char* text) const
    {
        return get(k) && get(k)->kind == Kind::Number && get(k)->text == QLatin1String(text);
    }

    // A column, plain or qualified, starting at k: its tokens' count, 0 when none.
    int column(int k) const
    {
        if (!get(k) || !isName(*get(k))) return 0;
        if (op(k + 1, ".") && get(k + 2) && isName(*get(k + 2))) return 3;
        return 1;
    }
    QString text(int from, int count) const
    {
        QString out;
        for (int k = from; k < from + count; ++k) out += get(k)->text;
        return out;
    }

    // "part ( column )" at k: the column's text, and k moved past it.
    bool call(int& k, const char* part, QString& column) const
    {
        if (!word(k, part) || !op(k + 1, "(")) return false;
        const int n = this->column(k + 2);
        if (n == 0 || !op(k + 2 + n, ")")) return false;
        const QString found = text(k + 2, n);
        if (!column.isEmpty() && found.compare(column, Qt::CaseInsensitive) != 0) return false;
        column = found;
        k += 3 + n;
        return true;
    }

    // "year(d)*10000+month(d)*100+day(d)" at k: the column, and k moved past the key.
    bool dateKey(int& k, QString& column) const
    {
        QString c;
        int at = k;
        if (!call(at, "YEAR", c) || !op(at, "*") || !number(at + 1, "10000") || !op(at + 2, "+")) return false;
        at += 3;
        if (!call(at, "MONTH", c) || !op(at, "*") || !number(at + 1, "100") || !op(at + 2, "+")) return false;
        at += 3;
        if (!call(at, "DAY", c)) return false;
        column = c;
        k = at;
        return true;
    }

    // Blanks the significant tokens [from, to).
    void blank(int from, int to)
    {
        for (int k = from; k < to; ++k) *get(k) = Token{Kind::Space, QString()};
    }

private:
    Tokens& m_tokens;
    std::vector<int> m_at;
};

// 20210315 as '2021-03-15'; empty when the number is no date.
QString isoOfKey(const Token& t)
{
    if (t.kind != Kind::Number || t.text.size() != 8) return {};
    bool ok = false;
    const int n = t.text.toInt(&ok);
    const QDate d(n / 10000, n / 100 % 100, n % 100);
    return ok && d.isValid() ? u'\'' + d.toString(Qt::ISODate) + u'\'' : QString();
}

}  // namespace

void RewriteDateKeys(Tokens& tokens, const std::function<bool(const QString& column)>& isDateColumn)
{
    Reader r(tokens);
    for (int k = 0; k < r.size(); ++k) {
        if (!r.word(k, "YEAR") && !(r.op(k, "(") && r.word(k + 1, "YEAR"))) continue;
        if (!loosePrefix(r.get(k - 1))) continue;
        const bool grouped = r.op(k, "(");
        int at = grouped ? k + 1 : k;
        QString column;
        if (!r.dateKey(at, column)) continue;
        if (grouped) {
            if (!r.op(at, ")")) continue;
            ++at;
        }
        const Token* op = r.get(at);
        if (!op || !isComparison(*op) || !r.get(at + 1) || !looseSuffix(r.get(at + 2))) continue;
        const QString iso = isoOfKey(*r.get(at + 1));
        // The column as written inside year(...): its tokens are kept, the rest of the key goes.
        const int from = (grouped ? k + 1 : k) + 2;
        const int to = from + r.column(from);
        if (iso.isEmpty() || !isDateColumn || !isDateColumn(nameOf(*r.get(to - 1)))) continue;
        r.blank(k, from);
        r.blank(to, at);
        *r.get(at + 1) = Token{Kind::String, iso};
        k = at + 1;
    }
}
