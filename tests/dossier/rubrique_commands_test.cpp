// The rubrique commands against the table: a new child rubrique (and the
// articles it takes from its parent), changes of texts, deletions, cut and
// paste, and drops; after each, the tree in memory is the one a reload gives.

#include "reflists/list_info.h"
#include "nomenclature/rubrique_edit_support.h"

namespace {

using Dossier = TRubriqueDossier;

// Catalogue 4 ("D") without its sections, its ten articles (57..66) filed
// under it, two of them with objects, and one object of another section.
const QString kCatalogueWithArticles = QStringLiteral(
    "delete from rubriques where code_rub_parent=4;"
    "update articles set code_rub=4 where code_rub in (20,21,22);"
    "insert into inventaire (num_inv,code_art,code_rub,date_entree,code_provenance,valeur,code_affectation,code_etat) "
    "values (1,57,4,'2020-01-02',1,100,1,1),(2,64,4,'2020-01-02',1,200,1,1),(3,29,14,'2020-01-02',1,300,1,1);");

// Adding beside section 10 makes a sibling under catalogue 1 with code 37, the next after the 36
// stored rubriques. Its caption joins the level word, the identifier and the French label, and it
// becomes the current element.
TEST(RubriqueCommands, AddBesideASectionMakesASiblingWithTheNextCode)
{
    Dossier t;
    const qint64 articlesOfSection = t.scalar("select count(*) from articles where code_rub=10");
    TRubrique_Element* added = t.commands(Typing("15", "TABLES", "طاولات")).AddRubrique(t.at(10));

    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->code_rub, 37);
    EXPECT_EQ(added->Parent, t.at(1));
    EXPECT_EQ(added->code_rub_parent, 1);
    // Children are kept in code order, so 37 comes after 13.
    EXPECT_EQ(t.children(1), (std::vector<int>{10, 11, 12, 13, 37}));
    EXPECT_EQ(t.n().GetCaption(added), "SECTION 15 - TABLES");
    EXPECT_EQ(t.n().Current, added);
    EXPECT_EQ(t.scalar("select count(*) from rubriques where code_rub=37 and code_rub_parent=1 and rub_ident='15' "
                       "and lib_fr='TABLES' and lib_ar='طاولات'"),
              1);
    // The catalogue had no articles of its own: nothing moved.
    EXPECT_EQ(t.scalar("select count(*) from articles where code_rub=37"), 0);
    EXPECT_EQ(t.scalar("select count(*) from articles where code_rub=10"), articlesOfSection);
    EXPECT_EQ(t.d.db.db_rubriques.State(), TDataSetState::Browse);
    // Compares the tree in memory with one freshly loaded from the table.
    ExpectSameAsReload(t.d.db);
}

// Catalogue 4 starts with no sections but with ten articles filed directly under it. Its first
// section takes them all to code 37, along with objects 1 and 2, while object 3 of section 14
// stays where it was.
TEST(RubriqueCommands, FirstSectionOfACatalogueTakesItsArticlesAndTheirObjects)
{
    Dossier t(kCatalogueWithArticles);
    ASSERT_TRUE(t.at(4)->Children.isEmpty());
    TRubrique_Element* added = t.commands(Typing("41", "VEHICULES", "")).AddRubrique(t.at(4));

    ASSERT_NE(added, nullptr);
    EXPECT_EQ(t.scalar("select count(*) from articles where code_rub=4"), 0);
    EXPECT_EQ(t.scalar("select count(*) from articles where code_rub=37"), 10);
    // The objects follow at once, so that the section's register filter finds them.
    auto c = t.d.db.Database1.Engine().query(
        "select group_concat(num_inv||':'||code_rub,';') from (select * from inventaire order by num_inv)");
    ASSERT_TRUE(c->next());
    EXPECT_EQ(c->value(0).toString(), "1:37;2:37;3:14");
    // The catalogue's register filter now selects only its one section, 37.
    EXPECT_EQ(t.n().GetFilter(t.at(4)), "((code_rub=37))");
    // The article cache and the article list see the new rubrique.
    ASSERT_TRUE(t.d.db.ListInfo && t.d.db.ListInfo->ListArticle);
    EXPECT_EQ(t.d.db.ListInfo->ListArticle->FindCode(57)->code_rub, 37);
    // The filter text is set first and takes effect when filtering is turned on, so 10 rows means
    // all the moved articles.
    t.d.db.db_articles.SetFilter("(code_rub=37)");
    t.d.db.db_articles.SetFiltered(true);
    EXPECT_EQ(t.d.db.db_articles.RecordCount(), 10);
    ExpectSameAsReload(t.d.db);
}

// Whatever stops the store leaves no row, no element and the articles where they were.
TEST(RubriqueCommands, AnAddThatIsNotStoredChangesNothing)
{
    // Three ways the add can be stopped: cancelled without a message, and refused by the engine
    // (identifier too long, or article move aborted by a trigger) with one message. In each case
    // the row insert and the article move both come to nothing.
    struct Case {
        const char* name;
        QString prepare;
        TRubriqueEditor editor;
        bool message;
    } cases[] = {
        {"cancelled", {}, Cancelled(), false},
        {"identifier too long for its column", {}, Typing("12345678901", "X", ""), true},
        {"articles refused to move",
         "create trigger no_move before update of code_rub on articles begin select raise(abort,'REFUS'); end;",
         Typing("41", "VEHICULES", ""), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's extra SQL runs after the catalogue setup.
        Dossier t(kCatalogueWithArticles + c.prepare);
        const QString before = t.rows();
        const size_t elements = t.n().Elements().size();

        EXPECT_EQ(t.commands(c.editor).AddRubrique(t.at(4)), nullptr);
        EXPECT_EQ(t.rows(), before);
        EXPECT_EQ(t.n().Elements().size(), elements);
        EXPECT_EQ(t.n().FindElement(37), nullptr);
        EXPECT_TRUE(t.at(4)->Children.isEmpty());
        EXPECT_EQ(t.scalar("select count(*) from articles where code_rub=4"), 10);
        EXPECT_EQ(t.scalar("select code_rub from inventaire where num_inv=1"), 4);
        EXPECT_EQ(t.d.db.db_rubriques.State(), TDataSetState::Browse);
        EXPECT_EQ(t.d.rec->messages.size(), c.message ? 1 : 0);
        if (c.message) {
            EXPECT_TRUE(t.d.rec->messages[0].text.startsWith(" --- :")) << t.d.rec->allText().toStdString();
        }
        ExpectSameAsReload(t.d.db);
    }
}

// NewRubrique returns the stored code, or 0 when cancelled. The count of 37 rows shows that the
// cancelled call stored nothing.
TEST(RubriqueCommands, NewRubriqueAloneStoresTheRowUnderTheParent)
{
    Dossier t;
    EXPECT_EQ(t.commands(Typing("X", "Y", "")).NewRubrique(2), 37);
    EXPECT_EQ(t.scalar("select code_rub_parent from rubriques where code_rub=37"), 2);
    EXPECT_EQ(t.commands(Cancelled()).NewRubrique(2), 0);
    EXPECT_EQ(t.scalar("select count(*) from rubriques"), 37);
}

TEST(RubriqueCommands, ModifyStoresTheTextsInTheRowAndTheElement)
{
    Dossier t;
    // The new texts go into both the element and the row, the parent stays 1, and the full
    // identifier becomes A99, the catalogue's A followed by the section's new 99.
    EXPECT_TRUE(t.commands(Typing("99", "AUTRE", "")).ModifyRubrique(t.at(10)));
    EXPECT_EQ(t.at(10)->rub_ident, "99");
    EXPECT_EQ(t.at(10)->lib_fr, "AUTRE");
    EXPECT_EQ(t.scalar("select count(*) from rubriques where code_rub=10 and rub_ident='99' and lib_fr='AUTRE' "
                       "and code_rub_parent=1"),
              1);
    EXPECT_EQ(t.n().GetFullIdent(10), "A99");

    EXPECT_FALSE(t.commands(Cancelled()).ModifyRubrique(t.at(11)));
    EXPECT_EQ(t.at(11)->lib_fr, "MOBILIER SCOLAIRE");
    // The top node is never modified, even when texts are typed.
    EXPECT_FALSE(t.commands(Typing("Z", "Z", "")).ModifyRubrique(t.n().Root()));
    EXPECT_EQ(t.n().Root()->lib_fr, "PARC MATERIELS");
    EXPECT_EQ(t.d.db.db_rubriques.State(), TDataSetState::Browse);
    ExpectSameAsReload(t.d.db);
}

TEST(RubriqueCommands, DeleteAsksThenRemovesTheRowOnly)
{
    Dossier t;
    const qint64 articles = t.scalar("select count(*) from articles where code_rub=10");
    ASSERT_GT(articles, 0);

    // The queued answer is consumed by the confirmation question; with Cancel the row stays.
    t.d.rec->answers = {TAnswer::Cancel};
    EXPECT_FALSE(t.commands().DeleteRubrique(t.at(10)));
    ASSERT_EQ(t.d.rec->messages.size(), 1);
    const TRecordedMessage& q = t.d.rec->messages[0];
    EXPECT_EQ(q.text, "Voulez-vous confirmer la suppression du rubrique n°10 ?      \n[SECTION 11 - MOBILIER DE BUREAU]");
    EXPECT_EQ(q.caption, "Supprimer");
    EXPECT_EQ(q.icon, TMsgIcon::Question);
    EXPECT_EQ(t.scalar("select count(*) from rubriques where code_rub=10"), 1);

    // Current and CutElement are pointed at the element first, to check that the delete clears
    // both.
    t.n().Current = t.at(10);
    t.n().CutElement = t.at(10);
    t.d.rec->answers = {TAnswer::Ok};
    EXPECT_TRUE(t.commands().DeleteRubrique(t.at(10)));
    EXPECT_EQ(t.scalar("select count(*) from rubriques where code_rub=10"), 0);
    EXPECT_EQ(t.n().FindElement(10), nullptr);
    EXPECT_EQ(t.children(1), (std::vector<int>{11, 12, 13}));
    // Nothing is left pointing at the freed element.
    EXPECT_EQ(t.n().Current, t.at(1));
    EXPECT_EQ(t.n().CutElement, nullptr);
    // Its articles stay, with its code.
    EXPECT_EQ(t.scalar("select count(*) from articles where code_rub=10"), articles);
    ExpectSameAsReload(t.d.db);
}

// A catalogue with sections and the top node are both refused before any question is asked, so the
// queued Ok is never used and no message appears.
TEST(RubriqueCommands, DeleteOfARubriqueWithChildrenOrOfTheTopIsRefusedSilently)
{
    Dossier t;
    for (TRubrique_Element* e : {t.at(1), t.n().Root()}) {
        t.d.rec->answers = {TAnswer::Ok};
        EXPECT_FALSE(t.commands().DeleteRubrique(e));
    }
    EXPECT_TRUE(t.d.rec->messages.isEmpty());
    EXPECT_EQ(t.scalar("select count(*) from rubriques"), 36);
    ExpectSameAsReload(t.d.db);
}

// Every refusal leaves the table, the tree and the cut element as they were.
TEST(RubriqueCommands, PasteRefusals)
{
    struct Case {
        const char* name;
        QString prepare;
        // With 0 nothing is cut, so CutElement stays null and the paste reports NothingCut.
        int cut;  // 0: nothing cut
        int target;
        TPasteResult result;
    } cases[] = {
        {"nothing cut", {}, 0, 1, TPasteResult::NothingCut},
        {"onto itself", {}, 10, 10, TPasteResult::IntoItself},
        {"section onto its own catalogue", {}, 10, 1, TPasteResult::AlreadyThere},
        {"catalogue onto its own section", {}, 1, 10, TPasteResult::IntoItself},
        {"catalogue onto a rubrique deep inside it", "update rubriques set code_rub_parent=10 where code_rub=11", 1,
         11, TPasteResult::IntoItself},
        {"onto a section that holds articles", {}, 10, 14, TPasteResult::TargetHoldsArticles},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dossier t(c.prepare);
        TRubrique_Element* cut = c.cut ? t.at(c.cut) : nullptr;
        t.n().CutElement = cut;
        const QString before = t.rows();
        // The tree's shape is recorded so any change to it by a refused paste would show.
        const auto shape = ShapeOf(t.n());

        EXPECT_EQ(t.commands().PasteRubrique(t.at(c.target)), c.result);
        EXPECT_EQ(t.n().CutElement, cut);
        EXPECT_EQ(t.rows(), before);
        EXPECT_EQ(ShapeOf(t.n()), shape);
        EXPECT_TRUE(t.d.rec->messages.isEmpty());
    }
}

TEST(RubriqueCommands, PasteOntoASectionWithoutArticlesMakesALevelThreeRubrique)
{
    // Section 14's articles are removed first, since a section holding articles is refused as a
    // target.
    Dossier t("delete from articles where code_rub=14");
    t.n().CutElement = t.at(10);
    EXPECT_EQ(t.commands().PasteRubrique(t.at(14)), TPasteResult::Pasted);

    EXPECT_EQ(t.scalar("select code_rub_parent from rubriques where code_rub=10"), 14);
    EXPECT_EQ(t.at(10)->Parent, t.at(14));
    EXPECT_EQ(t.at(10)->code_rub_parent, 14);
    EXPECT_EQ(t.n().GetLevel(t.at(10)), 3);
    EXPECT_EQ(t.children(1), (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(t.children(14), (std::vector<int>{10}));
    EXPECT_EQ(t.n().CutElement, nullptr);
    EXPECT_EQ(t.n().Current, t.at(10));
    // Its articles went with it: catalogue B now selects them, A no longer does.
    EXPECT_EQ(t.n().GetFilter(t.at(2)), "((code_rub=10) or (code_rub>=15 and code_rub<=16))");
    EXPECT_EQ(t.n().GetFilter(t.at(1)), "((code_rub>=11 and code_rub<=13))");
    EXPECT_EQ(t.n().SectionIndex(10), -1);
    ExpectSameAsReload(t.d.db);
}

TEST(RubriqueCommands, PastedSectionTakesItsPlaceInCodeOrder)
{
    Dossier t;
    t.n().CutElement = t.at(13);
    EXPECT_EQ(t.commands().PasteRubrique(t.at(2)), TPasteResult::Pasted);
    // Moved under B, 13 is placed by code before 14, and its full identifier becomes B14, B
    // followed by its own unchanged identifier.
    EXPECT_EQ(t.children(2), (std::vector<int>{13, 14, 15, 16}));
    EXPECT_EQ(t.n().GetFullIdent(13), "B14");
    ExpectSameAsReload(t.d.db);
}

TEST(RubriqueCommands, DropRules)
{
    struct Case {
        const char* name;
        QString prepare;
        int dragged;
        // Drops that end in IntoItself or AlreadyThere leave the dragged element cut. NotAccepted
        // leaves nothing cut, and a paste clears the cut.
        int target;  // -1: no node under the pointer
        TPasteResult result;
        int cutAfter;  // the cut element afterwards (0: none)
    } cases[] = {
        {"on a section holding articles", {}, 10, 14, TPasteResult::NotAccepted, 0},
        {"on a section without articles nor children", "delete from articles where code_rub=14", 10, 14,
         TPasteResult::NotAccepted, 0},
        {"on empty space", {}, 10, -1, TPasteResult::NotAccepted, 0},
        {"catalogue on a rubrique inside it", "update rubriques set code_rub_parent=10 where code_rub=11", 1, 10,
         TPasteResult::IntoItself, 1},
        {"section on its own catalogue", {}, 10, 1, TPasteResult::AlreadyThere, 10},
        {"section on another catalogue", {}, 10, 2, TPasteResult::Pasted, 0},
        {"section on the top node", {}, 10, 0, TPasteResult::Pasted, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dossier t(c.prepare);
        // A target of -1 stands for empty space and becomes a null target.
        TRubrique_Element* target = c.target < 0 ? nullptr : t.at(c.target);
        EXPECT_EQ(t.commands().DropRubrique(t.at(c.dragged), target), c.result);
        EXPECT_EQ(t.n().CutElement, c.cutAfter ? t.at(c.cutAfter) : nullptr);
        if (c.result == TPasteResult::Pasted) {
            EXPECT_EQ(t.at(c.dragged)->Parent, target);
        }
        EXPECT_TRUE(t.d.rec->messages.isEmpty());
        ExpectSameAsReload(t.d.db);
    }
}

TEST(RubriqueCommands, SectionDroppedOnTheTopBecomesACatalogue)
{
    Dossier t;
    // Dropped on the top, section 14 gets parent code 0 and level 1, is captioned as a catalogue,
    // and goes last among the top's children.
    EXPECT_EQ(t.commands().DropRubrique(t.at(14), t.n().Root()), TPasteResult::Pasted);
    EXPECT_EQ(t.scalar("select code_rub_parent from rubriques where code_rub=14"), 0);
    EXPECT_EQ(t.n().GetLevel(t.at(14)), 1);
    EXPECT_EQ(t.n().GetCaption(t.at(14)), "CATALOG 21 - ORDINATEURS ET SERVEURS");
    EXPECT_EQ(t.n().Root()->Children.last(), t.at(14));
    ExpectSameAsReload(t.d.db);
}

// A day of work on the nomenclature: after every command the tree is the one a reload gives.
TEST(RubriqueCommands, AnySequenceKeepsTheTreeEqualToTheTable)
{
    Dossier t(kCatalogueWithArticles);
    t.d.rec->answers = {TAnswer::Ok};
    // Returns the new code, or 0 when nothing was added.
    auto add = [&](int selected, const char* ident) {
        TRubrique_Element* e = t.commands(Typing(ident, QStringLiteral("V") + ident, "")).AddRubrique(t.at(selected));
        return e ? e->code_rub : 0;
    };
    // Worked through: 37 takes catalogue D's articles, and 38 is added beside it. 38 cannot go
    // under 37, which now holds articles, so it goes under E. Once 38 is deleted it is the largest
    // code plus one again, so the next add reuses it.
    std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"first section of D takes its articles", [&] { EXPECT_EQ(add(4, "41"), 37); }},
        {"second section of D, added beside the first", [&] { EXPECT_EQ(add(37, "42"), 38); }},
        {"cut the empty one", [&] { t.commands().CutRubrique(t.at(38)); }},
        {"not under the one that holds articles",
         [&] { EXPECT_EQ(t.commands().PasteRubrique(t.at(37)), TPasteResult::TargetHoldsArticles); }},
        {"under catalogue E", [&] { EXPECT_EQ(t.commands().PasteRubrique(t.at(5)), TPasteResult::Pasted); }},
        {"a section of A dropped on the top",
         [&] { EXPECT_EQ(t.commands().DropRubrique(t.at(12), t.n().Root()), TPasteResult::Pasted); }},
        {"renamed", [&] { EXPECT_TRUE(t.commands(Typing("J", "RANGEMENT", "")).ModifyRubrique(t.at(12))); }},
        {"the empty section deleted", [&] { EXPECT_TRUE(t.commands().DeleteRubrique(t.at(38))); }},
        {"a new section takes the freed code", [&] { EXPECT_EQ(add(4, "43"), 38); }},
        {"a catalogue with sections is not deleted", [&] { EXPECT_FALSE(t.commands().DeleteRubrique(t.at(5))); }},
    };
    // After every step the tree is compared with a reload, and the trace names the step that
    // diverged.
    for (auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        step();
        ExpectSameAsReload(t.d.db);
    }
    EXPECT_EQ(t.children(4), (std::vector<int>{37, 38}));
    EXPECT_EQ(t.scalar("select count(*) from articles where code_rub=37"), 10);
    // Section 12 dropped on the top and renamed J is now captioned as a catalogue.
    EXPECT_EQ(t.n().GetCaption(t.at(12)), "CATALOG J - RANGEMENT");
}

}  // namespace
