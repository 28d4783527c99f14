// The reference caches on a fixture dossier: the lines they give the lists,
// the labels they give the grids and descriptions, and how they follow the
// editors (appended items, deleted codes) and the articles table.

#include "common/ui/combo_codes.h"
#include "reflists/ui/fill_list_ui.h"
#include "reflists/list_info.h"
#include "reflists/register_columns.h"
#include "support/open_dossier.h"

#include <QComboBox>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// State 1 without Arabic label, state 2 with two equal labels, an assignment
// with a five-digit code, a provenance stored with blanks around its labels,
// and an article filed directly under the root of the tree.
const QString kPrepare = QStringLiteral(
    "UPDATE etats SET lib_ar='' WHERE code_etat=1;"
    "UPDATE etats SET lib_ar='BON ETAT' WHERE code_etat=2;"
    "INSERT INTO affectations VALUES (12345, 'ATELIER', 'الورشة');"
    "INSERT INTO provenances VALUES (7, '  LEGS  ', ' وصية ');"
    "INSERT INTO articles VALUES (500, 0, 'ARTICLE RACINE', 'ARTICLE RACINE');");

// Builds a TListInfo on the fixture dossier after kPrepare has been run on it.
class ListInfoTest : public ::testing::Test {
protected:
    TOpenDossier d{kPrepare};
    int selectedRubrique = 0;
    // Members are built in declaration order, so d is open before info reads from it. The callback
    // reads selectedRubrique at each call, so a test chooses whose articles are listed by setting
    // that field just before asking.
    TListInfo info{d.db.ReferenceSource(), [this] { return selectedRubrique; }};

    void SetUp() override { ASSERT_EQ(d.result, 0); }
};

// The codes of the entries, in their order.
QList<int> codesOf(const QList<TListEntry>& entries)
{
    QList<int> codes;
    for (const auto& e : entries) codes << e.code;
    return codes;
}

}  // namespace

TEST(JoinLibelles, ShowsEachDistinctTextOnce)
{
    const struct {
        const char* fr;
        const char* ar;
        const char* shown;
    } cases[] = {
        {"NEUF", "جديد", "NEUF / جديد"},
        {"NEUF", "", "NEUF"},
        {"", "جديد", "جديد"},
        {"NEUF", "NEUF", "NEUF"},
        {"", "", ""},
        {"Neuf", "NEUF", "Neuf / NEUF"},  // equal only when exactly equal
        {"NEUF", "NEUF ", "NEUF / NEUF "},
    };
    // The two labels are joined by " / " unless one is empty or both are exactly equal. Case and
    // trailing blanks count in that comparison.
    for (const auto& c : cases)
        EXPECT_EQ(JoinLibelles(QString::fromUtf8(c.fr), QString::fromUtf8(c.ar)), QString::fromUtf8(c.shown))
            << c.fr << " | " << c.ar;
}

TEST_F(ListInfoTest, DropDownLinesPadCodesToFourDigitsAndJoinTheLabels)
{
    QStringList etats{QStringLiteral("left over")};
    // FillList clears the list first, so "left over" is gone and only the six states remain.
    info.ListEtat->FillList(etats);
    ASSERT_EQ(etats.size(), 6);
    // State 1 has no Arabic label and state 2 has two equal labels, so each shows one text; state
    // 3 shows both.
    EXPECT_EQ(etats.mid(0, 3), QStringList({QStringLiteral("0001-NEUF"), QStringLiteral("0002-BON ETAT"),
                                             QStringLiteral("0003-USAGE / مستعمل")}));

    QStringList affectations;
    info.ListAffectation->FillList(affectations);
    ASSERT_EQ(affectations.size(), 12);
    EXPECT_EQ(affectations[10], QStringLiteral("0011-MAGASIN / المخزن"));
    // Codes are padded to four digits but never cut: 12345 keeps all five digits.
    EXPECT_EQ(affectations[11], QStringLiteral("12345-ATELIER / الورشة"));

    // Loaded texts lose the blanks around them.
    EXPECT_EQ(info.ListProvenance->GetLibelle(7, QStringLiteral("*")), QStringLiteral("LEGS / وصية"));
}

TEST_F(ListInfoTest, ComboLinesAreFoundAgainByCodeAndTheListViewShowsPlainCodes)
{
    QComboBox combo;
    combo.addItem(QStringLiteral("left over"));
    QTreeWidget view;
    // Filling a combo clears it and leaves no line current.
    FillList(info.ListAffectation->Entries(), &combo, &view);

    ASSERT_EQ(combo.count(), 12);
    EXPECT_EQ(combo.currentIndex(), -1);
    for (int code : {1, 11, 12345}) {
        // ComboBoxGoToCode finds a line by its whole code, so 1234 does not match the line of
        // 12345.
        ASSERT_TRUE(ComboBoxGoToCode(&combo, code)) << code;
        EXPECT_EQ(ComboBoxGetCode(&combo), code);
    }
    EXPECT_EQ(combo.currentText(), QStringLiteral("12345-ATELIER / الورشة"));
    EXPECT_FALSE(ComboBoxGoToCode(&combo, 1234));

    ASSERT_EQ(view.topLevelItemCount(), 12);
    // The tree shows the code without padding, with the joined labels beside it.
    EXPECT_EQ(view.topLevelItem(0)->text(0), QStringLiteral("1"));
    EXPECT_EQ(view.topLevelItem(0)->text(1), QStringLiteral("DIRECTION / مكتب المدير"));
    EXPECT_EQ(view.topLevelItem(11)->text(0), QStringLiteral("12345"));
}

TEST_F(ListInfoTest, GetLibelleFollowsTheSelectorAndTheDossierLanguage)
{
    const struct {
        const char* langue;
        const char* selector;
        const char* label;
    } cases[] = {
        {"FR", ".", "USAGE"},
        {"AR", ".", "مستعمل"},
        {"FR", "*", "USAGE / مستعمل"},
        {"AR", "*", "USAGE / مستعمل"},
        {"FR", "AR", "مستعمل"},
        {"AR", "FR", "USAGE"},
        {"AR", "", "USAGE"},
    };
    // "." takes the dossier language, and "*" joins both labels. "FR" and "AR" pick that label
    // whatever the language. An empty selector gives the French label, even for an Arabic dossier.
    for (const auto& c : cases) {
        d.db.Langue = QString::fromUtf8(c.langue);
        EXPECT_EQ(info.ListEtat->GetLibelle(3, QString::fromUtf8(c.selector)), QString::fromUtf8(c.label))
            << c.langue << " " << c.selector;
    }
    // The "." selector follows the language for every cache, articles included.
    d.db.Langue = QStringLiteral("AR");
    EXPECT_EQ(info.ListAffectation->GetLibelle(3, QStringLiteral(".")), QStringLiteral("المقتصدية"));
    EXPECT_EQ(info.ListProvenance->GetLibelle(5, QStringLiteral(".")), QStringLiteral("هبة"));
    EXPECT_EQ(info.ListArticle->GetLibelle(1, QStringLiteral(".")), QStringLiteral("مكتب المدير"));
}

TEST_F(ListInfoTest, CodesThatAreNotCachedGiveNothing)
{
    // 0, -1 and 99999 are codes no cache holds. Lookups give null and labels give an empty text,
    // whatever the selector.
    for (int code : {0, -1, 99999}) {
        EXPECT_EQ(info.ListEtat->FindCode(code), nullptr);
        EXPECT_EQ(info.ListAffectation->FindCode(code), nullptr);
        EXPECT_EQ(info.ListProvenance->FindCode(code), nullptr);
        EXPECT_EQ(info.ListArticle->FindCode(code), nullptr);
        for (const char* selector : {".", "*", "AR"}) {
            EXPECT_EQ(info.ListEtat->GetLibelle(code, QString::fromUtf8(selector)), QString());
            EXPECT_EQ(info.ListArticle->GetLibelle(code, QString::fromUtf8(selector)), QString());
        }
    }
    ASSERT_EQ(info.ListEtat->Count(), 6);
    EXPECT_EQ(info.ListEtat->GetItem(0)->code, 1);
    EXPECT_EQ(info.ListEtat->GetItem(5)->code, 6);
    // GetItem takes an index, not a code, and gives null outside 0 to Count() - 1.
    EXPECT_EQ(info.ListEtat->GetItem(-1), nullptr);
    EXPECT_EQ(info.ListEtat->GetItem(6), nullptr);
}

TEST_F(ListInfoTest, DeleteCodeRemovesTheRowOfItsOwnTableAndTheItem)
{
    const struct {
        const char* table;
        const char* column;
        // Each case names a table, its code column, and how to delete from and list its cache, so
        // one loop checks all three caches.
        std::function<bool(TListInfo&, int)> deleteCode;
        std::function<QList<int>(TListInfo&)> codes;
    } cases[] = {
        {"etats", "code_etat", [](TListInfo& i, int c) { return i.ListEtat->DeleteCode(c); },
         [](TListInfo& i) { return codesOf(i.ListEtat->Entries()); }},
        {"affectations", "code_affectation", [](TListInfo& i, int c) { return i.ListAffectation->DeleteCode(c); },
         [](TListInfo& i) { return codesOf(i.ListAffectation->Entries()); }},
        {"provenances", "code_provenance", [](TListInfo& i, int c) { return i.ListProvenance->DeleteCode(c); },
         [](TListInfo& i) { return codesOf(i.ListProvenance->Entries()); }},
    };
    const auto rows = [this](const char* table) {
        return d.scalar(QStringLiteral("select count(*) from ") + QString::fromUtf8(table));
    };
    const auto present = [this](const char* table, const char* column, int code) {
        // True when at least one row of the table holds the code in its code column.
        return d.scalar(QStringLiteral("select count(*) from %1 where %2=%3").arg(table, column).arg(code)) > 0;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        QList<int> codes = c.codes(info);
        const qint64 before = rows(c.table);

        // Code 99 is in no table, so the call returns false and neither the rows nor the cache
        // change.
        EXPECT_FALSE(c.deleteCode(info, 99));
        EXPECT_EQ(rows(c.table), before);
        EXPECT_EQ(c.codes(info), codes);

        // Code 3 is removed from both the table and the cache.
        EXPECT_TRUE(c.deleteCode(info, 3));
        EXPECT_FALSE(present(c.table, c.column, 3));
        EXPECT_EQ(rows(c.table), before - 1);
        codes.removeOne(3);
        EXPECT_EQ(c.codes(info), codes);  // the others keep their order
    }
}

TEST_F(ListInfoTest, AddedItemsAreAppendedAsGivenAndTheFirstOfACodeIsTheOneFound)
{
    auto& list = *info.ListAffectation;
    const qint64 rows = d.scalar(QStringLiteral("select count(*) from affectations"));
    // AddItem appends to the cache only and keeps the texts as given, blanks included, unlike
    // texts loaded from the table.
    TAffectation* added = list.AddItem(2, QStringLiteral(" ANNEXE "), QString());
    EXPECT_EQ(added->lib_fr, QStringLiteral(" ANNEXE "));
    EXPECT_EQ(list.Entries().last().code, 2);
    EXPECT_EQ(d.scalar(QStringLiteral("select count(*) from affectations")), rows);  // the cache only

    // Two items share code 2: lookups see the loaded one until it is deleted.
    EXPECT_EQ(list.GetLibelle(2, QStringLiteral("FR")), QStringLiteral("SECRETARIAT"));
    // The first deletion removes the loaded item and its table row, so the added item becomes the
    // first of code 2.
    EXPECT_TRUE(list.DeleteCode(2));
    EXPECT_EQ(list.FindCode(2), added);
    // Its row is gone already; deleting the second item leaves the table alone.
    EXPECT_TRUE(list.DeleteCode(2));
    EXPECT_EQ(list.FindCode(2), nullptr);
    // Only the loaded row has left the table.
    EXPECT_EQ(d.scalar(QStringLiteral("select count(*) from affectations")), rows - 1);

    TEtat* etat = info.ListEtat->AddItem(7, QStringLiteral("A REPARER"), QStringLiteral("للإصلاح"));
    // An added item is the last one by index.
    EXPECT_EQ(info.ListEtat->GetItem(info.ListEtat->Count() - 1), etat);
    EXPECT_EQ(info.ListProvenance->AddItem(8, {}, {})->code, 8);
}

TEST_F(ListInfoTest, ArticleListsKeepTheArticlesOfTheSelectedRubriqueOnly)
{
    const auto count = [this](bool all) { return info.ListArticle->Entries(all).size(); };
    // With rubrique 10 selected, Entries(false) gives only the articles filed under rubrique 10.
    selectedRubrique = 10;
    EXPECT_EQ(count(false), d.scalar(QStringLiteral("select count(*) from articles where code_rub=10")));
    for (const auto& e : info.ListArticle->Entries(false)) EXPECT_EQ(info.ListArticle->FindCode(e.code)->code_rub, 10);
    QStringList lines;
    info.ListArticle->FillList(lines, false);
    EXPECT_EQ(lines.first(), QStringLiteral("0001-BUREAU DE DIRECTION / مكتب المدير"));

    // A catalogue holds no article of its own; its sections' articles are not listed.
    selectedRubrique = 1;
    EXPECT_EQ(count(false), 0);
    // Rubrique 0 holds only the article that kPrepare filed under the root, with its code padded
    // to "0500".
    selectedRubrique = 0;
    info.ListArticle->FillList(lines, false);
    EXPECT_EQ(lines, QStringList{QStringLiteral("0500-ARTICLE RACINE")});
    // Entries(true) ignores the selected rubrique.
    EXPECT_EQ(count(true), 142);
}

TEST_F(ListInfoTest, ReloadingTheArticlesSeesANewArticleAndKeepsTheOtherCaches)
{
    const auto* etats = info.ListEtat.get();
    // The article is inserted straight into the table, so the cache does not see it yet.
    d.exec(QStringLiteral("insert into articles (code_art, code_rub, lib_fr, lib_ar) values (900, 10, 'TABLEAU', 'سبورة')"));
    EXPECT_EQ(info.ListArticle->FindCode(900), nullptr);
    // ReloadArticles reads the articles again: the new one comes last, and the states cache stays
    // the same object.
    info.ReloadArticles();
    ASSERT_NE(info.ListArticle->FindCode(900), nullptr);
    EXPECT_EQ(info.ListArticle->GetLibelle(900, QStringLiteral("*")), QStringLiteral("TABLEAU / سبورة"));
    EXPECT_EQ(info.ListArticle->Entries(true).last().code, 900);
    EXPECT_EQ(info.ListEtat.get(), etats);
}

TEST(ListInfo, WithoutADossierEveryCacheIsEmpty)
{
    // A dossier object with no dossier opened gives empty caches, and deleting finds nothing to
    // delete.
    Tfdb db;
    TListInfo info(db.ReferenceSource());
    EXPECT_EQ(info.ListEtat->Count(), 0);
    EXPECT_EQ(info.ListAffectation->Count(), 0);
    EXPECT_EQ(info.ListProvenance->Count(), 0);
    EXPECT_EQ(info.ListArticle->Count(), 0);
    EXPECT_FALSE(info.ListAffectation->DeleteCode(1));
}

TEST_F(ListInfoTest, RegisterColumnsShowTheLabelsInTheDossierLanguage)
{
    auto q = d.db.GetQuery(QStringLiteral("select code_art, code_affectation, code_etat, code_provenance from inventaire"));
    auto noArticle = d.db.GetQuery(QStringLiteral("select code_affectation from inventaire"));
    ASSERT_TRUE(q && noArticle);
    // The values are in the query's column order: article 1, assignment 3, state 4 and provenance
    // 999, which no cache holds.
    const QVariantList row{1, 3, 4, 999};
    const QVariantList unknownArticle{777, QVariant(), 4, 5};

    const TRecordView view(*q, row);
    // The article column shows "code-label" and the other columns the label alone, in the dossier
    // language.
    EXPECT_EQ(ArticleColumnText(&info, view), QStringLiteral("1-BUREAU DE DIRECTION"));
    EXPECT_EQ(AffectationColumnText(&info, view), QStringLiteral("ECONOMAT"));
    EXPECT_EQ(EtatColumnText(&info, view), QStringLiteral("EN PANNE"));
    // An uncached provenance gives an empty text.
    EXPECT_EQ(ProvenanceColumnText(&info, view), QString());
    d.db.Langue = QStringLiteral("AR");
    EXPECT_EQ(ArticleColumnText(&info, view), QStringLiteral("1-مكتب المدير"));
    EXPECT_EQ(EtatColumnText(&info, view), QStringLiteral("معطل"));

    const TRecordView unknown(*q, unknownArticle);
    // An uncached article still shows its code and the dash, and a null assignment gives an empty
    // text.
    EXPECT_EQ(ArticleColumnText(&info, unknown), QStringLiteral("777-"));
    EXPECT_EQ(AffectationColumnText(&info, unknown), QString());
    // The language is still Arabic, so provenance 5 shows its Arabic label.
    EXPECT_EQ(ProvenanceColumnText(&info, unknown), QStringLiteral("هبة"));

    // A column the dataset does not have reads as an empty text.
    const QVariantList affectationOnly{3};
    const TRecordView partial(*noArticle, affectationOnly);
    EXPECT_EQ(ArticleColumnText(&info, partial), QString());
    EXPECT_EQ(EtatColumnText(&info, partial), QString());
    // Without caches, the article column still shows the code and the dash.
    EXPECT_EQ(ArticleColumnText(nullptr, view), QStringLiteral("1-"));
}
