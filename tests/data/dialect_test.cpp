// The dialect translator on its own, with a small fixed schema: what SQLite
// receives for a statement, or why the statement is refused.

#include "data/engine.h"
#include "data/sqlite_dialect.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Builds the fixed schema handed to the translator from three captureless lambdas. The first says
// whether a column name is one of the three date columns, upper-casing it first. The second gives
// the ordered column list of inventaire or inventaire_hist (table name matched in any case) and an
// empty list for any other table. The third says whether a name is a column of either table. The
// lists are static locals, so the lambdas reach them without capturing and they outlive each call.
TDialectSchema Schema()
{
    // Held in upper case and looked up after toUpper, so "date_entree", "DATE_ENTREE" and
    // "Date_Entree" all count as dates. The Filter_ColumnNameInCapitals statement case relies on
    // the same matching.
    static const QSet<QString> dates = {"DATE_ENTREE", "DATE_SORTIE", "DATE_MVT"};
    // Order matters, because values given by position are matched against it. In
    // "values(8,13,11,('25/06/2010'),...)" the fourth value falls on date_entree and is converted.
    // In InsertSelectByPosition the tenth item '01/02/2010' falls on obs and stays as typed.
    static const QStringList objects = {"num_inv",         "code_art", "code_rub",         "date_entree",
                                        "date_sortie",     "code_provenance", "valeur", "code_affectation",
                                        "num_serie",       "obs",      "code_etat"};
    // date_mvt is second here, so only the second value of "values(1,'25/06/2010',1,1,2,1)" is
    // treated as a date.
    static const QStringList history = {"num_inv",   "date_mvt",             "code_affectation",
                                        "code_etat", "code_affectation_new", "code_etat_new"};
    return TDialectSchema{
        [](const QString& c) { return dates.contains(c.toUpper()); },
        [](const QString& t) {
            // Table names are matched without regard to case, so "INVENTAIRE" gives the same list.
            if (t.compare(QLatin1String("inventaire"), Qt::CaseInsensitive) == 0) return objects;
            if (t.compare(QLatin1String("inventaire_hist"), Qt::CaseInsensitive) == 0) return history;
            // Any other table, such as articles or version, has no known columns here.
            return QStringList();
        },
        [](const QString& c) { return objects.contains(c, Qt::CaseInsensitive) || history.contains(c, Qt::CaseInsensitive); },
    };
}

// The SQLite text of a statement, blanks collapsed, statements joined by " ; ".
QString Translated(const QString& sql) { return TSqliteDialect(Schema()).translate(sql).join(QStringLiteral(" ; ")).simplified(); }

// One parameter of the Dialect suite. name also becomes the gtest test name through the naming
// lambda of each INSTANTIATE_TEST_SUITE_P, so it must be unique within its suite and use only
// letters, digits and underscores.
struct Case {
    const char* name;
    QString sql;
    QString expected;  // the SQLite text, or the text the refusal must contain
    // Chooses which branch of Translates checks expected: an exact comparison of the output, or a
    // substring of the SqlError message.
    bool refused = false;
};
// gtest calls this to print a failing parameter, so a failure shows the case name and its SQL
// rather than the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name << ": \"" << c.sql.toStdString() << '"'; }

// Accepted case: expected is compared with the translated text after blanks are collapsed, so it
// may be written with single spaces.
Case Gives(const char* name, const QString& sql, const QString& expected) { return {name, sql, expected, false}; }
// Refused case: message only needs to be a fragment of the error text, such as the offending
// literal or a quoted name.
Case Refused(const char* name, const QString& sql, const QString& message) { return {name, sql, message, true}; }

// Empty fixture: each case builds its own schema and translator inside Translated, so no state
// passes between cases.
class Dialect : public ::testing::TestWithParam<Case> {};

// Checks both outcomes. An accepted statement must equal expected exactly after blank collapsing
// and " ; " joining. A refused one must throw SqlError whose message contains expected. FAIL()
// returns from the test body, so an unexpected acceptance never reaches EXPECT_EQ and an
// unexpected refusal never reaches the message check.
TEST_P(Dialect, Translates)
{
    const Case& c = GetParam();
    try {
        const QString out = Translated(c.sql);
        // The accepted text is printed, to show what the translator made of a statement that
        // should have been refused.
        if (c.refused) FAIL() << "accepted as: " << out.toStdString();
        EXPECT_EQ(out.toStdString(), c.expected.toStdString());
    } catch (const SqlError& e) {
        if (!c.refused) FAIL() << "refused: " << e.message().toStdString();
        // A substring test, so "comparée" or "32/13/2020" matches wherever it sits in a longer
        // message.
        EXPECT_TRUE(e.message().contains(c.expected)) << e.message().toStdString();
    }
}

// Shared prefix. Its trailing blank keeps the condition apart from "where". Expected texts built
// from it survive the whitespace collapsing in Translated unchanged.
const QString kDelete = QStringLiteral("delete from inventaire where ");

INSTANTIATE_TEST_SUITE_P(
    Comments, Dialect,
    ::testing::Values(
        // An apostrophe inside a comment must not open a text that swallows the condition.
        Gives("LineCommentsAroundCondition",
              "delete from inventaire -- l'ancien inventaire\nwhere date_entree > '01/01/2012' -- c'est tout",
              "delete from inventaire where date_entree > '2012-01-01'"),
        Gives("BlockCommentBeforeLiteral", kDelete + "date_entree >= /* min */ '01/01/2011'",
              kDelete + "date_entree >= '2011-01-01'"),
        Gives("BlockCommentBeforeOperator", kDelete + "date_entree/* d */>='01/01/2011'", kDelete + "date_entree >='2011-01-01'"),
        Gives("SemicolonInsideComment", "select num_inv from inventaire -- ; delete from inventaire",
              "select num_inv from inventaire"),
        Gives("TrailingCommentAfterSemicolon", "select 1; -- fin", "select 1"),
        Gives("DashesInsideText", "select '--' || obs from inventaire", "select '--' || obs from inventaire"),
        Gives("OnlyLineComment", "-- rien", ""),
        Gives("OnlyBlockComment", "/* x */", ""),
        Gives("OnlyBlanks", " \t\n", ""),
        // The two-table update rebuilds its text: a comment there must not hide what follows it.
        Gives("CommentInTwoTableUpdate",
              "UPDATE inventaire, articles -- copie\nSET inventaire.code_rub = articles.code_rub WHERE "
              "articles.code_art=inventaire.code_art",
              "UPDATE inventaire SET code_rub = articles.code_rub FROM articles WHERE articles.code_art=inventaire.code_art"),
        Gives("CommentInAlterColumnList", "alter table inventaire_hist add column a int, -- nouveau\n b byte;",
              "ALTER TABLE inventaire_hist ADD COLUMN a int ; ALTER TABLE inventaire_hist ADD COLUMN b byte "
              "CHECK(b BETWEEN 0 AND 255)"),
        Refused("UnterminatedBlockComment", "select 1 /* x", "Commentaire non terminé"),
        Refused("NulCharacter", QStringLiteral("delete from inventaire") + QChar(u'\0') + QStringLiteral(" where num_inv=1"),
                "caractère nul"),
        Refused("NulInsideText", QStringLiteral("select 'a") + QChar(u'\0') + QStringLiteral("' from version"),
                "caractère nul"),
        Refused("NulInsideComment", QStringLiteral("select 1 -- a") + QChar(u'\0'), "caractère nul")),
    [](const auto& info) { return std::string(info.param.name); });

// A 'dd/mm/yyyy' literal that meets a date column becomes 'yyyy-mm-dd'. This holds through
// parentheses on either side, a qualifier such as v.date_entree, coalesce, ifnull, max, min, iif,
// date(), between, in, is not, a simple case, an assignment and a value taken by position. Every
// other token is kept as typed, except that the assignment output shows "SET" in capitals. An
// impossible date such as 32/13/2020 is refused with the literal in the message.
INSTANTIATE_TEST_SUITE_P(
    DatePlaces, Dialect,
    ::testing::Values(
        Gives("ColumnInParentheses", kDelete + "(date_entree) >= '01/01/2011'", kDelete + "(date_entree) >= '2011-01-01'"),
        Gives("LiteralInParentheses", kDelete + "date_entree >= (('01/01/2011'))", kDelete + "date_entree >= (('2011-01-01'))"),
        Gives("LiteralFirst", kDelete + "'01/01/2011' <= (v.date_entree)", kDelete + "'2011-01-01' <= (v.date_entree)"),
        Gives("Coalesce", kDelete + "coalesce(date_sortie,date_entree) >= '01/01/2011'",
              kDelete + "coalesce(date_sortie,date_entree) >= '2011-01-01'"),
        Gives("IfnullWithDefaultDate", kDelete + "ifnull(date_sortie,'31/12/2099') > '01/01/2020'",
              kDelete + "ifnull(date_sortie,'2099-12-31') > '2020-01-01'"),
        Gives("MaxAndMin", "select max(date_entree) from inventaire having max(date_entree) > '01/01/2011' and "
                           "min(v.date_entree, date_sortie) < '01/01/2012'",
              "select max(date_entree) from inventaire having max(date_entree) > '2011-01-01' and "
              "min(v.date_entree, date_sortie) < '2012-01-01'"),
        Gives("Iif", kDelete + "iif(code_etat=1,date_entree,date_sortie) = '01/01/2011'",
              kDelete + "iif(code_etat=1,date_entree,date_sortie) = '2011-01-01'"),
        Gives("BetweenParenthesised", kDelete + "date_entree between ('01/01/2011') and ('31/12/2011')",
              kDelete + "date_entree between ('2011-01-01') and ('2011-12-31')"),
        Gives("NotBetween", kDelete + "(date_entree) not between '01/01/2011' and '31/12/2011' and code_etat=1",
              kDelete + "(date_entree) not between '2011-01-01' and '2011-12-31' and code_etat=1"),
        Gives("InList", kDelete + "date_entree not in ('01/01/2011', ('02/01/2011'))",
              kDelete + "date_entree not in ('2011-01-01', ('2011-01-02'))"),
        Gives("IsNot", kDelete + "date_sortie is not '01/01/2011'", kDelete + "date_sortie is not '2011-01-01'"),
        Gives("SimpleCase", "select case date_entree when '01/01/2011' then 1 else 0 end from inventaire",
              "select case date_entree when '2011-01-01' then 1 else 0 end from inventaire"),
        Gives("SqliteDate", kDelete + "date('now') > '01/01/2011'", kDelete + "date('now') > '2011-01-01'"),
        Gives("AssignParenthesised", "update inventaire set date_sortie = ('31/12/2020') where num_inv=4",
              "update inventaire SET date_sortie = ('2020-12-31') where num_inv=4"),
        Gives("InsertParenthesised", "insert into inventaire values(8,13,11,('25/06/2010'),NULL,1,75.00,3,'','',1)",
              "insert into inventaire values(8,13,11,('2010-06-25'),NULL,1,75.00,3,'','',1)"),
        Gives("InsertThroughCoalesce", "insert into inventaire_hist values(1,coalesce(NULL,'25/06/2010'),1,1,2,1)",
              "insert into inventaire_hist values(1,coalesce(NULL,'2010-06-25'),1,1,2,1)"),
        Gives("InsertOrReplace", "insert or replace into inventaire_hist values(1,'25/06/2010',1,1,2,1)",
              "insert or replace into inventaire_hist values(1,'2010-06-25',1,1,2,1)"),
        Gives("ReplaceWithColumnList", "replace into inventaire (num_inv,date_sortie,obs) values(1,'31/12/2020','01/02/2010')",
              "replace into inventaire (num_inv,date_sortie,obs) values(1,'2020-12-31','01/02/2010')"),
        Gives("InsertSelectByPosition",
              "insert into inventaire select v.num_inv+1 as num_inv,v.code_art,v.code_rub,'25/06/2010' as date_entree,"
              "v.date_sortie,v.code_provenance,v.valeur,v.code_affectation,v.num_serie,'01/02/2010',v.code_etat from "
              "inventaire v where v.num_inv=5",
              "insert into inventaire select v.num_inv+1 as num_inv,v.code_art,v.code_rub,'2010-06-25' as date_entree,"
              "v.date_sortie,v.code_provenance,v.valeur,v.code_affectation,v.num_serie,'01/02/2010',v.code_etat from "
              "inventaire v where v.num_inv=5"),
        Refused("InvalidDateInParentheses", kDelete + "(date_entree) >= ('32/13/2020')", "32/13/2020")),
    [](const auto& info) { return std::string(info.param.name); });

// Literals that meet something the translator knows is no date stay as typed.
INSTANTIATE_TEST_SUITE_P(
    NotDatePlaces, Dialect,
    ::testing::Values(
        Gives("TextColumn", kDelete + "obs = '01/02/2010'", kDelete + "obs = '01/02/2010'"),
        Gives("AssignedToTextColumn", "update inventaire set obs=('01/02/2010') where num_inv=4",
              "update inventaire SET obs=('01/02/2010') where num_inv=4"),
        Gives("DateWrittenAsText", kDelete + "strftime('%d/%m/%Y', date_entree) = '01/02/2010'",
              kDelete + "strftime('%d/%m/%Y', date_entree) = '01/02/2010'"),
        Gives("YearIsANumber", kDelete + "year(date_entree) = '2010'", kDelete + "year(date_entree) = '2010'"),
        Gives("CoalesceOfTexts", kDelete + "coalesce(obs,num_serie) = '01/02/2010'",
              kDelete + "coalesce(obs,num_serie) = '01/02/2010'"),
        Gives("Concatenation", kDelete + "num_serie || obs = '01/02/2010'", kDelete + "num_serie || obs = '01/02/2010'"),
        Gives("SelectedLiteral", "select '01/02/2010' as d from version", "select '01/02/2010' as d from version"),
        Gives("Pattern", kDelete + "obs like '01/02/%'", kDelete + "obs like '01/02/%'"),
        Gives("UnknownPartnerButNoDate", kDelete + "? = 'abc'", kDelete + "? = 'abc'")),
    [](const auto& info) { return std::string(info.param.name); });

// A date compared with what the translator cannot classify would be compared as text: refused.
INSTANTIATE_TEST_SUITE_P(
    UnknownPlaces, Dialect,
    ::testing::Values(Refused("Alias", "select date_entree as d from inventaire where d >= '01/01/2011'", "« d »"),
                      Refused("Parameter", kDelete + "? = '01/01/2011'", "comparée"),
                      Refused("Subquery", kDelete + "(select max(date_entree) from inventaire) > '01/01/2011'", "comparée"),
                      Refused("CaseResult",
                              kDelete + "case when code_etat=1 then date_entree else date_sortie end > '01/01/2011'",
                              "comparée"),
                      Refused("Cast", kDelete + "cast(date_entree as text) > '01/01/2011'", "comparée"),
                      Refused("UnknownFunction", kDelete + "lower_date(date_entree) > '01/01/2011'", "comparée"),
                      Refused("UnknownColumnAssigned", "update inventaire set datee='01/01/2011'", "« datee »")),
    [](const auto& info) { return std::string(info.param.name); });

// The program's numeric day key. For 15 March 2021 it gives 2021*10000 + 3*100 + 15 = 20210315.
// Compared with such a number, the whole key is expected to become a plain comparison of the
// column: "(key)>20210315" turns into "date_mvt>'2021-03-15'", and the key's own parentheses are
// dropped. 20210230 names no real day, so that key stays as written.
const QString kDayKey = QStringLiteral("year(date_mvt)*10000+month(date_mvt)*100+day(date_mvt)");
// Prefix for the day-key cases. Every column they name belongs to inventaire_hist, except obs and
// date_entree in the negative cases.
const QString kHistory = QStringLiteral("select num_inv from inventaire_hist where ");

// The program's numeric date keys become comparisons of the date column, which
// SQLite can answer from an index; anything that is not exactly such a key
// compared with a valid date keeps its computed form.
INSTANTIATE_TEST_SUITE_P(
    DateKeys, Dialect,
    ::testing::Values(
        Gives("Grouped", kHistory + "(" + kDayKey + ")>20210315", kHistory + "date_mvt>'2021-03-15'"),
        Gives("Bare", kHistory + kDayKey + " <= 20210315 order by date_mvt",
              kHistory + "date_mvt <= '2021-03-15' order by date_mvt"),
        Gives("UserFilterForm",
              "select num_inv from inventaire where ((year(date_entree)*10000+month(date_entree)*100+day(date_entree))"
              ">=20100201)and(code_etat=1)",
              "select num_inv from inventaire where (date_entree>='2010-02-01')and(code_etat=1)"),
        Gives("QualifiedAndUpperCase", "select 1 from inventaire_hist h where h.num_inv=1 and YEAR(h.date_mvt)*10000+"
                                       "Month(h.date_mvt)*100+DAY(h.date_mvt)<>20200101",
              "select 1 from inventaire_hist h where h.num_inv=1 and h.date_mvt<>'2020-01-01'"),
        Gives("NotDateColumn", kHistory + "(year(obs)*10000+month(obs)*100+day(obs))>20210315",
              kHistory + "(year(obs)*10000+month(obs)*100+day(obs))>20210315"),
        Gives("NoSuchDay", kHistory + "(" + kDayKey + ")>20210230", kHistory + "(" + kDayKey + ")>20210230"),
        Gives("TwoColumns", kHistory + "year(date_mvt)*10000+month(date_mvt)*100+day(date_entree)>20210315",
              kHistory + "year(date_mvt)*10000+month(date_mvt)*100+day(date_entree)>20210315"),
        Gives("OtherFactor", kHistory + "year(date_mvt)*1000+month(date_mvt)*100+day(date_mvt)>20210315",
              kHistory + "year(date_mvt)*1000+month(date_mvt)*100+day(date_mvt)>20210315"),
        // Arithmetic before or after binds to the key or the number: the comparison is not the key's.
        Gives("TermBefore", kHistory + "1+" + kDayKey + ">20210315", kHistory + "1+" + kDayKey + ">20210315"),
        Gives("TermAfter", kHistory + kDayKey + ">20210315+1", kHistory + kDayKey + ">20210315+1"),
        Gives("GroupedTermAfter", kHistory + "(" + kDayKey + ")+0>20210315",
              kHistory + "(" + kDayKey + ")+0>20210315"),
        Gives("ComparisonAfter", kHistory + kDayKey + "=20210315=1", kHistory + kDayKey + "=20210315=1")),
    [](const auto& info) { return std::string(info.param.name); });

// changesSchema is expected to judge only the first word after any blanks, comments and leading
// semicolons. create, alter and drop count in any case when a tab, newline or space follows them.
// The same word inside a text, inside a comment, or run together with the next word
// ("createtable") does not count, and empty input does not count either.
TEST(DialectSchemaChange, SeenFromTheFirstWordWhateverBlanksAndCommentsPrecedeIt)
{
    // Each row pairs a statement with whether it must be reported as changing the schema.
    const struct {
        QString sql;
        bool changes;
    } cases[] = {
        {"create\ttable t (d date)", true},
        {"alter\ntable t add column d date", true},
        {"DROP TABLE t", true},
        {"  -- nouvelle table\n/* x */ create table t (d date)", true},
        {"; create table t (d date)", true},
        {"select 'create' from version", false},
        {"createtable", false},
        {"-- create\nselect 1", false},
        {"update t set d='01/01/2011'", false},
        {"", false},
    };
    // The statement is streamed with each failure, so a wrong row is named in the output.
    for (const auto& c : cases)
        EXPECT_EQ(TSqliteDialect::changesSchema(c.sql), c.changes) << c.sql.toStdString();
}

// A long IN list is translated in one pass; every date of it is converted.
TEST(DialectLongInList, ConvertsEveryItemOf32000)
{
    // A single IN list of 32,000 date literals, to check that the whole list is converted in one
    // call, not only its first items.
    const int n = 32000;
    QStringList items;
    // The day is 1 + i % 28, so it is always valid in any month. The month steps every 28 items,
    // and the year steps every 336 = 28 × 12 items. Items carry no leading zeros, so conversion
    // must pad them. The last one, i = 31999, gives 31999 / 28 = 1142 remainder 23 → day 24, then
    // 1142 % 12 = 2 → month 3, then 31999 / 336 = 95 → year 2095.
    for (int i = 0; i < n; ++i)
        items << QStringLiteral("'%1/%2/%3'").arg(1 + i % 28).arg(1 + (i / 28) % 12).arg(2000 + i / 336);
    const QStringList out =
        TSqliteDialect(Schema()).translate(kDelete + "date_entree in (" + items.join(u',') + ")");
    // One statement is expected back. The list must not be split into several statements.
    ASSERT_EQ(out.size(), 1);
    // Counts quoted ISO dates in the output. The prefix contains none, so the count can only reach
    // n if every item was converted.
    static const QRegularExpression iso(QStringLiteral("'\\d{4}-\\d{2}-\\d{2}'"));
    int converted = 0;
    // globalMatch yields non-overlapping matches. Each is counted once, with it.next() advancing
    // past it.
    for (auto it = iso.globalMatch(out.front()); it.hasNext(); it.next()) ++converted;
    EXPECT_EQ(converted, n);
    // Checks the last item, '24/3/2095' by the formula above, to show conversion reached the end
    // of the list.
    EXPECT_TRUE(out.front().contains(QLatin1String("'2095-03-24'"))) << "last item";
}

}  // namespace
