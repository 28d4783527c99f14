// The main window: availability of the commands before and after a dossier
// opens, the counters, pages and tabs, the page buttons, the context menu,
// the start timer and the options saved at exit.

#include "reports/page_set.h"
#include "reports/ui/fprev_form.h"
#include "common/ui/ovclock.h"
#include "dossier/app_paths.h"
#include "dossier/fdb.h"
#include "data/program_info.h"
#include "common/profile.h"
#include "data/sqlite_engine.h"
#include "search/user_filter.h"
#include "register/ui/register_page.h"
#include "register/ui/register_pages.h"
#include "register/ui/freplace.h"
#include "nomenclature/ui/page_nomenclature.h"
#include "common/ui/header_band.h"
#include "shell/main_window.h"
#include "support/recording_interaction.h"
#include "support/temp_dossier.h"
#include "support/when_modal.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QPushButton>
#include <QComboBox>
#include <QSignalSpy>
#include <QStatusBar>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Fixture for the window tests: each test gets a fresh application folder, dossier file, message
// recorder, window and data module, which are built in this order. SetUp and TearDown only bind
// and unbind the shared program settings around them.
class MainWindow : public ::testing::Test {
protected:
    // The order matters: the application folder is set before the profile is loaded from it, and
    // DATABASENAME is set before any Connect or StartTimerConnect reads it.
    void SetUp() override
    {
        // Keeps the program's application paths inside the temporary directory, so no test touches
        // a real installation.
        SetApplicationFolder(app.path());
        // Loads the profile from a file inside the temporary folder, so values written here, such
        // as DATABASENAME, do not reach another test's folder.
        Profile().Load(app.filePath("Profile.txt"));
        // Connect opens the file named here, which is why the connected tests expect file.path()
        // in the title and in the About text.
        Profile().SetValue("DATABASENAME", file.path());
        // The window works on this data module, and the tests read its state (Connected, Langue,
        // filters, record counts) directly through db.
        window.SetDataModule(&db);
    }
    // Undoes SetUp in reverse order, so the next test starts with no dossier, an empty
    // DATABASENAME and no application folder.
    void TearDown() override
    {
        // Closes the dossier while the window, db and the temporary file all still exist. The
        // members are destroyed only after TearDown returns.
        window.Disconnect();
        Profile().SetValue("DATABASENAME", "");
        SetApplicationFolder({});
    }
    // Returns the texts of the enabled actions among those passed, in the order given. Disabled
    // actions are left out.
    QStringList enabled(std::initializer_list<QAction*> actions)
    {
        QStringList names;
        for (QAction* a : actions)
            if (a->isEnabled()) names << a->text();
        return names;
    }

    QTemporaryDir app;
    // A temporary dossier file; tests seed rows in it with native() before connecting.
    TTempDossier file;
    // Records each message box shown (caption, text, icon) in rec->messages. It answers questions
    // from rec->answers. With no answer queued, a confirmation is not accepted, as the deletion
    // test shows.
    TRecordingGuard rec;
    TFTolvane window;
    Tfdb db;
};

// Flattens a menu to its texts, with "-" for a separator, so a whole menu can be compared with one
// expected list.
QStringList menuTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* a : menu->actions()) texts << (a->isSeparator() ? "-" : a->text());
    return texts;
}

}  // namespace

// Before connecting, only the four commands owned by the window itself are available, and the
// pages and organisation label are hidden.
TEST_F(MainWindow, OnlyConnectExitAndCalculatorBeforeADossierOpens)
{
    EXPECT_EQ(window.windowTitle(), "Tolvane Version 1.00");
    EXPECT_FALSE(window.Pages()->isVisibleTo(&window));
    EXPECT_FALSE(window.OrganisationLabel()->isVisibleTo(&window));
    QStringList on;
    // Only actions whose parent is the window and that have a text are counted, so textless
    // actions and those owned by other widgets do not affect the list.
    for (QAction* a : window.findChildren<QAction*>())
        if (a->isEnabled() && !a->text().isEmpty() && a->parent() == &window) on << a->text();
    // Sorting makes the comparison independent of the order in which the actions were created.
    on.sort();
    EXPECT_EQ(on, (QStringList{"A propos de ...", "Calculatrice", "Connect to Database", "Exit"}));
}

// Exactly one label contains the lowercase word "version"; the comparison is case-sensitive, so a
// label with "Version" would not be counted.
TEST_F(MainWindow, TheBannerShowsTheVersionAsTheCaptionsDo)
{
    QStringList shown;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->text().contains("version")) shown << label->text();
    EXPECT_EQ(shown, QStringList{"-  version 1.00"});
}

// StartTimerConnect only schedules the opening: right after the call db is still closed.
// QTRY_VERIFY_WITH_TIMEOUT then processes events for up to five seconds until the dossier is open.
TEST_F(MainWindow, OpensTheProfilesDossierOneTickAfterTheWindowShows)
{
    window.StartTimerConnect();
    EXPECT_FALSE(db.Connected());
    QTRY_VERIFY_WITH_TIMEOUT(db.Connected(), 5000);
    // Once a dossier is open, the title switches to lowercase "version" followed by the dossier
    // path, unlike the unconnected title above.
    EXPECT_EQ(window.windowTitle(), "Tolvane version 1.00 - " + file.path());
    EXPECT_TRUE(window.Pages()->isVisibleTo(&window));
    // The organisation name comes from the template dossier the temporary file was made from.
    EXPECT_EQ(window.OrganisationLabel()->text(), "LYCEE EMIR ABDELKADER");
    EXPECT_FALSE(window.Action_connect->isEnabled());
    for (QAction* a : {window.Action_disconnect, window.Action_save_database, window.Action_restore_database,
                       window.Action_Options, window.Action_langue, window.Action_article_ajouter,
                       window.Action_inventaire_ajouter, window.Action_utilisateur, window.Action_article_modifier})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    // An empty register: the object commands that need a row stay unavailable.
    for (QAction* a : {window.Action_inventaire_modifier, window.Action_inventaire_supprimer,
                       window.Action_inventaire_supprimer_tous, window.Action_imprimer_doc_filtrer,
                       window.Action_nouvelle_gestion, window.Action_aide})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
}

// Two objects, numbered 1 and 9: the counter shows the row count (2) and LDernier the highest
// number (9), not the count.
TEST_F(MainWindow, FilterOnlyOnTheRegisterPageAndCountersFollowTheData)
{
    file.native("insert into inventaire values(1,1,10,'2010-01-05',NULL,1,50.5,1,'','',2);"
                "insert into inventaire values(9,1,10,'2010-01-05',NULL,1,50.5,1,'','',2);");
    window.Connect();
    ASSERT_TRUE(db.Connected());
    EXPECT_FALSE(window.Action_filtrer->isEnabled());
    // Index 1 is the register page; the filter command is enabled only while it is current, and
    // turns off again on index 2.
    window.Pages()->setCurrentIndex(1);
    EXPECT_TRUE(window.Action_filtrer->isEnabled());
    EXPECT_TRUE(window.Action_inventaire_modifier->isEnabled());
    EXPECT_EQ(window.Page1()->LNbrObjets->text(), "2");
    EXPECT_EQ(window.Page1()->LDernier->text(), "9");
    // With no tree section chosen, the register's section box starts on its "show all" entry.
    EXPECT_EQ(window.Page1()->Sections->currentText(), "  ~ - Afficher Tout");
    window.Pages()->setCurrentIndex(2);
    EXPECT_FALSE(window.Action_filtrer->isEnabled());
}

TEST_F(MainWindow, HistoryTabFollowsTheOptionAndTabsFollowTheLanguage)
{
    // Hides the history tab and stores a language that is neither FR nor AR. This shows which
    // captions fall back to Arabic.
    file.native("update options set enabled_historique=0, langue='XX'");
    window.Connect();
    ASSERT_TRUE(db.Connected());
    EXPECT_FALSE(window.Pages()->isTabVisible(2));
    // Neither FR nor AR: French labels, Arabic tab captions.
    EXPECT_EQ(window.Pages()->tabText(0), "أثــاث بالتصنيـف");
    EXPECT_EQ(window.Pages()->tabText(2), "Historique des mvts");
    // Action_langue toggles the language: from the unknown value it goes to FR, then from FR to
    // AR. The history tab caption stays French in every case.
    window.Action_langue->trigger();
    EXPECT_EQ(db.Langue, "FR");
    EXPECT_EQ(window.Pages()->tabText(0), "Matériels par rubrique");
    EXPECT_EQ(window.Pages()->tabText(1), "Enregistrement des objets");
    window.Action_langue->trigger();
    EXPECT_EQ(db.Langue, "AR");
    EXPECT_EQ(window.Pages()->tabText(1), "تسجيل الأشياء المجرودة");
    EXPECT_EQ(window.Pages()->tabText(2), "Historique des mvts");
}

// Exit must write the options before closing. A separate engine reopens the file to read what was
// committed, not what db holds in memory.
TEST_F(MainWindow, ExitSavesTheOptions)
{
    window.Connect();
    ASSERT_TRUE(db.Connected());
    // One toggle from the template's language gives AR, which is the value expected on disk after
    // exit.
    window.Action_langue->trigger();
    window.Action_exit->trigger();
    EXPECT_FALSE(db.Connected());
    TSqliteEngine e;
    e.open(file.path());
    auto c = e.query("select langue from options");
    ASSERT_TRUE(c->next());
    EXPECT_EQ(c->value(0).toString(), "AR");
}

// BuildContextMenu returns a new menu for the given widget, and the caller owns it (hence
// unique_ptr and reset). Every menu ends with the same common tail, and a null widget gets only
// that tail, starting with its separator.
TEST_F(MainWindow, ContextMenuIsRebuiltForTheControlWithTheFocus)
{
    window.Connect();
    ASSERT_TRUE(db.Connected());
    const QStringList common = {"-", "Remplacer", "-", "Chercher des Objets inventoriés", "Imprimer", "-", "Options",
                                "-", "Calculatrice"};
    std::unique_ptr<QMenu> menu(window.BuildContextMenu(window.Page0()->Articles));
    EXPECT_EQ(menuTexts(menu.get()), QStringList({"Ajouter Article", "Modifier Article", "-", "Fiche d'inventaire", "-",
                                                  "Supprimer Article", "-", "Suppr.tous"}) +
                                         common);
    menu.reset(window.BuildContextMenu(window.Page0()->Tree));
    EXPECT_EQ(menuTexts(menu.get()), QStringList({"Créer un nouveau rubrique enfant", "Modifier le Rubrique",
                                                  "Supprimer le Rubrique", "-", "Couper le rubrique",
                                                  "Coller le rubrique"}) +
                                         common);
    menu.reset(window.BuildContextMenu(window.Page1()->Grid));
    EXPECT_EQ(menuTexts(menu.get()), QStringList({"Ajouter un nouveau Objet", "-", "Modifier l'Objet", "-",
                                                  "Supprimer Objet", "Supprimer tous", "-",
                                                  "Filtrer la liste des Objets"}) +
                                         common);
    menu.reset(window.BuildContextMenu(nullptr));
    EXPECT_EQ(menuTexts(menu.get()), common);
}

// Each page button is tied to one window action: clicking it triggers the action once, and its
// enabled state follows the action's in both directions.
TEST_F(MainWindow, EveryPageButtonRunsItsCommandAndFollowsItsAvailability)
{
    TPageNomenclature* tree = window.Page0();
    TPageRegistre* reg = window.Page1();
    TPageHistorique* hist = window.Page2();
    const std::pair<QAbstractButton*, QAction*> bound[] = {
        {tree->BRubNouveau, window.Action_rubrique_ajouter},
        {tree->BRubModifier, window.Action_rubrique_modifier},
        {tree->BRubSupprimer, window.Action_rubrique_supprimer},
        {tree->BArtAjouter, window.Action_article_ajouter},
        {tree->BArtModifier, window.Action_article_modifier},
        {tree->BArtSupprimer, window.Action_article_supprimer},
        {tree->BArtFiche, window.Action_article_fiche_inventaire},
        {reg->BNouveau, window.Action_inventaire_ajouter},
        {reg->BModifier, window.Action_inventaire_modifier},
        {reg->BSupprimer, window.Action_inventaire_supprimer},
        {reg->BSupprimerTous, window.Action_inventaire_supprimer_tous},
        {reg->BImprimerFiltre, window.Action_imprimer_doc_filtrer},
        {reg->BPrecedente, window.Action_section_precedente},
        {reg->BSuivante, window.Action_section_suivante},
        {hist->BPrecedent, window.Action_historique_precedent},
        {hist->BSuivant, window.Action_historique_suivant},
    };
    // No dossier is open, so the commands themselves do nothing.
    for (const auto& [button, action] : bound) {
        // Naming both sides in the failure message shows which pair failed in the loop.
        const std::string name = button->text().toStdString() + " / " + action->text().toStdString();
        // The action is enabled first because the button follows it, and a disabled button would
        // not pass on the click.
        action->setEnabled(true);
        EXPECT_TRUE(button->isEnabled()) << name;
        // A new spy for each pair, so each count starts at zero and only this click is counted.
        QSignalSpy triggered(action, &QAction::triggered);
        button->click();
        EXPECT_EQ(triggered.count(), 1) << name;
        // Disabling the action afterwards checks that the button also follows it off, not only on.
        action->setEnabled(false);
        EXPECT_FALSE(button->isEnabled()) << name;
    }

    // The register's sheet button picks its article itself: it follows the dossier.
    window.Refresh();
    EXPECT_FALSE(reg->BFiche->isEnabled());
    window.Connect();
    ASSERT_TRUE(db.Connected());
    EXPECT_TRUE(reg->BFiche->isEnabled());
    window.Disconnect();
    EXPECT_FALSE(reg->BFiche->isEnabled());
}

// The clock starts at 105x105 with no images. With 20-pixel images it becomes 14 cells wide and 20
// high. Right-aligned, setting "12:34:56" resizes it to 8 cells without moving its right edge.
// PictureOf maps each character to an image index, or -1.
TEST(ClockControl, PaintsOneCellPerCharacterAndKeepsItsRightEdge)
{
    TOVDIGIT clock;
    EXPECT_EQ(clock.size(), QSize(105, 105));
    const QList<QPixmap> images = MakeDigitImages(20, Qt::green, Qt::black);
    ASSERT_EQ(images.size(), 14);
    clock.SetImages(images);
    EXPECT_EQ(clock.size(), QSize(14 * images[0].width(), 20));
    clock.SetRightAligned(true);
    clock.move(300, 0);
    const int right = clock.geometry().right();
    clock.SetText("12:34:56");
    EXPECT_EQ(clock.width(), 8 * images[0].width());
    EXPECT_EQ(clock.geometry().right(), right);
    struct Case {
        QChar c;
        int picture;
    } cases[] = {{'0', 0}, {'9', 9}, {'.', 11}, {',', 12}, {':', 13}, {'x', -1}};
    for (const auto& c : cases) EXPECT_EQ(TOVDIGIT::PictureOf(c.c), c.picture);
}

// Three objects: object 1 in section code 10, objects 2 and 3 in code 14. Choosing a tree node
// narrows both the article list and the register to that node's codes.
TEST_F(MainWindow, SelectingInTheTreeFiltersArticlesAndRegister)
{
    // Objects in section A11 (code 10) and in section B21 (code 14).
    file.native("insert into inventaire values(1,1,10,'2010-01-05',NULL,1,50.5,1,'','',2);"
                "insert into inventaire values(2,30,14,'2010-01-05',NULL,1,50.5,1,'','',2);"
                "insert into inventaire values(3,31,14,'2010-01-05',NULL,1,50.5,3,'','',1);");
    window.Connect();
    ASSERT_TRUE(db.Connected());
    QTreeWidget* tree = window.Page0()->Tree;
    // The root node is current after connecting; its path is the bare root caption, and adding a
    // rubrique is not offered there.
    ASSERT_EQ(tree->currentItem(), tree->topLevelItem(0));
    EXPECT_EQ(window.Page0()->RubriquePath->text(), "PARC MATERIELS");
    EXPECT_FALSE(window.Action_rubrique_ajouter->isEnabled());

    // Finds exactly one node whose caption starts with the given text, at any depth. A failed
    // ASSERT here only leaves the lambda, not the test.
    const auto select = [&](const QString& caption) {
        const auto items = tree->findItems(caption, Qt::MatchStartsWith | Qt::MatchRecursive);
        ASSERT_EQ(items.size(), 1) << caption.toStdString();
        tree->setCurrentItem(items[0]);
    };
    select("CATALOG B");
    // Counts the catalog's articles straight from the file, using the same codes 14 to 16 as the
    // expected RubriqueFilter range, so the article model can be checked against the stored data.
    const qint64 articlesOfB = [&] {
        TSqliteEngine e;
        e.open(file.path());
        auto c = e.query("select count(*) from articles where code_rub in (14,15,16)");
        c->next();
        return c->intValue(0);
    }();
    EXPECT_EQ(db.db_articles.RecordCount(), articlesOfB);
    // Objects 2 and 3 are in code 14, inside CATALOG B's range 14 to 16, so the register shows 2
    // of the 3 objects.
    EXPECT_EQ(db.db_inventaire.RecordCount(), 2);
    EXPECT_EQ(db.RubriqueFilter, "((code_rub>=14 and code_rub<=16))");
    EXPECT_TRUE(window.Page0()->RubriquePath->text().startsWith("CATALOG B - "));
    EXPECT_TRUE(window.Action_rubrique_ajouter->isEnabled());
    // On a catalog node a child can be added but the node cannot be modified; on a section node
    // modifying is enabled.
    EXPECT_FALSE(window.Action_rubrique_modifier->isEnabled());

    select("SECTION 11");
    EXPECT_EQ(db.db_inventaire.RecordCount(), 1);
    EXPECT_TRUE(window.Action_rubrique_modifier->isEnabled());
    // The path joins the parent and child captions with "->".
    EXPECT_EQ(window.Page0()->RubriquePath->text(), "CATALOG A - MOBILIER->SECTION 11 - MOBILIER DE BUREAU");

    // The register page opens on the tree's section; "Afficher Tout" shows every object.
    window.Pages()->setCurrentIndex(1);
    // Switching to the register page carries over the tree's section (A11). Entry 0 of the section
    // list shows every object through the filter "(code_rub>0)".
    EXPECT_TRUE(window.Page1()->Sections->currentText().startsWith("A11 - "));
    EXPECT_EQ(window.Page1()->LSection->text(), "A11 ");
    window.RegisterPage()->ChooseSection(0);
    EXPECT_EQ(db.db_inventaire.RecordCount(), 3);
    EXPECT_EQ(db.RubriqueFilter, "(code_rub>0)");
    // The register filter narrows further and shows its description.
    db.UserFilter->Data.code_affectation = 3;
    db.Refresh_inventaire();
    window.Refresh();
    EXPECT_EQ(db.db_inventaire.RecordCount(), 1);
    EXPECT_TRUE(window.Page1()->FilterDisplay->text().startsWith("FILTRE = [AFFECTATION="));
    window.RegisterPage()->ClearFilter();
    EXPECT_EQ(db.db_inventaire.RecordCount(), 3);
    EXPECT_TRUE(window.Page1()->FilterDisplay->text().isEmpty());
}

// Four objects and one inventory sheet row. The test covers a single deletion with its
// confirmation, going to a number the filter hides, and deleting a whole section.
TEST_F(MainWindow, RegisterPageDeletesGoesToANumberAndDeletesASection)
{
    file.native("insert into inventaire values(1,1,10,'2010-01-05',NULL,1,50.5,1,'','',2);"
                "insert into inventaire values(2,1,10,'2010-01-05',NULL,1,50.5,3,'','',2);"
                "insert into inventaire values(3,30,14,'2010-01-05',NULL,1,50.5,1,'','',1);"
                "insert into inventaire values(4,30,14,'2010-01-05',NULL,1,50.5,1,'','',1);"
                "insert into articles_fiche_inventaire values(30,1,'2010-01-05',3,2,'',1,50.5,1);");
    window.Connect();
    ASSERT_TRUE(db.Connected());
    window.Pages()->setCurrentIndex(1);
    ASSERT_EQ(db.db_inventaire.RecordCount(), 4);

    // Delete object 3: the question names its sheet; Cancel (the default) keeps it.
    ASSERT_TRUE(db.db_inventaire.FindKey({3}));
    window.Action_inventaire_supprimer->trigger();
    // No answer is queued, so the recorded confirmation is not accepted and all four objects
    // remain. The question quotes the sheet's range with six-digit numbers.
    ASSERT_EQ(rec->messages.size(), 1);
    EXPECT_EQ(rec->messages[0].caption, "Confirmation");
    EXPECT_TRUE(rec->messages[0].text.contains("du 000003 au 000004"));
    EXPECT_EQ(db.db_inventaire.RecordCount(), 4);
    // The queued Ok is consumed by the next confirmation, so the second trigger deletes object 3.
    rec->answers.push_back(TAnswer::Ok);
    window.Action_inventaire_supprimer->trigger();
    EXPECT_EQ(db.db_inventaire.RecordCount(), 3);

    // Go to a number the user filter hides: the filter is cleared and the object shown.
    db.UserFilter->Data.code_affectation = 3;
    db.Refresh_inventaire();
    window.Refresh();
    window.Page1()->GoTo->setText("1");
    QTest::keyClick(window.Page1()->GoTo, Qt::Key_Return);
    EXPECT_EQ(db.UserFilter->Data.code_affectation, 0);
    EXPECT_EQ(db.db_inventaire.AsInteger("num_inv"), 1);
    EXPECT_TRUE(window.Page1()->Sections->currentText().startsWith("A11 - "));
    EXPECT_TRUE(window.Page1()->GoTo->text().isEmpty());

    // "Supprimer tous" on section A11 deletes exactly its objects.
    rec->messages.clear();
    rec->answers.push_back(TAnswer::Ok);
    window.Action_inventaire_supprimer_tous->trigger();
    ASSERT_EQ(rec->messages.size(), 1);
    EXPECT_EQ(rec->messages[0].caption, "Supprimer tous");
    // Reading through a separate engine checks that the deletions were written to the file.
    TSqliteEngine e;
    e.open(file.path());
    auto c = e.query("select num_inv from inventaire order by num_inv");
    QList<qint64> left;
    while (c->next()) left << c->intValue(0);
    EXPECT_EQ(left, QList<qint64>{4});
    EXPECT_EQ(db.DernierNumInv, 4);
}

// These four commands stay disabled through connecting, every page change, a language toggle with
// Refresh, and disconnecting.
TEST_F(MainWindow, CommandsWithoutBehaviourYetStayUnavailableWhateverRefreshes)
{
    file.native("insert into inventaire values(1,1,10,'2010-01-05',NULL,1,50.5,1,'','',2);");
    const auto expectUnavailable = [&](const char* when) {
        for (QAction* a : {window.Action_imprimer, window.Action_find, window.Action_nouvelle_gestion,
                           window.Action_aide})
            EXPECT_FALSE(a->isEnabled()) << a->text().toStdString() << " " << when;
    };
    expectUnavailable("before connecting");
    window.Connect();
    ASSERT_TRUE(db.Connected());
    expectUnavailable("connected");
    // The loop ends on page 0, so every page's switch has been exercised, including the return to
    // the tree page.
    for (int page : {1, 2, 0}) {
        window.Pages()->setCurrentIndex(page);
        expectUnavailable("after a page change");
    }
    window.Action_langue->trigger();
    window.Refresh();
    expectUnavailable("after Langue and Refresh");
    window.Disconnect();
    expectUnavailable("after disconnecting");
}

// Replace is available only while a dossier is open. After it runs, the register re-queries with
// its current filter.
TEST_F(MainWindow, ReplaceRunsWithADossierAndTheRegisterFollowsIt)
{
    file.native("insert into inventaire values(1,1,10,'2010-01-05',NULL,1,50.5,1,'','',2);"
                "insert into inventaire values(9,1,10,'2010-01-05',NULL,1,50.5,1,'','',2);");
    EXPECT_FALSE(window.Action_replace_data->isEnabled());
    window.Connect();
    ASSERT_TRUE(db.Connected());
    EXPECT_TRUE(window.Action_replace_data->isEnabled());
    // The register lists assignment 1 only; moving both objects away empties it.
    db.UserFilter->Data.code_affectation = 1;
    db.Refresh_inventaire();
    window.Pages()->setCurrentIndex(1);
    window.Refresh();
    ASSERT_EQ(window.Page1()->LNbrObjets->text(), "2");
    // The dialog handler is set up before the trigger that opens the dialog. It fills the range 1
    // to 9, turns on the assignment change, picks another assignment, queues Ok for the
    // confirmation and accepts.
    WhenModal<TFReplace>([&](TFReplace* w) {
        w->EDu->setText("1");
        w->EAu->setText("9");
        w->CKAffectation->click();
        w->CBAffectation->setCurrentIndex(2);  // 0003-ECONOMAT
        rec->answers.push_back(TAnswer::Ok);
        w->BAccepter->click();
    });
    window.Action_replace_data->trigger();
    // Both objects left assignment 1, so the filtered register is empty and the modify command,
    // which needs a row, is disabled.
    EXPECT_EQ(window.Page1()->LNbrObjets->text(), "0");
    EXPECT_FALSE(window.Action_inventaire_modifier->isEnabled());
    window.Disconnect();
    EXPECT_FALSE(window.Action_replace_data->isEnabled());
}

// "Imprimer Filtre" prints the register as it is filtered now, in the preview.
TEST_F(MainWindow, PrintFilterShowsTheFilteredRegisterInThePreview)
{
    // Only object 9 matches assignment 3. Printing with the filter must copy the register's
    // current filter and show one preview page.
    file.native("insert into inventaire values(1,1,10,'2010-01-05',NULL,1,50.5,1,'','',2);"
                "insert into inventaire values(9,1,10,'2010-01-05',NULL,1,50.5,3,'','',2);");
    window.Connect();
    ASSERT_TRUE(db.Connected());
    db.UserFilter->Data.code_affectation = 3;
    db.Refresh_inventaire();
    window.Refresh();
    ASSERT_TRUE(window.Action_imprimer_doc_filtrer->isEnabled());
    bool shown = false;
    WhenModal<TPrevForm>([&](TPrevForm* w) {
        shown = true;
        EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Prévisualisation"))) << w->windowTitle().toStdString();
        ASSERT_NE(w->Pages(), nullptr);
        // Pages are built asynchronously; QTRY_VERIFY processes events until building has
        // finished, before the page count is checked.
        QTRY_VERIFY(w->Pages()->Finished());
        EXPECT_EQ(w->PageCount(), 1);
        w->close();
    });
    window.Action_imprimer_doc_filtrer->trigger();
    EXPECT_TRUE(shown);
    // The print filter took the register's filter: one object, number 9.
    EXPECT_EQ(db.PrintFilter->Data.code_affectation, 3);
    window.Disconnect();
}

// The minor number is padded to two digits ("2.5" gives "2.05"), a missing minor becomes "00", and
// anything after the second part is dropped ("1.2.3" gives "1.02").
TEST(CaptionVersion, ShowsTheMinorNumberOnTwoDigits)
{
    const struct {
        const char* version;
        const char* shown;
    } cases[] = {{"1.0", "1.00"}, {"2.5", "2.05"}, {"1.12", "1.12"}, {"3", "3.00"}, {"1.2.3", "1.02"}};
    for (const auto& c : cases) EXPECT_EQ(CaptionVersion(c.version), c.shown) << c.version;
}

TEST_F(MainWindow, AboutNamesTheProgramItsVersionsAndTheDossier)
{
    // Clears earlier messages and triggers About. It returns an empty message unless exactly one
    // was shown, so the checks fail instead of indexing past the list.
    const auto about = [&] {
        rec->messages.clear();
        window.Action_apropos->trigger();
        return rec->messages.size() == 1 ? rec->messages[0] : TRecordedMessage{};
    };
    TRecordedMessage shown = about();
    EXPECT_EQ(shown.caption, "A propos de Tolvane");
    EXPECT_EQ(shown.icon, TMsgIcon::Information);
    for (const QString& part : QStringList{QStringLiteral("Tolvane"), "Version " + ProgramVersion(),
                                QStringLiteral("Qt ") + qVersion(), EngineVersion(),
                                QStringLiteral("Dossier : aucun dossier ouvert")})
        EXPECT_TRUE(shown.text.contains(part)) << part.toStdString() << " in " << shown.text.toStdString();
    EXPECT_FALSE(ProgramVersion().isEmpty());
    // The engine version text must begin with "SQLite 3.".
    EXPECT_TRUE(EngineVersion().startsWith("SQLite 3.")) << EngineVersion().toStdString();

    window.Connect();
    ASSERT_TRUE(db.Connected());
    shown = about();
    EXPECT_TRUE(shown.text.contains("Dossier : " + file.path())) << shown.text.toStdString();
}

// Disconnecting restores the unconnected title with capital "Version" and hides the organisation
// label again.
TEST_F(MainWindow, DisconnectingForgetsTheDossierInTitleAndBottomBand)
{
    window.Connect();
    ASSERT_TRUE(db.Connected());
    ASSERT_TRUE(window.windowTitle().contains(file.path()));
    window.Action_disconnect->trigger();
    EXPECT_EQ(window.windowTitle(), "Tolvane Version 1.00");
    EXPECT_FALSE(window.OrganisationLabel()->isVisibleTo(&window));
}

// The window is shown and sized so the status bar has a real layout. A tip is shown both before
// and after connecting, as when the mouse rests on the connect button.
TEST_F(MainWindow, AStatusTipIsNeverWrittenOverTheEstablishment)
{
    window.resize(1000, 700);
    window.show();
    // A tip showing while the dossier opens, as when the connect button is under the mouse.
    const QString tip = QStringLiteral("Connect to Database");
    window.statusBar()->showMessage(tip);
    window.Connect();
    ASSERT_TRUE(db.Connected());
    window.statusBar()->showMessage(tip);
    // Processing events lets the layout place the label before its geometry is read.
    QCoreApplication::processEvents();
    QLabel* label = window.OrganisationLabel();
    ASSERT_TRUE(label->isVisible());
    // The tip is written from the band's left edge: the label starts after its text.
    const int tipEnd = window.statusBar()->contentsRect().left() + label->fontMetrics().horizontalAdvance(tip) + 8;
    EXPECT_GT(label->geometry().left(), tipEnd);
    window.statusBar()->clearMessage();
    EXPECT_TRUE(label->isVisible());
}

TEST_F(MainWindow, ArticleListCaptionsAndGoToFieldCapitals)
{
    window.Connect();
    ASSERT_TRUE(db.Connected());
    const QAbstractItemModel* articles = window.Page0()->Articles->model();
    for (const char* langue : {"FR", "AR"}) {
        // Toggles only when needed, so both languages are visited; the column headers are the same
        // in each.
        if (db.Langue != langue) window.Action_langue->trigger();
        EXPECT_EQ(articles->headerData(0, Qt::Horizontal).toString(), "REFER") << langue;
        EXPECT_EQ(articles->headerData(1, Qt::Horizontal).toString(), "Désignation du Matériel") << langue;
    }
    QLineEdit* goTo = window.Page1()->GoTo;
    // GoTo upper-cases what is typed: "12ab" becomes "12AB".
    QTest::keyClicks(goTo, "12ab");
    EXPECT_EQ(goTo->text(), "12AB");
}

TEST_F(MainWindow, TheHistoryDayIsChosenInTheCalendarNotTyped)
{
    // Two history rows on 2010-06-21; the picker opens on 2010-06-19, which has none, so the grid
    // starts empty.
    file.native("insert into inventaire values(1,1,10,'2010-01-05',NULL,1,50.5,1,'','',2);"
                "insert into inventaire values(2,1,10,'2010-01-05',NULL,1,50.5,1,'','',2);"
                "insert into inventaire_hist values(1,'2010-06-21',1,2,3,4);"
                "insert into inventaire_hist values(2,'2010-06-21',2,2,2,5);");
    window.resize(1000, 700);
    window.show();
    window.Connect();
    ASSERT_TRUE(db.Connected());
    window.Pages()->setCurrentIndex(2);
    TDatePicker* picker = window.Page2()->Date;
    const QDate start = picker->date();
    ASSERT_EQ(start, QDate(2010, 6, 19));
    EXPECT_EQ(window.Page2()->Grid->model()->rowCount(), 0);
    // DateChosen marks each reload of the history page; counting it shows which actions reload and
    // which do not.
    QSignalSpy chosen(picker, &TDatePicker::DateChosen);

    // Keys that would type, step or clear the date leave it alone.
    picker->setFocus();
    // Typing, stepping and clearing keys leave the date unchanged and emit nothing.
    QTest::keyClicks(picker, "21");
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_Backspace, Qt::Key_Delete})
        QTest::keyClick(picker, key);
    EXPECT_EQ(picker->date(), start);
    EXPECT_EQ(chosen.count(), 0);

    // Walking through the calendar reloads nothing; closing it on a day does, once.
    picker->ShowCalendar();
    QCalendarWidget* calendar = picker->calendarWidget();
    ASSERT_TRUE(calendar->isVisible());
    // The key goes to the calendar's focused inner widget when there is one, otherwise to the
    // calendar itself. Two Right presses move from the 19th to the 21st.
    QTest::keyClick(calendar->focusWidget() ? calendar->focusWidget() : calendar, Qt::Key_Right);
    QTest::keyClick(calendar->focusWidget() ? calendar->focusWidget() : calendar, Qt::Key_Right);
    EXPECT_EQ(chosen.count(), 0);
    // Return closes the calendar on the highlighted day, emitting DateChosen exactly once; the
    // grid then holds the two rows of the 21st.
    QTest::keyClick(calendar->focusWidget() ? calendar->focusWidget() : calendar, Qt::Key_Return);
    QTRY_COMPARE(chosen.count(), 1);
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(picker->date(), QDate(2010, 6, 21));
    EXPECT_EQ(window.Page2()->Grid->model()->rowCount(), 2);

    // The day buttons still move the picker and reload the page.
    window.Action_historique_precedent->trigger();
    // With no earlier day that has movements, the previous-day command leaves the date and count
    // unchanged.
    EXPECT_EQ(chosen.count(), 1);  // no earlier day with movements
    // Setting the date in code also emits DateChosen and reloads: the 1st has no rows. The
    // next-day command then jumps to the 21st.
    picker->setDate(QDate(2010, 6, 1));
    EXPECT_EQ(chosen.count(), 2);
    EXPECT_EQ(window.Page2()->Grid->model()->rowCount(), 0);
    window.Action_historique_suivant->trigger();
    EXPECT_EQ(picker->date(), QDate(2010, 6, 21));
    EXPECT_EQ(window.Page2()->Grid->model()->rowCount(), 2);
}
