// The window "Remplacer": its fields as it opens, each box enabling its
// field, the focus on ticking, the normalising on leaving a field, the
// keyboard order over the enabled fields, and what "Accepter" and Escape do.

#include "register/ui/freplace.h"

#include "register/register_rows.h"
#include "support/when_modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Three inventory rows alike in everything but their first value, 1 to 3; the Accepter test
// replaces over 2 to 3 and checks that row 1 keeps its values.
const QString kObjects = QStringLiteral(
    "insert into inventaire values(1,1,10,'2015-06-01',NULL,1,100,1,'','',1);"
    "insert into inventaire values(2,1,10,'2015-06-01',NULL,1,100,1,'','',1);"
    "insert into inventaire values(3,1,10,'2015-06-01',NULL,1,100,1,'','',1);");

// Replaces the whole text through the keyboard rather than setText, so the field's own key
// handling runs, such as the capitals on EObs. Taking the focus also makes the field that held it
// lose it, and losing the focus is what triggers the normalising.
void type(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

class ReplaceWindowTest : public ::testing::Test {
protected:
    TOpenDossier d{kObjects};
    // Declared after d, so it is destroyed first and the window never outlives the dossier it was
    // built on.
    std::unique_ptr<TFReplace> w;

    void SetUp() override
    {
        ASSERT_EQ(d.result, 0);
        w = std::make_unique<TFReplace>(d.db);
        w->show();
        // Key clicks and hasFocus checks need the window to be the active one, and without this
        // wait they can run before it is.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    // Listed in the same order as boxes(), so index i here is the field that box i enables; the
    // ticking test relies on this pairing.
    QList<QWidget*> valueFields() const
    {
        return {w->CBProvenance, w->EValeur, w->CBAffectation, w->CBEtat, w->EDateEntree, w->EDateSortie, w->EObs};
    }
    QList<QCheckBox*> boxes() const
    {
        return {w->CKProvenance, w->CKValeur, w->CKAffectation, w->CKEtat, w->CKDateEntree, w->CKDateSortie, w->CKObs};
    }
    // The field that has the focus after pressing key there.
    QWidget* after(QWidget* from, Qt::Key key)
    {
        from->setFocus();
        QTest::keyClick(from, key);
        return QApplication::focusWidget();
    }
};

}  // namespace

TEST_F(ReplaceWindowTest, OpensWithEveryBoxUntickedAndItsFieldDisabled)
{
    EXPECT_EQ(w->windowTitle(), "Remplacer");
    EXPECT_EQ(w->EDu->text(), "0");
    EXPECT_EQ(w->EAu->text(), "0");
    EXPECT_TRUE(w->EDu->hasFocus());
    EXPECT_EQ(w->EValeur->text(), "0");
    for (QCheckBox* box : boxes()) EXPECT_FALSE(box->isChecked()) << box->text().toStdString();
    for (QWidget* field : valueFields()) EXPECT_FALSE(field->isEnabled()) << field->metaObject()->className();
    EXPECT_TRUE(w->CBProvenance->currentText().startsWith("0001-BUDGET DE FONCTIONNEMENT"));
    EXPECT_TRUE(w->CBAffectation->currentText().startsWith("0001-DIRECTION"));
    EXPECT_TRUE(w->CBEtat->currentText().startsWith("0001-NEUF"));
    EXPECT_FALSE(w->CBProvenance->isEditable());
    EXPECT_EQ(w->CBProvenance->maxVisibleItems(), 20);
    EXPECT_EQ(w->EDateEntree->maxLength(), 10);
    EXPECT_EQ(w->EDateSortie->maxLength(), 10);
    EXPECT_EQ(w->EObs->maxLength(), 50);
    // Saves an image of the opened window to be looked at by eye; no check rests on it.
    w->grab().save("/tmp/h3_freplace.png");
}

TEST_F(ReplaceWindowTest, TickingEnablesItsFieldAndTypedFieldsTakeTheFocus)
{
    const QList<QCheckBox*> all = boxes();
    const QList<QWidget*> fields = valueFields();
    // One more box is ticked each turn and none is unticked, so after turn i fields 0 to i are
    // enabled and the rest are not. At i = 2 that is CBProvenance, EValeur and CBAffectation.
    for (int i = 0; i < all.size(); ++i) {
        w->EDu->setFocus();
        // The click lands 6 pixels from the left edge at mid-height, inside the box however long
        // its text is.
        QTest::mouseClick(all[i], Qt::LeftButton, {}, QPoint(6, all[i]->height() / 2));
        ASSERT_TRUE(all[i]->isChecked()) << i;
        for (int j = 0; j < fields.size(); ++j) EXPECT_EQ(fields[j]->isEnabled(), j <= i) << i << " " << j;
        // The lists are chosen with the mouse; only the typed fields take the focus.
        const bool typed = qobject_cast<QLineEdit*>(fields[i]) != nullptr;
        EXPECT_EQ(fields[i]->hasFocus(), typed) << i;
    }
    // Unticking disables only that box's own field; the fields ticked before it stay enabled.
    QTest::mouseClick(w->CKValeur, Qt::LeftButton, {}, QPoint(6, w->CKValeur->height() / 2));
    EXPECT_FALSE(w->EValeur->isEnabled());
    EXPECT_TRUE(w->CBProvenance->isEnabled());
}

TEST_F(ReplaceWindowTest, LeavingAFieldNormalisesTheRangeAndTheValue)
{
    w->CKValeur->click();
    type(w->EDu, "100");
    type(w->EAu, "50");
    // The end, 50, is below the start, 100, so leaving EAu raises it to 100. Return then goes to
    // the first enabled value field.
    QTest::keyClick(w->EAu, Qt::Key_Return);
    EXPECT_TRUE(w->EValeur->hasFocus());
    EXPECT_EQ(w->EAu->text(), "100");
    type(w->EValeur, "1 500,5");
    // A value with a space and a comma is not read as a number, so leaving the field shows 0.00.
    QTest::keyClick(w->EValeur, Qt::Key_Up);
    EXPECT_EQ(w->EValeur->text(), "0.00");
    type(w->EValeur, "1500.5");
    // Typing in EDu takes the focus from EValeur, which then shows 1500.5 with two decimals.
    // Moving on to EAu turns the unreadable ABC into 0.
    type(w->EDu, "ABC");
    EXPECT_EQ(w->EValeur->text(), "1500.50");
    w->EAu->setFocus();
    EXPECT_EQ(w->EDu->text(), "0");
    EXPECT_EQ(w->EAu->text(), "100");
}

TEST_F(ReplaceWindowTest, KeyboardWalksTheEnabledFieldsOnly)
{
    // With no box ticked, Return and Down go from EAu straight to BAccepter, and Up comes back to
    // EAu.
    EXPECT_EQ(after(w->EDu, Qt::Key_Return), w->EAu);
    EXPECT_EQ(after(w->EAu, Qt::Key_Down), w->BAccepter);
    EXPECT_EQ(after(w->BAccepter, Qt::Key_Up), w->EAu);
    w->CKDateSortie->click();
    w->CKObs->click();
    EXPECT_EQ(after(w->EAu, Qt::Key_Return), w->EDateSortie);
    EXPECT_EQ(after(w->EDateSortie, Qt::Key_Down), w->EObs);
    EXPECT_EQ(after(w->EObs, Qt::Key_Return), w->BAccepter);
    EXPECT_EQ(after(w->EObs, Qt::Key_Up), w->EDateSortie);
    EXPECT_EQ(after(w->EDateSortie, Qt::Key_Up), w->EAu);
    // Tab and Space alone tick a list's box and reach its list.
    w->CKAffectation->setFocus();
    QTest::keyClick(w->CKAffectation, Qt::Key_Space);
    EXPECT_TRUE(w->CKAffectation->isChecked());
    // Tab, unlike Return and Down, also stops on the boxes: from a ticked box it reaches that
    // box's list, and from EAu it reaches CKProvenance.
    EXPECT_EQ(after(w->CKAffectation, Qt::Key_Tab), w->CBAffectation);
    EXPECT_EQ(after(w->EAu, Qt::Key_Tab), w->CKProvenance);
    // Typed letters turn to capitals, the observation included.
    type(w->EObs, "l'armoire");
    EXPECT_EQ(w->EObs->text(), "L'ARMOIRE");
}

TEST_F(ReplaceWindowTest, EscapeClosesWithoutChange)
{
    const QString before = objectRow(d, 1);
    w->CKEtat->click();
    type(w->EDu, "1");
    type(w->EAu, "3");
    QTest::keyClick(w->EAu, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), QDialog::Rejected);
    EXPECT_TRUE(d.rec->messages.isEmpty());
    EXPECT_EQ(objectRow(d, 1), before);
}

// This test uses no fixture because ShowReplace runs the window modally. The checks go through
// WhenModal while the window is open, and acted shows that they ran.
TEST(ReplaceWindow, AccepterReplacesWhatTheBoxesSayAndARefusalKeepsTheWindowOpen)
{
    TOpenDossier d(kObjects);
    ASSERT_EQ(d.result, 0);
    bool acted = false;
    WhenModal<TFReplace>([&](TFReplace* w) {
        acted = true;
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        type(w->EDu, "2");
        type(w->EAu, "3");
        w->CKEtat->click();
        w->CBEtat->setCurrentIndex(1);  // 0002-BON ETAT
        w->CKObs->click();
        type(w->EObs, "L'ARMOIRE");
        w->CKDateEntree->click();
        type(w->EDateEntree, "31/02/2020");
        // Refused before the question: the window stays, the date field takes the focus.
        QTest::keyClick(w->BAccepter, Qt::Key_Return);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(w->EDateEntree->hasFocus());
        // Only the refusal has been recorded so far; the question and the count come after the
        // second Accepter.
        ASSERT_EQ(d.rec->messages.size(), 1);
        EXPECT_TRUE(d.rec->messages[0].text.contains("« 31/02/2020 »"));
        type(w->EDateEntree, "01/02/2020");
        // The answer is queued before the click, so the question that Accepter puts is answered
        // Ok.
        d.rec->answers.push_back(TAnswer::Ok);
        QTest::mouseClick(w->BAccepter, Qt::LeftButton);
    });
    ShowReplace(d.db);
    EXPECT_TRUE(acted);
    // Row 1 lies outside the range 2 to 3 and keeps its values. Rows 2 and 3 take the observation
    // and the entry date, which was typed 01/02/2020 and is stored as 2020-02-01.
    EXPECT_EQ(objectRow(d, 1), QString("1|10|2015-06-01|NULL|1|100|1|||1"));
    for (int n : {2, 3}) EXPECT_EQ(objectRow(d, n), QString("1|10|2020-02-01|NULL|1|100|1||L'ARMOIRE|2")) << n;
    ASSERT_EQ(d.rec->messages.size(), 3);
    EXPECT_EQ(d.rec->messages[1].text, ReplaceQuestion(2, 3));
    EXPECT_EQ(d.rec->messages[2].text, " 2 objets inventoriés ont été modifiés.   ");
}
