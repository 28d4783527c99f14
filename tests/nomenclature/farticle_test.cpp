// The article window and the article picker on screen: what the window shows
// of an article (states, classification, objects, sheets), its sheet
// commands' availability, a locked classification, the refusal of an article
// without label or classification, the keyboard, and the picker's result.

#include "nomenclature/ui/farticle.h"
#include "nomenclature/ui/farticle_select.h"

#include "article_dossier.h"
#include "dossier/article_commands.h"
#include "nomenclature/ui/frame_title.h"
#include "support/when_modal.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

namespace {

// Runs EditArticle with act done on the open window; act must close it.
bool runEdit(Tfdb& db, bool add, bool lock, bool fiche, std::function<void(TFArticle*)> act)
{
    // acted is set only inside the callback, so a window that never opened would leave it false
    // and fail the check after EditArticle returns, instead of passing with none of act's
    // expectations run.
    bool acted = false;
    // The callback is registered before EditArticle is called, because EditArticle returns only
    // once the window it opens has been closed by act.
    WhenModal<TFArticle>([&](TFArticle* w) {
        acted = true;
        // Focus checks need the window active, which may come a moment after it shows.
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        act(w);
    });
    // stored is EditArticle's answer: the tests expect true after Ok on a complete article, false
    // after Annuler or Escape.
    const bool stored = EditArticle(db, add, lock, fiche);
    EXPECT_TRUE(acted);
    return stored;
}

// Gives a row of the states list as its first four texts, so one expectation compares a whole row:
// state 1 of article 1 holds objects 1 and 2, hence count 2 and 100.5 + 200 = 300.50.
QStringList row(QTreeWidgetItem* item)
{
    return {item->text(0), item->text(1), item->text(2), item->text(3)};
}

// Types at the end of a field, as a keyboard of any layout would.
void type(QLineEdit* field, const QString& text)
{
    // end(false) puts the cursor after the text without selecting it, so the typed text is
    // appended: " 2" after "BUREAU SIMPLE" gives "BUREAU SIMPLE 2".
    field->end(false);
    // Key code 0 with the whole string as the event's text, so one event inserts "imprimante
    // laser" or Arabic letters alike.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    // sendEvent is synchronous: the text and whatever the field's change handlers do are done when
    // type returns, which the heading check that follows relies on.
    QApplication::sendEvent(field, &press);
}

// Reads a cell's display text; an index past the model's rows gives an empty string rather than a
// crash.
QString cell(QTableView* grid, int r, int c) { return grid->model()->index(r, c).data().toString(); }

}  // namespace

TEST(ArticleWindow, ShowsTheArticlesStatesClassificationAndObjects)
{
    // select(10) shows section 10 in the article list and go(1) puts it on article 1; add, lock
    // and fiche all false open the Article page of an existing article.
    TArticleDossier t;
    t.select(10);
    t.go(1);
    const bool stored = runEdit(t.db(), false, false, false, [](TFArticle* w) {
        EXPECT_EQ(w->windowTitle(), "Article");
        EXPECT_EQ(w->Pages->currentWidget(), w->TabArticle);
        EXPECT_FALSE(w->Pages->isTabVisible(w->Pages->indexOf(w->TabFiches)));
        EXPECT_EQ(w->TitleArticle->Caption(), "Information concernant l'Article   ");
        EXPECT_EQ(w->ECode->text(), "1");
        EXPECT_TRUE(w->ECode->isReadOnly());
        EXPECT_EQ(w->ELibFr->text(), "BUREAU DE DIRECTION");
        EXPECT_EQ(w->ELibAr->text(), QStringLiteral("مكتب المدير"));
        EXPECT_EQ(w->ELibAr->layoutDirection(), Qt::RightToLeft);

        EXPECT_EQ(w->EClassification->count(), 27);
        EXPECT_EQ(w->EClassification->currentText(), "A11 - MOBILIER DE BUREAU");
        EXPECT_TRUE(w->EClassification->isEnabled());

        // Object 4, in state 9, falls in no row of this list, yet it is one of the four objects of
        // the grid below.
        ASSERT_EQ(w->ListEtats->topLevelItemCount(), 6);
        EXPECT_EQ(row(w->ListEtats->topLevelItem(0)), (QStringList{"1", QStringLiteral("NEUF / جديد"), "2", "300.50"}));
        // Row 2 holds object 3 alone; its value 1234567.25 is shown with spaces between thousands.
        EXPECT_EQ(row(w->ListEtats->topLevelItem(2)).mid(2), (QStringList{"1", "1 234 567.25"}));
        // Article 1 has no object in state 2 (object 5 is article 2's), so that row shows 0 and
        // 0.00.
        EXPECT_EQ(row(w->ListEtats->topLevelItem(1)).mid(2), (QStringList{"0", "0.00"}));

        EXPECT_EQ(w->LObjets->text(), "Liste des objets de type BUREAU DE DIRECTION");
        // All four objects of article 1 are listed, the one in state 9 and the one with an exit
        // date included.
        ASSERT_EQ(w->GridObjets->model()->rowCount(), 4);
        EXPECT_EQ(cell(w->GridObjets, 2, 0), "3");
        // Dates stored as ISO text are shown day first: '2010-02-01' becomes 01/02/2010 and the
        // exit date '2012-05-05' becomes 05/05/2012.
        EXPECT_EQ(cell(w->GridObjets, 2, 1), "01/02/2010");
        EXPECT_EQ(cell(w->GridObjets, 2, 2), "05/05/2012");
        // Columns 3 and 4 show texts found from the object's codes, not the codes themselves.
        EXPECT_EQ(cell(w->GridObjets, 2, 3), "ECONOMAT");
        EXPECT_EQ(cell(w->GridObjets, 2, 4), "USAGE");
        // An existing article shows its objects grid; a new one shows the picture in its place.
        EXPECT_TRUE(w->GridObjets->isVisible());
        EXPECT_FALSE(w->LPicture->isVisible());

        // The sheet commands are unavailable on the "Article" page.
        for (QAction* a : {w->Action_fiche_ajouter, w->Action_fiche_modifier, w->Action_fiche_supprimer,
                           w->Action_fiche_imprimer})
            EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();

        type(w->ELibFr, "S");  // the heading follows the French label
        EXPECT_EQ(w->LObjets->text(), "Liste des objets de type BUREAU DE DIRECTIONS");
        // Annuler throws the typed "S" away, so the table keeps the label with no S, as the count
        // below checks.
        w->BAnnuler->click();
    });
    EXPECT_FALSE(stored);
    EXPECT_EQ(t.count("select count(*) from articles where lib_fr='BUREAU DE DIRECTION'"), 1);
}

TEST(ArticleWindow, AnotherClassificationMovesTheObjectsInTheRegister)
{
    TArticleDossier t;
    t.select(10);
    t.go(1);
    const bool stored = runEdit(t.db(), false, false, false, [](TFArticle* w) {
        w->EClassification->setFocus();
        // Key_Down moves the list to the entry after A11, so Ok stores section 11.
        QTest::keyClick(w->EClassification, Qt::Key_Down);
        EXPECT_EQ(w->EClassification->currentText(), "A12 - MOBILIER SCOLAIRE");
        w->BOk->click();
    });
    EXPECT_TRUE(stored);
    EXPECT_EQ(t.count("select code_rub from articles where code_art=1"), 11);
    // Of the six fixture objects, article 1's four go to section 11 with it; only object 5 of
    // article 2 stays in section 10.
    EXPECT_EQ(t.count("select count(*) from inventaire where code_art=1 and code_rub=11"), 4);
    EXPECT_EQ(t.count("select count(*) from inventaire where code_rub=10"), 1);
}

TEST(ArticleWindow, ANewArticleWithALockedRubrique)
{
    TArticleDossier t;
    t.select(2);  // catalogue B, whose first section is 14 (line 4)
    const bool stored = runEdit(t.db(), true, true, false, [](TFArticle* w) {
        EXPECT_EQ(w->TitleArticle->Caption(), "Information concernant le nouveau Article ");
        EXPECT_TRUE(w->LPicture->isVisible());
        for (QWidget* hidden : {static_cast<QWidget*>(w->GridObjets), static_cast<QWidget*>(w->ListEtats),
                                static_cast<QWidget*>(w->LObjets), static_cast<QWidget*>(w->LEtats)})
            EXPECT_FALSE(hidden->isVisible());
        // With 141 articles in the template, the new article is offered code 142.
        EXPECT_EQ(w->ECode->text(), "142");
        EXPECT_FALSE(w->EClassification->isEnabled());
        // Locked, the list stays on the selected catalogue's entry at index 4 and cannot change,
        // and Ok stores section 14.
        EXPECT_EQ(w->EClassification->currentIndex(), 4);
        type(w->ELibFr, "imprimante laser");
        // The French label is raised to capitals as it is typed.
        EXPECT_EQ(w->ELibFr->text(), "IMPRIMANTE LASER");
        w->BOk->click();
    });
    EXPECT_TRUE(stored);
    EXPECT_EQ(t.count("select code_rub from articles where code_art=142 and lib_fr='IMPRIMANTE LASER'"), 14);
    // Ok also puts the new code into the ListArticle cache, not only into the table.
    EXPECT_TRUE(t.cached(142));
}

TEST(ArticleWindow, ModifyingWithALockedRubriqueKeepsIt)
{
    TArticleDossier t;
    t.select(10);
    t.go(2);
    const bool stored = runEdit(t.db(), false, true, false, [](TFArticle* w) {
        EXPECT_FALSE(w->EClassification->isEnabled());
        // The key is sent to the disabled list to show it changes nothing: the article stays in
        // section 10.
        QTest::keyClick(w->EClassification, Qt::Key_Down);  // a disabled list takes no key
        type(w->ELibFr, " 2");
        w->BOk->click();
    });
    EXPECT_TRUE(stored);
    EXPECT_EQ(t.count("select code_rub from articles where code_art=2 and lib_fr='BUREAU SIMPLE 2'"), 10);
}

// Refused, the window stays open with what was typed; the user can mend it
// or give up, and the table and the cache only ever see a complete article.
TEST(ArticleWindow, AnArticleWithoutLabelIsRefusedUntilOneIsTyped)
{
    // Each pass opens its own dossier, because the stored article of the mending pass would change
    // the counts of the other.
    for (bool mend : {true, false}) {
        SCOPED_TRACE(mend);
        TArticleDossier t;
        t.select(10);
        const bool stored = runEdit(t.db(), true, false, false, [&](TFArticle* w) {
            // Three spaces count as no label: the refusal below still follows.
            type(w->ELibAr, "   ");
            w->BOk->click();
            EXPECT_TRUE(w->isVisible());
            ASSERT_EQ(t.d.rec->messages.size(), 1);
            EXPECT_EQ(t.d.rec->messages[0].text,
                      " Veuillez saisir la désignation de l'article, en français ou en arabe   ");
            EXPECT_EQ(t.d.rec->messages[0].caption, "Article");
            // While refused nothing is written: the table still holds its 141 articles.
            EXPECT_EQ(t.count("select count(*) from articles"), 141);
            if (!mend) {
                // Escape closes the window and the callback stops here, so nothing is stored.
                QTest::keyClick(w, Qt::Key_Escape);
                return;
            }
            // The field is cleared first so the three spaces do not stay before the Arabic word.
            w->ELibAr->clear();
            type(w->ELibAr, QStringLiteral("خزانة"));
            w->BOk->click();
        });
        EXPECT_EQ(stored, mend);
        EXPECT_EQ(t.count("select count(*) from articles"), mend ? 142 : 141);
        EXPECT_EQ(t.cached(142), mend);
        // Whether stored or given up, the article table leaves insert state and goes back to
        // browsing.
        EXPECT_EQ(t.db().db_articles.State(), TDataSetState::Browse);
        if (mend) {
            // Not locked, the new article goes to the section selected in the tree, 10.
            EXPECT_EQ(t.count("select code_rub from articles where code_art=142"), 10);
        }
    }
}

// An article whose rubrique was deleted shows no classification; a change to
// it is refused until a section is chosen.
TEST(ArticleWindow, AnEmptyClassificationIsRefusedUntilASectionIsChosen)
{
    // Article 500 names rubrique 77, for which the classification list has no entry.
    TArticleDossier t("insert into articles values(500,77,'ORPHELIN','');");
    // The filter is turned off so go(500) can find the article whatever filter is left on the
    // list.
    t.db().db_articles.SetFiltered(false);
    t.go(500);
    const bool stored = runEdit(t.db(), false, false, false, [&](TFArticle* w) {
        // -1: the list shows no entry for rubrique 77.
        EXPECT_EQ(w->EClassification->currentIndex(), -1);
        type(w->ELibFr, " A");
        w->BOk->click();
        EXPECT_TRUE(w->isVisible());
        ASSERT_EQ(t.d.rec->messages.size(), 1);
        EXPECT_EQ(t.d.rec->messages[0].text, " Veuillez choisir la classification de l'article   ");
        // After the refusal the focus goes to the classification list, so a key changes it at
        // once.
        EXPECT_TRUE(w->EClassification->hasFocus());
        QTest::keyClick(w->EClassification, Qt::Key_Down);
        // Down from no entry selects the first, A11, which stores section 10.
        EXPECT_EQ(w->EClassification->currentIndex(), 0);
        w->BOk->click();
    });
    EXPECT_TRUE(stored);
    EXPECT_EQ(t.count("select code_rub from articles where code_art=500"), 10);
    // The cache gets the new label, with " A" appended to 'ORPHELIN'.
    EXPECT_EQ(t.db().ListInfo->ListArticle->FindCode(500)->lib_fr, "ORPHELIN A");
}

TEST(ArticleWindow, EnterAndArrowsMoveThroughTheFields)
{
    TArticleDossier t;
    t.go(1);
    runEdit(t.db(), false, false, false, [](TFArticle* w) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        // The window opens with the focus on the French label, not on the read-only code.
        EXPECT_TRUE(w->ELibFr->hasFocus());
        QTest::keyClick(w->ELibFr, Qt::Key_Return);
        EXPECT_TRUE(w->ELibAr->hasFocus());
        QTest::keyClick(w->ELibAr, Qt::Key_Down);
        EXPECT_TRUE(w->BOk->hasFocus());
        QTest::keyClick(w->BOk, Qt::Key_Up);
        EXPECT_TRUE(w->ELibAr->hasFocus());
        QTest::keyClick(w->ELibAr, Qt::Key_Up);
        QTest::keyClick(w->ELibFr, Qt::Key_Up);
        EXPECT_TRUE(w->ECode->hasFocus());
        // ECode, though read-only, is reached by Up; Up on it keeps the focus there.
        QTest::keyClick(w->ECode, Qt::Key_Up);  // no wrapping backwards
        EXPECT_TRUE(w->ECode->hasFocus());
        w->BAnnuler->click();
    });
}

// The sheets page of articles with and without sheets: the list, the label
// of the article and the four commands.
TEST(ArticleWindow, SheetsPageListsTheArticlesSheets)
{
    struct Case {
        int article;
        int sheets;
    };
    // Printing a sheet is offered only where a print is installed.
    const TFicheHooks saved = FicheHooks();
    // A do-nothing print hook is enough to make printing available; the saved hooks are put back
    // at the end so other tests see them unchanged.
    FicheHooks().ImprimerFiche = [](Tfdb&, QWidget*) {};
    // Article 1 has two sheets; article 2 has none, the third sheet being article 3's.
    for (const Case c : {Case{1, 2}, Case{2, 0}}) {
        SCOPED_TRACE(c.article);
        TArticleDossier t;
        t.go(c.article);
        runEdit(t.db(), false, false, true, [&](TFArticle* w) {
            EXPECT_EQ(w->windowTitle(), "Fiche d'inventaire");
            EXPECT_EQ(w->Pages->currentWidget(), w->TabFiches);
            EXPECT_FALSE(w->Pages->isTabVisible(w->Pages->indexOf(w->TabArticle)));
            EXPECT_EQ(w->TitleFiches->Caption(), "Liste des Fiches d'Inventaires");
            EXPECT_EQ(w->LArticle->text(), t.db().ListInfo->ListArticle->GetLibelle(c.article, "*"));
            ASSERT_EQ(w->GridFiches->model()->rowCount(), c.sheets);
            if (c.sheets) {
                EXPECT_EQ(w->LArticle->text(), QStringLiteral("BUREAU DE DIRECTION / مكتب المدير"));
                EXPECT_EQ(cell(w->GridFiches, 0, 0), "1");
                EXPECT_EQ(cell(w->GridFiches, 0, 1), "01/01/2010");
                EXPECT_EQ(cell(w->GridFiches, 0, 2), "120");
                // In both rows the fourth column is the third plus the fifth minus one: 120 + 5 −
                // 1 = 124, and 200 + 2 − 1 = 201 for the second sheet.
                EXPECT_EQ(cell(w->GridFiches, 0, 3), "124");
                EXPECT_EQ(cell(w->GridFiches, 0, 4), "5");
                EXPECT_EQ(cell(w->GridFiches, 1, 3), "201");
            }
            // Adding a sheet is always offered; modifying, deleting and printing need at least one
            // sheet.
            EXPECT_TRUE(w->Action_fiche_ajouter->isEnabled());
            EXPECT_TRUE(w->BFicheAjouter->isEnabled());
            for (QAction* a : {w->Action_fiche_modifier, w->Action_fiche_supprimer, w->Action_fiche_imprimer})
                EXPECT_EQ(a->isEnabled(), c.sheets > 0) << a->text().toStdString();
            EXPECT_EQ(w->BFicheImprimer->isEnabled(), c.sheets > 0);
            EXPECT_EQ(w->Action_fiche_modifier->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_U));
            w->BAnnuler->click();
        });
        // Closed, the sheet list no longer follows the article.
        EXPECT_EQ(t.db().db_articles_fiche_inventaire.RecordCount(), 3);
    }
    FicheHooks() = saved;
}

TEST(ArticleWindow, SheetPrintStaysUnavailableWithoutAPrint)
{
    const TFicheHooks saved = FicheHooks();
    // With no print hook, printing stays off even though the article has two sheets and modifying
    // is on.
    FicheHooks().ImprimerFiche = nullptr;
    TArticleDossier t;
    t.go(1);
    runEdit(t.db(), false, false, true, [&](TFArticle* w) {
        ASSERT_EQ(w->GridFiches->model()->rowCount(), 2);
        EXPECT_TRUE(w->Action_fiche_modifier->isEnabled());
        EXPECT_FALSE(w->Action_fiche_imprimer->isEnabled());
        EXPECT_FALSE(w->BFicheImprimer->isEnabled());
        w->BAnnuler->click();
    });
    FicheHooks() = saved;
}

TEST(ArticleWindow, DoubleClickInTheListAddsWhenItIsEmpty)
{
    TArticleDossier t;
    t.select(10);
    // With section 10 shown, a double click opens the current article, code 1, for editing;
    // Annuler then makes it return false.
    WhenModal<TFArticle>([](TFArticle* w) {
        EXPECT_EQ(w->ECode->text(), "1");
        w->BAnnuler->click();
    });
    EXPECT_FALSE(ArticleListDoubleClick(t.db()));

    // No article has section 999, so the list is empty and a double click opens a new article
    // instead.
    t.db().db_articles.SetFilter("code_rub=999");
    WhenModal<TFArticle>([](TFArticle* w) {
        EXPECT_EQ(w->ECode->text(), "142");
        type(w->ELibFr, "TABLE");
        w->BOk->click();
    });
    EXPECT_TRUE(ArticleListDoubleClick(t.db()));
    EXPECT_TRUE(t.cached(142));
}

TEST(ArticlePicker, GivesTheChosenArticleOrZero)
{
    TArticleDossier t;
    t.select(10);
    struct Case {
        const char* how;
        int result;
    };
    // The chosen row gives its article's code: row 3 gives 4, row 5 gives 6; Annuler and Escape
    // give 0.
    for (const Case c : {Case{"Sélectionner", 4}, Case{"double", 6}, Case{"Annuler", 0}, Case{"Escape", 0}}) {
        SCOPED_TRACE(c.how);
        WhenModal<TFArticleSelect>([&](TFArticleSelect* w) {
            EXPECT_EQ(w->Grid->model()->rowCount(), 10);  // the articles of the selected section
            const QString how = QString::fromUtf8(c.how);
            const int r = how == "double" ? 5 : 3;
            // The row is made current first, so Sélectionner acts on it.
            w->Grid->setCurrentIndex(w->Grid->model()->index(r, 1));
            if (how == "Sélectionner") w->BSelectionner->click();
            else if (how == "Annuler") w->BAnnuler->click();
            else if (how == "Escape") QTest::keyClick(w->Grid, Qt::Key_Escape);
            else {
                const QRect cellRect = w->Grid->visualRect(w->Grid->model()->index(r, 1));
                QTest::mouseClick(w->Grid->viewport(), Qt::LeftButton, {}, cellRect.center());
                QTest::mouseDClick(w->Grid->viewport(), Qt::LeftButton, {}, cellRect.center());
            }
            // Should the action have left the picker open, reject closes it so SelectArticle
            // returns and the expectation fails instead of waiting.
            if (w->isVisible()) w->reject();  // the result then shows what failed
        });
        EXPECT_EQ(SelectArticle(t.db()), c.result);
    }
}

TEST(ArticlePicker, ColumnsFollowTheDossierLanguage)
{
    TArticleDossier t;
    t.select(10);
    for (const char* langue : {"FR", "AR"}) {
        t.db().Langue = langue;
        // A new picker is built after each change of Langue.
        TFArticleSelect w(t.db());
        QAbstractItemModel* m = w.Grid->model();
        EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "Libelle en Francais");
        EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), "Libelle en Arabe");
        EXPECT_EQ(m->index(0, 0).data().toString(), "1");
        // Column 1 shows the label in the dossier's language; column 2 always shows the Arabic
        // label.
        EXPECT_EQ(m->index(0, 1).data().toString(),
                  QString(langue) == "AR" ? QStringLiteral("مكتب المدير") : QStringLiteral("BUREAU DE DIRECTION"));
        EXPECT_EQ(m->index(0, 2).data().toString(), QStringLiteral("مكتب المدير"));
    }
    // Nothing to choose from: the choice reads as 0.
    t.db().db_articles.SetFilter("code_rub=999");
    // Sélectionner on an empty list gives 0, as Annuler would.
    WhenModal<TFArticleSelect>([](TFArticleSelect* w) { w->BSelectionner->click(); });
    EXPECT_EQ(SelectArticle(t.db()), 0);
}
