// The editor of a reference row on screen: its texts per table, "Accepter"
// only with a label, the two fields written into the pending row, capitals
// and right-to-left, keys, and the add and modify operations that open it.

#include "reflists/ui/fmaj_reference.h"
#include "reflists/list_info.h"
#include "common/ui/locale_settings.h"
#include "support/open_dossier.h"
#include "support/when_modal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Opens the fixture dossier for each test. SetUp stops the test when opening failed, so no test
// runs without the dossier's tables.
class ReferenceEditorTest : public ::testing::Test {
protected:
    TOpenDossier d;
    void SetUp() override { ASSERT_EQ(d.result, 0); }

    // An editor on a new row of the table of the kind, as the add operation opens it.
    std::unique_ptr<TFMAJReference> editorOnNewRow(TReferenceKind kind)
    {
        // v.table is a pointer to a table member of the dossier, so d.db.*v.table is the table of
        // this kind. Append creates the pending row that the editor writes into, and the heading
        // is the kind's add heading followed by "99".
        const TReferenceVariant& v = ReferenceVariant(kind);
        (d.db.*v.table).Append();
        // The editor is bound to that pending row; each test cancels or accepts the row itself.
        return std::make_unique<TFMAJReference>(d.db.*v.table, v, v.addHeading + QStringLiteral("99"));
    }
};

}  // namespace

TEST_F(ReferenceEditorTest, EachTableHasItsCaptions)
{
    const struct {
        TReferenceKind kind;
        const char* caption;
        const char* page;
    } cases[] = {
        {TReferenceKind::Affectation, "Affectation", "Affectation"},
        {TReferenceKind::Etat, "Etat", "Etat du matériel"},
        {TReferenceKind::Provenance, "Provenance", "Provenance"},
    };
    // Each case cancels its pending row at the end, so the next kind starts from a table with no
    // row pending.
    for (const auto& c : cases) {
        auto w = editorOnNewRow(c.kind);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
        ASSERT_EQ(w->PageControl->count(), 1);
        EXPECT_EQ(w->PageControl->tabText(0), QString::fromUtf8(c.page));
        EXPECT_EQ(w->LHeading->text(), ReferenceVariant(c.kind).addHeading + QStringLiteral("99"));
        // The dossier accepts 100 characters; more cannot be typed.
        EXPECT_EQ(w->DBEdit1->maxLength(), 100);
        EXPECT_EQ(w->DBEdit2->maxLength(), 100);
        (d.db.*ReferenceVariant(c.kind).table).Cancel();
    }
}

TEST_F(ReferenceEditorTest, AccepterNeedsALabelThatIsNotBlank)
{
    // Labels made only of blanks count as missing. One field holding a non-blank character is
    // enough, whichever field it is.
    const struct {
        const char* fr;
        const char* ar;
        bool enabled;
    } cases[] = {
        {"", "", false}, {"   ", " ", false}, {"SALLE", "", true}, {"", "قاعة", true}, {" ", " قاعة ", true},
    };
    auto w = editorOnNewRow(TReferenceKind::Affectation);
    // A fresh row has two empty labels, so Accepter starts disabled.
    EXPECT_FALSE(w->BAccepter->isEnabled());
    for (const auto& c : cases) {
        w->DBEdit1->setText(QString::fromUtf8(c.fr));
        w->DBEdit2->setText(QString::fromUtf8(c.ar));
        EXPECT_EQ(w->BAccepter->isEnabled(), c.enabled) << c.fr << " | " << c.ar;
    }
}

TEST_F(ReferenceEditorTest, TypingGoesIntoThePendingRowFrenchInCapitals)
{
    auto w = editorOnNewRow(TReferenceKind::Etat);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    // Lower-case keys come out in capitals in the French field.
    QTest::keyClicks(w->DBEdit1, QStringLiteral("a r"));
    // The accented letter is sent as the text of a key event with no key code, and it is turned
    // into a capital too.
    QTest::sendKeyEvent(QTest::Click, w->DBEdit1, Qt::Key_unknown, QStringLiteral("é"), Qt::NoModifier);
    QTest::keyClicks(w->DBEdit1, QStringLiteral("parer"));
    QTest::keyClicks(w->DBEdit2, QStringLiteral("abc"));
    EXPECT_EQ(w->DBEdit1->text(), QStringLiteral("A RÉPARER"));
    EXPECT_EQ(w->DBEdit2->text(), QStringLiteral("abc"));
    // The typed texts are already in the pending row of the states table, before anything is
    // accepted.
    EXPECT_EQ(d.db.db_etats.AsString(QStringLiteral("lib_fr")), QStringLiteral("A RÉPARER"));
    EXPECT_EQ(d.db.db_etats.AsString(QStringLiteral("lib_ar")), QStringLiteral("abc"));
    // Only the Arabic field is laid out right to left, and its text keeps its case.
    EXPECT_EQ(w->DBEdit2->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(w->DBEdit1->layoutDirection(), Qt::LeftToRight);
}

TEST_F(ReferenceEditorTest, KeysMoveThroughTheFieldsAndTheLayoutFollowsTheArabicField)
{
    // The layout is set to Arabic first, so the check below shows that creating the editor
    // switches back to the French layout.
    SetKeyboardLayout(QStringLiteral("AR"));
    auto w = editorOnNewRow(TReferenceKind::Provenance);
    EXPECT_EQ(CurrentKeyboardLayout(), QStringLiteral("0000040c"));  // French on creation
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EXPECT_EQ(QApplication::focusWidget(), w->DBEdit1);

    // Without a label "Accepter" is skipped: Down from the Arabic field wraps.
    QTest::keyClick(w->DBEdit1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->DBEdit2);
    EXPECT_EQ(CurrentKeyboardLayout(), QStringLiteral("00000401"));
    // With no label, Accepter is disabled and cannot take the focus, so Down from the last field
    // wraps to the first.
    QTest::keyClick(w->DBEdit2, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), w->DBEdit1);
    EXPECT_EQ(CurrentKeyboardLayout(), QStringLiteral("0000040c"));

    QTest::keyClicks(w->DBEdit1, QStringLiteral("DON"));
    // Once "DON" is typed, Accepter is enabled, so Down and then Enter from the Arabic field land
    // on it.
    QTest::keyClick(w->DBEdit1, Qt::Key_Down);
    QTest::keyClick(w->DBEdit2, Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), w->BAccepter);
    QTest::keyClick(w->BAccepter, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), w->DBEdit2);
    EXPECT_TRUE(w->isVisible());  // Enter in a field never closed the window

    QTest::keyClick(w->DBEdit2, Qt::Key_Down);
    // Return on the focused button accepts the dialog.
    QTest::keyClick(w->BAccepter, Qt::Key_Return);
    EXPECT_EQ(w->result(), QDialog::Accepted);
}

TEST_F(ReferenceEditorTest, AddEtatStoresWhatWasTypedAndEscapeStoresNothing)
{
    QString heading;
    // The handler given to WhenModal drives the editor that AddEtat opens as a modal dialog: it
    // types the labels and clicks Accepter.
    WhenModal<TFMAJReference>([&](TFMAJReference* w) {
        heading = w->LHeading->text();
        QTest::keyClicks(w->DBEdit1, QStringLiteral("a reformer"));
        w->DBEdit2->setText(QStringLiteral("للإصلاح"));
        QTest::mouseClick(w->BAccepter, Qt::LeftButton);
    });
    const TEtat* etat = AddEtat(d.db);
    ASSERT_NE(etat, nullptr);
    // The fixture holds states 1 to 6 (as the Options tests show), so the new state is number 7.
    EXPECT_EQ(heading, QStringLiteral("Ajouter le nouveau état matériel n°7"));
    EXPECT_EQ(etat->code, 7);
    // The French label is stored in capitals and the Arabic one as it was set.
    EXPECT_EQ(etat->lib_fr, QStringLiteral("A REFORMER"));
    EXPECT_EQ(etat->lib_ar, QStringLiteral("للإصلاح"));
    EXPECT_EQ(d.scalar(QStringLiteral("select count(*) from etats where code_etat=7 and lib_fr='A REFORMER'")), 1);

    bool seen = false;
    // This editor gets one letter typed and then Escape, which cancels it.
    WhenModal<TFMAJReference>([&](TFMAJReference* w) {
        seen = true;
        QTest::keyClicks(w->DBEdit1, QStringLiteral("X"));
        QTest::keyClick(w->DBEdit1, Qt::Key_Escape);
    });
    // A cancelled add returns null, and the table and the cache keep their 6 provenances.
    EXPECT_EQ(AddProvenance(d.db), nullptr);
    EXPECT_TRUE(seen);
    EXPECT_EQ(d.scalar(QStringLiteral("select count(*) from provenances")), 6);
    EXPECT_EQ(d.db.ListInfo->ListProvenance->Count(), 6);
}

TEST_F(ReferenceEditorTest, ModifyAffectationShowsTheRowAndRewritesTheItem)
{
    // Modifying opens the editor on the stored row of the item, so the fields show its current
    // labels.
    TAffectation* item = d.db.ListInfo->ListAffectation->FindCode(2);
    ASSERT_NE(item, nullptr);
    const QString ar = item->lib_ar;
    QString heading, shownFr, shownAr;
    WhenModal<TFMAJReference>([&](TFMAJReference* w) {
        heading = w->LHeading->text();
        shownFr = w->DBEdit1->text();
        shownAr = w->DBEdit2->text();
        w->DBEdit1->setText(QStringLiteral("SECRETARIAT"));
        w->BAccepter->click();
    });
    // ModifyAffectation returns true on acceptance and rewrites the item in place; only the French
    // label changes.
    ASSERT_TRUE(ModifyAffectation(d.db, *item));
    EXPECT_EQ(heading, QStringLiteral("Modifier l'affectation n°2"));
    EXPECT_FALSE(shownFr.isEmpty());
    EXPECT_EQ(shownAr, ar);
    EXPECT_EQ(item->lib_fr, QStringLiteral("SECRETARIAT"));
    EXPECT_EQ(item->lib_ar, ar);
    // The row in the table is rewritten too.
    EXPECT_EQ(d.scalar(QStringLiteral("select count(*) from affectations where code_affectation=2 and "
                                      "lib_fr='SECRETARIAT'")),
              1);
}
