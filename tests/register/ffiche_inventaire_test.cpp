// The sheet editor and the sheet deletion window on screen: what the sheet
// editor shows, its "Accepter" rule and panel, the keyboard, what
// EditFicheInventaire stores and creates, and the article window's sheet
// commands acting through them.

#include "register/ui/ffiche_inventaire.h"
#include "register/ui/ffiche_inventaire_supprimer.h"
#include "register/ui/finventaire.h"

#include "nomenclature/ui/farticle.h"
#include "register/fiche_inventaire_delete.h"
#include "register/register_rows.h"
#include "support/when_modal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Sheet 1 of article 1 runs from 120 to 124 and has produced object 121;
// object 130 is the highest number.
const QString kDossier = QStringLiteral(
    "INSERT INTO articles_fiche_inventaire VALUES (1, 1, '2010-01-01', 120, 5, '', 1, 5, 1);"
    "INSERT INTO inventaire VALUES (121, 1, 10, '2010-01-01', NULL, 1, 5, 1, '', '', 1);"
    "INSERT INTO inventaire VALUES (130, 2, 10, '2010-01-01', NULL, 1, 5, 1, '', '', 1);");

// Selecting everything first makes the typed text replace the field; an empty text is sent as
// Delete because keyClicks with no characters sends no key.
void type(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    if (text.isEmpty()) QTest::keyClick(field, Qt::Key_Delete);
    else QTest::keyClicks(field, text);
}

// Counts sheets of every article, straight from the engine.
qint64 sheets(TOpenDossier& d) { return d.scalar(QStringLiteral("select count(*) from articles_fiche_inventaire")); }

class FicheEditorTest : public ::testing::Test {
protected:
    TOpenDossier d{kDossier};
    // A reference into the dossier's sheet dataset, valid for as long as the fixture's dossier
    // exists.
    TTable& t = d.db.db_articles_fiche_inventaire;

    void SetUp() override
    {
        ASSERT_EQ(d.result, 0);
        // New sheets are added under the current article, so article 1 is made current before any
        // window opens.
        ASSERT_TRUE(d.db.db_articles.FindKey({1}));
        // InventaireAddHooks is assigned through a reference that outlives the fixture, so it is
        // emptied before and after each test to keep one test's hooks out of another.
        InventaireAddHooks() = {};
    }
    void TearDown() override { InventaireAddHooks() = {}; }

    // EditFicheInventaire with act done on the open window; act must close it.
    bool edit(bool addMode, const std::function<void(TFFiche_Inventaire*)>& act)
    {
        bool acted = false;
        // WhenModal runs act once the modal window opens; EditFicheInventaire blocks in that
        // window until act closes it.
        WhenModal<TFFiche_Inventaire>([&](TFFiche_Inventaire* w) {
            acted = true;
            // Key clicks go to the active window, so act waits for activation before it types.
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
            act(w);
        });
        const bool stored = EditFicheInventaire(d.db, addMode);
        EXPECT_TRUE(acted);
        // Whether the sheet was stored or abandoned, the sheet dataset must be back in Browse when
        // the editor returns.
        EXPECT_EQ(t.State(), TDataSetState::Browse);
        return stored;
    }
};

class FicheWindowTest : public FicheEditorTest {
protected:
    std::unique_ptr<TFFiche_Inventaire> w;

    void open(const TInventaireAddHooks& hooks = {})
    {
        // The sheet dataset is put into insert, as add mode expects, and the window is then built
        // and shown without a modal loop so tests can drive it step by step.
        t.Append();
        w = std::make_unique<TFFiche_Inventaire>(d.db, true, hooks);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    void TearDown() override
    {
        // The window is destroyed first, then Cancel drops the appended sheet, then the base
        // TearDown empties the hooks.
        w.reset();
        t.Cancel();
        FicheEditorTest::TearDown();
    }
};

}  // namespace

TEST_F(FicheWindowTest, ANewSheetShowsItsNumberArticleDefaultsAndPanel)
{
    open();
    // Article 1 already has sheet 1, so the new sheet is number 2.
    EXPECT_EQ(w->LHeading->text(), QStringLiteral("Ajouter la fiche d'inventaire n°2"));
    EXPECT_EQ(w->LArticle->text(), QStringLiteral("Concernant l'Article : BUREAU DE DIRECTION / مكتب المدير"));
    EXPECT_EQ(w->EDateEntree->text(), DateToText(QDate::currentDate()));
    EXPECT_TRUE(w->EDateEntree->hasFocus());
    // The first number is the highest object, 130, plus one.
    EXPECT_EQ(w->ENumInvInitial->text(), "131");
    EXPECT_EQ(w->ENombre->text(), "1");
    EXPECT_EQ(w->EValeur->text(), "0.00");
    EXPECT_TRUE(w->CBProvenance->currentText().startsWith("0001-"));
    EXPECT_TRUE(w->CBAffectation->currentText().startsWith("0001-DIRECTION"));
    EXPECT_EQ(w->CBAffectation->maxVisibleItems(), 20);
    EXPECT_TRUE(w->BAccepter->isEnabled());
    EXPECT_EQ(w->GBPanel->title(), QStringLiteral("Pour ajouter automatiquement les objets référenciés "));
    // The panel writes a run of one object with both bounds as 000131, padded to six digits.
    EXPECT_TRUE(w->LPanel->text().contains(QStringLiteral("1 objet(s), numérotés du 000131 au 000131")));
    EXPECT_FALSE(w->CBDesactiver->isChecked());
    // The characteristics stop at the column's 250 characters.
    w->MCaract->setPlainText(QString(300, u'X'));
    // Pasting 300 characters leaves 250 in the field.
    EXPECT_EQ(w->MCaract->toPlainText().size(), 250);
    // The add operations are not wired: their buttons stay disabled.
    EXPECT_FALSE(w->BAddProvenance->isEnabled());
    EXPECT_FALSE(w->BAddAffectation->isEnabled());
}

TEST_F(FicheWindowTest, AccepterAndThePanelFollowTheFields)
{
    open();
    // A member pointer lets one loop type into any line edit; cases run in order on the same
    // window, so each one starts from what the previous cases left.
    struct {
        QLineEdit* TFFiche_Inventaire::*field;
        const char* typed;
        bool accepter;
        const char* panel;
    } cases[] = {
        {&TFFiche_Inventaire::ENombre, "40", true, "40 objet(s), numérotés du 000131 au 000170"},
        {&TFFiche_Inventaire::ENumInvInitial, "1", true, "40 objet(s), numérotés du 000001 au 000040"},
        {&TFFiche_Inventaire::ENumInvInitial, "", false, "40 objet(s), numérotés du 000000 au 000039"},
        {&TFFiche_Inventaire::ENumInvInitial, "500", true, "40 objet(s), numérotés du 000500 au 000539"},
        {&TFFiche_Inventaire::EDateEntree, "", false, nullptr},
        {&TFFiche_Inventaire::EDateEntree, "01/02/2020", true, nullptr},
        {&TFFiche_Inventaire::EValeur, "", false, nullptr},
        {&TFFiche_Inventaire::EValeur, "12.5", true, nullptr},
        {&TFFiche_Inventaire::ECodeProvenance, "99", false, nullptr},
        {&TFFiche_Inventaire::ECodeProvenance, "1", true, nullptr},
        {&TFFiche_Inventaire::ECodeAffectation, "", false, nullptr},
        {&TFFiche_Inventaire::ECodeAffectation, "3", true, nullptr},
    };
    for (const auto& c : cases) {
        type(w.get()->*c.field, QString::fromLatin1(c.typed));
        EXPECT_EQ(w->BAccepter->isEnabled(), c.accepter) << c.typed;
        if (c.panel) EXPECT_TRUE(w->LPanel->text().contains(QString::fromUtf8(c.panel))) << w->LPanel->text().toStdString();
    }
    // Typing 3 into the assignment code selected the matching entry in the combo box.
    EXPECT_TRUE(w->CBAffectation->currentText().startsWith("0003-"));

    // The box hides the panel and brings it back.
    w->CBDesactiver->setChecked(true);
    // isVisible holds because the window is shown; ticking the box hides the panel.
    EXPECT_FALSE(w->GBPanel->isVisible());
    w->CBDesactiver->setChecked(false);
    EXPECT_TRUE(w->GBPanel->isVisible());
}

TEST_F(FicheWindowTest, EnterAndArrowsWalkTheFieldsInTheirOrder)
{
    open();
    const QList<QWidget*> order = {w->EDateEntree, w->ENumInvInitial, w->ENombre, w->ECodeProvenance,
                                   w->EValeur,     w->ECodeAffectation, w->BAccepter};
    for (int i = 1; i < order.size(); ++i) {
        // Odd steps press Return and even steps press Down, so both keys are checked to move
        // forward through the same order.
        QTest::keyClick(order[i - 1], i % 2 ? Qt::Key_Return : Qt::Key_Down);
        EXPECT_EQ(w->focusWidget(), order[i]) << i;
    }
    // Up moves one field back, from Accepter to the assignment code.
    QTest::keyClick(w->BAccepter, Qt::Key_Up);
    EXPECT_EQ(w->focusWidget(), w->ECodeAffectation);
    // The characteristics take Enter as a new line: they are not on the walk.
    QTest::keyClick(w->ENombre, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->ECodeProvenance);
}

TEST_F(FicheEditorTest, AStoredSheetCreatesItsObjectsUnlessTheBoxIsTicked)
{
    // The first pass stores a run 200 to 239 and creates its 40 objects; the second, at 300 with
    // the box ticked, stores the sheet and creates none.
    for (bool ticked : {false, true}) {
        const qint64 before = objectCount(d);
        EXPECT_TRUE(edit(true, [&](TFFiche_Inventaire* w) {
            type(w->ENumInvInitial, ticked ? "300" : "200");
            type(w->ENombre, "40");
            w->CBDesactiver->setChecked(ticked);
            w->BAccepter->setFocus();
            // Return on the focused Accepter stores the sheet and closes the window, which ends
            // edit.
            QTest::keyClick(w->BAccepter, Qt::Key_Return);
        })) << ticked;
        EXPECT_EQ(objectCount(d), before + (ticked ? 0 : 40)) << ticked;
    }
    EXPECT_EQ(d.scalar("select count(*) from inventaire where num_inv between 200 and 239 and code_art=1"), 40);
    // The existing sheet and the two stored here make three.
    EXPECT_EQ(sheets(d), 3);
    EXPECT_TRUE(d.rec->messages.isEmpty());
}

TEST_F(FicheEditorTest, ASheetMeetingAnotherSheetsObjectsIsRefusedAndEscapeLeavesAllAsItWas)
{
    EXPECT_FALSE(edit(true, [&](TFFiche_Inventaire* w) {
        // The run 118 to 120 meets sheet 1, whose run 120 to 124 holds object 121, so storing is
        // refused.
        type(w->ENumInvInitial, "118");
        type(w->ENombre, "3");
        w->BAccepter->click();
        // After the refusal the window stays open, and Escape closes it without storing anything.
        EXPECT_TRUE(w->isVisible());
        QTest::keyClick(w, Qt::Key_Escape);
    }));
    ASSERT_EQ(d.rec->messages.size(), 1);
    EXPECT_EQ(d.rec->messages[0].text, kFicheConflictMessage);
    EXPECT_EQ(d.rec->messages[0].caption, QStringLiteral("Erreur"));
    EXPECT_EQ(d.rec->messages[0].icon, TMsgIcon::Warning);
    EXPECT_EQ(sheets(d), 1);
    // Both objects are still there and no sheet was added.
    EXPECT_EQ(objectCount(d), 2);
}

TEST_F(FicheEditorTest, ModifyingWithoutASheetDoesNothing)
{
    // The filter hides every sheet, leaving nothing to modify; no WhenModal is registered here.
    t.SetFilter("code_art=999");
    t.SetFiltered(true);
    EXPECT_FALSE(EditFicheInventaire(d.db, false));
}

TEST(AskDeleteFiche, TheAnswerFollowsTheButtonAndTheCascadeBox)
{
    TOpenDossier d(kDossier);
    ASSERT_TRUE(d.db.db_articles_fiche_inventaire.FindKey({1, 1}));
    struct {
        bool untick;
        bool confirm;
        int answer;
    } cases[] = {{false, true, 2}, {true, true, 1}, {false, false, 0}, {true, false, 0}};
    for (const auto& c : cases) {
        WhenModal<TFFiche_inventaire_supprimer>([&](TFFiche_inventaire_supprimer* w) {
            EXPECT_EQ(w->windowTitle(), "Supprimer");
            EXPECT_EQ(w->LQuestion->text(),
                      QStringLiteral("Voulez-vous confirmer la suppression de la fiche d'inventaire N° 1  ?  "));
            // Every time the dialog opens, the cascade box starts ticked.
            EXPECT_TRUE(w->CBCascade->isChecked());
            EXPECT_EQ(w->LAttention->text(), QStringLiteral("Attention la suppression est une opération irréversible"));
            if (c.untick) w->CBCascade->setChecked(false);
            if (c.confirm) w->BSupprimer->click();
            else QTest::keyClick(w, Qt::Key_Escape);
        });
        EXPECT_EQ(AskDeleteFiche(d.db), c.answer) << c.untick << c.confirm;
    }
}

TEST(ArticleWindowSheets, TheCommandsOpenTheSheetWindowsAndActOnTheirAnswers)
{
    TOpenDossier d(kDossier);
    ASSERT_TRUE(d.db.db_articles.FindKey({1}));
    TFicheHooks& hooks = FicheHooks();
    QList<bool> opened;
    // The hooks stand in for the sheet windows: EditFiche records each addMode and reports a
    // stored sheet, and AskDeleteFiche always answers with a cascade.
    hooks.EditFiche = [&](Tfdb&, bool addMode, QWidget*) {
        opened << addMode;
        return true;
    };
    hooks.AskDeleteFiche = [](Tfdb&, QWidget*) { return int(DeleteFicheCascade); };
    WhenModal<TFArticle>([&](TFArticle* w) {
        w->Action_fiche_ajouter->trigger();
        w->Action_fiche_modifier->trigger();
        // A double click modifies while the article has a sheet.
        QTest::mouseDClick(w->GridFiches->viewport(), Qt::LeftButton);
        // The sheet and its run's object go together.
        w->Action_fiche_supprimer->trigger();
        EXPECT_EQ(d.db.db_articles_fiche_inventaire.RecordCount(), 0);
        EXPECT_FALSE(w->Action_fiche_modifier->isEnabled());
        // ... and adds on an empty list.
        QTest::mouseDClick(w->GridFiches->viewport(), Qt::LeftButton);
        w->BAnnuler->click();
    });
    EditArticle(d.db, false, false, true);
    // The shared hooks are emptied as soon as the article window returns, so no later test picks
    // them up.
    hooks = {};
    // The order is add, modify, double click on a sheet, then double click on the empty list.
    EXPECT_EQ(opened, QList<bool>({true, false, false, true}));
    EXPECT_EQ(sheets(d), 0);
    // Only object 130, outside the removed run, is left.
    EXPECT_EQ(objectCount(d), 1);
}
