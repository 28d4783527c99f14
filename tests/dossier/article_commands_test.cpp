// The article commands without their windows: what an edit does to the
// tables around the article window, what the two deletions remove, the
// per-state summary, the classification list, the refusal of an article
// without label or classification, and the sheet commands' availability.

#include "dossier/article_commands.h"

#include "nomenclature/article_dossier.h"
#include "nomenclature/rubrique_rows.h"

#include <set>

namespace {

std::set<int> shownArticles(TTable& articles)
{
    std::set<int> codes;
    for (articles.First(); !articles.Eof(); articles.Next()) codes.insert(int(articles.AsInteger("code_art")));
    return codes;
}

}  // namespace

TEST(ArticleEtatLines, OneLinePerCachedStateWithTheArticlesCountAndValue)
{
    TArticleDossier t;
    const auto lines = ArticleEtatLines(t.db(), 1);
    ASSERT_EQ(lines.size(), 6);
    struct Expected {
        int code;
        const char* nombre;
        const char* valeur;
    };
    // State 9 is not cached: its object shows nowhere. Article 2's object does not count.
    const Expected expected[] = {{1, "2", "300.50"}, {2, "0", "0.00"}, {3, "1", "1 234 567.25"},
                                 {4, "0", "0.00"},   {5, "0", "0.00"}, {6, "0", "0.00"}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].code, expected[i].code);
        EXPECT_EQ(lines[i].nombre, expected[i].nombre);
        EXPECT_EQ(lines[i].valeur, expected[i].valeur);
    }
    EXPECT_EQ(lines[0].etat, QStringLiteral("NEUF / جديد"));

    for (const auto& line : ArticleEtatLines(t.db(), 7)) {
        EXPECT_EQ(line.nombre, "0");
        EXPECT_EQ(line.valeur, "0.00");
    }
}

TEST(ArticleClassification, SectionsInTreeOrderWithTheirLineAndCode)
{
    TArticleDossier t;
    const QStringList lines = TClassification::Lines(t.n());
    ASSERT_EQ(lines.size(), 27);
    EXPECT_EQ(lines[0], "A11 - MOBILIER DE BUREAU");
    EXPECT_EQ(TClassification::LineOf(t.n(), 10), 0);
    EXPECT_EQ(TClassification::LineOf(t.n(), 14), 4);  // first section of catalogue B
    EXPECT_EQ(TClassification::CodeOf(t.n(), 4), 14);
    EXPECT_EQ(TClassification::LineOf(t.n(), 1), -1);  // a catalogue is no line
    EXPECT_EQ(TClassification::LineOf(t.n(), 0), -1);
    EXPECT_EQ(TClassification::CodeOf(t.n(), 27), -1);
    EXPECT_EQ(TClassification::CodeOf(t.n(), -1), -1);
}

// Catalogue 1 has no section (its articles are filed under it), catalogue 2
// has section 3, and rubrique 4 hangs under a parent that does not exist.
TEST(CheckArticle, LabelsAndAClassificationUnderARubriqueWithoutChildren)
{
    TNomenclatureDossier t(RubriqueRows("(1,0,'A','CAT A',''),(2,0,'B','CAT B',''),(3,2,'21','SEC','')"
                                        ",(4,99,'X','ORPHELIN','')"));
    struct Case {
        const char* lib_fr;
        const char* lib_ar;
        int code_rub;
        TArticleFault fault;
    };
    const Case cases[] = {
        {"ARMOIRE", "", 3, TArticleFault::None},
        {"", "خزانة", 3, TArticleFault::None},
        {"ARMOIRE", "", 1, TArticleFault::None},  // a catalogue without sections is a leaf
        {"   ", " ", 3, TArticleFault::Libelles},
        {"", "", 0, TArticleFault::Libelles},  // the labels are asked for first
        {"ARMOIRE", "", 0, TArticleFault::Classification},
        {"ARMOIRE", "", 2, TArticleFault::Classification},   // it has a section
        {"ARMOIRE", "", 4, TArticleFault::Classification},   // outside the tree
        {"ARMOIRE", "", 77, TArticleFault::Classification},  // deleted rubrique
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lib_fr << "|" << c.code_rub);
        EXPECT_EQ(CheckArticle(t.n.get(), QString::fromUtf8(c.lib_fr), QString::fromUtf8(c.lib_ar), c.code_rub),
                  c.fault);
    }
    EXPECT_EQ(CheckArticle(nullptr, "ARMOIRE", "", 77), TArticleFault::None);
    EXPECT_EQ(CheckArticle(nullptr, "ARMOIRE", "", 0), TArticleFault::Classification);
}

TEST(ArticleEdit, ANewClassificationMovesTheArticlesObjects)
{
    TArticleDossier t;
    t.select(10);
    t.go(1);
    TArticleEdit edit(t.db(), false);
    ASSERT_TRUE(edit.Begin());
    EXPECT_EQ(edit.OldCode(), 1);
    EXPECT_EQ(t.db().db_articles.State(), TDataSetState::Edit);
    EXPECT_EQ(t.db().db_inventaire2.Filter(), "code_art=1");
    EXPECT_EQ(t.db().db_inventaire2.RecordCount(), 4);

    t.db().db_articles.SetValue("code_rub", 11);
    EXPECT_TRUE(edit.Finish(true));
    EXPECT_EQ(t.count("select count(*) from inventaire where code_art=1 and code_rub=11"), 4);
    EXPECT_EQ(t.count("select code_rub from inventaire where num_inv=5"), 10);  // article 2 stays
    EXPECT_EQ(t.db().ListInfo->ListArticle->FindCode(1)->code_rub, 11);
    // Filed elsewhere now, it leaves the list of section 10.
    EXPECT_FALSE(shownArticles(t.db().db_articles).contains(1));
}

TEST(ArticleEdit, TheSheetListFollowsTheArticleWhileItIsEdited)
{
    TArticleDossier t;
    TTable& sheets = t.db().db_articles_fiche_inventaire;
    t.go(1);
    {
        TArticleEdit edit(t.db(), false);
        ASSERT_TRUE(edit.Begin());
        EXPECT_EQ(sheets.RecordCount(), 2);
        t.db().db_articles.SetValue("lib_fr", "BUREAU");  // the row changes, the list stays
        EXPECT_EQ(sheets.RecordCount(), 2);
        EXPECT_FALSE(edit.Finish(false));
    }
    EXPECT_EQ(sheets.RecordCount(), 3);
    EXPECT_EQ(t.count("select count(*) from articles where lib_fr='BUREAU'"), 0);

    // An edit that never finishes cancels its row and lets the list go too.
    t.go(3);
    {
        TArticleEdit edit(t.db(), false);
        ASSERT_TRUE(edit.Begin());
        EXPECT_EQ(sheets.RecordCount(), 1);
    }
    EXPECT_EQ(sheets.RecordCount(), 3);
    EXPECT_EQ(t.db().db_articles.State(), TDataSetState::Browse);
}

TEST(ArticleEdit, ANewArticleGoesUnderTheFirstLeafAndIntoTheCache)
{
    TArticleDossier t;
    t.select(2);  // catalogue B: its first section is 14
    TArticleEdit edit(t.db(), true);
    ASSERT_TRUE(edit.Begin());
    TTable& articles = t.db().db_articles;
    EXPECT_EQ(articles.AsInteger("code_art"), 142);
    EXPECT_EQ(articles.AsInteger("code_rub"), 14);
    articles.SetValue("lib_fr", "SCANNER");
    EXPECT_TRUE(edit.Finish(true));
    EXPECT_EQ(t.count("select code_rub from articles where code_art=142"), 14);
    EXPECT_TRUE(t.cached(142));
    EXPECT_EQ(t.count("select count(*) from inventaire where code_rub=10"), 5);  // no object moved
}

TEST(ArticleEdit, AnArticleWithoutLabelOrClassificationIsNotStored)
{
    struct Case {
        const char* lib_fr;
        int code_rub;
        const char* message;
    };
    const Case cases[] = {{"", 10, "désignation"}, {"  ", 10, "désignation"}, {"CHAISE", 0, "classification"},
                          {"CHAISE", 1, "classification"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TArticleDossier t;
        TArticleEdit edit(t.db(), true);
        ASSERT_TRUE(edit.Begin());
        t.db().db_articles.SetValue("lib_fr", QString::fromUtf8(c.lib_fr));
        t.db().db_articles.SetValue("code_rub", c.code_rub);
        EXPECT_FALSE(edit.Finish(true));
        EXPECT_EQ(t.count("select count(*) from articles"), 141);
        EXPECT_FALSE(t.cached(142));
        EXPECT_EQ(t.db().db_articles.State(), TDataSetState::Browse);
        ASSERT_EQ(t.d.rec->messages.size(), 1);
        EXPECT_TRUE(t.d.rec->messages[0].text.contains(QString::fromUtf8(c.message)));
        EXPECT_EQ(t.d.rec->messages[0].caption, "Article");
    }
}

TEST(ArticleEdit, NothingToEditWithoutARow)
{
    TArticleDossier t;
    t.db().db_articles.SetFilter("code_rub=999");
    t.db().db_articles.SetFiltered(true);
    TArticleEdit edit(t.db(), false);
    EXPECT_FALSE(edit.Begin());
    EXPECT_EQ(t.db().db_articles.State(), TDataSetState::Browse);
    EXPECT_EQ(t.db().db_articles_fiche_inventaire.RecordCount(), 3);

    // A table that takes no new row: said, and nothing to accept afterwards.
    t.db().db_articles.Close();
    TArticleEdit add(t.db(), true);
    EXPECT_FALSE(add.Begin());
    EXPECT_EQ(t.d.rec->messages.size(), 1);
}

TEST(SupprimerArticle, DeletesTheArticleOnlyAfterOk)
{
    TArticleDossier t;
    t.select(10);
    t.go(1);
    EXPECT_EQ(SupprimerArticleQuestion(t.db().db_articles),
              "Voulez-vous confirmer la suppression de l'article 1  ?         \nBUREAU DE DIRECTION");

    EXPECT_FALSE(SupprimerArticle(t.db()));  // the default answer is Cancel
    ASSERT_EQ(t.d.rec->messages.size(), 1);
    EXPECT_EQ(t.d.rec->messages[0].caption, "Supprimer");
    EXPECT_EQ(t.d.rec->messages[0].icon, TMsgIcon::Question);
    EXPECT_EQ(t.count("select count(*) from articles where code_art=1"), 1);

    t.d.rec->answers.push_back(TAnswer::Ok);
    EXPECT_TRUE(SupprimerArticle(t.db()));
    EXPECT_EQ(t.count("select count(*) from articles where code_art=1"), 0);
    EXPECT_FALSE(t.cached(1));
    // Its objects and its sheets stay.
    EXPECT_EQ(t.count("select count(*) from inventaire where code_art=1"), 4);
    EXPECT_EQ(t.count("select count(*) from articles_fiche_inventaire where code_art=1"), 2);
    EXPECT_EQ(t.count("select count(*) from articles"), 140);

    t.db().db_articles.SetFilter("code_rub=999");  // an empty list: nothing to ask
    EXPECT_FALSE(SupprimerArticle(t.db()));
    EXPECT_EQ(t.d.rec->messages.size(), 2);
}

// A section, a catalogue (several sections) and the whole tree: exactly the
// articles the list shows go, with nothing of what they leave behind.
TEST(SupprimerTousArticles, DeletesExactlyTheListedArticles)
{
    for (int rubrique : {10, 1, 0}) {
        SCOPED_TRACE(rubrique);
        TArticleDossier t("insert into articles values(500,99,'HORS ARBRE','');");
        t.select(rubrique);
        const std::set<int> listed = shownArticles(t.db().db_articles);
        ASSERT_FALSE(listed.empty());
        const qint64 before = t.count("select count(*) from articles");

        const QString path = t.n().GetPath(t.n().Current);
        t.d.rec->answers.push_back(TAnswer::Ok);
        EXPECT_TRUE(SupprimerTousArticles(t.db(), path));
        ASSERT_EQ(t.d.rec->messages.size(), 1);
        EXPECT_EQ(t.d.rec->messages[0].text, "Etes-vous certain de vouloir supprimer tous les articles   ?        \n"
                                             "Appartenant au rubrique : " + path);
        EXPECT_EQ(t.d.rec->messages[0].caption, "Supprimer tous");

        EXPECT_EQ(t.count("select count(*) from articles"), before - qint64(listed.size()));
        for (int code : listed) EXPECT_FALSE(t.cached(code)) << code;
        EXPECT_TRUE(t.cached(500));  // under no rubrique of the tree: never listed
        EXPECT_EQ(t.db().db_articles.RecordCount(), 0);
        EXPECT_EQ(t.count("select count(*) from inventaire"), 6);
        EXPECT_EQ(t.count("select count(*) from articles_fiche_inventaire"), 3);
    }
}

TEST(SupprimerTousArticles, CancelOrAnEmptyListDeletesNothing)
{
    TArticleDossier t;
    t.select(10);
    EXPECT_FALSE(SupprimerTousArticles(t.db(), "SECTION"));
    EXPECT_EQ(t.count("select count(*) from articles"), 141);
    EXPECT_EQ(t.d.rec->messages.size(), 1);

    t.select(14);
    t.d.rec->answers.push_back(TAnswer::Ok);
    ASSERT_TRUE(SupprimerTousArticles(t.db(), "SECTION"));
    EXPECT_FALSE(SupprimerTousArticles(t.db(), "SECTION"));  // nothing left to ask about
    EXPECT_EQ(t.d.rec->messages.size(), 2);
}

TEST(SupprimerTousArticles, TheStatementFollowsTheListsFilter)
{
    TArticleDossier t;
    TTable& articles = t.db().db_articles;
    EXPECT_EQ(SupprimerTousSql(articles), "delete from articles");
    t.select(1);
    EXPECT_EQ(SupprimerTousSql(articles), "delete from articles where ((code_rub>=10 and code_rub<=13))");
    articles.SetFiltered(false);
    EXPECT_EQ(SupprimerTousSql(articles), "delete from articles");
}

TEST(FicheCommands, AvailableOnTheSheetsPageOnly)
{
    struct Case {
        bool active;
        int sheets;
        bool ajouter, others;
    };
    const Case cases[] = {{false, 0, false, false}, {false, 3, false, false}, {true, 0, true, false}, {true, 2, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.active << " " << c.sheets);
        const TFicheCommands f = FicheCommandsAvailable(c.active, c.sheets);
        EXPECT_EQ(f.ajouter, c.ajouter);
        EXPECT_EQ(f.modifier, c.others);
        EXPECT_EQ(f.supprimer, c.others);
        EXPECT_EQ(f.imprimer, c.others);
    }
}
