#pragma once
// The tokens of one statement of the program's SQL dialect, and the
// navigation over them that the translator needs. Comments are read as
// blanks; a NUL anywhere, an unterminated text, name or comment is refused.

#include <QSet>
#include <QString>

#include <utility>
#include <vector>

namespace sqltokens {

enum class Kind { Space, Word, Number, String, QuotedIdent, Op, Param };

struct Token {
    Kind kind;
    QString text;
};
using Tokens = std::vector<Token>;

bool isWordChar(QChar c);
// Length of the comment that starts at i ("-- ..." up to the end of the line,
// "/* ... */"), 0 when none starts there. Throws SqlError when it never ends.
int commentLength(const QString& sql, int i);
// Throws SqlError for a NUL and for an unterminated text, name or comment.
Tokens tokenize(const QString& sql);
QString join(const Tokens& toks, size_t from = 0, size_t to = size_t(-1));

bool isWord(const Token& t, const char* upperWord);
bool isWordIn(const Token& t, const QSet<QString>& upperWords);
bool isOp(const Token& t, const char* op);
bool isComparison(const Token& t);
bool isArithmetic(const Token& t);
QString nameOf(const Token& t);
bool isName(const Token& t);

// Navigation over the significant (non-blank) tokens of one statement. The
// neighbours, the matching parentheses and the CASE of every WHEN are
// computed once, so that each look-up costs the same whatever the length.
class Stmt {
public:
    explicit Stmt(Tokens toks) : t(std::move(toks))
    {
        const int n = int(t.size());
        m_next.assign(size_t(n) + 1, -1);
        m_prev.assign(size_t(n), -1);
        match.assign(size_t(n), -1);
        enclosing.assign(size_t(n), -1);
        caseOf.assign(size_t(n), -1);
        int last = -1;
        for (int i = 0; i < n; ++i) {
            m_prev[i] = last;
            if (t[i].kind != Kind::Space) last = i;
        }
        m_last = last;
        int following = -1;
        for (int i = n - 1; i >= -1; --i) {
            m_next[size_t(i + 1)] = following;
            if (i >= 0 && t[i].kind != Kind::Space) following = i;
        }
        std::vector<int> opens;
        std::vector<std::pair<int, size_t>> cases;  // a CASE and the depth of parentheses it stands at
        for (int i = 0; i < n; ++i) {
            enclosing[i] = opens.empty() ? -1 : opens.back();
            if (isOp(t[i], "(")) {
                opens.push_back(i);
            } else if (isOp(t[i], ")")) {
                if (opens.empty()) continue;
                match[i] = opens.back();
                match[opens.back()] = i;
                opens.pop_back();
                enclosing[i] = opens.empty() ? -1 : opens.back();
                while (!cases.empty() && cases.back().second > opens.size()) cases.pop_back();
            } else if (isWord(t[i], "CASE")) {
                cases.emplace_back(i, opens.size());
            } else if (isWord(t[i], "END")) {
                if (!cases.empty() && cases.back().second == opens.size()) cases.pop_back();
            } else if (isWord(t[i], "WHEN")) {
                if (!cases.empty() && cases.back().second == opens.size()) caseOf[i] = cases.back().first;
            }
        }
    }
    Tokens t;
    std::vector<int> match;      // the other parenthesis of a pair, -1 when unpaired or no parenthesis
    std::vector<int> enclosing;  // the "(" that encloses a token, -1 at top level
    std::vector<int> caseOf;     // the CASE a WHEN belongs to

    int size() const { return int(t.size()); }
    int next(int i) const { return i >= -1 && i < size() ? m_next[size_t(i + 1)] : -1; }
    int prev(int i) const
    {
        if (i >= size()) return m_last;
        return i >= 0 ? m_prev[size_t(i)] : -1;
    }
    int first() const { return next(-1); }
    bool at(int i, const char* word) const { return i >= 0 && i < size() && isWord(t[i], word); }
    bool atOp(int i, const char* op) const { return i >= 0 && i < size() && isOp(t[i], op); }
    // Index of the ")" closing the "(" at i, or -1.
    int closing(int i) const { return atOp(i, "(") ? match[i] : -1; }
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
        const int one = next(from - 1);
        return one >= 0 && one < to && (next(one) < 0 || next(one) >= to) ? one : -1;
    }

private:
    std::vector<int> m_next;  // m_next[i + 1]: the first significant token after i
    std::vector<int> m_prev;
    int m_last = -1;
};

}  // namespace sqltokens
