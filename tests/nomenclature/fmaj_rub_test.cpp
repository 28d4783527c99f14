// The rubrique editor on screen: its heading for a new and for an existing
// rubrique, the keys that move through its fields, what "Accepter" and
// Escape leave in the row, and the letters of its fields.

#include "common/locale_formats.h"
#include "nomenclature/ui/fmaj_rub.h"
#include "nomenclature/ui/frame_title.h"
#include "common/ui/locale_settings.h"
#include "support/open_dossier.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The editor works on the current row of the rubriques table, so each test puts a row in insert or
// edit state before building a TFMAJRUB.
struct TEditorDossier {
    TEditorDossier() { EXPECT_EQ(d.result, 0); }
    TTable& rubriques() { return d.db.db_rubriques; }
    // A new row under catalogue 1, as "Créer un nouveau rubrique enfant" opens it.
    void appendUnder(int parent)
    {
        rubriques().Append();
        rubriques().SetValue("code_rub_parent", parent);
    }
    void edit(int code)
    {
        // Positions the table on rubrique code; the test stops here if it has none.
        ASSERT_TRUE(rubriques().FindKey({code}));
        rubriques().Edit();
    }
    TOpenDossier d;
};

TEST(RubriqueEditor, HeadingNamesTheStateAndTheCodes)
{
    TEditorDossier t;
    t.appendUnder(1);
    {
        TFMAJRUB w(t.rubriques());
        EXPECT_EQ(w.windowTitle(), "Propriétés de Rubrique  ");
        EXPECT_EQ(w.Pages->count(), 1);
        EXPECT_EQ(w.Pages->tabText(0), "Propriétés de Rubrique  ");
        // The heading reads parent.code: under catalogue 1, the new rubrique is offered code 37.
        EXPECT_EQ(w.Heading(), "Nouveau Rubrique Enfant Réf.~ 1.37");
        EXPECT_EQ(w.Title->Caption(), w.Heading());
        // Both codes are hidden yet still settable, and each change of their text rewrites the
        // heading.
        EXPECT_FALSE(w.ECode->isVisibleTo(&w));
        EXPECT_FALSE(w.EParent->isVisibleTo(&w));
        // Rewritten whenever a code's text changes.
        w.EParent->setText("2");
        EXPECT_EQ(w.Title->Caption(), "Nouveau Rubrique Enfant Réf.~ 2.37");
        w.ECode->setText("40");
        EXPECT_EQ(w.Title->Caption(), "Nouveau Rubrique Enfant Réf.~ 2.40");
    }
    t.rubriques().Cancel();
    t.edit(10);
    TFMAJRUB w(t.rubriques());
    // An existing row: parent 1, code 10, and its section field shows '11'.
    EXPECT_EQ(w.Title->Caption(), "Modification du Rubrique Réf.~ 1.10");
    EXPECT_EQ(w.ESection->text(), "11");
    EXPECT_EQ(w.ELibFr->text(), "MOBILIER DE BUREAU");
    EXPECT_EQ(w.ELibAr->text(), "أثاث المكاتب");
}

TEST(RubriqueEditor, EnterDownAndUpMoveThroughTheFieldsToAccepter)
{
    TEditorDossier t;
    t.edit(10);
    TFMAJRUB w(t.rubriques());
    w.show();
    // The focus is read only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_EQ(QApplication::focusWidget(), w.ESection);

    struct Step {
        int key;
        QWidget* to;
    } steps[] = {
        {Qt::Key_Return, w.ELibFr}, {Qt::Key_Enter, w.ELibAr}, {Qt::Key_Up, w.ELibFr}, {Qt::Key_Down, w.ELibAr},
        {Qt::Key_Down, w.BOk},      {Qt::Key_Down, w.ESection}, {Qt::Key_Up, w.ESection}, {Qt::Key_Down, w.ELibFr},
        {Qt::Key_Down, w.ELibAr},   {Qt::Key_Return, w.BOk},     {Qt::Key_Up, w.ELibAr},
    };
    for (const Step& s : steps) {
        // Each key goes to whichever widget has the focus, so every step starts where the last one
        // left it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(s.key));
        EXPECT_EQ(QApplication::focusWidget(), s.to) << "after key " << s.key;
    }
    // Return in ELibAr only moved the focus to BOk: the window is still open and nothing is
    // accepted.
    EXPECT_TRUE(w.isVisible());  // Enter in a field never closes the window
    EXPECT_FALSE(w.Accepted());
}

TEST(RubriqueEditor, AccepterWritesTheFieldsEscapeLeavesTheRow)
{
    TEditorDossier t;
    t.appendUnder(1);
    {
        TFMAJRUB w(t.rubriques());
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        // 'x1' is typed in lower case and is stored in capitals as 'X1'.
        QTest::keyClicks(w.ESection, "x1");
        QTest::keyClick(w.ESection, Qt::Key_Return);
        QTest::keyClicks(w.ELibFr, "tables rondes");
        QTest::keyClick(w.ELibFr, Qt::Key_Return);
        w.ELibAr->setText("طاولات");
        QTest::keyClick(w.ELibAr, Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), w.BOk);
        // Return on the focused BOk accepts and hides the window, where Return in a field only
        // moves on.
        QTest::keyClick(w.BOk, Qt::Key_Return);
        EXPECT_TRUE(w.Accepted());
        EXPECT_FALSE(w.isVisible());
    }
    EXPECT_EQ(t.rubriques().AsString("rub_ident"), "X1");
    EXPECT_EQ(t.rubriques().AsString("lib_fr"), "TABLES RONDES");
    EXPECT_EQ(t.rubriques().AsString("lib_ar"), "طاولات");
    // Cancel drops the new row so edit(10) below finds a clean table.
    t.rubriques().Cancel();

    t.edit(10);
    TFMAJRUB w(t.rubriques());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClicks(w.ESection, "99");
    // Escape closes without writing: the typed 99 is lost and the section stays '11'.
    QTest::keyClick(w.ESection, Qt::Key_Escape);
    EXPECT_FALSE(w.Accepted());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(t.rubriques().AsString("rub_ident"), "11");
}

TEST(RubriqueEditor, FrenchFieldsInCapitalsArabicFieldRightToLeft)
{
    TEditorDossier t;
    t.appendUnder(1);
    TFMAJRUB w(t.rubriques());
    // Set to EN before showing, so the switch to FR below is the window's doing.
    SetKeyboardLayout("EN");
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(CurrentKeyboardLayout(), KeyboardLayoutId("FR"));
    EXPECT_EQ(w.ESection->maxLength(), 10);
    EXPECT_EQ(w.ELibFr->maxLength(), 100);
    EXPECT_EQ(w.ELibAr->maxLength(), 100);

    QTest::keyClicks(w.ESection, "a1b");
    EXPECT_EQ(w.ESection->text(), "A1B");
    w.ELibAr->setFocus();
    EXPECT_EQ(CurrentKeyboardLayout(), KeyboardLayoutId("AR"));
    QTest::keyClicks(w.ELibAr, "abc");
    // The Arabic field keeps letters as typed; only the French fields are raised to capitals.
    EXPECT_EQ(w.ELibAr->text(), "abc");
    EXPECT_EQ(w.ELibAr->layoutDirection(), Qt::RightToLeft);
    w.ELibFr->setFocus();
    EXPECT_EQ(CurrentKeyboardLayout(), KeyboardLayoutId("FR"));
    t.rubriques().Cancel();
}

TEST(TitleBands, CaptionsAndSize)
{
    TFrame_title title(QStringLiteral("Information"));
    EXPECT_EQ(title.Caption(), "Information");
    const int before = title.sizeHint().width();
    title.SetCaption(QStringLiteral("Information plus longue"));
    // A longer caption asks for a wider band, and the band is taller than one line of text.
    EXPECT_GT(title.sizeHint().width(), before);
    EXPECT_GT(title.sizeHint().height(), title.fontMetrics().height());

    TFrame2 band;
    EXPECT_EQ(band.Caption(), "Liste ...");
    band.SetCaption(QStringLiteral("Liste des Etats"));
    EXPECT_EQ(band.Caption(), "Liste des Etats");
}

}  // namespace
