// The in-memory nomenclature: loading, levels, captions in both languages,
// the filters that restrict articles and register, the section lists, paths
// and hierarchical codes, totals per rubrique, and rows that do not fit the
// tree (missing parents, loops of parent codes, duplicate codes).

#include "rubrique_rows.h"

#include <QStringList>

#include <algorithm>

namespace {

using Dossier = TNomenclatureDossier;

// The template: catalogues 1-9 (A..I), sections 10-36 ("11".."93").
TEST(Nomenclature, LoadsTheTemplateUnderTheTopElement)
{
    Dossier t;
    const TRubrique_Element* root = t.n->Root();
    // The count is the top element plus 9 catalogues plus 27 sections. ASSERT stops the test here,
    // so the lookups below never run against a template that loaded wrongly.
    ASSERT_EQ(t.n->Elements().size(), 1u + 9 + 27);
    // Root returns the very element stored first in Elements, not a copy of it.
    EXPECT_EQ(t.n->Elements().front().get(), root);
    EXPECT_EQ(root->code_rub, 0);
    // The top element has parent code -1 and a null Parent, so it is not linked to any row of the
    // table.
    EXPECT_EQ(root->code_rub_parent, -1);
    EXPECT_EQ(root->lib_fr, "PARC MATERIELS");
    EXPECT_EQ(root->lib_ar, "PARC MATERIELS");
    EXPECT_TRUE(root->rub_ident.isEmpty());
    EXPECT_EQ(root->Parent, nullptr);
    // A fresh load starts with the top element current and nothing cut.
    EXPECT_EQ(t.n->Current, root);
    EXPECT_EQ(t.n->CutElement, nullptr);

    // CodeRange includes both ends, so 1..9 gives the nine catalogues. Catalogue 1 holds sections
    // 10-13, catalogue 9 holds the last three, and 14 opens catalogue 2.
    EXPECT_EQ(Dossier::codes(root->Children), CodeRange(1, 9));
    EXPECT_EQ(Dossier::codes(t.at(1)->Children), CodeRange(10, 13));
    EXPECT_EQ(Dossier::codes(t.at(9)->Children), CodeRange(34, 36));
    EXPECT_EQ(t.at(14)->Parent, t.at(2));

    // Load order: catalogues (parent 0) before sections.
    std::vector<int> order;
    // Elements keeps load order: the top element first, then the catalogues, which have parent 0,
    // then the sections in code order.
    for (const auto& e : t.n->Elements()) order.push_back(e->code_rub);
    std::vector<int> expected{0};
    for (int c : CodeRange(1, 36)) expected.push_back(c);
    EXPECT_EQ(order, expected);

    // The level counts Parent links up to the top element: 0 for the top, 1 for a catalogue, 2 for
    // a section, and -1 for a null element.
    EXPECT_EQ(t.n->GetLevel(root), 0);
    EXPECT_EQ(t.n->GetLevel(t.at(5)), 1);
    EXPECT_EQ(t.n->GetLevel(t.at(25)), 2);
    EXPECT_EQ(t.n->GetLevel(nullptr), -1);
}

// Each case is its own small tree; the filter is that of one rubrique.
TEST(Nomenclature, FilterGroupsLeafCodesInRuns)
{
    // rows holds the SQL value tuples that replace the template's rubriques, and code picks the
    // rubrique whose filter is checked.
    struct Case {
        const char* what;
        QString rows;
        int code;
        QString filter;
    };
    const Case cases[] = {
        {"leaves 4, 5, 6 and 9 under a catalogue",
         "(20,0,'A','CAT',''),(4,20,'11','',''),(5,20,'12','',''),(6,20,'13','',''),(9,20,'14','','')", 20,
         "((code_rub>=4 and code_rub<=6) or (code_rub=9))"},
        {"leaves 1, 2 and 5", "(10,0,'A','CAT',''),(1,10,'11','',''),(2,10,'12','',''),(5,10,'13','','')", 10,
         "((code_rub>=1 and code_rub<=2) or (code_rub=5))"},
        {"a section is its own leaf", "(10,0,'A','CAT',''),(5,10,'11','',''),(6,10,'12','','')", 5,
         "((code_rub=5))"},
        {"a catalogue without sections is its own leaf", "(7,0,'A','CAT','')", 7, "((code_rub=7))"},
        {"a section with children is no leaf and breaks the run",
         "(1,0,'A','CAT',''),(2,1,'11','',''),(3,1,'12','',''),(4,1,'13','',''),(5,3,'X','','')", 1,
         "((code_rub=2) or (code_rub>=4 and code_rub<=5))"},
        {"leaves found deeper come out sorted",
         "(1,0,'A','CAT',''),(3,1,'11','',''),(12,1,'12','',''),(50,3,'X','','')", 1,
         "((code_rub=12) or (code_rub=50))"},
        {"the top element covers every leaf",
         "(1,0,'A','CAT',''),(2,0,'B','CAT',''),(3,1,'11','',''),(4,1,'12','',''),(8,2,'21','','')", 0,
         "((code_rub>=3 and code_rub<=4) or (code_rub=8))"},
        {"codes beyond six digits stay whole",
         "(1,0,'A','CAT',''),(999999,1,'11','',''),(1000000,1,'12','','')", 1,
         "((code_rub>=999999 and code_rub<=1000000))"},
    };
    // Worked case: leaves 4, 5, 6 and 9 sort into the run 4..6, written as a range, and the lone
    // 9, written as an equality. The terms are joined by "or" inside one outer pair of
    // parentheses.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own dossier, so the trees of different cases never mix.
        Dossier t(RubriqueRows(c.rows));
        EXPECT_EQ(t.n->GetFilter(t.at(c.code)), c.filter);
    }
}

// The rows are inserted out of order, yet the ranges come back sorted as (first, last) pairs. The
// run 4, 5, 6 gives {4,6} and the lone 9 gives {9,9}, the same runs the filter writes.
TEST(Nomenclature, LeafRangesAreRunsOfConsecutiveCodes)
{
    Dossier t(RubriqueRows(
        "(20,0,'A','CAT',''),(9,20,'14','',''),(4,20,'11','',''),(6,20,'13','',''),(5,20,'12','','')"));
    const QList<TLeafRange> expected{{4, 6}, {9, 9}};
    EXPECT_EQ(t.n->GetLeafRanges(t.at(20)), expected);
}

// The filters are SQL conditions on articles: the template's articles sit in sections.
TEST(Nomenclature, FiltersOfTheTemplateSelectTheRightArticles)
{
    // Deleting the articles of section 15 before the load makes it a section with nothing to show.
    Dossier t("delete from articles where code_rub=15");
    // Each filter is run as real SQL against the articles table, so its text is checked by what it
    // selects.
    auto articles = [&](const QString& filter) {
        return t.d.scalar(QStringLiteral("select count(*) from articles where ") + filter);
    };
    const QString all = t.n->GetFilter(t.n->Root());
    // The template's sections are the consecutive codes 10-36, so the top element's filter is a
    // single range.
    EXPECT_EQ(all, "((code_rub>=10 and code_rub<=36))");
    EXPECT_EQ(articles(all), t.d.scalar("select count(*) from articles"));

    const QString catalogueA = t.n->GetFilter(t.at(1));
    EXPECT_EQ(catalogueA, "((code_rub>=10 and code_rub<=13))");
    EXPECT_EQ(articles(catalogueA), t.d.scalar("select count(*) from articles where code_rub in (10,11,12,13)"));
    // A count above zero keeps the equality above from passing only because both counts are zero.
    EXPECT_GT(articles(catalogueA), 0);

    // A section without articles still filters on its own code, so nothing shows.
    const QString empty = t.n->GetFilter(t.at(15));
    EXPECT_EQ(empty, "((code_rub=15))");
    EXPECT_EQ(articles(empty), 0);
}

TEST(Nomenclature, CatalogueWithoutSectionsIsALeafOfTheTopElement)
{
    // Removing sections 14-16 leaves catalogue 2 childless, so it becomes a leaf of its own.
    // Sorted by code, it comes before the runs 10-13 and 17-36.
    Dossier t("delete from rubriques where code_rub_parent=2");
    EXPECT_EQ(t.n->GetFilter(t.n->Root()),
              "((code_rub=2) or (code_rub>=10 and code_rub<=13) or (code_rub>=17 and code_rub<=36))");
    QStringList codes;
    t.n->FillSections(codes, true);
    // The section list holds only leaves at level 2, so the childless catalogue stays out: 27 - 3
    // = 24 codes.
    EXPECT_FALSE(codes.contains("2"));
    EXPECT_EQ(codes.size(), 24);
}

TEST(Nomenclature, EmptyRubriquesLeaveTheTopElementAlone)
{
    // An inventory row points at code 10 while no rubrique row is left, which checks loading and
    // totals when nothing matches.
    Dossier t("delete from rubriques;"
              "insert into inventaire (num_inv,code_art,code_rub,valeur) values (1,1,10,5.0)");
    TRubrique_Element* root = t.n->Root();
    EXPECT_EQ(t.n->Elements().size(), 1u);
    EXPECT_TRUE(root->Children.isEmpty());
    // A childless catalogue filters on its own code, but the childless top element gives an empty
    // filter rather than one on code 0.
    EXPECT_EQ(t.n->GetFilter(root), "");
    EXPECT_EQ(t.n->TreeOrder(), std::vector<TRubrique_Element*>{root});
    EXPECT_EQ(TNomenclature::FirstLeaf(root), root);
    EXPECT_EQ(t.n->GetPath(root), "PARC MATERIELS");
    // The list starts non-empty to show that FillSections clears it before filling.
    QStringList sections{"left over"};
    t.n->FillSections(sections, false);
    EXPECT_TRUE(sections.isEmpty());
    EXPECT_EQ(t.n->SectionCount(), 0);
    EXPECT_EQ(t.n->SectionAt(0), nullptr);
    EXPECT_EQ(t.n->SectionCode(0), -1);
    // The inventory row for code 10 finds no element, so the top element's count stays 0.
    t.n->ComputeTotals();
    EXPECT_EQ(root->nbr, 0);
}

TEST(Nomenclature, CaptionsFollowTheDossierLanguage)
{
    // Adds rubrique 40 under section 10, a level-3 element with its own French and Arabic labels.
    Dossier t("insert into rubriques values (40,10,'X','SOUS-SECTION','قسم فرعي')");
    struct Case {
        const char* langue;
        int code;
        QString caption;
    };
    // Catalogues read "CATALOG <ident> - <label>" and sections read "SECTION <ident> - <label>".
    // The top element shows its French label in either language.
    const Case cases[] = {
        {"FR", 0, "PARC MATERIELS"},
        {"AR", 0, "PARC MATERIELS"},
        {"FR", 1, "CATALOG A - MOBILIER"},
        {"AR", 1, "CATALOG A - الأثاث"},
        {"FR", 10, "SECTION 11 - MOBILIER DE BUREAU"},
        {"AR", 10, "SECTION 11 - أثاث المكاتب"},
        {"FR", 40, "SOUS-SECTION"},  // deeper levels: the label alone
        {"AR", 40, "قسم فرعي"},
        {"", 14, "SECTION 21 - ORDINATEURS ET SERVEURS"},  // anything but AR reads French
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.langue) + " " + std::to_string(c.code));
        // Only the dossier's language changes after the load, and GetCaption is expected to follow
        // it on each call.
        t.d.db.Langue = QString::fromLatin1(c.langue);
        EXPECT_EQ(t.n->GetCaption(t.at(c.code)), c.caption);
    }
}

TEST(Nomenclature, PathsAndFullIdentifiers)
{
    Dossier t;
    struct Case {
        int code;
        QString path;
        QString ident;
    };
    // A path joins captions from the catalogue down with "->" and leaves out the top element. The
    // full identifier joins the idents, B then 23 giving "B23". For code 36 only the identifier is
    // checked.
    const Case cases[] = {
        {0, "PARC MATERIELS", ""},
        {1, "CATALOG A - MOBILIER", "A"},
        {10, "CATALOG A - MOBILIER->SECTION 11 - MOBILIER DE BUREAU", "A11"},
        {16, "CATALOG B - MATERIEL INFORMATIQUE->SECTION 23 - RESEAU ET ALIMENTATION ELECTRIQUE", "B23"},
        {36, "", "I93"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // An empty path in a case means the path is not checked for that code.
        if (!c.path.isEmpty()) {
            EXPECT_EQ(t.n->GetPath(t.at(c.code)), c.path);
        }
        EXPECT_EQ(t.n->GetFullIdent(c.code), c.ident);
    }
    // A code that matches no element gives an empty identifier.
    EXPECT_EQ(t.n->GetFullIdent(999), "");

    t.d.db.Langue = "AR";
    // The captions inside a path follow the language as well.
    EXPECT_EQ(t.n->GetPath(t.at(10)), "CATALOG A - الأثاث->SECTION 11 - أثاث المكاتب");
}

TEST(Nomenclature, SectionListsOfTheTemplate)
{
    Dossier t;
    t.d.db.Langue = "AR";  // section lines are French whatever the language
    QStringList lines{"left over"};
    t.n->FillSections(lines, false);
    // The leftover line is replaced, leaving exactly one line per section.
    ASSERT_EQ(lines.size(), 27);
    // Each line is the full identifier, " - " and the French label. Index 4 is code 14, the first
    // section of catalogue B.
    EXPECT_EQ(lines.front(), "A11 - MOBILIER DE BUREAU");
    EXPECT_EQ(lines[4], "B21 - ORDINATEURS ET SERVEURS");

    QStringList codes;
    t.n->FillSections(codes, true);
    QStringList expected;
    for (int c : CodeRange(10, 36)) expected.append(QString::number(c));
    EXPECT_EQ(codes, expected);

    struct Case {
        int index;
        int code;
    };
    // SectionCode maps a list index to a code. Index 27, one past the end, and index -1 both give
    // -1.
    for (const Case c : {Case{0, 10}, Case{4, 14}, Case{26, 36}, Case{27, -1}, Case{-1, -1}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(t.n->SectionCode(c.index), c.code);
    }
    // SectionIndex is the inverse lookup. Catalogue 1, the top element 0 and the unknown 999 are
    // not sections, so each gives -1.
    for (const Case c : {Case{0, 10}, Case{26, 36}, Case{-1, 1}, Case{-1, 0}, Case{-1, 999}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(t.n->SectionIndex(c.code), c.index);
    }

    EXPECT_EQ(t.n->SectionCount(), 27);
    EXPECT_EQ(t.n->SectionAt(0), t.at(10));
    EXPECT_EQ(t.n->SectionAt(26), t.at(36));
    EXPECT_EQ(t.n->SectionAt(27), nullptr);
    EXPECT_EQ(t.n->SectionAt(-1), nullptr);
}

// Section 10 moved under section 11 becomes a level-3 rubrique.
TEST(Nomenclature, SectionMovedUnderASectionLeavesTheSectionLists)
{
    Dossier t("update rubriques set code_rub_parent=11 where code_rub=10");
    TRubrique_Element* moved = t.at(10);
    EXPECT_EQ(moved->Parent, t.at(11));
    EXPECT_EQ(t.n->GetLevel(moved), 3);
    EXPECT_EQ(Dossier::codes(t.at(1)->Children), (std::vector<int>{11, 12, 13}));
    // Although 10 is the lowest section code, it is loaded last, after the section that is now its
    // parent.
    EXPECT_EQ(t.n->Elements().back().get(), moved);

    QStringList codes;
    t.n->FillSections(codes, true);
    EXPECT_EQ(codes.size(), 25);  // neither 10 (level 3) nor 11 (no longer a leaf)
    EXPECT_EQ(codes.front(), "12");
    EXPECT_EQ(t.n->SectionIndex(10), -1);
    EXPECT_EQ(t.n->SectionIndex(11), -1);
    // SectionCount counts every level-2 element, while FillSections lists only level-2 leaves, so
    // they differ here: 26 against 25.
    EXPECT_EQ(t.n->SectionCount(), 26);  // 11 is still at level 2
    // SectionAt indexes the level-2 elements, so index 0 is now 11.
    EXPECT_EQ(t.n->SectionAt(0), t.at(11));

    // The only leaf of 11 is 10. Catalogue 1's leaves sort to 10, 12 and 13, which gives 10 alone
    // and then the run 12-13.
    EXPECT_EQ(t.n->GetFilter(t.at(11)), "((code_rub=10))");
    EXPECT_EQ(t.n->GetFilter(t.at(1)), "((code_rub=10) or (code_rub>=12 and code_rub<=13))");
    // At level 3 the caption is the bare label with no prefix.
    EXPECT_EQ(t.n->GetCaption(moved), "MOBILIER DE BUREAU");
    EXPECT_EQ(t.n->GetPath(moved), "CATALOG A - MOBILIER->SECTION 12 - MOBILIER SCOLAIRE->MOBILIER DE BUREAU");
    // The identifiers A, 12 and 11 are joined from the catalogue down.
    EXPECT_EQ(t.n->GetFullIdent(10), "A1211");
    // The first children lead from the top to 1, then 11, then 10.
    EXPECT_EQ(TNomenclature::FirstLeaf(t.n->Root()), moved);
}

TEST(Nomenclature, FirstLeafGoesDownTheFirstChildren)
{
    Dossier t;
    // The first children lead from the top to catalogue 1 and then section 10. A leaf is its own
    // first leaf, and null gives null.
    EXPECT_EQ(TNomenclature::FirstLeaf(t.n->Root()), t.at(10));
    EXPECT_EQ(TNomenclature::FirstLeaf(t.at(2)), t.at(14));
    EXPECT_EQ(TNomenclature::FirstLeaf(t.at(15)), t.at(15));
    EXPECT_EQ(TNomenclature::FirstLeaf(nullptr), nullptr);
}

TEST(Nomenclature, TotalsAddUpToEveryAncestor)
{
    Dossier t("insert into inventaire (num_inv,code_art,code_rub,valeur) values"
              " (1,1,10,100.0),(2,1,10,50.5),(3,2,11,20.0),(4,3,14,1000.0),(5,4,15,NULL),"
              " (6,5,999,7.0),(7,6,NULL,3.0)");  // no such rubrique, no rubrique: skipped
    struct Case {
        int code;
        int nbr;
        double total;
    };
    // Both runs expect the same numbers, so ComputeTotals must reset every count and total before
    // adding.
    for (int run = 0; run < 2; ++run) {  // a second run starts again from zero
        t.n->ComputeTotals();
        // Worked example: section 10 gets 100.0 + 50.5 = 150.5 from 2 rows. Catalogue 1 adds
        // section 11 for 3 rows and 170.5, and the top adds catalogue 2 for 5 rows and 1170.5. The
        // NULL value in section 15 counts as a row but adds 0.
        for (const Case c : {Case{10, 2, 150.5}, Case{11, 1, 20.0}, Case{1, 3, 170.5}, Case{14, 1, 1000.0},
                             Case{15, 1, 0.0}, Case{2, 2, 1000.0}, Case{3, 0, 0.0}, Case{17, 0, 0.0},
                             Case{0, 5, 1170.5}}) {
            SCOPED_TRACE(c.code);
            EXPECT_EQ(t.at(c.code)->nbr, c.nbr);
            EXPECT_DOUBLE_EQ(t.at(c.code)->total, c.total);
        }
    }
}

// Rows whose parent code matches nothing stay out of the tree at level 0;
// rows under them keep that link.
TEST(Nomenclature, OrphansStayOutOfTheTree)
{
    // Rubrique 40 names parent 77, which matches no row, and 41 hangs under 40. One inventory row
    // goes to 41 and one to section 10.
    Dossier t("insert into rubriques values (40,77,'X','ORPHELIN',''),(41,40,'Y','SOUS ORPHELIN','');"
              "insert into inventaire (num_inv,code_art,code_rub,valeur) values (1,1,41,8.0),(2,1,10,1.0)");
    TRubrique_Element* orphan = t.at(40);
    EXPECT_EQ(orphan->Parent, nullptr);
    EXPECT_EQ(t.n->GetLevel(orphan), 0);
    EXPECT_EQ(t.at(41)->Parent, orphan);
    EXPECT_EQ(t.n->GetLevel(t.at(41)), 1);
    // The identifier still joins through the orphan: X then Y.
    EXPECT_EQ(t.n->GetFullIdent(41), "XY");

    const auto tree = t.n->TreeOrder();
    // TreeOrder walks only from the top element, so it gives the 37 template elements and neither
    // 40 nor 41.
    EXPECT_EQ(tree.size(), 37u);
    EXPECT_EQ(std::count(tree.begin(), tree.end(), orphan), 0);
    EXPECT_EQ(t.n->GetFilter(t.n->Root()), "((code_rub>=10 and code_rub<=36))");
    EXPECT_EQ(t.n->SectionIndex(41), -1);

    t.n->ComputeTotals();
    // The row on 41 counts up into 40 and stops there. The top element's count of 1 is the row on
    // section 10 alone.
    EXPECT_EQ(orphan->nbr, 1);
    EXPECT_EQ(t.n->Root()->nbr, 1);
}

// Each element on a loop of parent codes stays out of the tree, like an
// orphan; a row hanging under the loop keeps its parent.
TEST(Nomenclature, LoopsOfParentCodesAreCutOut)
{
    // Rubriques 40 and 41 name each other as parent, 42 names itself, and 43 hangs under 40.
    Dossier t("insert into rubriques values (40,41,'P','BOUCLE 40',''),(41,40,'Q','BOUCLE 41',''),"
              "(42,42,'R','SON PROPRE PARENT',''),(43,40,'S','SOUS BOUCLE','');"
              "insert into inventaire (num_inv,code_art,code_rub,valeur) values (1,1,43,5.0),(2,1,41,2.0)");
    for (int code : {40, 41, 42}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(t.at(code)->Parent, nullptr);
        EXPECT_EQ(t.n->GetLevel(t.at(code)), 0);
        // No element lists a member of the loop among its children.
        for (const auto& e : t.n->Elements()) EXPECT_FALSE(e->Children.contains(t.at(code)));
    }
    EXPECT_EQ(t.at(43)->Parent, t.at(40));
    EXPECT_EQ(t.n->GetLevel(t.at(43)), 1);
    EXPECT_EQ(t.n->GetFullIdent(43), "PS");
    // The path holds only 43's own caption, read as a catalogue since its level is 1. Its level-0
    // parent 40 is left out, like the top element.
    EXPECT_EQ(t.n->GetPath(t.at(43)), "CATALOG S - SOUS BOUCLE");
    EXPECT_EQ(t.n->TreeOrder().size(), 37u);
    EXPECT_EQ(t.n->GetFilter(t.n->Root()), "((code_rub>=10 and code_rub<=36))");

    t.n->ComputeTotals();
    // The row on 43 rises to 40 and the row on 41 stays on 41, so neither reaches the top element.
    EXPECT_EQ(t.at(40)->nbr, 1);
    EXPECT_EQ(t.at(41)->nbr, 1);
    EXPECT_EQ(t.n->Root()->nbr, 0);
}

// Links changed after loading (by a faulty move) must not hang the walks.
TEST(Nomenclature, WalksEndOnLoopsMadeAfterLoading)
{
    Dossier t("insert into inventaire (num_inv,code_art,code_rub,valeur) values (1,1,10,5.0)");
    // After the load, catalogue 1 and section 10 are made each other's parent directly in memory,
    // without touching the table.
    TRubrique_Element* catalogue = t.at(1);
    TRubrique_Element* section = t.at(10);
    catalogue->Parent = section;  // 1 -> 10 -> 1
    section->Children.append(catalogue);

    // Only a finite level is required, not any particular value.
    EXPECT_LE(t.n->GetLevel(section), 2);
    EXPECT_EQ(t.n->GetFullIdent(10), "A11");
    EXPECT_FALSE(t.n->GetPath(section).isEmpty());
    t.n->ComputeTotals();
    // The single row on section 10 is counted once in each element despite the loop.
    EXPECT_EQ(section->nbr, 1);
    EXPECT_EQ(catalogue->nbr, 1);
    // Catalogue 1 and its sections 10-13 make five elements, and the catalogue met again under 10
    // is not counted twice.
    EXPECT_EQ(t.n->Subtree(catalogue).size(), 5u);
    EXPECT_NE(TNomenclature::FirstLeaf(catalogue), nullptr);
    EXPECT_FALSE(t.n->GetFilter(catalogue).isEmpty());
}

// A table without the usual keys can hold duplicate codes, a code 0, an empty
// parent and empty texts; lookups still give the first element in order.
TEST(Nomenclature, OddRowsAreLoadedAndLookedUpInOrder)
{
    // Without keys the table takes the duplicate code 5, a row with code 0, and NULL parent, ident
    // and Arabic label.
    Dossier t("drop table rubriques;"
              "create table rubriques (code_rub integer, code_rub_parent integer, rub_ident varchar(10),"
              " lib_fr varchar(100), lib_ar varchar(100));"
              "insert into rubriques values (1,0,'C','CATALOGUE',''),(5,0,'A','PREMIER',''),(5,1,'B','SECOND',''),"
              "(6,5,'11','SOUS PREMIER',''),(0,0,'Z','ZERO',''),(7,NULL,NULL,'SANS PARENT',NULL)");
    // Six rows plus the built top element: the row with code 0 is loaded as an element of its own.
    ASSERT_EQ(t.n->Elements().size(), 7u);
    for (const auto& e : t.n->Elements()) {
        // The earliest element in load order with the same code is the one FindElement must
        // return, duplicates included.
        const auto first = std::find_if(t.n->Elements().begin(), t.n->Elements().end(),
                                        [&](const auto& x) { return x->code_rub == e->code_rub; });
        EXPECT_EQ(t.n->FindElement(e->code_rub), first->get()) << e->code_rub;
    }
    // The top element comes before the row with code 0, so a lookup of 0 finds the top.
    EXPECT_EQ(t.n->FindElement(0), t.n->Root());
    EXPECT_EQ(t.n->FindElement(5)->rub_ident, "A");
    // Section 6 hangs under the first element with code 5 ("A"), so its identifier is A11.
    EXPECT_EQ(t.at(6)->Parent, t.n->FindElement(5));
    EXPECT_EQ(t.n->GetFullIdent(6), "A11");

    // An empty parent code reads as 0: a catalogue; empty texts stay empty.
    const TRubrique_Element* noParent = t.at(7);
    // A NULL parent reads as 0, so the row hangs under the top element as a catalogue.
    EXPECT_EQ(noParent->code_rub_parent, 0);
    EXPECT_EQ(noParent->Parent, t.n->Root());
    EXPECT_TRUE(noParent->rub_ident.isEmpty());
    EXPECT_TRUE(noParent->lib_ar.isEmpty());
}

}  // namespace
