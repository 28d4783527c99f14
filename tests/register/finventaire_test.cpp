// The object editor on screen: its fields and lists kept in step, the
// "Accepter" rule, the keyboard, the add buttons, and what EditInventaire
// stores, copies, refuses and records in the movement history.

#include "register/ui/edit_inventaire.h"
#include "register/ui/finventaire.h"
#include "register/inventaire_history.h"

#include "nomenclature/nomenclature.h"
#include "reflists/list_info.h"
#include "register/register_rows.h"
#include "support/when_modal.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Object 100 in assignment 2, state 1; object 101 in assignment 2, state 3.
const QString kObjects = QStringLiteral(
    "INSERT INTO inventaire VALUES (100, 1, 10, '2020-03-01', NULL, 1, 250, 2, 'SN-100', '', 1);"
    "INSERT INTO inventaire VALUES (101, 2, 10, '2020-03-02', NULL, 1, 300, 2, '', '', 3);");

// Focuses the field and selects all its text, so the keys that follow replace it instead of adding
// to it. An empty text is sent as a Delete keypress on that selection, because keyClicks with an
// empty string sends no key at all and would leave the old text in place.
void type(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    if (text.isEmpty()) QTest::keyClick(field, Qt::Key_Delete);
    else QTest::keyClicks(field, text);
}

// Today's date converted by DateToText. The tests compare it with the entry-date field, the
// history list and the date part of history rows.
QString today() { return DateToText(QDate::currentDate()); }

class InventaireEditorTest : public ::testing::Test {
protected:
    // Opens a dossier that holds objects 100 and 101 from kObjects. Every test of this fixture
    // first requires d.result to be 0.
    TOpenDossier d{kObjects};
    // This is a reference into d, so it must be declared after d. Members are built in declaration
    // order, and declared first it would bind to a dossier not yet constructed.
    TTable& t = d.db.db_inventaire;

    void SetUp() override
    {
        ASSERT_EQ(d.result, 0);
        // The register command lists the articles of the rubrique selected in the tree.
        d.db.Nomenclature->Current = d.db.Nomenclature->FindElement(10);
        // The hooks are cleared here and again in TearDown. Hooks installed by one test, such as
        // AnAddButtonSelectsTheItemItCreated, then never reach the window of another test.
        InventaireAddHooks() = {};
    }
    void TearDown() override { InventaireAddHooks() = {}; }

    // EditInventaire with act done on the open editor; act must close it.
    bool edit(bool addMode, const std::function<void(TFInventaire*)>& act)
    {
        // WhenModal runs the callback on the TFInventaire once it is shown modally, while
        // EditInventaire blocks in it. acted proves the callback ran, so the checks inside act
        // were not silently skipped.
        bool acted = false;
        WhenModal<TFInventaire>([&](TFInventaire* w) {
            acted = true;
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
            act(w);
        });
        const bool stored = EditInventaire(d.db, addMode, false);
        EXPECT_TRUE(acted);
        // Whether the edit was stored or cancelled, the table must come back to Browse, with no
        // pending append or edit left behind.
        EXPECT_EQ(t.State(), TDataSetState::Browse);
        return stored;
    }

    bool modify(int num_inv, const std::function<void(TFInventaire*)>& act)
    {
        // Puts the table on the object before opening the editor in modify mode. If the key were
        // missing, the editor would open on whatever row happened to be current.
        EXPECT_TRUE(t.FindKey({num_inv}));
        return edit(false, act);
    }
};

// A window on a new row, shown, as the tests of the window alone use it.
class InventaireWindowTest : public InventaireEditorTest {
protected:
    // Declared before w, so by reverse destruction order the window goes before the history it was
    // built with. TearDown also resets w explicitly first.
    TInventaireHistory history{d.db};
    std::unique_ptr<TFInventaire> w;

    void open(const TInventaireAddHooks& hooks = {})
    {
        // The window is built in add mode on a freshly appended row and shown without a modal
        // loop, so a test can drive it directly. Waiting until it is active makes the focus checks
        // reliable.
        t.Append();
        w = std::make_unique<TFInventaire>(d.db, true, false, history, hooks);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    void TearDown() override
    {
        // The window goes before Cancel, so it is no longer attached to the row while the pending
        // append is discarded. After that, the base TearDown clears the hooks.
        w.reset();
        t.Cancel();
        InventaireEditorTest::TearDown();
    }
};

}  // namespace

TEST_F(InventaireWindowTest, ANewObjectShowsItsDefaultsWithEachListOnItsCode)
{
    open();
    // The proposed number is one past the highest existing object, 101, so 102. With the count at
    // 1, LDu repeats it and LAu stays empty.
    EXPECT_EQ(w->ENumInv->text(), "102");
    EXPECT_EQ(w->EDateEntree->text(), today());
    EXPECT_TRUE(w->EDateEntree->hasFocus());
    EXPECT_EQ(w->ECodeArt->text(), "1");
    EXPECT_TRUE(w->CBArticle->currentText().startsWith("0001-BUREAU DE DIRECTION"));
    // Only the articles of the selected rubrique are offered.
    EXPECT_EQ(w->CBArticle->count(), d.scalar("select count(*) from articles where code_rub=10"));
    EXPECT_TRUE(w->CBAffectation->currentText().startsWith("0001-DIRECTION"));
    EXPECT_TRUE(w->CBEtat->currentText().startsWith("0001-NEUF"));
    // The state list shows up to 20 lines when it drops down.
    EXPECT_EQ(w->CBEtat->maxVisibleItems(), 20);
    EXPECT_EQ(w->EValeur->text(), "0.00");
    EXPECT_TRUE(w->BAccepter->isEnabled());
    EXPECT_TRUE(w->GBDupliquer->isVisible());
    EXPECT_FALSE(w->GBHistorique->isVisible());
    EXPECT_EQ(w->ENombre->text(), "1");
    EXPECT_EQ(w->LDu->text(), "102");
    EXPECT_EQ(w->LAu->text(), "");
    // The add operations are not wired: their buttons stay disabled.
    for (QToolButton* b : {w->BAddArticle, w->BAddProvenance, w->BAddAffectation, w->BAddEtat}) EXPECT_FALSE(b->isEnabled());
}

TEST_F(InventaireWindowTest, CodeFieldsAndListsFollowEachOtherAndDecideAccepter)
{
    open();
    struct {
        const char* typed;
        int line;  // code of the selected line, 0 for none
        bool accepter;
    } cases[] = {{"3", 3, true}, {"0006", 6, true}, {"99", 0, false}, {"abc", 0, false}, {"", 0, false}, {"2", 2, true}};
    for (const auto& c : cases) {
        type(w->ECodeEtat, c.typed);
        EXPECT_EQ(w->ECodeEtat->text(), QString::fromLatin1(c.typed).toUpper());
        // The selected line's code is read from the first four characters of its text, as
        // "0003-..." gives 3. No selection counts as 0.
        EXPECT_EQ(w->CBEtat->currentIndex() < 0 ? 0 : w->CBEtat->currentText().left(4).toInt(), c.line) << c.typed;
        EXPECT_EQ(w->BAccepter->isEnabled(), c.accepter) << c.typed;
    }

    // Choosing a line writes its code into the code field and gives it the focus.
    w->CBAffectation->setCurrentIndex(4);
    // setCurrentIndex does not emit activated, which Qt emits only for user choices, so the signal
    // is sent by hand. The fifth line has code 5.
    emit w->CBAffectation->activated(4);
    EXPECT_EQ(w->ECodeAffectation->text(), "5");
    EXPECT_TRUE(w->ECodeAffectation->hasFocus());

    // Each required text counts, the value and the number too.
    for (QLineEdit* required : {w->EValeur, w->ENumInv, w->EDateEntree}) {
        const QString kept = required->text();
        type(required, "");
        EXPECT_FALSE(w->BAccepter->isEnabled());
        type(required, kept);
        EXPECT_TRUE(w->BAccepter->isEnabled());
    }
}

TEST_F(InventaireWindowTest, EnterAndArrowsWalkTheFieldsInTheirOrder)
{
    open();
    const QList<QWidget*> order = {w->ENumInv,   w->EDateEntree, w->ECodeArt,         w->ECodeProvenance,
                                   w->EValeur,   w->EDateSortie, w->ENumSerie,        w->EObs,
                                   w->ECodeAffectation, w->ECodeEtat, w->ENombre, w->BAccepter};
    w->ENumInv->setFocus();
    // Odd steps press Return and even steps press Down, so both keys are checked to move one field
    // forward along order. The walk ends on BAccepter, where Up goes back to ENombre.
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), i % 2 ? Qt::Key_Return : Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << i;
    }
    QTest::keyClick(w->BAccepter, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), w->ENombre);
    // Typed letters turn to upper case in every field.
    type(w->EObs, "porte n2");
    EXPECT_EQ(w->EObs->text(), "PORTE N2");
    // The range follows the number and the count.
    type(w->ENumInv, "120");
    type(w->ENombre, "5");
    EXPECT_EQ(w->LDu->text(), "120");
    EXPECT_EQ(w->LAu->text(), "124");
}

TEST_F(InventaireWindowTest, TheRangeShowsALastNumberOnlyForCopies)
{
    open();
    struct {
        const char *num, *nombre, *du, *au;
    } cases[] = {{"120", "5", "120", "124"}, {"120", "2", "120", "121"}, {"120", "1", "120", ""},
                 {"120", "", "120", ""},     {"120", "0", "120", ""},    {"", "3", "0", ""}};
    for (const auto& c : cases) {
        type(w->ENumInv, c.num);
        type(w->ENombre, c.nombre);
        EXPECT_EQ(w->LDu->text(), c.du) << c.num << " x " << c.nombre;
        EXPECT_EQ(w->LAu->text(), c.au) << c.num << " x " << c.nombre;
    }
}

TEST_F(InventaireWindowTest, AnAddButtonSelectsTheItemItCreated)
{
    // The first AddEtat call stores state 7 both in the etats table and in the ListInfo cache, and
    // returns its code. The second call returns 0, which stands for a cancelled add.
    int etatCalls = 0;
    TInventaireAddHooks hooks;
    // What adding a state does: the row is stored and the cache holds the new item.
    hooks.AddEtat = [&](QWidget*) {
        ++etatCalls;
        if (etatCalls == 2) return 0;  // the second time the user cancels
        d.exec("insert into etats (code_etat, lib_fr, lib_ar) values (7, 'A REPARER', '')");
        d.db.ListInfo->ListEtat->AddItem(7, "A REPARER", "");
        return 7;
    };
    hooks.AddArticle = [&](QWidget*) {
        d.db.db_articles.Append();
        d.db.db_articles.SetValue("lib_fr", "ARMOIRE FORTE");
        d.db.db_articles.Post();
        return true;
    };
    open(hooks);
    // BAddAffectation stays disabled because no AddAffectation hook was given. BAddEtat is enabled
    // because its hook is set.
    EXPECT_FALSE(w->BAddAffectation->isEnabled());
    ASSERT_TRUE(w->BAddEtat->isEnabled());

    QTest::mouseClick(w->BAddEtat, Qt::LeftButton);
    // The state list grows to 7 lines and selects the new one. Its code goes to ECodeEtat, which
    // takes the focus.
    EXPECT_EQ(w->CBEtat->count(), 7);
    EXPECT_EQ(w->CBEtat->currentText(), "0007-A REPARER");
    EXPECT_EQ(w->ECodeEtat->text(), "7");
    EXPECT_TRUE(w->ECodeEtat->hasFocus());

    w->EObs->setFocus();
    // This time the hook returns 0. The code stays 7, yet the focus still moves from EObs to
    // ECodeEtat.
    QTest::mouseClick(w->BAddEtat, Qt::LeftButton);
    EXPECT_EQ(w->ECodeEtat->text(), "7");
    EXPECT_TRUE(w->ECodeEtat->hasFocus());

    // The expected article code is one past the highest before the click, which is the row the
    // hook appends. The window then selects that article and Accepter is enabled.
    const qint64 next = d.scalar("select max(code_art) from articles") + 1;
    QTest::mouseClick(w->BAddArticle, Qt::LeftButton);
    EXPECT_EQ(w->ECodeArt->text(), QString::number(next));
    EXPECT_TRUE(w->CBArticle->currentText().endsWith("-ARMOIRE FORTE"));
    EXPECT_TRUE(w->BAccepter->isEnabled());
}

TEST_F(InventaireEditorTest, AddingWithNombreDeFois5StoresFiveObjects)
{
    const bool stored = edit(true, [](TFInventaire* w) {
        EXPECT_EQ(w->windowTitle(), "Nouveau Objet");
        type(w->EValeur, "1500.50");
        type(w->ENumSerie, "ab-12");
        type(w->ENombre, "5");
        // Five copies from 102 end at 102 + 5 - 1 = 106.
        EXPECT_EQ(w->LAu->text(), "106");
        QTest::mouseClick(w->BAccepter, Qt::LeftButton);
    });
    EXPECT_TRUE(stored);
    const QString first = objectRow(d, 102);
    // The five rows are identical apart from their numbers. 1500.50 is stored as 1500.5, the
    // serial number is upper-cased to AB-12, and the dossier holds 2 + 5 = 7 objects.
    // DernierNumInv ends on the last number given, 106.
    EXPECT_EQ(first, "1|10|" + QDate::currentDate().toString(Qt::ISODate) + "|NULL|1|1500.5|1|AB-12||1");
    for (int n = 103; n <= 106; ++n) EXPECT_EQ(objectRow(d, n), first) << n;
    EXPECT_EQ(objectCount(d), 7);
    EXPECT_EQ(t.RecordCount(), 7);
    EXPECT_EQ(d.db.DernierNumInv, 106);
}

TEST_F(InventaireEditorTest, AddingWithACountThatIsNoNumberStoresOneObject)
{
    // A count of "", like "X", is read as 1 (see Nombre in the form tests), so each acceptance
    // adds exactly one object.
    for (const char* count : {"1", "", "X"}) {
        const qint64 before = objectCount(d);
        EXPECT_TRUE(edit(true, [count](TFInventaire* w) {
            type(w->ENombre, count);
            w->BAccepter->click();
        }));
        EXPECT_EQ(objectCount(d), before + 1) << count;
    }
}

TEST_F(InventaireEditorTest, BadFieldsAreRefusedWhileTheWindowKeepsWhatWasTyped)
{
    QStringList refusals;
    const bool stored = edit(true, [&](TFInventaire* w) {
        // EObs is typed first, to check that a refusal elsewhere does not reset the text typed in
        // other fields.
        type(w->EObs, "garde ceci");
        const struct {
            QLineEdit* field;
            const char* bad;
            const char* good;
        } cases[] = {{w->EDateEntree, "32/13/2020", "01/02/2020"},
                     {w->EDateEntree, "hier", "01/02/2020"},
                     {w->EDateSortie, "29/02/2021", ""},
                     {w->EValeur, "12,50", "12.50"},
                     {w->EValeur, "douze", "12.50"},
                     {w->ENumInv, "100", "150"}};
        // For each bad text, Accepter keeps the window open, records exactly one message and moves
        // the focus to the refused field. The good text is then typed before the next case, so
        // each refusal has only one cause. refusals keeps the cases' order.
        for (const auto& c : cases) {
            type(c.field, c.bad);
            const int before = int(d.rec->messages.size());
            w->BAccepter->click();
            EXPECT_TRUE(w->isVisible()) << c.bad;
            ASSERT_EQ(d.rec->messages.size(), before + 1) << c.bad;
            refusals << d.rec->messages.last().text;
            EXPECT_TRUE(c.field->hasFocus()) << c.bad;
            type(c.field, c.good);
        }
        EXPECT_EQ(w->EObs->text(), "GARDE CECI");
        w->BAccepter->click();
    });
    // Every refusal starts with " --- :" and names the field by its label in the window, never by
    // its column.
    for (const QString& r : refusals) {
        EXPECT_TRUE(r.startsWith(" --- :")) << r.toStdString();
        // The fields are named as the window labels them, never by their columns.
        EXPECT_FALSE(r.contains("champ date") || r.contains("valeur ") || r.contains("num_inv") ||
                     r.contains("date_sortie"))
            << r.toStdString();
    }
    EXPECT_TRUE(refusals[0].contains("32/13/2020"));
    EXPECT_TRUE(refusals[0].contains("« Date d'entrée »"));
    EXPECT_TRUE(refusals[2].contains("« Date de sortie »"));
    EXPECT_TRUE(refusals[3].contains("« Valeur de l'Objet »"));
    EXPECT_TRUE(refusals[3].contains("le séparateur décimal est le point « . »"));
    // Number 100 is already used by an object, and the message names it.
    EXPECT_TRUE(refusals[5].contains("100"));
    EXPECT_TRUE(stored);
    // The object is stored under number 150 with entry date 2020-02-01 and value 12.5. The remark
    // is upper-cased, and the dossier now holds three objects.
    EXPECT_EQ(objectRow(d, 150), "1|10|2020-02-01|NULL|1|12.5|1||GARDE CECI|1");
    EXPECT_EQ(objectCount(d), 3);
}

TEST_F(InventaireEditorTest, CopiesThatWouldMeetAnObjectAreRefusedBeforeStoring)
{
    const bool stored = edit(true, [this](TFInventaire* w) {
        // Five copies from 97 would cover 97 to 101 and meet objects 100 and 101. The message
        // names the copies after the first, 98 to 101, and the focus goes to ENombre. Three copies
        // (97 to 99) are free, bringing the dossier to 2 + 3 = 5 objects.
        type(w->ENumInv, "97");
        type(w->ENombre, "5");
        w->BAccepter->click();
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(d.rec->messages.last().text.contains("98 à 101"));
        EXPECT_TRUE(w->ENombre->hasFocus());
        type(w->ENombre, "3");
        w->BAccepter->click();
    });
    EXPECT_TRUE(stored);
    EXPECT_EQ(objectCount(d), 5);
    EXPECT_FALSE(objectRow(d, 99).isEmpty());
}

TEST_F(InventaireEditorTest, CancellingAfterARefusalLeavesNothingBehind)
{
    const bool stored = edit(true, [](TFInventaire* w) {
        type(w->EDateEntree, "32/13/2020");
        type(w->ENombre, "3");
        w->BAccepter->click();
        w->BAnnuler->click();
    });
    // After a refused Accepter, Annuler stores no object, no copy and no history row.
    EXPECT_FALSE(stored);
    EXPECT_EQ(objectCount(d), 2);
    EXPECT_EQ(objectRow(d, 102), QString());
    EXPECT_TRUE(d.scalar("select count(*) from inventaire_hist") == 0);
}

TEST_F(InventaireEditorTest, EscapeAndAnnulerStoreNoChange)
{
    const QString before = objectRow(d, 100);
    // Escape pressed in the focused field and Annuler both make EditInventaire return false. The
    // changed assignment is neither stored nor recorded.
    EXPECT_FALSE(modify(100, [](TFInventaire* w) {
        type(w->ECodeAffectation, "5");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }));
    EXPECT_FALSE(modify(100, [](TFInventaire* w) {
        type(w->ECodeAffectation, "5");
        w->BAnnuler->click();
    }));
    EXPECT_EQ(objectRow(d, 100), before);
    EXPECT_TRUE(historyRows(d, 100).isEmpty());
}

TEST(InventaireEditor, ModifyingAnEmptyRegisterShowsNothing)
{
    TOpenDossier d;
    ASSERT_EQ(d.db.db_inventaire.RecordCount(), 0);
    // With no row to modify, EditInventaire returns false without showing any window. No WhenModal
    // callback is set, so a window would block this test.
    EXPECT_FALSE(EditInventaire(d.db, false, false));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(InventaireEditorTest, AChangeOfAssignmentIsRecordedShownAndErased)
{
    // The register shows assignment 2 only: the moved object leaves the view on saving.
    t.SetFilter("code_affectation=2");
    // The filter is turned off again before the second edit. Otherwise object 100, now in
    // assignment 5, would be outside the view and FindKey could not reach it.
    t.SetFiltered(true);
    EXPECT_TRUE(modify(100, [](TFInventaire* w) {
        EXPECT_FALSE(w->GBDupliquer->isVisible());
        EXPECT_FALSE(w->GBHistorique->isVisible());
        type(w->ECodeAffectation, "5");
        w->BAccepter->click();
    }));
    // One row is written for today: assignment 2 to 5 with state 1 on both sides.
    EXPECT_EQ(historyRows(d, 100), QStringList{today() + ":2,1,5,1"});

    t.SetFiltered(false);
    // The Ok answer confirms the question BEffacer asks. The history is then erased and its group
    // hidden.
    d.rec->answers = {TAnswer::Ok};
    EXPECT_TRUE(modify(100, [&](TFInventaire* w) {
        ASSERT_TRUE(w->GBHistorique->isVisible());
        ASSERT_EQ(w->LVHistorique->topLevelItemCount(), 1);
        const QTreeWidgetItem* line = w->LVHistorique->topLevelItem(0);
        EXPECT_EQ(line->text(0), today());
        // The line shows the assignment change as old label-->new label, and the state beside it.
        EXPECT_EQ(line->text(1), "SECRETARIAT-->BIBLIOTHEQUE");
        EXPECT_EQ(line->text(2), "NEUF");
        w->BEffacer->click();
        EXPECT_EQ(d.rec->messages.last().text,
                  "Voulez-vous confirmer la suppression de l'historique des mouvements de l'Objet ?    ");
        EXPECT_EQ(d.rec->messages.last().caption, "Confirmation");
        EXPECT_FALSE(w->GBHistorique->isVisible());
        type(w->ECodeAffectation, "7");
        w->BAccepter->click();
    }));
    EXPECT_TRUE(historyRows(d, 100).isEmpty());
    // After the erasure, moving to assignment 7 leaves the history empty and stores 7 in the
    // object's assignment column.
    EXPECT_EQ(objectRow(d, 100).section(u'|', 6, 6), "7");
}

TEST_F(InventaireEditorTest, CancellingTheErasureKeepsTheHistory)
{
    d.exec("insert into inventaire_hist values(100,'" + today() + "',3,1,2,1)");
    // A Cancel answer to the confirmation keeps the history and its group on screen.
    d.rec->answers = {TAnswer::Cancel};
    modify(100, [](TFInventaire* w) {
        w->BEffacer->click();
        EXPECT_TRUE(w->GBHistorique->isVisible());
        // Today's row starts from assignment 3: moving on to 4 rewrites it from 3.
        type(w->ECodeAffectation, "4");
        w->BAccepter->click();
    });
    // The existing row for today is rewritten from its old assignment 3 to 4, and no second row is
    // added.
    EXPECT_EQ(historyRows(d, 100), QStringList{today() + ":3,1,4,1"});
}

TEST_F(InventaireEditorTest, WithTheHistoryOptionOffNothingIsShownOrWritten)
{
    d.exec("insert into inventaire_hist values(100,'01/01/2024',3,1,2,1)");
    // With HistoriqueEnabled off, the group stays hidden, a change of state writes no row, and the
    // older row is left as it was.
    d.db.HistoriqueEnabled = false;
    modify(100, [](TFInventaire* w) {
        EXPECT_FALSE(w->GBHistorique->isVisible());
        type(w->ECodeEtat, "4");
        w->BAccepter->click();
    });
    EXPECT_EQ(historyRows(d, 100), QStringList{"01/01/2024:3,1,2,1"});
}

TEST_F(InventaireEditorTest, AnObjectOutsideTheTreesSelectionStillOffersItsOwnArticle)
{
    // The tree's selection is the top: no article is filed there, yet object
    // 101 (article 2) can be modified and accepted without touching its article.
    d.db.Nomenclature->Current = d.db.Nomenclature->Root();
    const bool stored = modify(101, [](TFInventaire* w) {
        // Even though no article is filed at the root, the list offers the object's own article 2
        // as its only line. Accepter is therefore enabled and the article is kept.
        EXPECT_EQ(w->CBArticle->count(), 1);
        EXPECT_TRUE(w->CBArticle->currentText().startsWith("0002-"));
        type(w->EObs, "DEPLACE");
        EXPECT_TRUE(w->BAccepter->isEnabled());
        w->BAccepter->click();
    });
    EXPECT_TRUE(stored);
    EXPECT_EQ(d.scalar("select count(*) from inventaire where num_inv=101 and obs='DEPLACE' and code_art=2"), 1);
}

TEST_F(InventaireEditorTest, WhatIsStoredIsWhatTheWindowShowsAfterARefusal)
{
    // Each case changes two fields, is refused for the second, then types
    // the first back and corrects the second.
    struct {
        const char* name;
        QLineEdit* TFInventaire::*changed;
        const char *changedTo, *changedBack;
        QLineEdit* TFInventaire::*refused;
        const char *bad, *good;
    } cases[] = {
        {"value", &TFInventaire::EValeur, "999", "250.00", &TFInventaire::EDateSortie, "31/02/2021", ""},
        {"number", &TFInventaire::ENumInv, "150", "100", &TFInventaire::EDateSortie, "31/02/2021", ""},
        {"assignment", &TFInventaire::ECodeAffectation, "5", "2", &TFInventaire::EValeur, "12,5", "250.00"},
    };
    const QString before = objectRow(d, 100);
    // Each case first types a change, then a text that Accepter refuses, then types the change
    // back and corrects the refused text. The stored object must match the window exactly: row 100
    // unchanged, no object 150, two objects and no history row.
    for (const auto& c : cases) {
        EXPECT_TRUE(modify(100, [&](TFInventaire* w) {
            type(w->*c.changed, c.changedTo);
            type(w->*c.refused, c.bad);
            w->BAccepter->click();
            ASSERT_TRUE(w->isVisible()) << c.name;
            type(w->*c.changed, c.changedBack);
            type(w->*c.refused, c.good);
            w->BAccepter->click();
        })) << c.name;
        EXPECT_EQ(objectRow(d, 100), before) << c.name;
        EXPECT_EQ(objectRow(d, 150), "") << c.name;
        EXPECT_EQ(objectCount(d), 2) << c.name;
        EXPECT_TRUE(historyRows(d, 100).isEmpty()) << c.name;
    }
}

TEST_F(InventaireEditorTest, AnotherProgramsChangeIsNeitherOverwrittenNorLost)
{
    // Changed while the window is open: the post is refused, the window
    // stays open with what was typed, and cancelling leaves the other change.
    const bool stored = modify(100, [this](TFInventaire* w) {
        // The update runs directly on the file, outside d.db's table, while the window holds the
        // row for editing.
        d.file.native("update inventaire set valeur=777 where num_inv=100");
        type(w->EObs, "porte cassee");
        const int before = int(d.rec->messages.size());
        w->BAccepter->click();
        EXPECT_TRUE(w->isVisible());
        ASSERT_EQ(d.rec->messages.size(), before + 1);
        // The post is refused with a message. The window stays open with the typed remark and
        // still shows the value it loaded, 250.00, and cancelling keeps the other program's 777.
        EXPECT_TRUE(d.rec->messages.last().text.startsWith(" --- :L'enregistrement a été modifié par un autre programme"))
            << d.rec->messages.last().text.toStdString();
        EXPECT_EQ(w->EObs->text(), "PORTE CASSEE");
        EXPECT_EQ(w->EValeur->text(), "250.00");
        w->BAnnuler->click();
    });
    EXPECT_FALSE(stored);
    EXPECT_EQ(objectRow(d, 100), "1|10|2020-03-01|NULL|1|777|2|SN-100||1");

    // Changed before the window opened, after the register had read the
    // row: the window shows the stored value and the edit keeps it.
    d.file.native("update inventaire set valeur=888 where num_inv=100");
    EXPECT_TRUE(modify(100, [](TFInventaire* w) {
        EXPECT_EQ(w->EValeur->text(), "888.00");
        type(w->EObs, "vu");
        w->BAccepter->click();
    }));
    EXPECT_EQ(objectRow(d, 100), "1|10|2020-03-01|NULL|1|888|2|SN-100|VU|1");
}
