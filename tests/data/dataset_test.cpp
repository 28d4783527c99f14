// Table and query datasets over a real dossier: order, filters, edits, keys,
// master-detail, typed values, calculated columns and the grid model.

#include "data/dataset_model.h"
#include "support/open_dossier.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Walks the whole dataset from First to Eof and collects one integer field per row; it leaves the
// dataset at Eof, which a later check relies on.
QList<qint64> column(TDataSet& ds, const QString& field)
{
    QList<qint64> values;
    for (ds.First(); !ds.Eof(); ds.Next()) values << ds.AsInteger(field);
    return values;
}

// Five objects of two articles, entered on three days, in three assignments.
const char* kObjects =
    "insert into inventaire values(3,1,10,'2010-06-19',NULL,1,100.0,3,'S3','',1);"
    "insert into inventaire values(1,1,10,'2010-01-05',NULL,1,50.5,1,'','',2);"
    "insert into inventaire values(7,2,10,'2012-03-01','2015-01-01',2,75.0,3,'','',1);"
    "insert into inventaire values(2,1,10,'2010-06-19',NULL,1,100.0,2,'','',1);"
    "insert into inventaire values(5,2,10,'2011-11-11',NULL,1,10.0,3,'','OK',3);";

}  // namespace

TEST(TableDataSet, BrowsesInKeyOrderAndCountsWithoutReadingRows)
{
    TOpenDossier d(kObjects);
    ASSERT_EQ(d.result, 0);
    TTable& inv = d.db.db_inventaire;
    // Counted before any row has been visited.
    EXPECT_EQ(inv.RecordCount(), 5);
    // Rows were inserted as 3, 1, 7, 2, 5 and come back sorted by the key num_inv.
    EXPECT_EQ(column(inv, "num_inv"), (QList<qint64>{1, 2, 3, 5, 7}));
    EXPECT_TRUE(inv.Eof());
    inv.Last();
    EXPECT_EQ(inv.AsInteger("NUM_INV"), 7);  // names in any case
    inv.Prior();
    EXPECT_EQ(inv.AsInteger("num_inv"), 5);
    // The articles count must agree with a direct SQL count on the same dossier.
    EXPECT_EQ(d.db.db_articles.RecordCount(), d.scalar("select count(*) from articles"));
}

TEST(TableDataSet, ReadsTypedValuesOfTheCurrentRow)
{
    TOpenDossier d(kObjects);
    TTable& inv = d.db.db_inventaire;
    ASSERT_TRUE(inv.FindKey({7}));
    // Value returns typed data, so a date column gives a QDate, while AsString formats it day
    // first.
    EXPECT_EQ(inv.Value("date_entree").toDate(), QDate(2012, 3, 1));
    EXPECT_EQ(inv.AsString("date_sortie"), "01/01/2015");
    EXPECT_DOUBLE_EQ(inv.Value("valeur").toDouble(), 75.0);
    EXPECT_TRUE(inv.Value("num_serie").toString().isEmpty());
    ASSERT_TRUE(inv.FindKey({1}));
    // Object 1 was inserted with a NULL exit date, which Value returns as a null variant.
    EXPECT_TRUE(inv.Value("date_sortie").isNull());
    // An unknown column throws SqlError instead of giving an empty value.
    EXPECT_THROW(inv.Value("no_such_column"), SqlError);
}

TEST(TableDataSet, FiltersInTheProgramsDialect)
{
    TOpenDossier d(kObjects);
    TTable& inv = d.db.db_inventaire;
    // Filters use the program's syntax: dd/mm/yyyy dates compared against the stored dates, and
    // and/or with or without blanks. The first case keeps assignment 3 entered from 1 February
    // 2011, which gives objects 5 (2011-11-11) and 7 (2012-03-01) but not object 3 (2010-06-19).
    struct Case {
        const char* filter;
        QList<qint64> expected;
    } cases[] = {
        {"(code_affectation=3)and(date_entree>='01/02/2011')", {5, 7}},
        {"(date_entree>='19/06/2010')and(date_entree<='19/06/2010')", {2, 3}},
        {"((code_rub>=5 and code_rub<=6) or (code_rub=10))", {1, 2, 3, 5, 7}},
        {"code_art=0", {}},
        {"(code_rub>0)", {1, 2, 3, 5, 7}},
    };
    for (const auto& c : cases) {
        inv.SetFilter(c.filter);
        inv.SetFiltered(true);
        // Walking the rows and RecordCount must both honour the filter.
        EXPECT_EQ(column(inv, "num_inv"), c.expected) << c.filter;
        EXPECT_EQ(inv.RecordCount(), c.expected.size()) << c.filter;
    }
    inv.SetFiltered(false);
    EXPECT_EQ(inv.RecordCount(), 5);
    // 31 February does not exist; the filter is refused when it is switched on, not when it is
    // set.
    inv.SetFilter("date_entree>='31/02/2010'");
    EXPECT_THROW(inv.SetFiltered(true), SqlError);
}

TEST(TableDataSet, AppendPostsAtItsPlaceAndRunsTheRules)
{
    TOpenDossier d(kObjects);
    TTable& inv = d.db.db_inventaire;
    QStringList calls;
    // OnNewRecord fills the key and the article as soon as Append starts; BeforePost and AfterPost
    // surround the write, and the call list checks that order.
    inv.OnNewRecord = [&](TTable& t) {
        calls << "new";
        t.SetValue("num_inv", 4);
        t.SetValue("code_art", 2);
    };
    inv.BeforePost = [&](TTable&) { calls << "before"; };
    inv.AfterPost = [&](TTable&) { calls << "after"; };
    inv.Append();
    EXPECT_EQ(inv.State(), TDataSetState::Insert);
    EXPECT_EQ(inv.AsInteger("num_inv"), 4);
    inv.SetValue("date_entree", "25/06/2010");
    // The amount is given as text in the program's grouped format and is stored as 1234.5.
    inv.SetValue("valeur", "1 234.50");
    inv.Post();
    EXPECT_EQ(calls, (QStringList{"new", "before", "after"}));
    EXPECT_EQ(inv.State(), TDataSetState::Browse);
    EXPECT_EQ(inv.AsInteger("num_inv"), 4);
    // RecNo counts from zero: object 4 is the fourth row in key order 1, 2, 3, 4, so RecNo is 3.
    EXPECT_EQ(inv.RecNo(), 3);
    EXPECT_EQ(column(inv, "num_inv"), (QList<qint64>{1, 2, 3, 4, 5, 7}));
    // The typed date and amount reach the file as 2010-06-25 and 1234.5.
    EXPECT_EQ(d.scalar("select count(*) from inventaire where num_inv=4 and date_entree='2010-06-25' and valeur=1234.5"), 1);
}

TEST(TableDataSet, RefusedPostKeepsThePendingRowAndChangesNothing)
{
    TOpenDossier d(kObjects);
    TTable& inv = d.db.db_inventaire;
    inv.Append();
    inv.SetValue("num_inv", 3);  // already used
    // A duplicate key makes Post throw, but the dataset stays in Insert with its pending row.
    EXPECT_THROW(inv.Post(), SqlError);
    EXPECT_EQ(inv.State(), TDataSetState::Insert);
    inv.Cancel();
    // Cancel drops the refused row, so the count is still the original five.
    EXPECT_EQ(inv.RecordCount(), 5);
    ASSERT_TRUE(inv.FindKey({3}));
    inv.Edit();
    inv.SetValue("obs", QString(51, 'X'));  // wider than the column
    EXPECT_THROW(inv.Post(), SqlError);
    inv.Cancel();
    // Only object 5's "OK" observation is non-empty, so the over-wide value never reached the
    // file.
    EXPECT_EQ(d.scalar("select count(*) from inventaire where obs<>''"), 1);
}

TEST(TableDataSet, RefusesValuesOfTheWrongTypeWhenTheyAreSet)
{
    TOpenDossier d(kObjects);
    TTable& inv = d.db.db_inventaire;
    inv.First();
    EXPECT_THROW(inv.SetValue("code_art", 1), SqlError);  // not editing
    inv.Edit();
    // Each bad value is refused at SetValue, before any Post: text or a fraction in an integer
    // column, a comma decimal, text in a date, and impossible dates such as 31 April.
    struct Case {
        const char* field;
        QVariant value;
    } bad[] = {{"code_art", "abc"}, {"code_art", 1.5}, {"valeur", "12,5"}, {"valeur", "douze"},
               {"date_entree", "32/13/2020"}, {"date_entree", "abc"}, {"date_entree", "31/04/2020"}};
    for (const auto& c : bad) EXPECT_THROW(inv.SetValue(c.field, c.value), SqlError) << c.field << c.value.toString().toStdString();
    // An empty text clears a date to NULL.
    inv.SetValue("date_sortie", "");
    EXPECT_TRUE(inv.Value("date_sortie").isNull());
    // Blanks around an integer are accepted.
    inv.SetValue("code_art", " 2 ");
    EXPECT_EQ(inv.AsInteger("code_art"), 2);
    inv.Cancel();
    // Cancel brings back the stored article 1.
    EXPECT_EQ(inv.AsInteger("code_art"), 1);
}

TEST(TableDataSet, EditCancelDeleteAndRefresh)
{
    TOpenDossier d(kObjects);
    TTable& inv = d.db.db_inventaire;
    ASSERT_TRUE(inv.FindKey({3}));
    inv.Edit();
    inv.SetValue("obs", "CHANGED");
    EXPECT_EQ(inv.AsString("obs"), "CHANGED");
    inv.Cancel();
    // Cancel drops the edit and shows the stored, empty obs again.
    EXPECT_EQ(inv.AsString("obs"), "");
    inv.Edit();
    inv.SetValue("obs", "KEPT");
    inv.Post();
    EXPECT_EQ(d.scalar("select count(*) from inventaire where obs='KEPT' and num_inv=3"), 1);

    int deleted = 0;
    inv.AfterDelete = [&](TTable&) { ++deleted; };
    inv.Delete();
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(inv.AsInteger("num_inv"), 5);  // the next row becomes current
    EXPECT_EQ(d.scalar("select count(*) from inventaire where num_inv=3"), 0);
    inv.Last();
    inv.Delete();
    EXPECT_EQ(inv.AsInteger("num_inv"), 5);  // the last row deleted: the one before it

    // The insert goes through the database and not through the dataset.
    d.exec("insert into inventaire values(6,1,10,'01/01/2001',NULL,1,1,1,'','',1)");
    EXPECT_EQ(inv.RecordCount(), 3);  // rows added behind the dataset's back show after a refresh
    inv.Refresh();
    EXPECT_EQ(inv.RecordCount(), 4);
    EXPECT_EQ(inv.AsInteger("num_inv"), 5);  // and the current row stays
}

TEST(TableDataSet, APostedRowOutsideTheFilterLeavesTheView)
{
    TOpenDossier d(kObjects);
    TTable& inv = d.db.db_inventaire;
    // Under this filter, posting object 5 with assignment 1 takes it out of the view, leaving only
    // 3 and 7.
    inv.SetFilter("code_affectation=3");
    inv.SetFiltered(true);
    ASSERT_EQ(inv.RecordCount(), 3);
    ASSERT_TRUE(inv.FindKey({5}));
    inv.Edit();
    inv.SetValue("code_affectation", 1);
    inv.Post();
    EXPECT_EQ(column(inv, "num_inv"), (QList<qint64>{3, 7}));
}

TEST(TableDataSet, FindKeyOnCompositeKeysAndMasterDetail)
{
    TOpenDossier d(
        "insert into articles_fiche_inventaire values(1,1,'2010-01-01',120,5,'',1,10.0,1);"
        "insert into articles_fiche_inventaire values(1,2,'2010-02-01',200,2,'',1,10.0,1);"
        "insert into articles_fiche_inventaire values(3,1,'2010-03-01',300,1,'',1,10.0,1);");
    TTable& sheets = d.db.db_articles_fiche_inventaire;
    // A full composite key (article, sheet) finds one row; a shorter list matches on its leading
    // fields only.
    ASSERT_TRUE(sheets.FindKey({1, 2}));
    EXPECT_EQ(sheets.AsInteger("num_inv_initial"), 200);
    ASSERT_TRUE(sheets.FindKey({3}));  // leading field only
    EXPECT_EQ(sheets.AsInteger("num_ficheinv"), 1);
    // No sheet has article 2, so the search fails.
    EXPECT_FALSE(sheets.FindKey({2}));
    EXPECT_EQ(sheets.AsInteger("code_art"), 3);  // a failed search does not move

    // Calculated range of a sheet: 120 and 5 objects give 120 to 124.
    ASSERT_TRUE(sheets.FindKey({1, 1}));
    EXPECT_EQ(sheets.AsString("num_inv_du"), "120");
    EXPECT_EQ(sheets.AsString("num_inv_au"), "124");

    TTable& arts = d.db.db_articles;
    // The detail is linked by code_art, and moving the master filters it again: article 1 has
    // sheets 1 and 2, article 2 has none, and article 3 has one.
    sheets.SetMaster(&arts, "code_art", "code_art");
    ASSERT_TRUE(arts.FindKey({1}));
    EXPECT_EQ(column(sheets, "num_ficheinv"), (QList<qint64>{1, 2}));
    ASSERT_TRUE(arts.FindKey({2}));
    EXPECT_EQ(sheets.RecordCount(), 0);
    ASSERT_TRUE(arts.FindKey({3}));
    EXPECT_EQ(sheets.RecordCount(), 1);
    // The detail follows the master also while the master row is being edited.
    arts.Edit();
    // Linking while the master is in Edit still filters by the master's current code_art.
    sheets.SetMaster(&arts, "code_art", "code_art");
    EXPECT_EQ(sheets.RecordCount(), 1);
    arts.Cancel();
    // Unlinking shows all three sheets again.
    sheets.SetMaster(nullptr);
    EXPECT_EQ(sheets.RecordCount(), 3);
}

TEST(TableDataSet, SignalsTellTheViewsWhatChanged)
{
    TOpenDossier d(kObjects);
    TTable& inv = d.db.db_inventaire;
    // Moving emits only currentChanged; Edit and Post each emit stateChanged, and Post emits at
    // least one dataChanged.
    QSignalSpy data(&inv, &TDataSet::dataChanged);
    QSignalSpy current(&inv, &TDataSet::currentChanged);
    QSignalSpy state(&inv, &TDataSet::stateChanged);
    inv.Next();
    EXPECT_EQ(current.count(), 1);
    EXPECT_EQ(data.count(), 0);
    inv.Edit();
    EXPECT_EQ(state.count(), 1);
    inv.SetValue("obs", "X");
    inv.Post();
    EXPECT_GE(data.count(), 1);
    EXPECT_EQ(state.count(), 2);
}

TEST(DataSetModel, ShowsRowsWithTheProgramsFormatsAndFollowsTheFilter)
{
    TOpenDossier d(kObjects);
    TDataSetModel model(&d.db.db_inventaire);
    // Columns appear in the given order and use the program's formats: day-first dates,
    // two-decimal amounts, and an empty cell for a NULL date.
    model.SetColumns({"num_inv", "date_entree", "valeur", "date_sortie"});
    ASSERT_EQ(model.rowCount(), 5);
    ASSERT_EQ(model.columnCount(), 4);
    EXPECT_EQ(model.index(0, 1).data().toString(), "05/01/2010");
    EXPECT_EQ(model.index(0, 2).data().toString(), "50.50");
    EXPECT_EQ(model.index(0, 3).data().toString(), "");
    // Row 4 is object 7, the only one with an exit date.
    EXPECT_EQ(model.index(4, 3).data().toString(), "01/01/2015");
    // Switching the filter on must reset the model so that views read the rows again.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    d.db.db_inventaire.SetFilter("code_affectation=3");
    d.db.db_inventaire.SetFiltered(true);
    EXPECT_GE(reset.count(), 1);
    EXPECT_EQ(model.rowCount(), 3);
    // Under the filter, the third row is object 7.
    EXPECT_EQ(model.index(2, 0).data().toString(), "7");
}

TEST(QueryDataSet, GivesColumnNamesDeclaredSizesAndRows)
{
    TOpenDossier d(kObjects);
    TQuery q(&d.db.Database1);
    // Grouping by assignment gives three rows; the last, assignment 3, counts objects 3, 5 and 7,
    // whose values sum to 100 + 10 + 75 = 185.
    q.SetSql("select code_affectation,count(*) as nbr,sum(valeur) as total from inventaire group by code_affectation "
             "order by code_affectation");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 3);
    q.Last();
    EXPECT_EQ(q.AsInteger("nbr"), 3);
    // Field names match in any case.
    EXPECT_DOUBLE_EQ(q.Value("TOTAL").toDouble(), 185.0);

    // Setting new SQL closes the query, so Open must be called again.
    q.SetSql("select * from users");
    EXPECT_FALSE(q.Active());
    q.Open();
    const auto& fields = q.Fields();
    // The declared widths come from the table definition: 30 for username and 8 for the second
    // column.
    ASSERT_EQ(fields.size(), 3);
    EXPECT_EQ(fields[0].name, "username");
    EXPECT_EQ(fields[0].size, 30);
    EXPECT_EQ(fields[1].size, 8);

    q.SetSql("select * from no_such_table");
    // The refusal is a SqlError whose message names the missing table.
    try {
        q.Open();
        FAIL() << "a missing table must be refused";
    } catch (const SqlError& e) {
        EXPECT_TRUE(e.message().contains("no_such_table"));
    }
}

TEST(TableDataSet, PostWritesOnlyTheChangedColumnsAndRefusesARowChangedSinceItWasRead)
{
    // Another program (a second connection on the file) acts between Edit and Post.
    struct {
        const char* name;
        const char* other;
        const char* refusal;  // part of the message; empty when the post goes through
        const char* row3;     // valeur|obs|code_etat of object 3 afterwards
    } cases[] = {
        {"another column of the row", "update inventaire set valeur=777 where num_inv=3", "modifié par un autre programme",
         "777|S3|1"},
        {"the edited column itself", "update inventaire set num_serie='AUTRE' where num_inv=3",
         "modifié par un autre programme", "100|AUTRE|1"},
        {"the row deleted", "delete from inventaire where num_inv=3", "supprimé par un autre programme", ""},
        {"another row", "update inventaire set valeur=777 where num_inv=5", "", "100|NEW|4"},
        {"the row written with its own values", "update inventaire set valeur=valeur where num_inv=3", "", "100|NEW|4"},
    };
    // Each case opens a fresh dossier, so a change made in one case cannot carry into the next.
    for (const auto& c : cases) {
        TOpenDossier d(kObjects);
        TTable& inv = d.db.db_inventaire;
        ASSERT_TRUE(inv.FindKey({3}));
        // Edit reads the row, and the second connection then changes the file before Post.
        inv.Edit();
        d.file.native(QString::fromUtf8(c.other));
        inv.SetValue("num_serie", "NEW");
        inv.SetValue("code_etat", 4);
        inv.SetValue("valeur", 100.0);  // set to what it holds: not a change to write
        const QString refusal = QString::fromUtf8(c.refusal);
        // Post must write only num_serie and code_etat, and only if the row still matches what
        // Edit read. A real change to any of the row's columns, or its deletion, makes Post throw
        // and keep the Edit state; a change to another row, or a write that leaves the values the
        // same, lets Post through.
        try {
            inv.Post();
            EXPECT_TRUE(refusal.isEmpty()) << c.name;
            EXPECT_EQ(inv.State(), TDataSetState::Browse);
        } catch (const SqlError& e) {
            EXPECT_TRUE(!refusal.isEmpty() && e.message().contains(refusal)) << c.name << ": " << e.what();
            EXPECT_EQ(inv.State(), TDataSetState::Edit) << c.name;
            EXPECT_EQ(inv.AsString("num_serie"), "NEW") << c.name;
            inv.Cancel();
        }
        // Reads the stored row straight from the engine: 100|NEW|4 shows valeur untouched and the
        // two changed columns written.
        auto row = d.db.Database1.Engine().query("select valeur,num_serie,code_etat from inventaire where num_inv=3");
        const QString stored = row->next() ? row->value(0).toString() + '|' + row->value(1).toString() + '|' +
                                                 row->value(2).toString()
                                           : QString();
        EXPECT_EQ(stored, QString::fromUtf8(c.row3)) << c.name;
        // Whether Post succeeds or throws, no transaction may be left open.
        EXPECT_FALSE(d.db.Database1.Engine().inTransaction()) << c.name;
    }
}

TEST(TableDataSet, EditStartsFromTheRowAsStoredNowSoAnEarlierChangeIsKept)
{
    TOpenDossier d(kObjects);
    TTable& inv = d.db.db_inventaire;
    ASSERT_TRUE(inv.FindKey({3}));
    EXPECT_DOUBLE_EQ(inv.Value("valeur").toDouble(), 100.0);  // read for a grid
    d.file.native("update inventaire set valeur=777 where num_inv=3");
    // Edit reads the row again, so it starts from 777, and Post keeps that value alongside the new
    // obs instead of writing back 100.
    inv.Edit();
    EXPECT_DOUBLE_EQ(inv.Value("valeur").toDouble(), 777.0);
    inv.SetValue("obs", "VU");
    inv.Post();
    EXPECT_EQ(d.scalar("select count(*) from inventaire where num_inv=3 and valeur=777 and obs='VU'"), 1);
}
