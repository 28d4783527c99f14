// Inventory sheets from the main window, with the keyboard: the article
// window's sheets page adds a sheet whose objects reach the register and its
// counters, and deletes it with its objects.

#include "common/profile.h"
#include "dossier/app_paths.h"
#include "dossier/fdb.h"
#include "nomenclature/ui/farticle.h"
#include "register/ui/ffiche_inventaire.h"
#include "register/ui/ffiche_inventaire_supprimer.h"
#include "register/ui/register_pages.h"
#include "shell/main_window.h"
#include "support/recording_interaction.h"
#include "support/temp_dossier.h"
#include "support/when_modal.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Points the profile's DATABASENAME at a temporary dossier and connects the main window through
// the data module. TearDown disconnects and clears the name and the application folder, so later
// tests start without them.
class SheetCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application folder, profile and database name are all set before the window
        // connects.
        SetApplicationFolder(app.path());
        Profile().Load(app.filePath("Profile.txt"));
        Profile().SetValue("DATABASENAME", file.path());
        window.SetDataModule(&db);
        window.Connect();
        ASSERT_TRUE(db.Connected());
        // The template must contain an article with key 1.
        ASSERT_TRUE(db.db_articles.FindKey({1}));
    }
    void TearDown() override
    {
        window.Disconnect();
        Profile().SetValue("DATABASENAME", "");
        SetApplicationFolder({});
    }

    // Opens the article window on its sheets page and runs act in it; act must leave it open.
    void onSheetsPage(const std::function<void(TFArticle*)>& act)
    {
        // The wait is set up before trigger opens the article window modally, and Escape then
        // closes that window so trigger returns.
        WhenModal<TFArticle>([&](TFArticle* w) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
            act(w);
            QTest::keyClick(w, Qt::Key_Escape);
        });
        window.Action_article_fiche_inventaire->trigger();
    }

    QTemporaryDir app;
    TTempDossier file;
    TRecordingGuard rec;
    TFTolvane window;
    Tfdb db;
};

}  // namespace

TEST_F(SheetCommands, ASheetOfFortyObjectsAddedAndDeletedWithTheKeyboard)
{
    // The sheet dialog's wait is set up before Insert opens that dialog from the grid.
    onSheetsPage([&](TFArticle* w) {
        WhenModal<TFFiche_Inventaire>([](TFFiche_Inventaire* f) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(f));
            // Only the count is typed; the other fields keep their contents, and Return in each
            // one moves the focus on until it reaches Accepter.
            QTest::keyClick(f->EDateEntree, Qt::Key_Return);
            QTest::keyClick(f->ENumInvInitial, Qt::Key_Return);
            f->ENombre->selectAll();
            QTest::keyClicks(f->ENombre, "40");
            for (QLineEdit* e : {f->ENombre, f->ECodeProvenance, f->EValeur, f->ECodeAffectation})
                QTest::keyClick(e, Qt::Key_Return);
            ASSERT_EQ(f->focusWidget(), f->BAccepter);
            QTest::keyClick(f->BAccepter, Qt::Key_Return);
        });
        QTest::keyClick(w->GridFiches, Qt::Key_Insert);
        EXPECT_EQ(w->GridFiches->model()->rowCount(), 1);
    });
    // Forty objects were added and numbered up to 40, and the register page's counters show both
    // numbers.
    EXPECT_EQ(db.db_inventaire.RecordCount(), 40);
    EXPECT_EQ(db.DernierNumInv, 40);
    EXPECT_EQ(window.Page1()->LNbrObjets->text(), "40");
    EXPECT_EQ(window.Page1()->LDernier->text(), "40");

    onSheetsPage([&](TFArticle* w) {
        WhenModal<TFFiche_inventaire_supprimer>([](TFFiche_inventaire_supprimer* s) {
            // The delete dialog opens with cascading ticked, so the sheet's objects are deleted
            // with it.
            EXPECT_TRUE(s->CBCascade->isChecked());
            s->BSupprimer->click();
        });
        QTest::keyClick(w->GridFiches, Qt::Key_Delete);
        EXPECT_EQ(w->GridFiches->model()->rowCount(), 0);
    });
    // The cascade leaves the inventory empty, and no message was shown along the way.
    EXPECT_EQ(db.db_inventaire.RecordCount(), 0);
    EXPECT_EQ(window.Page1()->LNbrObjets->text(), "0");
    EXPECT_TRUE(rec->messages.isEmpty());
}
