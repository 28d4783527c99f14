// The "Filtrer" dialog on screen: what it shows of a filter, the date
// boxes, the keyboard, and what "Appliquer", "Clear" and the ways out leave
// in the filter.

#include "search/ui/ffiltrer.h"

#include "reflists/list_info.h"
#include "support/open_dossier.h"
#include "support/when_modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The arguments come in day, month, year order, as the dialog's fields show them, and are
// reordered for QDate.
QDate day(int d, int m, int y) { return QDate(y, m, d); }

// A masked date field holds its separators even when nothing is typed.
bool blank(const QLineEdit* field) { return field->displayText().remove(u'/').trimmed().isEmpty(); }

// The field is cleared and the cursor set to its start so the typed keys fill the masked date from
// its first position.
void type(QLineEdit* field, const QString& text)
{
    field->clear();
    field->setCursorPosition(0);
    QTest::keyClicks(field, text);
}

// The window must be active, not just exposed, for focusWidget checks and key clicks to reach the
// dialog.
bool show(QWidget& w)
{
    w.show();
    return QTest::qWaitForWindowActive(&w);
}

// Only the seven criteria are compared, so any other member of the filter data is ignored.
bool sameCriteria(const TUserFilterData& a, const TUserFilterData& b)
{
    return a.code_affectation == b.code_affectation && a.code_provenance == b.code_provenance &&
           a.code_etat == b.code_etat && a.date_entree_du == b.date_entree_du &&
           a.date_entree_au == b.date_entree_au && a.date_sortie_du == b.date_sortie_du &&
           a.date_sortie_au == b.date_sortie_au;
}

// Declaration order matters: the dossier is opened before the lists read from it, and the filter,
// which keeps a pointer to the lists, is destroyed before them.
class FiltrerDialogTest : public ::testing::Test {
protected:
    TOpenDossier d;
    TListInfo info{d.db.ReferenceSource()};
    TUserFilter filter{&info};

    void SetUp() override
    {
        ASSERT_EQ(d.result, 0);
        // The baseline filter has an assignment, a state and an entry start; provenance and every
        // exit bound stay unset.
        filter.Data.code_affectation = 3;
        filter.Data.code_etat = 2;
        filter.Data.date_entree_du = day(1, 2, 2020);
    }

    // Runs ShowDialog with act done on the open dialog; act must close it.
    bool runDialog(std::function<void(TFFiltrer*)> act)
    {
        // acted is checked so that a dialog that never became modal fails the test instead of
        // passing silently.
        bool acted = false;
        WhenModal<TFFiltrer>([&](TFFiltrer* w) {
            acted = true;
            act(w);
        });
        // ShowDialog blocks until the dialog closes, so act must close it or the call never
        // returns.
        const bool applied = ShowDialog(filter);
        EXPECT_TRUE(acted);
        return applied;
    }
};

}  // namespace

TEST_F(FiltrerDialogTest, OpensOnTheCriteriaOfTheFilter)
{
    filter.Data.date_sortie_au = day(31, 12, 2021);
    TFFiltrer w(filter);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Filtrer"));

    // Each list has "~" as its first line for "no criterion", shows up to 12 lines and cannot be
    // typed into; the counts include that "~" line.
    const struct {
        QComboBox* list;
        int lines;
        const char* shown;
    } lists[] = {
        {w.CBAffectation, 12, "0003-ECONOMAT / المقتصدية"},
        {w.CBProvenance, 7, ""},  // no provenance criterion: no line selected, not even "~"
        {w.CBEtat, 7, "0002-BON ETAT / في حالة جيدة"},
    };
    for (const auto& l : lists) {
        EXPECT_EQ(l.list->count(), l.lines);
        EXPECT_EQ(l.list->itemText(0), QStringLiteral("~"));
        EXPECT_EQ(l.list->currentText(), QString::fromUtf8(l.shown));
        EXPECT_FALSE(l.list->isEditable());
        EXPECT_EQ(l.list->maxVisibleItems(), 12);
    }

    // A box is ticked when at least one of its two bounds is set, and the unset bound shows a
    // blank field.
    EXPECT_TRUE(w.CKEntree->isChecked());
    EXPECT_EQ(w.EEntreeDu->text(), QStringLiteral("01/02/2020"));
    EXPECT_TRUE(blank(w.EEntreeAu));
    EXPECT_TRUE(w.CKSortie->isChecked());
    EXPECT_TRUE(blank(w.ESortieDu));
    EXPECT_EQ(w.ESortieAu->text(), QStringLiteral("31/12/2021"));
    for (QWidget* field : QList<QWidget*>{w.EEntreeDu, w.LEntreeAu, w.ESortieDu, w.LSortieAu})
        EXPECT_TRUE(field->isEnabled());
    // Reading the widgets back gives exactly the criteria the dialog opened on.
    EXPECT_TRUE(sameCriteria(w.Criteria(), filter.Data));
}

TEST_F(FiltrerDialogTest, TickingABoxOpensItsFieldsAndGoesToDu)
{
    TFFiltrer w(filter);
    ASSERT_TRUE(show(w));
    // The baseline has no exit bound, so the exit box opens unticked with its labels and fields
    // disabled.
    EXPECT_FALSE(w.CKSortie->isChecked());
    for (QWidget* field : QList<QWidget*>{w.LSortieDu, w.ESortieDu, w.LSortieAu, w.ESortieAu})
        EXPECT_FALSE(field->isEnabled());

    QTest::mouseClick(w.CKSortie, Qt::LeftButton);
    EXPECT_TRUE(w.CKSortie->isChecked());
    EXPECT_TRUE(w.ESortieDu->isEnabled() && w.ESortieAu->isEnabled() && w.LSortieDu->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w.ESortieDu);

    // Unticking the entry box disables its fields, and Criteria then ignores the start date they
    // still show.
    QTest::mouseClick(w.CKEntree, Qt::LeftButton);
    EXPECT_FALSE(w.EEntreeDu->isEnabled() || w.EEntreeAu->isEnabled() || w.LEntreeAu->isEnabled());
    // An unticked box drops its bounds, whatever its fields still hold.
    EXPECT_FALSE(w.Criteria().date_entree_du.isValid());
}

// Return and Down move forward through the enabled date fields and Up moves back; disabled exit
// fields are skipped.
TEST_F(FiltrerDialogTest, EnterDownAndUpMoveThroughTheOpenDateFieldsToAppliquer)
{
    TFFiltrer w(filter);
    ASSERT_TRUE(show(w));
    w.EEntreeDu->setFocus();
    QTest::keyClick(w.EEntreeDu, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.EEntreeAu);
    QTest::keyClick(w.EEntreeAu, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), w.EEntreeDu);
    QTest::keyClick(w.EEntreeDu, Qt::Key_Down);
    // The exit fields are closed: the next stop is "Appliquer", where Enter applies.
    QTest::keyClick(w.EEntreeAu, Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), w.BAppliquer);
    EXPECT_TRUE(w.isVisible());
    // Return on "Appliquer" accepts the dialog.
    QTest::keyClick(w.BAppliquer, Qt::Key_Return);
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(FiltrerDialogTest, ClearThenAppliquerResetsEveryCriterion)
{
    // Provenance and an exit start are added so every list and both boxes hold something before
    // Clear.
    filter.Data.code_provenance = 5;
    filter.Data.date_sortie_du = day(1, 1, 2021);
    const bool applied = runDialog([](TFFiltrer* w) {
        // Clear resets the widgets but leaves the dialog open, so nothing reaches the filter until
        // "Appliquer".
        w->BClear->click();
        EXPECT_TRUE(w->isVisible());
        for (auto* list : {w->CBAffectation, w->CBProvenance, w->CBEtat}) EXPECT_EQ(list->currentText(), QStringLiteral("~"));
        EXPECT_FALSE(w->CKEntree->isChecked() || w->CKSortie->isChecked());
        for (auto* field : {w->EEntreeDu, w->EEntreeAu, w->ESortieDu, w->ESortieAu}) EXPECT_TRUE(blank(field));
        w->BAppliquer->click();
    });
    EXPECT_TRUE(applied);
    // Applying after Clear writes the default criteria into the filter.
    EXPECT_TRUE(sameCriteria(filter.Data, TUserFilterData()));
}

TEST_F(FiltrerDialogTest, AnnulerEscapeAndTheCloseBoxChangeNothing)
{
    const TUserFilterData before = filter.Data;
    // Each way out is tried after Clear, and none of them may write the cleared widgets into the
    // filter.
    const std::function<void(TFFiltrer*)> ways[] = {
        [](TFFiltrer* w) { w->BAnnuler->click(); },
        [](TFFiltrer* w) { QTest::keyClick(w->EEntreeDu, Qt::Key_Escape); },
        [](TFFiltrer* w) { w->close(); },
    };
    for (const auto& leave : ways) {
        const bool applied = runDialog([&leave](TFFiltrer* w) {
            w->BClear->click();
            leave(w);
        });
        EXPECT_FALSE(applied);
        EXPECT_TRUE(sameCriteria(filter.Data, before));
    }
}

TEST_F(FiltrerDialogTest, DatesThatAreNotValidSetNoBound)
{
    const bool applied = runDialog([](TFFiltrer* w) {
        // These digits form no valid day, so the entry start is dropped rather than rejected.
        type(w->EEntreeDu, QStringLiteral("31022020"));
        // The short spelling is read as that same day.
        type(w->EEntreeAu, QStringLiteral("1/3/2021"));
        QTest::mouseClick(w->CKSortie, Qt::LeftButton);
        type(w->ESortieDu, QStringLiteral("15/06/2021"));
        // Bounds are not checked against each other, so the exit end can fall before its start.
        type(w->ESortieAu, QStringLiteral("01/01/2021"));  // before "DU": accepted as typed
        w->BAppliquer->click();
    });
    ASSERT_TRUE(applied);
    EXPECT_FALSE(filter.Data.date_entree_du.isValid());
    EXPECT_EQ(filter.Data.date_entree_au, day(1, 3, 2021));
    EXPECT_EQ(filter.Data.date_sortie_du, day(15, 6, 2021));
    EXPECT_EQ(filter.Data.date_sortie_au, day(1, 1, 2021));
    // The lists are untouched, so the baseline assignment and state come back unchanged.
    EXPECT_EQ(filter.Data.code_affectation, 3);
    EXPECT_EQ(filter.Data.code_etat, 2);
}

TEST_F(FiltrerDialogTest, ATickedBoxWithEmptyFieldsIsUntickedAtTheNextOpening)
{
    // Reset clears the baseline so the box is ticked on a filter with no criteria at all.
    filter.Reset();
    ASSERT_TRUE(runDialog([](TFFiltrer* w) {
        QTest::mouseClick(w->CKEntree, Qt::LeftButton);
        ASSERT_TRUE(w->CKEntree->isChecked());
        w->BAppliquer->click();
    }));
    // A ticked box with both fields empty sets no bound, so the filter stays at its defaults.
    EXPECT_TRUE(sameCriteria(filter.Data, TUserFilterData()));
    TFFiltrer again(filter);
    // The box is ticked only from the stored bounds, so the next opening shows it unticked with
    // its fields disabled.
    EXPECT_FALSE(again.CKEntree->isChecked());
    EXPECT_FALSE(again.EEntreeDu->isEnabled());
}

TEST_F(FiltrerDialogTest, ADeletedAssignmentShowsNoLineAndApplyingDropsIt)
{
    // Deleting code 3 removes one of the 12 lines, leaving 11, and the baseline assignment then
    // matches no line.
    ASSERT_TRUE(info.ListAffectation->DeleteCode(3));
    ASSERT_TRUE(runDialog([](TFFiltrer* w) {
        EXPECT_EQ(w->CBAffectation->currentIndex(), -1);
        EXPECT_EQ(w->CBAffectation->count(), 11);
        w->BAppliquer->click();
    }));
    // Applying with no assignment line selected writes 0 for it, while the state and entry start
    // are kept.
    EXPECT_EQ(filter.Data.code_affectation, 0);
    EXPECT_EQ(filter.Data.code_etat, 2);
    EXPECT_EQ(filter.Data.date_entree_du, day(1, 2, 2020));
}
