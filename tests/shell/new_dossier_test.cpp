// The new-dossier procedure and its window: numbering in the dossiers folder,
// nothing created when the user cancels or something fails, the choice the
// window gives for each pair of boxes.

#include "dossier/connection.h"
#include "dossier/dossier_files.h"
#include "shell/dossier_folder.h"
#include "shell/fnew_dossier.h"
#include "support/recording_interaction.h"
#include "support/when_modal.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

// Checks that the new dossier takes the first free number, that the callback is asked exactly once
// with that path, that its answer comes back unchanged as the choice, and that no message is
// shown.
TEST(CreateDossierFromTemplate, TakesTheFirstFreeNumberAndCopiesTheTemplate)
{
    TDossierFolder folder;
    TRecordingGuard rec;
    // Numbers 001 and 002 are taken, so the first free number is 003.
    MakeDossier(folder.inDatabases("TOLV-2010-2020-001.MDB"));
    MakeDossier(folder.inDatabases("TOLV-2010-2020-002.MDB"));
    QStringList asked;
    // The callback records each path it is asked about and answers "10", one character per box.
    const TNewDossier created = CreateDossierFromTemplate(TemplatePath(), [&](const QString& path) {
        asked << path;
        return QStringLiteral("10");
    });
    const QString expected = folder.inDatabases("TOLV-2010-2020-003.MDB");
    EXPECT_EQ(asked, QStringList{expected});
    EXPECT_EQ(created.path, expected);
    EXPECT_EQ(created.choice, "10");
    // Only the first 20 characters of each Fingerprint are compared.
    EXPECT_EQ(Fingerprint(created.path).left(20), Fingerprint(TemplatePath()).left(20));
    EXPECT_TRUE(QFileInfo(created.path).isWritable());
    // A successful creation must show no message, and any recorded text is printed if one appears.
    EXPECT_TRUE(rec->messages.isEmpty()) << rec->allText().toStdString();
}

TEST(CreateDossierFromTemplate, CreatesNothingWhenCancelledOrWhenItCannot)
{
    // An empty answer means the user cancelled; asks says whether the callback should be called
    // once, and reported says whether exactly one error message is expected.
    struct Case {
        const char* what;
        std::function<QString(const TDossierFolder&)> templateFile;  // may spoil the folder first
        QString answer;
        bool asks;
        bool reported;
    } cases[] = {
        {"cancelled", [](const TDossierFolder&) { return TemplatePath(); }, QString(), true, false},
        {"missing template", [](const TDossierFolder& f) -> QString { return f.app() + "/tolvane.new"; }, "11", false, false},
        {"dossiers folder cannot be made",
         [](const TDossierFolder& f) {
             // Replacing the dossiers folder with a plain file of the same name makes the folder
             // impossible to create, and the error must come before the callback is asked.
             QDir(f.databases()).removeRecursively();
             QFile file(f.databases());
             file.open(QIODevice::WriteOnly);
             return TemplatePath();
         },
         "11", false, true},
        {"copy fails",
         [](const TDossierFolder& f) -> QString {
             // The user is asked first, and only then does copying a folder as if it were a file
             // fail.
             QDir().mkpath(f.app() + "/tolvane.new");  // a folder where the template file should be
             return f.app() + "/tolvane.new";
         },
         "11", true, true},
    };
    for (const auto& c : cases) {
        // Each case gets its own folder and recorder, so nothing left by one case reaches the
        // next.
        TDossierFolder folder;
        TRecordingGuard rec;
        // The case's function runs before the listing is taken, so any damage it does counts as
        // part of the state before.
        const QString templateFile = c.templateFile(folder);
        const std::string before = FilesIn(folder.databases());
        int asks = 0;
        const TNewDossier created = CreateDossierFromTemplate(templateFile, [&](const QString&) {
            ++asks;
            return c.answer;
        });
        EXPECT_TRUE(created.path.isEmpty()) << c.what;
        EXPECT_EQ(asks, c.asks ? 1 : 0) << c.what;
        // The unchanged listing shows that a cancelled or failed creation leaves no file behind.
        EXPECT_EQ(FilesIn(folder.databases()), before) << c.what;
        // Uses ASSERT so that messages[0] is never read when the count is wrong.
        ASSERT_EQ(rec->messages.size(), c.reported ? 1 : 0) << c.what << rec->allText().toStdString();
        if (c.reported) {
            EXPECT_EQ(rec->messages[0].caption, "Nouveau Dossier") << c.what;
            EXPECT_EQ(rec->messages[0].icon, TMsgIcon::Error) << c.what;
        }
    }
}

TEST(CreateDossierFromTemplate, SaysSoWhenEveryNumberIsTaken)
{
    TDossierFolder folder;
    TRecordingGuard rec;
    // Taking 001 through 999, each padded to three digits, leaves no free number.
    for (int n = 1; n <= 999; ++n) {
        QFile f(folder.inDatabases(QStringLiteral("TOLV-2010-2020-%1.MDB").arg(n, 3, 10, QLatin1Char('0'))));
        f.open(QIODevice::WriteOnly);
    }
    int asks = 0;
    const TNewDossier created = CreateDossierFromTemplate(TemplatePath(), [&](const QString&) {
        ++asks;
        return QStringLiteral("11");
    });
    EXPECT_TRUE(created.path.isEmpty());
    // With every number taken, the callback is never asked, and the one message must mention 999.
    EXPECT_EQ(asks, 0);
    ASSERT_EQ(rec->messages.size(), 1);
    EXPECT_TRUE(rec->messages[0].text.contains("999")) << rec->allText().toStdString();
}

TEST(TFNewDossier, OpensWithTheNameAndBothBoxesTicked)
{
    // The path is shown as given, in a read-only field.
    TFNewDossier window("/srv/databases/TOLV-2010-2020-004.MDB");
    EXPECT_EQ(window.windowTitle(), "Nouveau Dossier");
    auto* pages = window.findChild<QTabWidget*>();
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->count(), 1);
    EXPECT_EQ(pages->tabText(0), "Nouveau Dossier");
    QStringList labels;
    for (auto* l : window.findChildren<QLabel*>()) labels << l->text();
    EXPECT_TRUE(labels.contains("Créer un nouveau Dossier"));
    EXPECT_TRUE(labels.contains("Nom du Fichier "));
    EXPECT_EQ(window.EditFileName->text(), "/srv/databases/TOLV-2010-2020-004.MDB");
    EXPECT_TRUE(window.EditFileName->isReadOnly());
    // "&&" is how a button shows one "&".
    EXPECT_EQ(window.CheckCatalogues->text(),
              "Importer la liste des catalogues && sections prédéfinies (classification des mâtereaux).");
    EXPECT_EQ(window.CheckArticles->text(), "Importer la liste des articles prédéfinis.");
    // Both boxes start ticked, so accepting without touching them gives "11".
    EXPECT_TRUE(window.CheckCatalogues->isChecked());
    EXPECT_TRUE(window.CheckArticles->isChecked());
    EXPECT_EQ(window.BAccepter->text(), "Accepter");
    EXPECT_EQ(window.BAnnuler->text(), "Annuler");
}

TEST(TFNewDossier, GivesOneCharacterPerBoxWhenAcceptedAndNothingOtherwise)
{
    // Each case unticks the boxes marked false and then leaves by Accepter, Annuler or Escape;
    // only Accepter gives a choice, catalogues first, then articles.
    struct Case {
        bool catalogues, articles;
        const char* how;  // "accept", "cancel", "escape"
        QString expected;
    } cases[] = {
        {true, true, "accept", "11"},   {true, false, "accept", "10"}, {false, true, "accept", "01"},
        {false, false, "accept", "00"}, {true, true, "cancel", ""},    {false, true, "escape", ""},
    };
    for (const auto& c : cases) {
        TFNewDossier window("TOLV-2010-2020-001.MDB");
        // The window must be shown and exposed before mouse clicks can reach its widgets.
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Clicked, not set, so that the boxes answer to the user as they should.
        const auto clickBox = [](QCheckBox* box) {
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        };
        if (!c.catalogues) clickBox(window.CheckCatalogues);
        if (!c.articles) clickBox(window.CheckArticles);
        const QString how = c.how;
        if (how == "accept") QTest::mouseClick(window.BAccepter, Qt::LeftButton);
        if (how == "cancel") QTest::mouseClick(window.BAnnuler, Qt::LeftButton);
        if (how == "escape") QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible()) << c.how;
        // For example, unticking catalogues and accepting gives "01", while Annuler and Escape
        // give an empty string whatever the boxes show.
        EXPECT_EQ(window.Choice(), c.expected) << c.how << c.catalogues << c.articles;
    }
}

TEST(TFNewDossier, AskNewDossierReturnsWhatTheUserChose)
{
    // Each case unticks catalogues and then presses a key; Return gives "01" through the default
    // button, and Escape gives an empty string.
    struct Case {
        Qt::Key key;
        QString expected;
    } cases[] = {{Qt::Key_Return, "01"}, {Qt::Key_Escape, ""}};
    for (const auto& c : cases) {
        QString shownName;
        // The action is set up before AskNewDossier, because that call blocks in the window's own
        // loop until the window closes.
        WhenModal<TFNewDossier>([&](TFNewDossier* window) {
            shownName = window->EditFileName->text();
            window->CheckCatalogues->setChecked(false);
            // Enter presses "Accepter", the default button.
            QTest::keyClick(window, c.key);
        });
        EXPECT_EQ(AskNewDossier("/x/TOLV-2010-2020-009.MDB"), c.expected);
        EXPECT_EQ(shownName, "/x/TOLV-2010-2020-009.MDB");
    }
}
