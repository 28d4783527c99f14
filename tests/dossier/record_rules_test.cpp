// The rules every table runs when a row is appended, posted or deleted.

#include "nomenclature/nomenclature.h"
#include "reflists/list_info.h"
#include "search/user_filter.h"
#include "support/open_dossier.h"

#include <gtest/gtest.h>

namespace {

// Appends an inventory row, reads the number the append rule gave it while the row is still
// pending, then posts it so that the next append sees it as the largest.
int appendObject(Tfdb& db)
{
    db.db_inventaire.Append();
    const int n = int(db.db_inventaire.AsInteger("num_inv"));
    db.db_inventaire.Post();
    return n;
}

}  // namespace

// Each of the five coded tables must fill a new row with the current largest code plus one and an
// empty French label. The largest is read before Append, and each row is cancelled, so no case
// changes the next case's largest.
TEST(RecordRules, EveryCodeIsTheLargestPlusOne)
{
    TOpenDossier d;
    struct Case {
        TTable* table;
        const char* column;
        const char* maxQuery;
    } cases[] = {
        {&d.db.db_rubriques, "code_rub", "select max(code_rub) from rubriques"},
        {&d.db.db_articles, "code_art", "select max(code_art) from articles"},
        {&d.db.db_affectations, "code_affectation", "select max(code_affectation) from affectations"},
        {&d.db.db_etats, "code_etat", "select max(code_etat) from etats"},
        {&d.db.db_provenances, "code_provenance", "select max(code_provenance) from provenances"},
    };
    for (const auto& c : cases) {
        const qint64 max = d.scalar(c.maxQuery);
        c.table->Append();
        EXPECT_EQ(c.table->AsInteger(c.column), max + 1) << c.column;
        EXPECT_EQ(c.table->AsString("lib_fr"), "") << c.column;
        c.table->Cancel();
    }
    // A new rubrique starts at the top level, with parent code 0.
    d.db.db_rubriques.Append();
    EXPECT_EQ(d.db.db_rubriques.AsInteger("code_rub_parent"), 0);
    d.db.db_rubriques.Cancel();
}

// Numbers are the largest plus one, never the lowest free one: empty gives 1, then with 1, 2 and 7
// stored the next is 8; deleting 8 makes 8 free again, while 3..6 stay unused.
TEST(RecordRules, InventoryNumbersFollowTheLargestEvenAfterADelete)
{
    TOpenDossier d;
    EXPECT_EQ(appendObject(d.db), 1);  // an empty register starts at 1
    // These rows go in through SQL, past the table's rules, so the table must be refreshed before
    // it can see them.
    d.exec("insert into inventaire values(2,1,10,'01/01/2010',NULL,1,1,1,'','',1)");
    d.exec("insert into inventaire values(7,1,10,'01/01/2010',NULL,1,1,1,'','',1)");
    d.db.db_inventaire.Refresh();
    EXPECT_EQ(appendObject(d.db), 8);
    EXPECT_EQ(d.db.DernierNumInv, 8);  // the after-post rule reloads it
    ASSERT_TRUE(d.db.db_inventaire.FindKey({8}));
    d.db.db_inventaire.Delete();
    EXPECT_EQ(d.db.DernierNumInv, 7);  // the after-delete rule too
    EXPECT_EQ(appendObject(d.db), 8);  // the largest number is free again; the gap at 3..6 stays
}

// The new object copies the article the articles table stands on (13) and the register filter's
// criteria. A criterion left at 0, such as code_etat here, falls back to code 1.
TEST(RecordRules, NewObjectsTakeTheRegisterFiltersCriteria)
{
    TOpenDossier d;
    ASSERT_TRUE(d.db.db_articles.FindKey({13}));
    d.db.UserFilter->Data.code_affectation = 3;
    d.db.UserFilter->Data.code_etat = 0;
    d.db.UserFilter->Data.date_entree_du = QDate(2010, 3, 1);
    TTable& inv = d.db.db_inventaire;
    inv.Append();
    EXPECT_EQ(inv.AsInteger("code_art"), 13);
    EXPECT_EQ(inv.AsInteger("code_affectation"), 3);
    EXPECT_EQ(inv.AsInteger("code_etat"), 1);
    EXPECT_EQ(inv.AsInteger("code_provenance"), 1);
    EXPECT_EQ(inv.Value("date_entree").toDate(), QDate(2010, 3, 1));
    // The rubrique stays 0 until the object is posted; the post rule fills it in.
    EXPECT_EQ(inv.AsInteger("code_rub"), 0);
    EXPECT_TRUE(inv.Value("date_sortie").isNull());
    inv.Cancel();

    // After Reset only the provenance is set, so the assignment falls back to 1 and the entry date
    // to today.
    d.db.UserFilter->Reset();
    d.db.UserFilter->Data.code_provenance = 4;
    inv.Append();
    EXPECT_EQ(inv.AsInteger("code_provenance"), 4);
    EXPECT_EQ(inv.AsInteger("code_affectation"), 1);
    EXPECT_EQ(inv.Value("date_entree").toDate(), QDate::currentDate());
    inv.Cancel();
}

// The provenances are emptied when the dossier opens, so there is no code to default to and 0 is
// left.
TEST(RecordRules, WithoutProvenancesANewObjectHasNone)
{
    TOpenDossier d("delete from provenances");
    d.db.db_inventaire.Append();
    EXPECT_EQ(d.db.db_inventaire.AsInteger("code_provenance"), 0);
    d.db.db_inventaire.Cancel();
}

// Article 5 is moved to rubrique 20 first, so the object posted as number 1 must come out with
// rubrique 20.
TEST(RecordRules, PostingAnObjectCopiesItsArticlesRubrique)
{
    TOpenDossier d("update articles set code_rub=20 where code_art=5");
    ASSERT_TRUE(d.db.db_articles.FindKey({5}));
    TTable& inv = d.db.db_inventaire;
    inv.Append();
    inv.Post();
    EXPECT_EQ(d.scalar("select code_rub from inventaire where num_inv=1"), 20);
    // An object without article is refused; one whose article is gone keeps its rubrique.
    inv.Append();
    inv.SetValue("code_art", QVariant());
    // The refused post throws and leaves the row pending, so Cancel is needed before the next
    // Append.
    EXPECT_THROW(inv.Post(), SqlError);
    inv.Cancel();
    inv.Append();
    // Article 999 does not exist, so nothing is copied and the rubrique set by hand (7) is stored
    // as it is.
    inv.SetValue("code_art", 999);
    inv.SetValue("code_rub", 7);
    inv.Post();
    EXPECT_EQ(d.scalar("select code_rub from inventaire where num_inv=2"), 7);
}

TEST(RecordRules, ANewArticleGoesToTheFirstLeafOfTheSelection)
{
    TOpenDossier d;
    ASSERT_NE(d.db.Nomenclature, nullptr);
    TNomenclature& n = *d.db.Nomenclature;
    // The article append rule takes the first leaf under the selected node: 14 under catalogue B,
    // and 10 under the top.
    n.Current = n.FindElement(2);  // catalogue B: its first section is 14 ("B21")
    d.db.db_articles.Append();
    EXPECT_EQ(d.db.db_articles.AsInteger("code_rub"), 14);
    d.db.db_articles.SetValue("lib_fr", "TABLETTE");
    d.db.db_articles.Post();
    // The article cache follows every post.
    EXPECT_NE(d.db.ListInfo->ListArticle->FindCode(142), nullptr);
    n.Current = n.Root();
    d.db.db_articles.Append();
    EXPECT_EQ(d.db.db_articles.AsInteger("code_rub"), 10);  // first leaf under the top: A11
    d.db.db_articles.Cancel();
}

// Sheet numbers count per article: article 1 already has sheets 1 and 2, so it gets 3, while
// article 2 starts at 1. The starting inventory number follows the register's largest, 40, as 41.
TEST(RecordRules, SheetsAreNumberedPerArticle)
{
    TOpenDossier d("insert into articles_fiche_inventaire values(1,1,'2010-01-01',1,3,'',1,10.0,1);"
                   "insert into articles_fiche_inventaire values(1,2,'2010-01-01',4,3,'',1,10.0,1);"
                   "insert into inventaire values(40,1,10,'2010-01-01',NULL,1,1,1,'','',1);");
    TTable& sheets = d.db.db_articles_fiche_inventaire;
    ASSERT_TRUE(d.db.db_articles.FindKey({2}));
    sheets.Append();
    EXPECT_EQ(sheets.AsInteger("code_art"), 2);
    EXPECT_EQ(sheets.AsInteger("num_ficheinv"), 1);  // other articles' sheets do not count
    EXPECT_EQ(sheets.AsInteger("num_inv_initial"), 41);
    EXPECT_EQ(sheets.AsInteger("nombre"), 1);
    EXPECT_EQ(sheets.Value("date_entree").toDate(), QDate::currentDate());
    sheets.Cancel();
    ASSERT_TRUE(d.db.db_articles.FindKey({1}));
    sheets.Append();
    EXPECT_EQ(sheets.AsInteger("num_ficheinv"), 3);
    sheets.Cancel();
}
