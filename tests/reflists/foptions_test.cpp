// The "Options" window: its pages filled from the caches, the commands and
// their enabling, the deletion question and the row selected after it, and
// the establishment page written to the dossier.

#include "dossier/organisation.h"
#include "reflists/ui/fill_list_ui.h"
#include "reflists/ui/fmaj_reference.h"
#include "reflists/ui/foptions.h"
#include "reflists/list_info.h"
#include "support/open_dossier.h"
#include "support/when_modal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The values follow the tab order of PageControl1, and the first three also index w->ListView.
enum Page { Affectations, Etats, Provenances, Etablissement };

class OptionsTest : public ::testing::Test {
protected:
    // prepare is handed to the dossier fixture. OptionsSmallListsTest passes SQL statements here
    // to trim the tables before the window reads them.
    explicit OptionsTest(const QString& prepare = {}) : d(prepare) {}
    TOpenDossier d;
    std::unique_ptr<TFOptions> w;

    void SetUp() override
    {
        ASSERT_EQ(d.result, 0);
        // The window is built after the dossier has opened. It is shown and made active so that
        // key clicks and focus checks reach it.
        w = std::make_unique<TFOptions>(d.db);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }

    QTreeWidget* list(Page page) { return w->ListView[page]; }
    QStringList codes(Page page)
    {
        QStringList shown;
        // The codes shown in column 0, in display order.
        for (int i = 0; i < list(page)->topLevelItemCount(); ++i) shown << list(page)->topLevelItem(i)->text(0);
        return shown;
    }
    QString selectedCode(Page page)
    {
        const auto selected = list(page)->selectedItems();
        // A readable placeholder when no row or several rows are selected, so a failed comparison
        // shows what happened.
        return selected.size() == 1 ? selected[0]->text(0) : QStringLiteral("<none>");
    }
    void select(Page page, int row)
    {
        // The page is switched first, so the commands act on this page's list.
        w->PageControl1->setCurrentIndex(page);
        list(page)->setCurrentItem(list(page)->topLevelItem(row));
    }
    // The editor that the next command opens: records its heading, then types
    // the French label and accepts, or cancels when none is given.
    QString* answerEditor(const QString& fr)
    {
        // The heading lives in a shared pointer kept in m_headings, so the returned pointer stays
        // valid for the whole test. "<not opened>" remains when the command opens no editor.
        auto heading = std::make_shared<QString>(QStringLiteral("<not opened>"));
        m_headings.push_back(heading);
        WhenModal<TFMAJReference>([heading, fr](TFMAJReference* e) {
            *heading = e->LHeading->text();
            // With no French label given, the editor is rejected, as Cancel would do.
            if (fr.isEmpty()) return e->reject();
            e->DBEdit1->setText(fr);
            e->BAccepter->click();
        });
        return heading.get();
    }

private:
    // Keeps every recorded heading alive until the fixture is destroyed.
    std::vector<std::shared_ptr<QString>> m_headings;
};

// Four states only, and a single provenance.
class OptionsSmallListsTest : public OptionsTest {
protected:
    // After this, the states table holds codes 1 to 4 and the provenances table only code 1.
    OptionsSmallListsTest()
        : OptionsTest(QStringLiteral("DELETE FROM etats WHERE code_etat>4; DELETE FROM provenances WHERE code_provenance>1;"))
    {
    }
};

}  // namespace

TEST_F(OptionsTest, OpensOnTheAssignmentsWithEveryListFilledFromItsCache)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Options"));
    // The tab texts are compared exactly, including the trailing blank of the first and the
    // spelling of the third.
    const QStringList pages{QStringLiteral("Affectations "), QStringLiteral("Etat du Matériel"),
                            QStringLiteral("Provenanves/Fournisseurs"), QStringLiteral("Etablissement")};
    ASSERT_EQ(w->PageControl1->count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w->PageControl1->tabText(i), pages[i]);
    EXPECT_EQ(w->PageControl1->currentIndex(), 0);

    const struct {
        Page page;
        TReferenceKind kind;
        const char* column;
        int rows;
    } cases[] = {
        {Affectations, TReferenceKind::Affectation, "Désignation de l'affectation", 11},
        {Etats, TReferenceKind::Etat, "Désignation de l'état", 6},
        {Provenances, TReferenceKind::Provenance, "Désignation du provenance ou nom du Fournisseur", 6},
    };
    for (const auto& c : cases) {
        QTreeWidget* view = list(c.page);
        EXPECT_EQ(view->headerItem()->text(0), QStringLiteral("Code"));
        EXPECT_EQ(view->headerItem()->text(1), QString::fromUtf8(c.column));
        ASSERT_EQ(view->topLevelItemCount(), c.rows);
        // Each list shows its cache entries in order: the plain code in column 0 and the entry
        // text in column 1.
        const QList<TListEntry> entries = ReferenceEntries(d.db, c.kind);
        for (int i = 0; i < c.rows; ++i) {
            EXPECT_EQ(view->topLevelItem(i)->text(0), QString::number(entries[i].code));
            EXPECT_EQ(view->topLevelItem(i)->text(1), entries[i].text);
        }
        // The lists cannot be edited in place, and they select whole rows.
        EXPECT_EQ(view->editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_EQ(view->selectionBehavior(), QAbstractItemView::SelectRows);
    }
    // The list titles stand above their lists.
    for (const char* title : {"Liste des affectations", "Liste des états possibles du matériel",
                              "Liste des provenances/Fournisseurs"}) {
        bool found = false;
        // Each title is only looked for among the window's labels; it is not tied to a particular
        // list.
        for (const QLabel* label : w->findChildren<QLabel*>()) found |= label->text() == QString::fromUtf8(title);
        EXPECT_TRUE(found) << title;
    }
}

TEST_F(OptionsTest, ButtonsFollowThePage)
{
    for (Page page : {Affectations, Etats, Provenances}) {
        w->PageControl1->setCurrentIndex(page);
        EXPECT_TRUE(w->BAjouter->isEnabled());
        EXPECT_TRUE(w->BModifier->isEnabled());
        EXPECT_TRUE(w->BSupprimer->isEnabled());
    }
    w->PageControl1->setCurrentIndex(Etablissement);
    // On the establishment page the three list commands are disabled. Terminer stays enabled on
    // every page.
    EXPECT_FALSE(w->BAjouter->isEnabled());
    EXPECT_FALSE(w->BModifier->isEnabled());
    EXPECT_FALSE(w->BSupprimer->isEnabled());
    EXPECT_TRUE(w->BTerminer->isEnabled());
}

TEST_F(OptionsTest, DeleteAsksFirstAndCancelKeepsEverything)
{
    // Row 5 of the states list is state 6.
    select(Etats, 5);
    const QString label = list(Etats)->topLevelItem(5)->text(1);
    w->BSupprimerClick();  // no answer given: the default button, Cancel

    // Exactly one question was asked, and since it was not confirmed, the list, the table and the
    // cache all still hold state 6.
    ASSERT_EQ(d.rec->messages.size(), 1);
    EXPECT_EQ(d.rec->messages[0].text,
              QStringLiteral("Voulez-vous confirmer la suppression de l'etat ") + label + QStringLiteral(" ?    "));
    EXPECT_EQ(d.rec->messages[0].caption, QStringLiteral("Supprimer"));
    EXPECT_EQ(d.rec->messages[0].icon, TMsgIcon::Question);
    EXPECT_EQ(list(Etats)->topLevelItemCount(), 6);
    EXPECT_EQ(d.scalar(QStringLiteral("select count(*) from etats")), 6);
    EXPECT_NE(d.db.ListInfo->ListEtat->FindCode(6), nullptr);
    // A cancelled deletion leaves no reference change to report.
    EXPECT_FALSE(w->Changes().references);
}

TEST_F(OptionsTest, DeletingTheLastRowSelectsTheNewLastAndAMiddleRowItsSuccessor)
{
    // One Ok answer is queued for each of the two deletions that follow.
    d.rec->answers = {TAnswer::Ok, TAnswer::Ok};
    select(Etats, 5);
    w->BSupprimerClick();
    // Deleting the last row (code 6) selects the new last row, code 5.
    EXPECT_EQ(codes(Etats), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(selectedCode(Etats), QStringLiteral("5"));
    EXPECT_EQ(d.scalar(QStringLiteral("select count(*) from etats where code_etat=6")), 0);
    EXPECT_EQ(d.db.ListInfo->ListEtat->FindCode(6), nullptr);

    select(Etats, 1);
    w->BSupprimerClick();
    // Deleting row 1 (code 2) keeps the same row index selected, and that row now holds its
    // successor, code 3.
    EXPECT_EQ(codes(Etats), QStringList({"1", "3", "4", "5"}));
    EXPECT_EQ(selectedCode(Etats), QStringLiteral("3"));
    EXPECT_EQ(d.db.ListInfo->ListEtat->Count(), 4);
    // The window now reports changed references.
    EXPECT_TRUE(w->Changes().references);
}

TEST_F(OptionsSmallListsTest, DeletingTheOnlyRowLeavesOnlyAjouter)
{
    // The only provenance is row 0. Once it is gone, nothing can be modified or deleted, only
    // added.
    select(Provenances, 0);
    d.rec->answers = {TAnswer::Ok};
    w->BSupprimerClick();
    EXPECT_EQ(list(Provenances)->topLevelItemCount(), 0);
    EXPECT_EQ(d.scalar(QStringLiteral("select count(*) from provenances")), 0);
    EXPECT_TRUE(w->BAjouter->isEnabled());
    EXPECT_FALSE(w->BModifier->isEnabled());
    EXPECT_FALSE(w->BSupprimer->isEnabled());

    // Nothing selected: the commands do nothing, and ask nothing.
    d.rec->messages.clear();
    w->BSupprimerClick();
    w->BModifierClick();
    EXPECT_TRUE(d.rec->messages.isEmpty());

    // A double click on the empty list adds.
    const QString* heading = answerEditor(QStringLiteral("DON"));
    // The double click at (20, 20) hits no row of the empty list, so it adds. The table is empty,
    // so the new provenance is number 1.
    QTest::mouseDClick(list(Provenances)->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(*heading, QStringLiteral("Ajouter le nouveau fournisseur n°1"));
    EXPECT_EQ(codes(Provenances), QStringList{"1"});
    // With a row present again, Modifier is enabled once more.
    EXPECT_TRUE(w->BModifier->isEnabled());
}

TEST_F(OptionsSmallListsTest, AnAddedStateIsTheLastRowHereAndInEveryStateList)
{
    w->PageControl1->setCurrentIndex(Etats);
    const QString* heading = answerEditor(QStringLiteral("A REPARER"));
    // The states table holds codes 1 to 4 here, so the new state is number 5.
    w->BAjouterClick();
    EXPECT_EQ(*heading, QStringLiteral("Ajouter le nouveau état matériel n°5"));
    ASSERT_EQ(codes(Etats), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(list(Etats)->topLevelItem(4)->text(1), QStringLiteral("A REPARER"));
    // The new row is appended last and selected.
    EXPECT_EQ(selectedCode(Etats), QStringLiteral("5"));

    QComboBox combo;
    // The cache got the new state too: a combo filled from it ends with the state's line, its code
    // padded to four digits.
    FillList(d.db.ListInfo->ListEtat->Entries(), &combo);
    EXPECT_EQ(combo.itemText(combo.count() - 1), QStringLiteral("0005-A REPARER"));
    EXPECT_TRUE(w->Changes().references);
}

TEST_F(OptionsTest, CancelledEditorsChangeNoRow)
{
    w->PageControl1->setCurrentIndex(Affectations);
    const QString* added = answerEditor(QString());
    // Insert on the list adds. With 11 assignments the editor offers number 12, and then it is
    // cancelled.
    QTest::keyClick(list(Affectations), Qt::Key_Insert);
    EXPECT_EQ(*added, QStringLiteral("Ajouter la nouvelle affectation n°12"));

    select(Affectations, 2);
    const QString before = list(Affectations)->topLevelItem(2)->text(1);
    const QString* modified = answerEditor(QString());
    // Modifier on row 2 opens the editor on assignment 3, which is cancelled too.
    w->BModifierClick();
    EXPECT_EQ(*modified, QStringLiteral("Modifier l'affectation n°3"));

    // Both cancellations leave the list, the table and the change flag as they were.
    EXPECT_EQ(list(Affectations)->topLevelItemCount(), 11);
    EXPECT_EQ(list(Affectations)->topLevelItem(2)->text(1), before);
    EXPECT_EQ(d.scalar(QStringLiteral("select count(*) from affectations")), 11);
    EXPECT_FALSE(w->Changes().references);
}

TEST_F(OptionsTest, DoubleClickOnARowModifiesIt)
{
    select(Provenances, 1);
    QTreeWidgetItem* row = list(Provenances)->topLevelItem(1);
    TProvenance* item = d.db.ListInfo->ListProvenance->FindCode(2);
    const QString ar = item->lib_ar;
    const QString* heading = answerEditor(QStringLiteral("ACHAT DIRECT"));
    // A double click on a row modifies that row instead of adding a new one.
    QTest::mouseDClick(list(Provenances)->viewport(), Qt::LeftButton, {},
                       list(Provenances)->visualItemRect(row).center());
    EXPECT_EQ(*heading, QStringLiteral("Modifier la Provenance n°2"));
    EXPECT_EQ(row->text(0), QStringLiteral("2"));
    // The row's text becomes the new French label joined to the kept Arabic label by " / ".
    EXPECT_EQ(row->text(1), QStringLiteral("ACHAT DIRECT / ") + ar);
    EXPECT_EQ(item->lib_fr, QStringLiteral("ACHAT DIRECT"));
    // No row is added.
    EXPECT_EQ(list(Provenances)->topLevelItemCount(), 6);
}

TEST_F(OptionsTest, TheEstablishmentIsShownWrittenAndReadBack)
{
    // The page's fields start from the organisation row read from the dossier.
    const TOrganisation before = ReadOrganisation(d.db.Database1);
    EXPECT_EQ(w->EEtablissementFr->text(), before.etablissement_fr);
    EXPECT_EQ(w->EEtablissementAr->text(), before.etablissement_ar);
    for (QLineEdit* ar : {w->EMinistereAr, w->EDirectionAr, w->EEtablissementAr, w->EWilayaAr})
        EXPECT_EQ(ar->layoutDirection(), Qt::RightToLeft);
    // The Arabic fields are right to left, and the French wilaya field accepts 60 characters.
    EXPECT_EQ(w->EWilayaFr->maxLength(), 60);

    w->PageControl1->setCurrentIndex(Etablissement);
    w->EEtablissementFr->clear();
    // The text is typed in lower case with a trailing blank. It is stored and shown again as
    // "LYCEE IBN KHALDOUN", in capitals and without the blank.
    QTest::keyClicks(w->EEtablissementFr, QStringLiteral("lycee ibn khaldoun "));
    w->EEtablissementAr->setText(QStringLiteral("ثانوية ابن خلدون"));
    w->EWilayaFr->setText(QStringLiteral("ORAN"));
    // BEnregistrerClick returns true when the row was written.
    EXPECT_TRUE(w->BEnregistrerClick());

    const TOrganisation after = ReadOrganisation(d.db.Database1);
    EXPECT_EQ(after.etablissement_fr, QStringLiteral("LYCEE IBN KHALDOUN"));
    EXPECT_EQ(after.etablissement_ar, QStringLiteral("ثانوية ابن خلدون"));
    EXPECT_EQ(after.wilaya_fr, QStringLiteral("ORAN"));
    // Fields left alone keep their stored values.
    EXPECT_EQ(after.ministere_fr, before.ministere_fr);
    EXPECT_EQ(w->EEtablissementFr->text(), QStringLiteral("LYCEE IBN KHALDOUN"));
    EXPECT_TRUE(w->Changes().organisation);

    // Written: leaving asks nothing.
    w->reject();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(d.rec->messages.isEmpty());
    // A new window reads the stored wilaya, and its own change flag starts false.
    TFOptions again(d.db);
    EXPECT_EQ(again.EWilayaFr->text(), QStringLiteral("ORAN"));
    EXPECT_FALSE(again.Changes().organisation);
}

TEST_F(OptionsTest, EveryEstablishmentTextShowsWhole)
{
    w->PageControl1->setCurrentIndex(Etablissement);
    // Pending events are processed so that the page is laid out before the fields are measured.
    QCoreApplication::processEvents();
    const struct {
        const char* what;
        QLineEdit* field;
    } fields[] = {{"Ministère", w->EMinistereFr}, {"Ministère AR", w->EMinistereAr}, {"Direction", w->EDirectionFr},
                  {"Direction AR", w->EDirectionAr}, {"Etablissement", w->EEtablissementFr},
                  {"Wilaya", w->EWilayaFr}};
    for (const auto& f : fields) {
        SCOPED_TRACE(f.what);
        ASSERT_FALSE(f.field->text().isEmpty());
        QStyleOptionFrame option;
        option.initFrom(f.field);
        option.rect = f.field->rect();
        // The frame width is set as for a framed line edit, so the style gives the contents
        // rectangle the field really has.
        option.lineWidth = f.field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, f.field);
        const QRect contents = f.field->style()->subElementRect(QStyle::SE_LineEditContents, &option, f.field);
        // Less the two pixels the field keeps on either side of its text.
        EXPECT_GE(contents.width() - 4, f.field->fontMetrics().horizontalAdvance(f.field->text()));
    }
}

TEST_F(OptionsTest, TypedEstablishmentTextsAreOfferedForSavingOnLeaving)
{
    // A typed text that was not saved is offered for saving when the window is left.
    w->EWilayaFr->setText(QStringLiteral("TIPAZA"));
    d.rec->answers = {TAnswer::No};
    // On No, the window closes, nothing is written and no change is reported.
    w->BTerminer->click();
    EXPECT_FALSE(w->isVisible());
    ASSERT_EQ(d.rec->messages.size(), 1);
    EXPECT_EQ(d.rec->messages[0].caption, QStringLiteral("Enregistrer"));
    EXPECT_NE(ReadOrganisation(d.db.Database1).wilaya_fr, QStringLiteral("TIPAZA"));
    EXPECT_FALSE(w->Changes().organisation);

    TFOptions again(d.db);
    again.EWilayaFr->setText(QStringLiteral("TIPAZA"));
    d.rec->answers = {TAnswer::Yes};
    // On Yes, leaving writes the text and the window reports the change.
    again.reject();
    EXPECT_EQ(ReadOrganisation(d.db.Database1).wilaya_fr, QStringLiteral("TIPAZA"));
    EXPECT_TRUE(again.Changes().organisation);
}

TEST_F(OptionsTest, ARefusedEstablishmentWriteKeepsTheWindowAndTheTypedTexts)
{
    // The trigger aborts every update of the organisation row, so each write of the page fails.
    d.file.native(QStringLiteral("create trigger keep_organisation before update on organisation "
                          "begin select raise(abort, 'identité verrouillée'); end"));
    const TOrganisation before = ReadOrganisation(d.db.Database1);
    w->EDirectionFr->setText(QStringLiteral("DIRECTION DE L'EDUCATION D'ORAN"));

    EXPECT_FALSE(w->BEnregistrerClick());
    ASSERT_EQ(d.rec->messages.size(), 1);
    // A failed write shows one message that starts with " --- :" and carries the database's error
    // text, and BEnregistrerClick returns false.
    EXPECT_TRUE(d.rec->messages[0].text.startsWith(QStringLiteral(" --- :")));
    EXPECT_TRUE(d.rec->messages[0].text.contains(QStringLiteral("identité verrouillée")));

    // Leaving: the question, Yes, the same refusal, and the window stays on the page.
    d.rec->messages.clear();
    d.rec->answers = {TAnswer::Yes};
    w->PageControl1->setCurrentIndex(Affectations);
    // Escape in a list leaves the window. That gives the save question and then the same refusal,
    // two messages in all.
    QTest::keyClick(list(Affectations), Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(d.rec->messages.size(), 2);
    // The window stays open and goes back to the establishment page. The typed text is kept and
    // the stored row is unchanged.
    EXPECT_EQ(w->PageControl1->currentIndex(), int(Etablissement));
    EXPECT_EQ(w->EDirectionFr->text(), QStringLiteral("DIRECTION DE L'EDUCATION D'ORAN"));
    EXPECT_EQ(ReadOrganisation(d.db.Database1).direction_fr, before.direction_fr);
    EXPECT_FALSE(w->Changes().organisation);
}
