// Every SQL statement the program issues, run as the program builds it
// (same spacing, case and punctuation, with example values) through the
// SQLite engine on a small dossier, with the effect each one must have.
//
// The dossier is a copy of the template (its nomenclature, articles and
// reference lists) plus a few objects, sheets and movements:
//
//   articles used: 1 BUREAU DE DIRECTION (section 10 = A11),
//                  13 CHAISE D'ELEVE (section 11 = A12),
//                  29 MICRO-ORDINATEUR DE BUREAU (section 14 = B21)
//
//   inventaire  num art rub entree     sortie     prov valeur aff serie obs etat
//                1   1  10  2020-02-01 NULL        1   100.00  1             1
//                2   1  10  2020-02-01 NULL        1   100.00  1             1
//                3   1  10  2020-02-01 NULL        1   100.00  2             2
//                4  13  11  2020-03-15 2020-12-31  2    50.00  2  SN4        3
//                5   1  10  2020-02-01 NULL        1   100.00  1             1
//                7  29  14  2021-01-10 NULL        1   900.00  3             1
//   (no object 6: a gap in the numbering)
//
//   articles_fiche_inventaire: (1,1) entry 2020-02-01, objects 1..3, 'BOIS';
//                              (29,1) entry 2021-01-10, object 7
//   inventaire_hist: (3, 2010-06-19, 1,1 -> 2,2), (4, 2010-06-19, 1,1 -> 2,3),
//                    (5, 2010-06-21, 2,1 -> 1,1), (9, 2010-06-19, 1,1 -> 3,1)
//                    (object 9 does not exist)
//   users (created by the program's own statement): ALI '' B, then ADMIN SECRET A
//
// Rows are compared as text: values joined by "|", rows by ";", NULL as
// "NULL", dates as yyyy-mm-dd, reals with two decimals, integers plain (so a
// sum that comes back as an integer 0 reads "0", not "0.00").

#include "data/sqlite_engine.h"

#include "support/temp_dossier.h"

#include <QDate>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>

namespace {

// Written in SQLite's own SQL, with ISO dates and multi-row VALUES in each table's column order.
// It fills the rows drawn in the table at the top. The movement of object 9 has no object, so
// joins with inventaire drop it. That is why the 2010-06-19 history page lists only objects 3 and
// 4, while the plain history queries still count three movements on that day.
const char* const kFixture = R"sql(
INSERT INTO inventaire VALUES
  (1, 1, 10, '2020-02-01', NULL, 1, 100.0, 1, '', '', 1),
  (2, 1, 10, '2020-02-01', NULL, 1, 100.0, 1, '', '', 1),
  (3, 1, 10, '2020-02-01', NULL, 1, 100.0, 2, '', '', 2),
  (4, 13, 11, '2020-03-15', '2020-12-31', 2, 50.0, 2, 'SN4', '', 3),
  (5, 1, 10, '2020-02-01', NULL, 1, 100.0, 1, '', '', 1),
  (7, 29, 14, '2021-01-10', NULL, 1, 900.0, 3, '', '', 1);
INSERT INTO articles_fiche_inventaire VALUES
  (1, 1, '2020-02-01', 1, 3, 'BOIS', 1, 100.0, 1),
  (29, 1, '2021-01-10', 7, 1, '', 1, 900.0, 3);
INSERT INTO inventaire_hist VALUES
  (3, '2010-06-19', 1, 1, 2, 2),
  (4, '2010-06-19', 1, 1, 2, 3),
  (5, '2010-06-21', 2, 1, 1, 1),
  (9, '2010-06-19', 1, 1, 3, 1);
)sql";

// The users table exactly as a connection with login creates it.
const QString kCreateUsers =
    QStringLiteral("create table users (username char(30) primary key,password char(8), priorite char(1))");
// Run with executeNative right after kCreateUsers in each fresh dossier. Ordered by username,
// ADMIN comes before ALI, which is the order the users probes expect.
const char* const kUsers = "INSERT INTO users VALUES ('ALI', '', 'B'), ('ADMIN', 'SECRET', 'A');";

// A history table from before the two "new" columns existed, with the same rows.
const char* const kOldHistory = R"sql(
CREATE TABLE hist_old (num_inv integer NOT NULL, date_mvt date NOT NULL, code_affectation integer,
                       code_etat smallint, PRIMARY KEY (num_inv, date_mvt));
INSERT INTO hist_old SELECT num_inv, date_mvt, code_affectation, code_etat FROM inventaire_hist;
DROP TABLE inventaire_hist;
ALTER TABLE hist_old RENAME TO inventaire_hist;
)sql";

// A single ALTER that adds two columns and ends in ';'. The dialect is expected to split such a
// column list into one ALTER per column. A second run must fail with "duplicate column" and leave
// the table's rows and columns as they were.
const QString kAddHistoryColumns =
    QStringLiteral("alter table inventaire_hist add column code_affectation_new int,code_etat_new byte;");
// Six values by position, with the movement date second, written dd/mm/yyyy. The probes read it
// back as 2010-06-25. It needs the table to have all six columns.
const QString kWriteMovement = QStringLiteral("insert into inventaire_hist values(1,'25/06/2010',1,1,2,1)");

// Probe for which objects remain after a delete or a refused statement.
const QString kObjects = QStringLiteral("select num_inv from inventaire order by num_inv");
// What kObjects reads on an untouched fixture: numbers joined by ';', with 6 absent.
const QString kAllObjects = QStringLiteral("1;2;3;4;5;7");
// Full probe used to show that a refused insert left every row of the register unchanged.
const QString kObjectRows = QStringLiteral("select * from inventaire order by num_inv");
// One row, "articles|objects". An untouched dossier reads "141|6": the template's 141 articles and
// the fixture's six objects.
const QString kCounts =
    QStringLiteral("select (select count(*) from articles) as art,(select count(*) from inventaire) as obj");
// Ordered by the history key (num_inv, date_mvt), so the four fixture movements always come back
// in the same order.
const QString kHistory = QStringLiteral("select * from inventaire_hist order by num_inv,date_mvt");
// Ordered by name, so the users probes read "ADMIN..." before "ALI...".
const QString kUsersByName = QStringLiteral("select * from users order by username");

// Column names in table order, compared exactly against what the cursor reports.
const QStringList kObjectColumns = {"num_inv",          "code_art",  "code_rub", "date_entree",
                                    "date_sortie",      "code_provenance", "valeur",
                                    "code_affectation", "num_serie", "obs",      "code_etat"};
// Six columns, the last two being the ones kAddHistoryColumns adds. The column check makes their
// order part of the expected result.
const QStringList kHistoryColumns = {"num_inv",   "date_mvt",             "code_affectation",
                                     "code_etat", "code_affectation_new", "code_etat_new"};
// "Caract" keeps its mixed case. Column names are compared as exact text, so the cursor must
// report the name in that case.
const QStringList kSheetColumns = {"code_art",        "num_ficheinv", "date_entree",
                                   "num_inv_initial", "nombre",       "Caract",
                                   "code_provenance", "valeur",       "code_affectation"};

// Query opens the statement and reads its own rows. Exec runs it through execute, may check the
// count of changed rows, then reads the probe. MustFail expects an SqlError and reads the probe,
// if one is given, to show that nothing changed.
enum class Kind { Query, Exec, MustFail };

// One statement case. The shorthands below fill only the fields they need, and each default means
// "not checked", so a case checks exactly what it sets.
struct Case {
    const char* name;
    QString sql;
    Kind kind;
    // What is observed: the statement's own rows for a query, the probe's rows otherwise.
    QString probe = {};
    QString rows = {};           // expected rows (only the first ones when count is set)
    QStringList columns = {};    // expected column names (not checked when empty)
    QStringList show = {};       // columns written into rows (all when empty)
    // For example, Caches_Affectations gives two expected rows with count 11. The first two rows
    // must match, and the table must hold 11 rows in all.
    int count = -1;              // total number of rows, when rows lists only the first ones
    // Left at -1 for statements such as CREATE TABLE, whose reported count is not part of what
    // they must do.
    int changed = -1;            // rows changed reported by the engine (not checked when -1)
    QString error = {};          // a failure's message must contain this text
    QStringList before = {};     // statements of the program run first, each must succeed
    // Run with executeNative at the end of TFixtureDossier's constructor, so it can drop or
    // replace what the fixture and the users setup made. It runs before the before statements.
    QString prepare = {};        // SQLite's own SQL run on the fixture first
    QList<int> sizes = {};       // declared widths of the observed columns
    // Used for Where cases, whose built query has no ORDER BY. The first field is read with
    // toLongLong, so a first field that is not a number sorts as 0.
    bool unordered = false;      // rows form a set: compared in numeric order of their first value
};

// Lets gtest print a failing case as its name and SQL.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name << ": \"" << c.sql.toStdString() << '"'; }

// Turns a value into the expected text. An invalid or null value reads "NULL". A double always
// gets two decimals, so 100.0 reads "100.00". A QDate reads yyyy-mm-dd. Anything else uses
// toString, so an integer reads plain and an empty text leaves an empty cell between two '|'. In
// the statistics case, rubrique 11's ve1 sums only integer zeros and reads "0", while its ve3 sums
// 50.0 and reads "50.00".
QString Cell(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return QStringLiteral("NULL");
    switch (v.typeId()) {
    case QMetaType::Double:
        return QString::number(v.toDouble(), 'f', 2);
    case QMetaType::QDate:
        return v.toDate().toString(Qt::ISODate);
    default:
        return v.toString();
    }
}

// The names and declared sizes of every cursor column, plus the rows built only from the picked
// columns. The column check therefore covers all columns even when show picks a few.
struct TObserved {
    QStringList columns;
    QList<int> sizes;
    QStringList rows;
};

// Names and sizes are taken before any row is read. Each name in show is turned into its column
// index, and an unknown name is reported with ADD_FAILURE and skipped, so the other checks still
// run. Then the cursor is read to its end, one '|'-joined text per row, in the order the cursor
// gives.
TObserved Read(TCursor& c, const QStringList& show)
{
    TObserved out;
    QList<int> picked;
    for (int i = 0; i < c.columnCount(); ++i) {
        out.columns << c.fields()[i].name;
        out.sizes << c.fields()[i].size;
    }
    for (const QString& name : show) {
        // indexOf is exact and case-sensitive, and with two columns of the same name it takes the
        // first.
        const int at = int(out.columns.indexOf(name));
        if (at < 0) {
            ADD_FAILURE() << "no column " << name.toStdString() << " in " << out.columns.join(',').toStdString();
        } else {
            picked << at;
        }
    }
    // With no names in show, every column is written into the rows, in cursor order.
    if (show.isEmpty())
        for (int i = 0; i < c.columnCount(); ++i) picked << i;
    // This consumes the cursor, so each cursor can be read only once.
    while (c.next()) {
        QStringList cells;
        for (int i : picked) cells << Cell(c.value(i));
        out.rows << cells.join(u'|');
    }
    return out;
}

// Leading blanks are trimmed and case is ignored, so the program's " select ..." and " SELECT ..."
// forms both count.
bool IsSelect(const QString& sql) { return sql.trimmed().startsWith(QLatin1String("select"), Qt::CaseInsensitive); }

// Runs a statement the way its caller does: a SELECT is opened and read, anything else executed.
void RunStatement(TSqliteEngine& db, const QString& sql)
{
    // A SELECT is opened through query and read to its end, as a caller reading its result would.
    // A refused SELECT in a MustFail case is therefore refused on the same path.
    if (IsSelect(sql)) {
        auto c = db.query(sql);
        while (c->next()) {}
    } else {
        // Every non-SELECT statement goes through execute, the path the program's statements take.
        db.execute(sql);
    }
}

// A fresh fixture dossier, open in the engine under test.
class TFixtureDossier {
public:
    // Order matters. The fixture is written before the engine opens the file. The users table is
    // created with the program's own statement before its rows go in. prepare runs last, so it
    // can, for example, drop users for the UsersTable cases or rebuild inventaire_hist with
    // kOldHistory.
    explicit TFixtureDossier(const Case& c)
    {
        dossier.native(QString::fromUtf8(kFixture));
        db.open(dossier.path());
        db.execute(kCreateUsers);
        db.executeNative(QString::fromUtf8(kUsers));
        if (!c.prepare.isEmpty()) db.executeNative(c.prepare);
    }
    // Declared before db, so it is built first, and db is destroyed first while the dossier still
    // exists.
    TTempDossier dossier;
    TSqliteEngine db;
};

// Shorthands for building the table.
Case Q(const char* name, const QString& sql, const QString& rows, const QStringList& columns = {},
       const QStringList& show = {}, int count = -1)
{
    // Query case. The row count is checked only when count is given, and the column names only
    // when columns is non-empty.
    return Case{.name = name, .sql = sql, .kind = Kind::Query, .rows = rows, .columns = columns, .show = show,
                .count = count};
}

// Filter texts are pasted after "where ": which objects they select.
Case Where(const char* name, const QString& condition, const QString& objects)
{
    // The condition is pasted directly after "where ", as the program pastes its filter texts.
    // With no ORDER BY, rows are sorted by object number before comparison.
    Case c = Q(name, QStringLiteral("select num_inv from inventaire where ") + condition, objects);
    c.unordered = true;
    return c;
}

Case X(const char* name, const QString& sql, int changed, const QString& probe, const QString& rows)
{
    // Statement run through execute. changed is checked against the engine's reported count, then
    // the probe rows are compared.
    return Case{.name = name, .sql = sql, .kind = Kind::Exec, .probe = probe, .rows = rows, .changed = changed};
}

Case Fail(const char* name, const QString& sql, const QString& error, const QString& probe = {},
          const QString& rows = {})
{
    // With no probe, only the refusal and its message are checked. With one, the probe shows what
    // the refused statement must have left unchanged.
    return Case{.name = name, .sql = sql, .kind = Kind::MustFail, .probe = probe, .rows = rows, .error = error};
}

Case With(Case c, const QStringList& before, const QString& prepare = {})
{
    // Each before statement goes through RunStatement and must succeed. A refusal stops the case
    // before the statement under test runs.
    c.before = before;
    c.prepare = prepare;
    return c;
}

// Evaluated once to build the parameter list. Each case later gets its own fresh dossier, so no
// case sees another's writes and their order does not matter.
std::vector<Case> Cases()
{
    // Object 4 as Read writes it: serial SN4, an empty obs giving "||", and 50.0 giving "50.00".
    const QString objectRow4 = QStringLiteral("4|13|11|2020-03-15|2020-12-31|2|50.00|2|SN4||3");
    const QString sheet1 = QStringLiteral("1|1|2020-02-01|1|3|BOIS|1|100.00|1");
    // The fixture's four movements as kHistory reads them: number, date, old affectation and
    // state, then new affectation and state.
    const QString history = QStringLiteral(
        "3|2010-06-19|1|1|2|2;4|2010-06-19|1|1|2|3;5|2010-06-21|2|1|1|1;9|2010-06-19|1|1|3|1");
    // Moves article 1 to rubrique 11, so its objects in rubrique 10 no longer match their article.
    // This gives the rubrique copy something to do.
    const QString updateArticle1 = QStringLiteral("update articles set code_rub=11 where code_art=1");
    // Moves article 29 to rubrique 15, so that object 7, still in 14, is out of step as well.
    const QString updateArticle29 = QStringLiteral("update articles set code_rub=15 where code_art=29");
    const QString objectRubriques = QStringLiteral("select num_inv,code_rub from inventaire order by num_inv");
    // Empties users, so the rewrite cases can insert users one at a time.
    const QString deleteUsers = QStringLiteral("delete from users");

    // The cases, in the order their tests run.
    std::vector<Case> t;
    auto add = [&t](Case c) { t.push_back(std::move(c)); };

    // --- Schema statements of the connection ---------------------------------------------------
    {
        // prepare drops the users table that every fresh dossier gets, so the program's CREATE
        // runs on a dossier without it. The probe must show three columns with declared widths 30,
        // 8 and 1, taken from char(30), char(8) and char(1), and no row.
        Case c = X("UsersTable_CreatesUsersWithDeclaredWidths", kCreateUsers, -1, "select * from users", "");
        c.columns = {"username", "password", "priorite"};
        c.sizes = {30, 8, 1};
        c.count = 0;
        c.prepare = "DROP TABLE users;";
        add(c);
    }
    // 31 characters is one over char(30). The insert must be refused with a message naming the
    // column, and the count must stay 0. The table is recreated first because prepare dropped it.
    add(With(Fail("UsersTable_UsernameOverThirtyRefused",
                  " insert into users values('ABCDEFGHIJKLMNOPQRSTUVWXYZABCDE','','C')", "username",
                  "select count(*) from users", "0"),
             {kCreateUsers}, "DROP TABLE users;"));
    // Exactly 30 characters is the largest name that must still be accepted.
    add(With(X("UsersTable_UsernameOfThirtyAccepted", " insert into users values('ABCDEFGHIJKLMNOPQRSTUVWXYZABCD','','C')",
               1, "select length(username) from users", "30"),
             {kCreateUsers}, "DROP TABLE users;"));
    // Nine characters is one over char(8): the insert is refused, and no row is added.
    add(With(Fail("UsersTable_PasswordOverEightRefused", " insert into users values('OMAR','123456789','C')", "password",
                  "select count(*) from users", "0"),
             {kCreateUsers}, "DROP TABLE users;"));
    // Every fresh dossier already has users. A second CREATE must fail with "already exists" and
    // leave both rows in place.
    add(Fail("UsersTable_TablePresentFailsUnchanged", kCreateUsers, "already exists", kUsersByName,
             "ADMIN|SECRET|A;ALI||B"));
    {
        // kOldHistory rebuilds the table without the two new columns. The ALTER must add both in
        // the expected order, and each existing row must read NULL in them.
        Case c = X("HistoryColumns_OldHistoryGainsBothColumns", kAddHistoryColumns, -1, kHistory,
                   "3|2010-06-19|1|1|NULL|NULL;4|2010-06-19|1|1|NULL|NULL;5|2010-06-21|2|1|NULL|NULL;"
                   "9|2010-06-19|1|1|NULL|NULL");
        c.columns = kHistoryColumns;
        c.prepare = kOldHistory;
        add(c);
        // The before statement has already added the columns. The rerun must fail with "duplicate
        // column" and leave the rows and the six columns exactly as after the first run.
        Case twice = Fail("HistoryColumns_SecondRunLeavesTableUnchanged", kAddHistoryColumns, "duplicate column", kHistory,
                          c.rows);
        twice.columns = kHistoryColumns;
        add(With(twice, {kAddHistoryColumns}, kOldHistory));
        // The fixture already has the columns. The same refusal must leave the original four
        // movements untouched.
        Case present = Fail("HistoryColumns_ColumnsPresentFailsUnchanged", kAddHistoryColumns, "duplicate column", kHistory,
                            history);
        present.columns = kHistoryColumns;
        add(present);
        // Once added, the six-value movement insert finds its date by position.
        add(With(X("HistoryColumns_ThenMovementInsertWorks", kWriteMovement, 1, "select * from inventaire_hist where num_inv=1",
                   "1|2010-06-25|1|1|2|1"),
                 {kAddHistoryColumns}, kOldHistory));
    }
    // Deletes every rubrique that has a parent. That is 27 of the template's 36, leaving the nine
    // catalogues 1 to 9.
    add(X("NewDossier_DeleteSections", "delete from rubriques where code_rub_parent<>0", 27,
          "select code_rub from rubriques order by code_rub", "1;2;3;4;5;6;7;8;9"));
    // All 141 articles go, and the six objects stay. Deleting articles does not remove their
    // objects.
    add(X("NewDossier_DeleteArticles", "delete from articles", 141, kCounts, "0|6"));
    // Checks that the version table has one row whose single column is named version.
    add(Q("Version_ReadRow", "select * from version", "TOLVANE-2010-06-26", {"version"}));

    // --- Two-table update: objects take their article's rubrique ------------------------------
    add(With(X("ArticleRubriqueCopy_OneArticle",
               " UPDATE inventaire, articles SET inventaire.code_rub = articles.code_rub WHERE "
               "articles.code_art=inventaire.code_art  and inventaire.code_art=1 And "
               "articles.code_rub<>inventaire.code_rub;",
               4, objectRubriques, "1|11;2|11;3|11;4|11;5|11;7|14"),
             {updateArticle1, updateArticle29}));
    // The same two-table update without the leading blank must be recognised as well. After
    // updateArticle1, objects 1, 2, 3 and 5 of article 1 move to rubrique 11, which is four rows.
    // Object 4 is already in 11. Object 7 keeps 14 because the condition restricts the update to
    // article 1.
    add(With(X("ArticleRubriqueCopy_WithoutLeadingBlank",
               "UPDATE inventaire, articles SET inventaire.code_rub = articles.code_rub WHERE "
               "articles.code_art=inventaire.code_art  and inventaire.code_art=1 And "
               "articles.code_rub<>inventaire.code_rub;",
               4, objectRubriques, "1|11;2|11;3|11;4|11;5|11;7|14"),
             {updateArticle1, updateArticle29}));
    // No article restriction here. The four objects of article 1 go to 11 and object 7 goes to its
    // article's new rubrique 15, so five rows change. Object 4 already matches its article, so the
    // <> condition skips it.
    add(With(X("ArticleRubriqueCopy_EveryArticle",
               " UPDATE inventaire, articles SET inventaire.code_rub = articles.code_rub WHERE "
               "articles.code_art=inventaire.code_art  And articles.code_rub<>inventaire.code_rub;",
               5, objectRubriques, "1|11;2|11;3|11;4|11;5|11;7|15"),
             {updateArticle1, updateArticle29}));
    // Without the before statements every object already has its article's rubrique. Nothing
    // changes, and the engine must report 0.
    add(X("ArticleRubriqueCopy_NothingToCopy",
          " UPDATE inventaire, articles SET inventaire.code_rub = articles.code_rub WHERE "
          "articles.code_art=inventaire.code_art  And articles.code_rub<>inventaire.code_rub;",
          0, objectRubriques, "1|10;2|10;3|10;4|11;5|10;7|14"));

    // --- Numbering: the maximum under the alias "new" ----------------------------------------
    add(Q("Numbering_NewRubrique", "select max(code_rub) as new from rubriques", "36", {"new"}));
    // Each Numbering query returns the current maximum under the alias "new", and the column check
    // holds that alias.
    add(Q("Numbering_NewArticle", "select max(code_art) as new from articles", "141", {"new"}));
    add(Q("Numbering_NewAffectation", "select max(code_affectation) as new from affectations", "11", {"new"}));
    add(Q("Numbering_NewEtat", "select max(code_etat) as new from etats", "6", {"new"}));
    add(Q("Numbering_NewProvenance", "select max(code_provenance) as new from provenances", "6", {"new"}));
    // The gap at 6 does not matter: the maximum is still 7.
    add(Q("Numbering_LastObject", "select max(num_inv) as new from inventaire", "7", {"new"}));
    // prepare empties the register. max over no row gives NULL, not 0.
    add(With(Q("Numbering_EmptyRegisterGivesNull", "select max(num_inv) as new from inventaire", "NULL", {"new"}), {},
             "DELETE FROM inventaire;"));
    // Article 1 has one sheet, so its last sheet number is 1.
    add(Q("Numbering_LastSheetOfArticle", "select max(num_ficheinv) as new from articles_fiche_inventaire where code_art=1",
          "1", {"new"}));
    // Article 13 has no sheet, so the maximum is NULL.
    add(Q("Numbering_ArticleWithoutSheet",
          "select max(num_ficheinv) as new from articles_fiche_inventaire where code_art=13", "NULL", {"new"}));
    // The program reads the article's rubrique this way. Article 1 is in rubrique 10 in the
    // template.
    add(Q("BeforePost_ArticleRubrique", "select code_art,code_rub from articles where code_art=1", "1|10",
          {"code_art", "code_rub"}));

    // --- Inventory sheets and the objects they create -----------------------------------------
    add(With(Q("SheetObjects_ReadSheet", "select * from articles_fiche_inventaire where code_art=13 and num_ficheinv=1",
               "13|1|2010-06-25|8|3||1|75.00|3", kSheetColumns),
             {}, "INSERT INTO articles_fiche_inventaire VALUES (13, 1, '2010-06-25', 8, 3, '', 1, 75.0, 3);"));
    // The fourth value, '25/06/2010', falls on date_entree and is stored as 2010-06-25. The two ''
    // texts read back as empty cells, and NULL reads "NULL".
    add(X("SheetObjects_InsertWithEntryDate", "insert into inventaire values(121,1,10,'25/06/2010',NULL,1,75.00,3,'','',1)", 1,
          "select * from inventaire where num_inv=121", "121|1|10|2010-06-25|NULL|1|75.00|3|||1"));
    // Number 8 follows the fixture's last object, 7.
    add(X("SheetObjects_FirstOfRun", "insert into inventaire values(8,13,11,'25/06/2010',NULL,1,75.00,3,'','',1)", 1,
          "select * from inventaire where num_inv=8", "8|13|11|2010-06-25|NULL|1|75.00|3|||1"));
    // Objects 8 and 9 are inserted first. The third insert completes the run, and all three must
    // show the converted entry date.
    add(With(X("SheetObjects_WholeRun", "insert into inventaire values(10,13,11,'25/06/2010',NULL,1,75.00,3,'','',1)", 1,
               "select num_inv,date_entree from inventaire where num_inv>=8",
               "8|2010-06-25;9|2010-06-25;10|2010-06-25"),
             {"insert into inventaire values(8,13,11,'25/06/2010',NULL,1,75.00,3,'','',1)",
              "insert into inventaire values(9,13,11,'25/06/2010',NULL,1,75.00,3,'','',1)"}));
    // Number 1 is taken. The insert must fail on the primary key, and the whole register, checked
    // row by row, must be unchanged.
    add(Fail("SheetObjects_NumberTakenRefused", "insert into inventaire values(1,1,10,'01/02/2020',NULL,1,100.00,1,'','',1)",
             "UNIQUE", kObjectRows,
             "1|1|10|2020-02-01|NULL|1|100.00|1|||1;2|1|10|2020-02-01|NULL|1|100.00|1|||1;"
             "3|1|10|2020-02-01|NULL|1|100.00|2|||2;" + objectRow4 + ";5|1|10|2020-02-01|NULL|1|100.00|1|||1;"
             "7|29|14|2021-01-10|NULL|1|900.00|3|||1"));
    // An empty value between two commas is left for SQLite to reject as a syntax error, and no
    // object is added.
    add(Fail("SheetObjects_EmptyAmountIsSyntaxError", "insert into inventaire values(8,13,11,'25/06/2010',NULL,1,,3,'','',1)",
             "syntax error", kObjects, kAllObjects));
    // Counts numbers strictly between the bounds. Between 5 and 7 only 6 could lie, and it is a
    // gap, so the count is 0.
    add(Q("Duplicate_RangeFree", " select count(*) as nbr from inventaire where num_inv>5 and num_inv<7", "0", {"nbr"}));
    // Between 5 and 8, object 7 is taken, so the count is 1.
    add(Q("Duplicate_RangeTaken", " select count(*) as nbr from inventaire where num_inv>5 and num_inv<8", "1", {"nbr"}));
    // No object lies between 50 and 54.
    add(Q("Duplicate_FarRange", " select count(*) as nbr from inventaire where num_inv>50 and num_inv<54", "0", {"nbr"}));
    // Copies object 5 onto 5 + 1 = 6, which fills the gap. Every column other than the number must
    // be copied as is.
    add(X("Duplicate_CopyOntoNextNumber",
          " insert into inventaire  select v.num_inv+1 as num_inv,v.code_art,v.code_rub,v.date_entree,v.date_sortie,"
          "v.code_provenance,v.valeur,v.code_affectation,v.num_serie,v.obs,v.code_etat from inventaire v where "
          "v.num_inv=5",
          1, "select * from inventaire where num_inv=6", "6|1|10|2020-02-01|NULL|1|100.00|1|||1"));
    // Copies object 7 onto 7 + 2 = 9, a free number.
    add(X("Duplicate_SecondCopy",
          " insert into inventaire  select v.num_inv+2 as num_inv,v.code_art,v.code_rub,v.date_entree,v.date_sortie,"
          "v.code_provenance,v.valeur,v.code_affectation,v.num_serie,v.obs,v.code_etat from inventaire v where "
          "v.num_inv=7",
          1, "select * from inventaire where num_inv=9", "9|29|14|2021-01-10|NULL|1|900.00|3|||1"));
    // 5 + 2 = 7 is taken, so the copy is refused on the key, and object 7 still belongs to article
    // 29.
    add(Fail("Duplicate_NumberTakenRefused",
             " insert into inventaire  select v.num_inv+2 as num_inv,v.code_art,v.code_rub,v.date_entree,"
             "v.date_sortie,v.code_provenance,v.valeur,v.code_affectation,v.num_serie,v.obs,v.code_etat from "
             "inventaire v where v.num_inv=5",
             "UNIQUE", "select num_inv,code_art from inventaire where num_inv=7", "7|29"));
    {
        // Eight of the eleven columns: valeur, num_serie and obs are left out.
        const QStringList compacted = {"num_inv",          "code_art",        "code_rub",
                                       "date_entree",      "date_sortie",     "code_provenance",
                                       "code_affectation", "code_etat"};
        // Affectation 1 holds objects 1, 2 and 5.
        add(Q("CompactedSource_OneService",
              " select num_inv,code_art,code_rub,date_entree,date_sortie,code_provenance,code_affectation,code_etat "
              "from inventaire where code_affectation=1 order by num_inv",
              "1|1|10|2020-02-01|NULL|1|1|1;2|1|10|2020-02-01|NULL|1|1|1;5|1|10|2020-02-01|NULL|1|1|1", compacted));
        // All eight names are checked, but only three columns are written into the rows. Object 4
        // is the one with an exit date.
        Case b = Q("CompactedSource_WholeRegister",
                   " select num_inv,code_art,code_rub,date_entree,date_sortie,code_provenance,code_affectation,"
                   "code_etat from inventaire order by num_inv",
                   "1|NULL|1;2|NULL|1;3|NULL|2;4|2020-12-31|3;5|NULL|1;7|NULL|1", compacted);
        b.show = {"num_inv", "date_sortie", "code_etat"};
        add(b);
    }
    // Object 5 entered a year earlier: chronological order puts it first.
    add(With(Q("GrouperSource_ArticleLotsInDateOrder",
               " select date_entree,num_inv,code_provenance,valeur,code_affectation from inventaire where code_art=1 "
               "order by date_entree,num_inv",
               "2019-12-31|5|1|100.00|1;2020-02-01|1|1|100.00|1;2020-02-01|2|1|100.00|1;2020-02-01|3|1|100.00|2",
               {"date_entree", "num_inv", "code_provenance", "valeur", "code_affectation"}),
             {}, "UPDATE inventaire SET date_entree='2019-12-31' WHERE num_inv=5;"));

    // --- Settings --------------------------------------------------------------------------------
    add(Q("Options_Load", "select * from options", "FR|1", {"langue", "enabled_historique"}));
    // options holds a single row, so an update without a condition changes exactly 1 row.
    add(X("Options_SaveFrench", "update options set langue='FR',enabled_historique=1", 1, "select * from options",
          "FR|1"));
    // The second save switches both settings, and the probe reads them back.
    add(X("Options_SaveArabicNoHistory", "update options set langue='AR',enabled_historique=0", 1,
          "select * from options", "AR|0"));

    // --- Nomenclature -----------------------------------------------------------------------------
    // Section 10 moved under catalogue B: parent order puts it after catalogue A's other sections.
    add(With(Q("Nomenclature_RubriquesByParent", "select * from rubriques order by code_rub_parent,code_rub",
               "1|0;2|0;3|0;4|0;5|0;6|0;7|0;8|0;9|0;11|1;12|1;13|1;10|2;14|2;15|2",
               {"code_rub", "code_rub_parent", "rub_ident", "lib_fr", "lib_ar"}, {"code_rub", "code_rub_parent"}, 36),
             {}, "UPDATE rubriques SET code_rub_parent=2 WHERE code_rub=10;"));
    // Rubrique 10 holds objects 1, 2, 3 and 5, giving 4 and 400.00. Rubrique 11 holds object 4,
    // giving 1 and 50.00. Rubrique 14 holds object 7, giving 1 and 900.00.
    add(Q("Nomenclature_TotalsPerRubrique",
          " select code_rub,count(*) as nbr,sum(valeur) as total from inventaire group by code_rub order by code_rub",
          "10|4|400.00;11|1|50.00;14|1|900.00", {"code_rub", "nbr", "total"}));
    // The template has no article directly under rubrique 1, so nothing moves and the count is 0.
    add(X("ChildRubrique_NoArticleUnderParent", "update articles set code_rub=37 where code_rub=1", 0,
          "select count(*) from articles where code_rub=37", "0"));
    // prepare puts article 2 under rubrique 1, so exactly that article moves to 37. Objects keep
    // their own rubrique, so none is counted under 37.
    add(With(X("ChildRubrique_ArticleMovesToChild", "update articles set code_rub=37 where code_rub=1", 1,
               "select (select group_concat(code_art) from articles where code_rub=37),"
               "(select count(*) from inventaire where code_rub=37)",
               "2|0"),
             {}, "UPDATE articles SET code_rub=1 WHERE code_art=2;"));
    // Deleting rubrique 11 leaves its seven articles, and object 4's rubrique, untouched.
    add(X("DeleteRubrique_KeepsItsArticlesAndObjects", "delete from rubriques where code_rub=11", 1,
          "select (select count(*) from rubriques where code_rub=11),(select count(*) from articles where "
          "code_rub=11),(select code_rub from inventaire where num_inv=4)",
          "0|7|11"));
    // Moves section 11 under catalogue 2, and only that row changes.
    add(X("ReparentRubrique_MovesUnderOtherCatalogue", " update rubriques set code_rub_parent=2 where code_rub=11", 1,
          "select code_rub_parent from rubriques where code_rub=11", "2"));

    // --- Articles ---------------------------------------------------------------------------------
    add(X("DeleteArticles_DeleteSectionArticles", "delete from articles where ((code_rub=11))", 7, kCounts, "134|6"));
    // Sections 10 to 13 hold 28 articles, leaving 141 − 28 = 113. Objects are never touched.
    add(X("DeleteArticles_DeleteCatalogueArticles", "delete from articles where ((code_rub>=10 and code_rub<=13))", 28, kCounts,
          "113|6"));
    // Rubriques 10 to 36 cover all 141 articles.
    add(X("DeleteArticles_DeleteRootArticles", "delete from articles where ((code_rub>=10 and code_rub<=36))", 141, kCounts,
          "0|6"));
    // The "show all" form deletes every article as well.
    add(X("DeleteArticles_DeleteAllShown", "delete from articles where (code_rub>0)", 141, kCounts, "0|6"));
    // Nothing follows "where ". The statement must be refused with a message containing
    // "incomplete", and the counts must stay "141|6".
    add(Fail("DeleteArticles_EmptyConditionDeletesNothing", "delete from articles where ", "incomplete", kCounts, "141|6"));
    // Article 1 has objects 1, 2 and 5 in state 1, giving 3 and 300.00, and object 3 in state 2,
    // giving 1 and 100.00.
    add(Q("ArticleSummary_PerState",
          " select code_etat,count(*) as nbr,sum(valeur) as total from inventaire  where code_art=1 group by "
          "code_etat order by code_etat",
          "1|3|300.00;2|1|100.00", {"code_etat", "nbr", "total"}));
    // Deletes objects 1 to 3, which is 3 rows.
    add(X("DeleteSheetObjects_DeleteSheetRun", " delete from inventaire where num_inv>=1 and num_inv<=3", 3, kObjects, "4;5;7"));
    // The bounds are inverted (0 to −1), so no row is deleted and the engine reports 0.
    add(X("DeleteSheetObjects_UnreadableRunDeletesNothing", " delete from inventaire where num_inv>=0 and num_inv<=-1", 0, kObjects,
          kAllObjects));

    // --- Register -----------------------------------------------------------------------------------
    add(Q("GoTo_ExistingNumber", "select * from inventaire where num_inv=4", objectRow4, kObjectColumns));
    // No object 6. No row comes back, but the cursor must still report all eleven column names.
    add(Q("GoTo_GapGivesNoRow", "select * from inventaire where num_inv=6", "", kObjectColumns));
    // Rubrique 10 holds objects 1, 2, 3 and 5, leaving 4 and 7.
    add(X("DeleteListed_DeleteSectionObjects", "delete from inventaire where ((code_rub=10))", 4, kObjects, "4;7"));
    // State 1 covers objects 1, 2, 5 and 7, leaving 3 and 4.
    add(X("DeleteListed_DeleteUserAndRubriqueFilter", "delete from inventaire where (code_etat=1)and(code_rub>0)", 4, kObjects,
          "3;4"));
    // The date term becomes date_entree >= '2020-02-01', which is inclusive. Together with
    // affectation 1 and rubriques 10 to 13 it selects objects 1, 2 and 5.
    add(X("DeleteListed_DeleteWithDateTerm",
          "delete from inventaire where (code_affectation=1)and(date_entree>='01/02/2020')and((code_rub>=10 and "
          "code_rub<=13))",
          3, kObjects, "3;4;7"));
    // Only object 4 is in state 3.
    add(X("DeleteListed_DeleteUserFilterOnly", "delete from inventaire where (code_etat=3)", 1, kObjects, "1;2;3;5;7"));
    // An empty condition deletes nothing and must be refused.
    add(Fail("DeleteListed_EmptyConditionDeletesNothing", "delete from inventaire where ", "incomplete", kObjects,
             kAllObjects));

    // --- Movement history -----------------------------------------------------------------------
    add(X("Movement_Write", kWriteMovement, 1, "select * from inventaire_hist where num_inv=1",
          "1|2010-06-25|1|1|2|1"));
    // The same object on the same day clashes with the (num_inv, date_mvt) key. The row from the
    // first insert stays as it was.
    add(With(Fail("Movement_SameDayRefusedByKey", kWriteMovement, "UNIQUE", "select * from inventaire_hist where num_inv=1",
                  "1|2010-06-25|1|1|2|1"),
             {kWriteMovement}));
    // Rewrites the movement written just before. It is found by year(), month() and day() of its
    // date, and only the new affectation changes, from 2 to 3.
    add(With(X("Movement_RewriteTodaysMovement",
               " update inventaire_hist set  code_affectation=1 ,code_etat=1 ,code_affectation_new=3 ,code_etat_new=1 "
               "where num_inv=1 and year(date_mvt)=2010 and month(date_mvt)=6 and day(date_mvt)=25",
               1, "select * from inventaire_hist where num_inv=1", "1|2010-06-25|1|1|3|1"),
             {kWriteMovement}));
    // An older movement of object 4: chronological order puts it first.
    add(With(Q("ObjectHistory_InDateOrder", " select * from inventaire_hist where num_inv=4 order by date_mvt",
               "4|2009-12-31|3|2|1|1;4|2010-06-19|1|1|2|3", kHistoryColumns),
             {}, "INSERT INTO inventaire_hist VALUES (4, '2009-12-31', 3, 2, 1, 1);"));
    // Object 4 has one movement, and the other three remain.
    add(X("ObjectHistory_Erase", "delete from inventaire_hist where num_inv=4", 1,
          "select num_inv,date_mvt from inventaire_hist order by num_inv", "3|2010-06-19;5|2010-06-21;9|2010-06-19"));

    // --- Sheet overlap --------------------------------------------------------------------------
    add(Q("SheetOverlap_NewSheetOverlaps",
          " select  * from articles_fiche_inventaire where (not (code_art=13 and num_ficheinv=1)) and ( "
          "((num_inv_initial>=2)and(num_inv_initial<=4)) or ((num_inv_initial+nombre-1>=2)and(num_inv_initial+nombre-"
          "1<=4)) or ((num_inv_initial<=2)and(num_inv_initial+nombre-1>=4)))",
          sheet1, kSheetColumns));
    // Checks the new range 8 to 10 against each sheet's first..last, where last = num_inv_initial
    // + nombre − 1. Sheet (1,1) spans 1 to 3 and sheet (29,1) spans 7 to 7. Neither starts inside
    // the range, ends inside it, or covers it, so no row comes back.
    add(Q("SheetOverlap_NewSheetFree",
          " select  * from articles_fiche_inventaire where (not (code_art=13 and num_ficheinv=1)) and ( "
          "((num_inv_initial>=8)and(num_inv_initial<=10)) or ((num_inv_initial+nombre-1>=8)and(num_inv_initial+"
          "nombre-1<=10)) or ((num_inv_initial<=8)and(num_inv_initial+nombre-1>=10)))",
          "", kSheetColumns));
    // Sheet (1,1) is left out by the not(...) clause, so checking its own range 1 to 3 finds only
    // sheet (29,1) at 7 to 7, which does not meet it.
    add(Q("SheetOverlap_ModifiedSheetExcludesItself",
          " select  * from articles_fiche_inventaire where (not (code_art=1 and num_ficheinv=1)) and ( "
          "((num_inv_initial>=1)and(num_inv_initial<=3)) or ((num_inv_initial+nombre-1>=1)and(num_inv_initial+nombre-"
          "1<=3)) or ((num_inv_initial<=1)and(num_inv_initial+nombre-1>=3)))",
          ""));
    // A range from 5 to 4, for a count of zero, meets neither 1 to 3 nor 7 to 7 under any of the
    // three clauses.
    add(Q("SheetOverlap_NoCountEndsBeforeStart",
          " select  * from articles_fiche_inventaire where (not (code_art=13 and num_ficheinv=1)) and ( "
          "((num_inv_initial>=5)and(num_inv_initial<=4)) or ((num_inv_initial+nombre-1>=5)and(num_inv_initial+nombre-"
          "1<=4)) or ((num_inv_initial<=5)and(num_inv_initial+nombre-1>=4)))",
          ""));
    // Objects 1 to 3 of the conflicting sheet all exist, so the count is 3.
    add(Q("SheetOverlap_ObjectsOfConflictingSheet", "select count(*) as nbr from inventaire where num_inv>=1 and num_inv<=3",
          "3", {"nbr"}));
    // A one-object range counts as 1.
    add(Q("SheetOverlap_OneObjectSheet", "select count(*) as nbr from inventaire where num_inv>=7 and num_inv<=7", "1",
          {"nbr"}));
    // Only sheet (29,1) goes, and sheet (1,1) remains.
    add(X("SheetOverlap_DeleteEmptySheet", " delete from articles_fiche_inventaire where code_art=29 and num_ficheinv=1", 1,
          "select code_art,num_ficheinv from articles_fiche_inventaire", "1|1"));

    // --- Bulk replace over a number range -------------------------------------------------------
    add(X("BulkReplace_State", " update inventaire set code_etat=2 where num_inv>=1 and num_inv<=10", 6,
          "select group_concat(code_etat,''),(select count(*) from inventaire_hist) from "
          "(select code_etat from inventaire order by num_inv)",
          "222222|4"));
    // A doubled apostrophe stores a single one. Objects 4, 5 and 7 keep an empty obs.
    add(X("BulkReplace_ObservationWithApostrophe", " update inventaire set obs='L''ARMOIRE' where num_inv>=1 and num_inv<=3",
          3, "select num_inv,obs from inventaire order by num_inv", "1|L'ARMOIRE;2|L'ARMOIRE;3|L'ARMOIRE;4|;5|;7|"));
    // 0.00 is stored as a real and reads "0.00". Rows outside 1 to 3 keep their values.
    add(X("BulkReplace_ZeroValue", " update inventaire set valeur=0.00 where num_inv>=1 and num_inv<=3", 3,
          "select num_inv,valeur from inventaire order by num_inv", "1|0.00;2|0.00;3|0.00;4|50.00;5|100.00;7|900.00"));
    // The range 1 to 10 covers all six objects. Both dates are converted, and every object gets
    // all seven values.
    add(X("BulkReplace_AllSevenColumns",
          " update inventaire set code_provenance=2,valeur=1500.50,code_affectation=3,code_etat=2,"
          "date_entree='01/02/2020',date_sortie='31/12/2020',obs='L''ARMOIRE' where num_inv>=1 and num_inv<=10",
          6, "select * from inventaire where num_inv in (1,4,7) order by num_inv",
          "1|1|10|2020-02-01|2020-12-31|2|1500.50|3||L'ARMOIRE|2;4|13|11|2020-02-01|2020-12-31|2|1500.50|3|SN4|"
          "L'ARMOIRE|2;7|29|14|2020-02-01|2020-12-31|2|1500.50|3||L'ARMOIRE|2"));
    // An empty exit date is refused even though no object 100 exists. The refusal does not depend
    // on any row being found.
    add(Fail("BulkReplace_EmptyExitDateRefused", " update inventaire set date_sortie='' where num_inv>=100 and num_inv<=100",
             "''", kObjects, kAllObjects));
    // The same refusal on object 4 must leave its exit date at 2020-12-31.
    add(Fail("BulkReplace_EmptyExitDateKeepsTheDate", " update inventaire set date_sortie='' where num_inv>=4 and num_inv<=4",
             "''", "select date_sortie from inventaire where num_inv=4", "2020-12-31"));
    // obs is no date column, so a date-looking text is stored as typed.
    add(X("BulkReplace_DateLookingObservationStaysAsTyped",
          " update inventaire set obs='01/02/2020' where num_inv>=4 and num_inv<=4", 1,
          "select obs from inventaire where num_inv=4", "01/02/2020"));
    // '1/2/2020', without leading zeros, is stored as 2020-02-01.
    add(X("BulkReplace_DateWithoutLeadingZeros",
          " update inventaire set date_entree='1/2/2020' where num_inv>=4 and num_inv<=4", 1,
          "select date_entree from inventaire where num_inv=4", "2020-02-01"));
    // A ';' inside a text is not a statement boundary. Compare Dialect_TwoStatementsRefused.
    add(X("BulkReplace_SemicolonInsideText", " update inventaire set obs='A;B' where num_inv>=1 and num_inv<=1", 1,
          "select obs from inventaire where num_inv=1", "A;B"));

    // --- Movement pages -----------------------------------------------------------------------
    add(Q("HistoryPage_MovementsOfOneDay",
          " select v.*,h.date_mvt,h.code_affectation as code_affectation_old,h.code_etat as code_etat_old,"
          "h.code_affectation_new,h.code_etat_new from inventaire_hist h,inventaire v where h.num_inv=v.num_inv and "
          "year(date_mvt)=2010 and month(date_mvt)=6 and day(date_mvt)=19 order by h.num_inv",
          "3|1|10|2020-02-01|NULL|1|100.00|2|||2|2010-06-19|1|1|2|2;" + objectRow4 + "|2010-06-19|1|1|2|3",
          kObjectColumns + QStringList{"date_mvt", "code_affectation_old", "code_etat_old", "code_affectation_new",
                                       "code_etat_new"}));
    // No movement is dated 2010-06-20, so no row comes back.
    add(Q("HistoryPage_DayWithoutMovement",
          " select v.*,h.date_mvt,h.code_affectation as code_affectation_old,h.code_etat as code_etat_old,"
          "h.code_affectation_new,h.code_etat_new from inventaire_hist h,inventaire v where h.num_inv=v.num_inv and "
          "year(date_mvt)=2010 and month(date_mvt)=6 and day(date_mvt)=20 order by h.num_inv",
          ""));
    // The day key compared with 20100619 must give the next movement day, 2010-06-21.
    add(Q("HistoryPage_NextDay",
          " select date_mvt from inventaire_hist where year(date_mvt)*10000+month(date_mvt)*100+day(date_mvt)>20100619 "
          "order by date_mvt",
          "2010-06-21", {"date_mvt"}));
    // Before 2010-06-21 there are three movements, all on the 19th, for objects 3, 4 and 9. No
    // join is involved here, so object 9's movement counts too.
    add(Q("HistoryPage_PreviousDay",
          " select date_mvt from inventaire_hist where year(date_mvt)*10000+month(date_mvt)*100+day(date_mvt)<20100621 "
          "order by date_mvt",
          "2010-06-19;2010-06-19;2010-06-19", {"date_mvt"}));
    // Nothing comes after the last movement day.
    add(Q("HistoryPage_NoNextDay",
          " select date_mvt from inventaire_hist where year(date_mvt)*10000+month(date_mvt)*100+day(date_mvt)>20100621 "
          "order by date_mvt",
          ""));

    // --- Reference caches (names in mixed case) --------------------------------------------------
    add(Q("Caches_Etats", "select * from Etats order by Code_Etat",
          "1|NEUF;2|BON ETAT;3|USAGE;4|EN PANNE;5|HORS SERVICE;6|REFORME", {"code_etat", "lib_fr", "lib_ar"},
          {"code_etat", "lib_fr"}));
    // Only the first two of the 11 affectations are compared. The row count must still be 11.
    add(Q("Caches_Affectations", "select * from affectations order by code_affectation", "1|DIRECTION;2|SECRETARIAT",
          {"code_affectation", "lib_fr", "lib_ar"}, {"code_affectation", "lib_fr"}, 11));
    // Table and column names are written in mixed case. The cursor still reports them in lower
    // case.
    add(Q("Caches_Provenances", "select * from Provenances order by code_Provenance",
          "1|BUDGET DE FONCTIONNEMENT;2|BUDGET D'EQUIPEMENT", {"code_provenance", "lib_fr", "lib_ar"},
          {"code_provenance", "lib_fr"}, 6));
    // The Arabic labels must come back exactly as stored. All 141 rows are counted.
    add(Q("Caches_Articles", "select * from articles order by code_art",
          QStringLiteral("1|10|BUREAU DE DIRECTION|مكتب المدير;2|10|BUREAU SIMPLE|مكتب عادي"),
          {"code_art", "code_rub", "lib_fr", "lib_ar"}, {}, 141));
    // The search reads the whole register in number order, so only the numbers are compared.
    add(Q("Find_WholeRegister", "select * from inventaire order by num_inv", kAllObjects, kObjectColumns, {"num_inv"}));

    // --- Users -------------------------------------------------------------------------------------
    {
        // Reads no row text. It checks the two users and the widths 30, 8 and 1 of the table that
        // every fresh dossier creates.
        Case c = Q("Users_PasswordWidth", "select * from users", "", {"username", "password", "priorite"});
        c.sizes = {30, 8, 1};
        c.count = 2;
        add(c);
    }
    // Ordered by name. ALI's empty password leaves an empty cell.
    add(Q("Users_UsersByName", "select * from users order by username", "ADMIN|SECRET|A;ALI||B",
          {"username", "password", "priorite"}));
    // Only ALI's row changes.
    add(X("Users_ChangeOwnPassword", "update users set password='NEWPW' where username='ALI'", 1, kUsersByName,
          "ADMIN|SECRET|A;ALI|NEWPW|B"));
    // The user with an apostrophe in the name is inserted first. The update finds it through the
    // same doubled-quote form.
    add(With(X("Users_ApostrophesInNameAndPassword", "update users set password='L''AMI' where username='O''NEIL'", 1,
               "select password from users where username='O''NEIL'", "L'AMI"),
             {" insert into users values('O''NEIL','','C')"}));
    // Empties users, which is 2 rows.
    add(X("Users_ClearUsers", deleteUsers, 2, "select count(*) from users", "0"));
    // After the table is emptied, users are written back one by one, first ADMIN.
    add(With(X("Users_RewriteFirstUser", " insert into users values('ADMIN','SECRET','A')", 1, kUsersByName,
               "ADMIN|SECRET|A"),
             {deleteUsers}));
    // Then ALI, after ADMIN, leaving both rows back as they started.
    add(With(X("Users_RewriteSecondUser", " insert into users values('ALI','','B')", 1, kUsersByName,
               "ADMIN|SECRET|A;ALI||B"),
             {deleteUsers, " insert into users values('ADMIN','SECRET','A')"}));
    // A name with an apostrophe is stored with a single one.
    add(With(X("Users_NameWithApostrophe", " insert into users values('O''NEIL','','C')", 1, kUsersByName,
               "O'NEIL||C"),
             {deleteUsers}));

    // --- Reports -------------------------------------------------------------------------------------
    {
        // Column names of the service sheet, checked for all three cases.
        const QStringList perArticle = {"code_art", "lib_fr", "lib_ar", "nbr"};
        // Service 2 holds object 3 (article 1) and object 4 (article 13), so each article counts
        // 1.
        add(Q("ServiceSheet_TwoArticles",
              " select a.code_art,a.lib_fr,a.lib_ar,count(*) as nbr from articles a,inventaire v where "
              "a.code_art=v.code_art and v.code_affectation=2 group by a.code_art,a.lib_fr,a.lib_ar order by "
              "a.code_art",
              QStringLiteral("1|BUREAU DE DIRECTION|مكتب المدير|1;13|CHAISE D'ELEVE|كرسي تلميذ|1"),
              perArticle));
        // Service 1 holds objects 1, 2 and 5, all of article 1, so the count is 3.
        add(Q("ServiceSheet_ServiceWithThreeObjects",
              " select a.code_art,a.lib_fr,a.lib_ar,count(*) as nbr from articles a,inventaire v where "
              "a.code_art=v.code_art and v.code_affectation=1 group by a.code_art,a.lib_fr,a.lib_ar order by "
              "a.code_art",
              QStringLiteral("1|BUREAU DE DIRECTION|مكتب المدير|3"), perArticle));
        // No object has service 99. The grouped query returns no row, not a row with count 0.
        add(Q("ServiceSheet_EmptyService",
              " select a.code_art,a.lib_fr,a.lib_ar,count(*) as nbr from articles a,inventaire v where "
              "a.code_art=v.code_art and v.code_affectation=99 group by a.code_art,a.lib_fr,a.lib_ar order by "
              "a.code_art",
              "", perArticle));
    }
    // The whole register in number order.
    add(Q("Register_Whole", " SELECT * FROM inventaire ORDER BY num_inv", kAllObjects, kObjectColumns, {"num_inv"}));
    // Service 2 holds objects 3 and 4. Column names are not checked here.
    add(Q("Register_OneService", " SELECT * FROM inventaire where (code_affectation=2) ORDER BY num_inv", "3;4", {},
          {"num_inv"}));
    // Object 4 left on 2020-12-31, and the key bound 20201231 is inclusive, so it is kept.
    add(Q("Register_StateAndExitBoundary",
          " SELECT * FROM inventaire where (code_etat=3)and((year(date_sortie)*10000+month(date_sortie)*100+"
          "day(date_sortie))<=20201231) ORDER BY num_inv",
          objectRow4, kObjectColumns));
    // Objects 1, 2 and 5 entered on exactly 2020-02-01, which the >= bound keeps.
    add(Q("Register_ServiceAndEntry",
          " SELECT * FROM inventaire where (code_affectation=1)and((year(date_entree)*10000+month(date_entree)*100+"
          "day(date_entree))>=20200201) ORDER BY num_inv",
          "1;2;5", {}, {"num_inv"}));
    // Only object 7 has affectation 3, and it is in state 1 with no exit, so no row matches.
    add(Q("Register_AllSevenCriteria",
          " SELECT * FROM inventaire where (code_affectation=3)and(code_provenance=1)and(code_etat=2)and((year("
          "date_entree)*10000+month(date_entree)*100+day(date_entree))>=20200101)and((year(date_entree)*10000+month("
          "date_entree)*100+day(date_entree))<=20201231)and((year(date_sortie)*10000+month(date_sortie)*100+day("
          "date_sortie))>=20210101)and((year(date_sortie)*10000+month(date_sortie)*100+day(date_sortie))<=20211231) "
          "ORDER BY num_inv",
          "", kObjectColumns));
    // Objects 1, 2 and 5 share date, rubrique, article, provenance and affectation 1, so they form
    // one group of 3 worth 300.00. Object 3 differs only by affectation 2.
    add(Q("CatalogueRegister_Groups",
          " select v.date_entree,v.code_rub,a.code_art,v.code_provenance,v.code_affectation ,sum(v.valeur) as "
          "total,count(*) as nbr from articles a,inventaire v where a.code_art=v.code_art group by "
          "v.date_entree,v.code_rub,a.code_art,v.code_provenance,v.code_affectation order by "
          "v.date_entree,v.code_rub,a.code_art,v.code_provenance,v.code_affectation",
          "2020-02-01|10|1|1|1|300.00|3;2020-02-01|10|1|1|2|100.00|1;2020-03-15|11|13|2|2|50.00|1;"
          "2021-01-10|14|29|1|3|900.00|1",
          {"date_entree", "code_rub", "code_art", "code_provenance", "code_affectation", "total", "nbr"}));
    // iif with sum counts and totals per state. Rubrique 10 has states 1, 1, 2 and 1, giving ne1 =
    // 3, ne2 = 1 and netotal = 4.
    add(Q("Statistics_PerRubriqueAndState",
          " select code_rub ,sum(iif(code_etat=1,1,0)) as ne1 ,sum(iif(code_etat=2,1,0)) as ne2 ,sum(iif(code_etat=3,1,"
          "0)) as ne3 ,sum(iif(code_etat=4,1,0)) as ne4 ,sum(iif(code_etat=5,1,0)) as ne5 ,sum(iif(code_etat=6,1,0)) "
          "as ne6 ,sum(iif(code_etat=7,1,0)) as ne7 ,sum(iif(code_etat>7,1,0)) as ne8 ,sum(1) as netotal ,sum(iif("
          "code_etat=1,valeur,0)) as ve1 ,sum(iif(code_etat=2,valeur,0)) as ve2 ,sum(iif(code_etat=3,valeur,0)) as "
          "ve3 ,sum(iif(code_etat=4,valeur,0)) as ve4 ,sum(iif(code_etat=5,valeur,0)) as ve5 ,sum(iif(code_etat=6,"
          "valeur,0)) as ve6 ,sum(iif(code_etat=7,valeur,0)) as ve7 ,sum(iif(code_etat>7,valeur,0)) as ve8 ,"
          "sum(valeur) as vetotal from inventaire group by code_rub order by code_rub",
          "10|3|1|0|0|0|0|0|0|4|300.00|100.00|0|0|0|0|0|0|400.00;"
          "11|0|0|1|0|0|0|0|0|1|0|0|50.00|0|0|0|0|0|50.00;"
          "14|1|0|0|0|0|0|0|0|1|900.00|0|0|0|0|0|0|0|900.00",
          {"code_rub", "ne1", "ne2", "ne3", "ne4", "ne5", "ne6", "ne7", "ne8", "netotal", "ve1", "ve2", "ve3", "ve4",
           "ve5", "ve6", "ve7", "ve8", "vetotal"}));
    // State 1 holds objects 1, 2, 5 and 7.
    add(Q("StateList_ObjectsInState", " SELECT * FROM inventaire where code_etat=1 ORDER BY num_inv", "1;2;5;7",
          kObjectColumns, {"num_inv"}));
    // Only object 4 is in state 3.
    add(Q("StateList_OtherState", " SELECT * FROM inventaire where code_etat=3 ORDER BY num_inv", "4", {}, {"num_inv"}));
    // The export reads the same register query as the print, including its leading blank.
    add(Q("Export_Whole", " SELECT * FROM inventaire ORDER BY num_inv", kAllObjects, kObjectColumns,
          {"num_inv"}));
    // Same filter as Register_StateAndExitBoundary, with only the numbers compared.
    add(Q("Export_Filtered",
          " SELECT * FROM inventaire where (code_etat=3)and((year(date_sortie)*10000+month(date_sortie)*100+"
          "day(date_sortie))<=20201231) ORDER BY num_inv",
          "4", {}, {"num_inv"}));
    // One sheet, selected by its full key.
    add(Q("ArticleSheet_OneSheet",
          " select * from articles_fiche_inventaire where code_art=1 and num_ficheinv=1 order by code_art,num_ficheinv",
          sheet1, kSheetColumns));
    // Article 1 has a single sheet.
    add(Q("ArticleSheet_AllSheetsOfArticle",
          " select * from articles_fiche_inventaire where code_art=1 order by code_art,num_ficheinv", sheet1,
          kSheetColumns));
    // code_art=0 matches no sheet, so no row comes back, but the columns are still reported.
    add(Q("ArticleSheet_ArticleCodeNotANumber",
          " select * from articles_fiche_inventaire where code_art=0 order by code_art,num_ficheinv", "",
          kSheetColumns));

    // --- Dataset filter texts, pasted after "where " -----------------------------------------------
    add(Where("Filter_NoArticle", "code_art=0", ""));
    // Article 1 holds objects 1, 2, 3 and 5.
    add(Where("Filter_ArticleObjects", "code_art=1", "1;2;3;5"));
    // Every object has a rubrique above 0.
    add(Where("Filter_ShowAll", "(code_rub>0)", kAllObjects));
    // Rubriques 10 to 36 take in every object.
    add(Where("Filter_Root", "((code_rub>=10 and code_rub<=36))", kAllObjects));
    // Rubriques 10 to 13 hold objects 1 to 5. Object 7 is in 14.
    add(Where("Filter_CatalogueA", "((code_rub>=10 and code_rub<=13))", "1;2;3;4;5"));
    // Only object 7 falls in rubriques 14 to 16.
    add(Where("Filter_CatalogueB", "((code_rub>=14 and code_rub<=16))", "7"));
    // Only object 4 is in rubrique 11.
    add(Where("Filter_Section", "((code_rub=11))", "4"));
    // A range or a single rubrique: 4 from rubrique 11 and 7 from rubrique 14.
    add(Where("Filter_RangeAndSingle", "((code_rub>=11 and code_rub<=13) or (code_rub=14))", "4;7"));
    // Rubrique 11 holds articles 11 to 17, the seven that survive deleting the rubrique above.
    add(Q("Filter_OnArticles", "select code_art from articles where ((code_rub=11))", "11;12;13;14;15;16;17"));
    // A filter with no condition is refused, not read as "all".
    add(Fail("Filter_EmptyFilterIsNoCondition", "select num_inv from inventaire where ", "incomplete"));
    // Only object 7 has affectation 3.
    add(Where("Filter_Affectation", "(code_affectation=3)", "7"));
    // Every object except 4 has provenance 1.
    add(Where("Filter_Provenance", "(code_provenance=1)", "1;2;3;5;7"));
    // Only object 3 is in state 2.
    add(Where("Filter_Etat", "(code_etat=2)", "3"));
    // The earliest entry is 2020-02-01 itself, so an inclusive bound keeps every object.
    add(Where("Filter_EntryFrom", "(date_entree>='01/02/2020')", kAllObjects));
    // Object 4 entered on 2020-03-15, which the bound keeps, and object 7 entered in 2021.
    add(Where("Filter_EntryFromMidYear", "(date_entree>='15/03/2020')", "4;7"));
    // Object 7, entered on 2021-01-10, is the only one past the bound.
    add(Where("Filter_EntryUntil", "(date_entree<='31/12/2020')", "1;2;3;4;5"));
    // Only object 4 has an exit date, and it falls in 2020. A NULL exit never satisfies the
    // comparison.
    add(Where("Filter_ExitFrom", "(date_sortie>='01/01/2021')", ""));
    // Object 4, leaving on 2020-12-31, is the only object with an exit date.
    add(Where("Filter_ExitUntil", "(date_sortie<='31/12/2021')", "4"));
    // Object 7 is the only one with affectation 3, and its entry passes the bound.
    add(Where("Filter_AffectationAndEntry", "(code_affectation=3)and(date_entree>='01/02/2020')", "7"));
    // No object meets all seven criteria, which mirrors Register_AllSevenCriteria.
    add(Where("Filter_AllSeven",
              "(code_affectation=3)and(code_provenance=1)and(code_etat=2)and(date_entree>='01/01/2020')and(date_"
              "entree<='31/12/2020')and(date_sortie>='01/01/2021')and(date_sortie<='31/12/2021')",
              ""));
    // An upper-case column name is still a date place, so the literal is converted.
    add(Where("Filter_ColumnNameInCapitals", "(DATE_ENTREE<='31/12/2020')", "1;2;3;4;5"));
    // 32/13/2020 names no day, so the statement is refused with the literal in the message.
    add(Fail("Filter_InvalidDate", "select num_inv from inventaire where (date_entree>='32/13/2020')", "32/13/2020"));
    // A text that is no date, compared with a date column, is refused with the text in the
    // message.
    add(Fail("Filter_TextThatIsNoDate", "select num_inv from inventaire where (date_entree>='abc')", "abc"));
    // State 1 holds 1, 2, 5 and 7, and all are shown.
    add(Where("Filter_UserAndShowAll", "(code_etat=1)and(code_rub>0)", "1;2;5;7"));
    // Affectation 1, entered on or after 2020-02-01, in rubriques 10 to 13: objects 1, 2 and 5.
    add(Where("Filter_UserDateAndCatalogue",
              "(code_affectation=1)and(date_entree>='01/02/2020')and((code_rub>=10 and code_rub<=13))", "1;2;5"));
    // Rubrique 10 alone.
    add(Where("Filter_RubriqueOnly", "((code_rub=10))", "1;2;3;5"));
    // The user filter alone: state 3, object 4.
    add(Where("Filter_UserOnly", "(code_etat=3)", "4"));
    // The sheets of article 1: only (1,1).
    add(Q("Filter_SheetsOfCurrentArticle", "select code_art,num_ficheinv from articles_fiche_inventaire where code_art=1",
          "1|1"));

    // --- SqlWhere conditions of the print filter ---------------------------------------------------
    add(Where("PrintWhere_Affectation", "(code_affectation=2)", "3;4"));
    // Object 3, the only one in state 2, has no exit date, so the key comparison drops it.
    add(Where("PrintWhere_StateAndExitUntil",
              "(code_etat=2)and((year(date_sortie)*10000+month(date_sortie)*100+day(date_sortie))<=20201231)", ""));
    // Every object's entry key is 20200201 or more.
    add(Where("PrintWhere_EntryFrom", "((year(date_entree)*10000+month(date_entree)*100+day(date_entree))>=20200201)",
              kAllObjects));
    // Object 7's key 20210110 is past the bound.
    add(Where("PrintWhere_EntryUntil", "((year(date_entree)*10000+month(date_entree)*100+day(date_entree))<=20201231)",
              "1;2;3;4;5"));
    // Object 4's exit key is 20201231, before the bound, and the others have no exit.
    add(Where("PrintWhere_ExitFrom", "((year(date_sortie)*10000+month(date_sortie)*100+day(date_sortie))>=20210101)", ""));
    // Objects with a NULL exit fail the key comparison, so only object 4 is kept.
    add(Where("PrintWhere_ExitUntilKeepsOnlyObjectsThatLeft",
              "((year(date_sortie)*10000+month(date_sortie)*100+day(date_sortie))<=20211231)", "4"));
    // The print filter's form of Filter_AllSeven, and it matches nothing either.
    add(Where("PrintWhere_AllSeven",
              "(code_affectation=3)and(code_provenance=1)and(code_etat=2)and((year(date_entree)*10000+month(date_"
              "entree)*100+day(date_entree))>=20200101)and((year(date_entree)*10000+month(date_entree)*100+day(date_"
              "entree))<=20201231)and((year(date_sortie)*10000+month(date_sortie)*100+day(date_sortie))>=20210101)and(("
              "year(date_sortie)*10000+month(date_sortie)*100+day(date_sortie))<=20211231)",
              ""));
    // A condition without parentheses works as well: affectation 1 gives 1, 2 and 5.
    add(Where("PrintWhere_CompactedCondition", "code_affectation=1", "1;2;5"));

    // --- Date literals in date places, and statement boundaries -------------------------------------
    add(X("Dialect_InsertExitDateByPosition",
          "insert into inventaire values(8,13,11,'25/06/2010','31/12/2020',1,75.00,3,'','',1)", 1,
          "select date_entree,date_sortie from inventaire where num_inv=8", "2010-06-25|2020-12-31"));
    // The ninth and tenth values fall on num_serie and obs, so both date-looking texts are stored
    // as typed.
    add(X("Dialect_InsertDateLookingObservationStaysAsTyped",
          "insert into inventaire values(8,13,11,'25/06/2010',NULL,1,75.00,3,'31/12/2020','01/02/2020',1)", 1,
          "select num_serie,obs from inventaire where num_inv=8", "31/12/2020|01/02/2020"));
    // An impossible date in a date position is refused, and no object is added.
    add(Fail("Dialect_InsertInvalidDate", "insert into inventaire values(8,13,11,'32/13/2020',NULL,1,75.00,3,'','',1)",
             "32/13/2020", kObjects, kAllObjects));
    // 'abc' in date_mvt's position is refused, and the four movements stay as they were.
    add(Fail("Dialect_InsertMovementTextThatIsNoDate", "insert into inventaire_hist values(1,'abc',1,1,2,1)", "abc", kHistory,
             history));
    // Refused before any row changes, so object 1 keeps its entry date.
    add(Fail("Dialect_AssignInvalidDate", " update inventaire set date_entree='32/13/2020' where num_inv>=1 and num_inv<=3",
             "32/13/2020", "select date_entree from inventaire where num_inv=1", "2020-02-01"));
    // February 2020 has no 31st, so the statement is refused and object 4 keeps its exit date.
    add(Fail("Dialect_AssignNonexistentDay",
             " update inventaire set date_sortie='31/02/2020' where num_inv>=4 and num_inv<=4", "31/02/2020",
             "select date_sortie from inventaire where num_inv=4", "2020-12-31"));
    // A non-date text assigned to a date column is refused, and the entry date is kept.
    add(Fail("Dialect_AssignTextThatIsNoDate", " update inventaire set date_entree='abc' where num_inv>=1 and num_inv<=3",
             "abc", "select date_entree from inventaire where num_inv=1", "2020-02-01"));
    // Parentheses round the column keep it a date place: objects 4 and 7.
    add(Where("Dialect_ParenthesisedColumn", "(date_entree) >= '15/03/2020'", "4;7"));
    // Parentheses round the literal do the same.
    add(Where("Dialect_ParenthesisedLiteral", "date_entree >= ('15/03/2020')", "4;7"));
    // Object 4 compares its exit 2020-12-31, which is too early. Object 7 has no exit, so coalesce
    // compares its entry 2021-01-10, which passes.
    add(Where("Dialect_CoalesceOfDates", "coalesce(date_sortie,date_entree) >= '01/01/2021'", "7"));
    // The bounds are inclusive. Object 4 entered on 2020-03-15 is inside, and object 7's 2021
    // entry is not.
    add(Where("Dialect_BetweenParenthesised", "date_entree between ('01/03/2020') and ('31/12/2020')", "4"));
    // The apostrophe inside the line comment must not open a text. The condition then keeps only
    // object 7.
    add(Where("Dialect_CommentsAroundCondition", "code_etat=1 -- l'état neuf\nand date_entree >= /* min */ '01/01/2021'",
              "7"));
    // Only object 7 entered after 2021-01-01, so exactly one row is deleted.
    add(X("Dialect_DeleteWithComments",
          "delete from inventaire -- l'ancien inventaire\nwhere date_entree > '01/01/2021' -- c'est tout", 1, kObjects,
          "1;2;3;4;5"));
    // Nothing but a comment: the engine reports 0 changed, and every object remains.
    add(X("Dialect_OnlyACommentDoesNothing", "-- rien", 0, kObjects, kAllObjects));
    // An alias compared with a date is refused, as in the dialect suite.
    add(Fail("Dialect_DateComparedWithAliasRefused", "select date_entree as d from inventaire where d >= '01/01/2021'",
             "comparée"));
    // A NUL character is refused, and nothing is deleted.
    add(Fail("Dialect_NulRefused", QStringLiteral("delete from inventaire") + QChar(u'\0') + QStringLiteral(" where num_inv=1"),
             "nul", kObjects, kAllObjects));
    // Two statements in one text are refused as a whole. Neither delete runs, so every object
    // remains.
    add(Fail("Dialect_TwoStatementsRefused", "delete from inventaire where num_inv=1; delete from inventaire where num_inv=2",
             "seule", kObjects, kAllObjects));
    // Two queries in one text are refused the same way.
    add(Fail("Dialect_TwoQueriesRefused", "select * from version; select * from options", "seule"));
    return t;
}

// Each parameter is a Case from the list built by Cases().
class SqlStatements : public ::testing::TestWithParam<Case> {};

// Builds a fresh dossier, runs the before statements, then runs the statement according to its
// kind. A refusal counts as a failure unless the case is a MustFail. The test then reads either
// the query's own rows or the probe, and compares column names, declared sizes and rows.
TEST_P(SqlStatements, HasItsEffect)
{
    const Case& c = GetParam();
    // A new dossier per case, so writes from one case never reach another.
    TFixtureDossier f(c);
    TSqliteEngine& db = f.db;
    for (const QString& sql : c.before) {
        try {
            RunStatement(db, sql);
        } catch (const SqlError& e) {
            // FAIL() returns at once, so the statement under test never runs on a dossier that was
            // not set up.
            FAIL() << "preliminary statement refused: " << sql.toStdString() << "\n" << e.message().toStdString();
        }
    }

    std::unique_ptr<TCursor> observed;
    try {
        switch (c.kind) {
        case Kind::Query:
            // Only opens the cursor. Its rows are read later by Read.
            observed = db.query(c.sql);
            break;
        case Kind::Exec: {
            // The count the engine reports for the statement, compared only when the case gives
            // one.
            const int changed = db.execute(c.sql);
            if (c.changed >= 0) {
                EXPECT_EQ(changed, c.changed) << "rows changed";
            }
            break;
        }
        case Kind::MustFail:
            // Goes through RunStatement, so a SELECT that must fail is opened and read like any
            // query.
            RunStatement(db, c.sql);
            // ADD_FAILURE is not fatal, so the probe still shows what the wrongly accepted
            // statement did.
            ADD_FAILURE() << "accepted, but must be refused: " << c.sql.toStdString();
            break;
        }
    } catch (const SqlError& e) {
        if (c.kind != Kind::MustFail) {
            // The failure also shows the text the engine would send to SQLite for the statement,
            // which helps tell a translation fault from an SQLite one.
            FAIL() << "refused: " << c.sql.toStdString() << "\n"
                   << e.message().toStdString() << "\nSQLite text: " << db.translate(c.sql).join(" ; ").toStdString();
        }
        // A case-insensitive substring test, so "UNIQUE" or "syntax error" matches SQLite's
        // wording inside a longer message.
        EXPECT_TRUE(e.message().contains(c.error, Qt::CaseInsensitive))
            << "message \"" << e.message().toStdString() << "\" does not name \"" << c.error.toStdString() << "\"";
    }
    // A query's own cursor takes precedence. The probe runs only after an Exec, or after a
    // MustFail that gave no cursor.
    if (!observed && !c.probe.isEmpty()) observed = db.query(c.probe);
    // A MustFail case without a probe has nothing more to check.
    if (!observed) return;

    TObserved seen = Read(*observed, c.show);
    if (c.unordered) {
        // Sorts by the object number in the first field, so Where cases compare without ORDER BY.
        const auto key = [](const QString& row) { return row.section(u'|', 0, 0).toLongLong(); };
        std::sort(seen.rows.begin(), seen.rows.end(),
                  [&key](const QString& a, const QString& b) { return key(a) < key(b); });
    }
    // Column names are compared in order and in exact case.
    if (!c.columns.isEmpty()) {
        EXPECT_EQ(seen.columns.join(',').toStdString(), c.columns.join(',').toStdString()) << "column names";
    }
    if (!c.sizes.isEmpty()) {
        // Declared widths, as the cursor reports them for each column.
        EXPECT_EQ(seen.sizes, c.sizes) << "declared sizes";
    }
    // Split only to know how many rows were expected when count is set. Otherwise the joined texts
    // are compared directly, so a cell holding ';', such as "A;B", still matches.
    const QStringList expected = c.rows.isEmpty() ? QStringList() : c.rows.split(u';');
    if (c.count >= 0) {
        EXPECT_EQ(seen.rows.size(), c.count) << "row count";
        // Compares only the first rows, as many as the case lists. The total is checked separately
        // above.
        EXPECT_EQ(seen.rows.mid(0, expected.size()).join(u';').toStdString(), c.rows.toStdString());
    } else {
        // Without count, every row must match, and no row may be extra.
        EXPECT_EQ(seen.rows.join(u';').toStdString(), c.rows.toStdString());
    }
}

// Test names come from the case names, so each name must be unique and usable as a gtest name.
INSTANTIATE_TEST_SUITE_P(EveryStatement, SqlStatements, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
