/*
 * Decides from a statement's tokens whether raw SQL is a single read, whether it names users, and
 * whether it prints rows. tokenize drops blanks and comments, unquotes texts and names, and marks
 * each ';' or NUL as an End token; statementsOf splits at those tokens, and ClassifyStatement
 * takes the verb of the only statement, looking past WITH's parenthesised parts. MayRunStatement
 * then lets an administrator run anything and others only reads that do not name users.
 */
#include "cli/sql_access.h"

#include <QList>

namespace {

// Word is a bare word, Name a quoted name, Text a quoted text, Symbol any other single character,
// End a statement separator.
enum class TTokenKind { Word, Name, Text, Symbol, End };

struct TToken {
    TTokenKind kind;
    QString text;
};

// Every non-ASCII character counts as a word character, so words in other scripts stay one token.
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c.unicode() > 0x7f; }

// A quoted token from its opening character at i; i ends after the closing one.
// Doubling the closing character escapes it, except in [brackets].
QString quoted(const QString& s, int& i)
{
    // Example: 'it''s' gives it's; [a]]b] gives "a", since brackets have no escape, and the rest
    // is tokenized anew. A quote left open runs to the end of the string.
    const QChar open = s[i];
    const QChar close = open == u'[' ? u']' : open;
    QString text;
    for (++i; i < s.size(); ++i) {
        if (s[i] != close) {
            text += s[i];
        } else if (close != u']' && i + 1 < s.size() && s[i + 1] == close) {
            text += close;
            ++i;
        } else {
            ++i;
            break;
        }
    }
    return text;
}

// The statement's tokens without blanks and comments; a ';' or a NUL
// character ends a statement (End token).
QList<TToken> tokenize(const QString& s)
{
    QList<TToken> out;
    int i = 0;
    const int n = int(s.size());
    while (i < n) {
        const QChar c = s[i];
        const QChar next = i + 1 < n ? s[i + 1] : QChar();
        if (c.isSpace()) {
            ++i;
        } else if (c == u'-' && next == u'-') {
            // A line comment runs to the end of its line; a block comment left open, like a line
            // comment on the last line, takes the rest of the text.
            const int end = int(s.indexOf(u'\n', i));
            i = end < 0 ? n : end + 1;
        } else if (c == u'/' && next == u'*') {
            const int end = int(s.indexOf(QLatin1String("*/"), i + 2));
            i = end < 0 ? n : end + 2;
        } else if (c == u'\'') {
            // Texts and names are unquoted so that 'users' and "users" compare equal to a bare
            // users later.
            out.append({TTokenKind::Text, quoted(s, i)});
        } else if (c == u'"' || c == u'`' || c == u'[') {
            out.append({TTokenKind::Name, quoted(s, i)});
        } else if (isWordChar(c)) {
            const int start = i;
            while (i < n && isWordChar(s[i])) ++i;
            out.append({TTokenKind::Word, s.mid(start, i - start)});
        } else if (c == u';' || c.isNull()) {
            out.append({TTokenKind::End, {}});
            ++i;
        } else {
            // Each other character is its own symbol, so "<=" gives two tokens.
            out.append({TTokenKind::Symbol, QString(c)});
            ++i;
        }
    }
    return out;
}

bool isWord(const TToken& t, const char* word)
{
    return t.kind == TTokenKind::Word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// The statements, each its list of tokens; empty statements left out.
QList<QList<TToken>> statementsOf(const QList<TToken>& tokens)
{
    // Starts with one statement so the tokens before the first End have a list to go into.
    QList<QList<TToken>> statements(1);
    for (const TToken& t : tokens) {
        if (t.kind == TTokenKind::End) statements.append(QList<TToken>());
        else statements.last().append(t);
    }
    // Empty ones are dropped, so "SELECT 1;" and ";;SELECT 1" are each one statement.
    statements.removeIf([](const QList<TToken>& st) { return st.isEmpty(); });
    return statements;
}

// The verb of a WITH statement: the first word outside the parentheses of
// its common table expressions that starts a statement.
QString verbAfterWith(const QList<TToken>& st)
{
    // Example: in WITH t AS (SELECT 1) DELETE FROM x the SELECT is at depth 1 and skipped, and
    // DELETE at depth 0 is the verb.
    int depth = 0;
    for (const TToken& t : st) {
        if (t.kind == TTokenKind::Symbol && t.text == u'(') ++depth;
        else if (t.kind == TTokenKind::Symbol && t.text == u')') --depth;
        else if (depth == 0)
            for (const char* verb : {"SELECT", "VALUES", "INSERT", "REPLACE", "UPDATE", "DELETE"})
                if (isWord(t, verb)) return QString::fromLatin1(verb);
    }
    return {};
}

}  // namespace

TStatementAccess ClassifyStatement(const QString& sql)
{
    TStatementAccess access;
    const QList<TToken> tokens = tokenize(sql);
    // Every word, name and text in every statement is checked, so users anywhere, even inside a
    // quoted text, marks the statement.
    for (const TToken& t : tokens)
        if (t.kind != TTokenKind::Symbol && t.text.compare(QLatin1String("users"), Qt::CaseInsensitive) == 0)
            access.touchesUsers = true;
    const QList<QList<TToken>> statements = statementsOf(tokens);
    // No statement, or several, leaves read and givesRows false, so only an administrator may run
    // them.
    if (statements.size() != 1) return access;
    const QList<TToken>& st = statements.front();
    // A statement that starts with something other than a word, such as a parenthesis, has no
    // verb.
    const QString verb = isWord(st.front(), "WITH") ? verbAfterWith(st)
                         : st.front().kind == TTokenKind::Word ? st.front().text.toUpper()
                                                                : QString();
    access.read = verb == QLatin1String("SELECT");
    access.givesRows = access.read || verb == QLatin1String("VALUES") || verb == QLatin1String("PRAGMA") ||
                       verb == QLatin1String("EXPLAIN");
    return access;
}

bool MayRunStatement(const TStatementAccess& access, bool administrator)
{
    return administrator || (access.read && !access.touchesUsers);
}
