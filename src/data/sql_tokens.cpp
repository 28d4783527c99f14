/*
 * Splits one text of the program's SQL dialect into typed tokens and keeps each token's text, so
 * joining them gives the statement back. Comments come back as one blank each, and names in
 * brackets or back quotes come back double-quoted. The predicates after tokenize look at a single
 * token, and the translator builds on them.
 */
#include "data/sql_tokens.h"

#include "data/engine.h"

#include <QStringList>

#include <algorithm>

namespace sqltokens {

namespace {

// A word starts with a letter or "_"; digits, "$" and "#" are accepted only after its first
// character.
bool isWordStart(QChar c) { return c.isLetter() || c == u'_'; }

}  // namespace

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

int commentLength(const QString& sql, int i)
{
    const int n = int(sql.size());
    // A comment opener takes two characters, so none can start at the last one.
    if (i + 1 >= n) return 0;
    if (sql[i] == u'-' && sql[i + 1] == u'-') {
        const int eol = int(sql.indexOf(u'\n', i + 2));
        // The newline itself is left out of a "--" comment and is read next as a blank. Example:
        // "a -- x\nb" at i = 2 gives eol 6 and length 4.
        return (eol < 0 ? n : eol) - i;
    }
    if (sql[i] == u'/' && sql[i + 1] == u'*') {
        const int end = int(sql.indexOf(QLatin1String("*/"), i + 2));
        if (end < 0) throw SqlError(QStringLiteral("Commentaire non terminé dans l'instruction SQL : ") + sql);
        return end + 2 - i;
    }
    return 0;
}

Tokens tokenize(const QString& sql)
{
    // SQLite would stop reading at a NUL, inside a text or a comment too, and run only what comes before.
    if (sql.contains(QChar(u'\0')))
        throw SqlError(QStringLiteral("L'instruction SQL contient un caractère nul : elle est refusée."));
    Tokens out;
    const int n = int(sql.size());
    int i = 0;
    while (i < n) {
        const QChar c = sql[i];
        const int start = i;
        if (const int comment = commentLength(sql, i)) {
            // A comment is a blank: it never reaches SQLite, nor hides a word from the translator.
            i += comment;
            out.push_back({Kind::Space, QStringLiteral(" ")});
        } else if (c.isSpace()) {
            while (i < n && sql[i].isSpace()) ++i;
            out.push_back({Kind::Space, sql.mid(start, i - start)});
        } else if (isWordStart(c)) {
            while (i < n && isWordChar(sql[i])) ++i;
            out.push_back({Kind::Word, sql.mid(start, i - start)});
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && sql[i + 1].isDigit())) {
            while (i < n && (sql[i].isDigit() || sql[i] == u'.')) ++i;
            // An exponent is taken only when digits follow it: "1e5" is one number, while "1e"
            // gives the number "1" and then the word "e".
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
                    // A doubled quote is part of the text: 'l''an' is one token.
                    if (i + 1 < n && sql[i + 1] == u'\'') { i += 2; continue; }
                    ++i;
                    break;
                }
                ++i;
            }
            out.push_back({Kind::String, sql.mid(start, i - start)});
        } else if (c == u'"' || c == u'[' || c == u'`') {
            // "[" closes with "]", the others with themselves; inside a name no doubling is read,
            // so the first closing character ends it.
            const QChar close = c == u'[' ? QChar(u']') : c;
            ++i;
            while (i < n && sql[i] != close) ++i;
            if (i >= n) throw SqlError(QStringLiteral("Nom non terminé dans l'instruction SQL : ") + sql);
            ++i;
            // Names written [like this] or `like this` become SQL's "like this".
            QString name = sql.mid(start + 1, i - start - 2);
            // Double quotes inside the name are doubled so it stays one quoted name: [a"b] becomes
            // "a""b".
            out.push_back({Kind::QuotedIdent, u'"' + name.replace(u'"', QStringLiteral("\"\"")) + u'"'});
        } else if (c == u'?') {
            ++i;
            out.push_back({Kind::Param, QStringLiteral("?")});
        } else {
            static const QStringList twoChar = {QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("<>"),
                                                QStringLiteral("!="), QStringLiteral("=="), QStringLiteral("||")};
            // Only the listed pairs join into one operator; every other character, "(", ")", ",",
            // ";" and "." included, is an operator of its own.
            if (i + 1 < n && twoChar.contains(sql.mid(i, 2))) i += 2;
            else ++i;
            out.push_back({Kind::Op, sql.mid(start, i - start)});
        }
    }
    return out;
}

QString join(const Tokens& toks, size_t from, size_t to)
{
    QString s;
    // The default end, size_t(-1), is cut down to the token count, so join(toks, from) runs to the
    // end.
    to = std::min(to, toks.size());
    for (size_t i = from; i < to; ++i) s += toks[i].text;
    return s;
}

bool isWord(const Token& t, const char* upperWord)
{
    // The comparison ignores case, so "case" matches "CASE".
    return t.kind == Kind::Word && t.text.compare(QLatin1String(upperWord), Qt::CaseInsensitive) == 0;
}
bool isWordIn(const Token& t, const QSet<QString>& upperWords)
{
    // The token is upper-cased before the look-up, so the set must hold upper-case words.
    return t.kind == Kind::Word && upperWords.contains(t.text.toUpper());
}
bool isOp(const Token& t, const char* op) { return t.kind == Kind::Op && t.text == QLatin1String(op); }
bool isComparison(const Token& t)
{
    if (t.kind != Kind::Op) return false;
    // Both of SQLite's spellings of equality and inequality count.
    static const QStringList ops = {QStringLiteral("="), QStringLiteral("=="), QStringLiteral("<>"), QStringLiteral("!="),
                                    QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">=")};
    return ops.contains(t.text);
}
bool isArithmetic(const Token& t)
{
    if (t.kind != Kind::Op) return false;
    // "||" concatenates; the dialect counts it with arithmetic as giving a number or a text.
    static const QStringList ops = {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"),
                                    QStringLiteral("/"), QStringLiteral("%"), QStringLiteral("||")};
    return ops.contains(t.text);
}
QString nameOf(const Token& t)
{
    // Only the outer quotes are removed; doubled quotes inside stay doubled.
    if (t.kind == Kind::QuotedIdent) return t.text.mid(1, t.text.size() - 2);
    return t.text;
}
bool isName(const Token& t) { return t.kind == Kind::Word || t.kind == Kind::QuotedIdent; }

}  // namespace sqltokens
