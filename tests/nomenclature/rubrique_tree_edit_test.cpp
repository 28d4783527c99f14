// The rubrique commands on the tree view: the node each command adds, moves
// or removes, the node it leaves selected, captions and looks by level, the
// drag and drop rules; the view always equals a view of the reloaded table.

#include "nomenclature/ui/fmaj_rub.h"
#include "nomenclature/ui/rubrique_tree_edit.h"
#include "rubrique_edit_support.h"
#include "support/when_modal.h"

#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

namespace {

// A dossier shown in a tree view the way the main window shows it.
struct TShownDossier : TRubriqueDossier {
    explicit TShownDossier(const QString& prepare = {}) : TRubriqueDossier(prepare)
    {
        FillTreeView(n(), &view);
        view.expandAll();
        view.resize(500, 900);
    }
    QTreeWidgetItem* node(int code) { return NodeOf(&view, at(code)); }
    void select(int code) { view.setCurrentItem(code ? node(code) : NodeOf(&view, n().Root())); }
    int selected() { return ElementOfItem(view.currentItem())->code_rub; }
    QPoint centreOf(int code) { return view.visualItemRect(code ? node(code) : NodeOf(&view, n().Root())).center(); }

    QTreeWidget view;
};

// Types into the editor once it is shown, then presses "Accepter".
void TypeInEditor(const QString& ident, const QString& fr)
{
    WhenModal<TFMAJRUB>([=](TFMAJRUB* w) {
        w->ESection->setText(ident);
        w->ELibFr->setText(fr);
        QTest::mouseClick(w->BOk, Qt::LeftButton);
    });
}

TEST(RubriqueTreeEdit, AddShowsTheNewNodeBesideTheSectionAndSelectsIt)
{
    TShownDossier t;
    t.select(11);
    TypeInEditor("15", "TABLES");
    ASSERT_TRUE(AddRubrique(nullptr, t.d.db, &t.view));

    QTreeWidgetItem* added = t.view.currentItem();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(ElementOfItem(added)->code_rub, 37);
    EXPECT_EQ(added->parent(), t.node(1));
    EXPECT_EQ(t.node(1)->indexOfChild(added), 4);
    EXPECT_EQ(added->text(0), "SECTION 15 - TABLES");
    EXPECT_EQ(added->foreground(0).color(), QColor(163, 255, 70));
    ExpectViewSameAsReload(t.d.db, t.view);
}

TEST(RubriqueTreeEdit, AddCancelledInTheEditorLeavesTheView)
{
    TShownDossier t;
    t.select(10);
    WhenModal<TFMAJRUB>([](TFMAJRUB* w) { QTest::mouseClick(w->BAnnuler, Qt::LeftButton); });
    EXPECT_FALSE(AddRubrique(nullptr, t.d.db, &t.view));
    EXPECT_EQ(t.selected(), 10);
    EXPECT_EQ(t.scalar("select count(*) from rubriques"), 36);
    ExpectViewSameAsReload(t.d.db, t.view);
}

TEST(RubriqueTreeEdit, ModifyRewritesTheSelectedCaption)
{
    TShownDossier t;
    t.select(10);
    TypeInEditor("19", "BUREAUX");
    ASSERT_TRUE(ModifyRubrique(nullptr, t.d.db, &t.view));
    EXPECT_EQ(t.node(10)->text(0), "SECTION 19 - BUREAUX");
    ExpectViewSameAsReload(t.d.db, t.view);
}

TEST(RubriqueTreeEdit, DeleteSelectsTheNextSiblingOrElseTheNodeAbove)
{
    TShownDossier t;
    t.d.rec->answers = {TAnswer::Ok, TAnswer::Ok};
    t.select(10);
    ASSERT_TRUE(DeleteRubrique(nullptr, t.d.db, &t.view));
    EXPECT_EQ(t.selected(), 11);
    t.select(13);  // the last section of its catalogue
    ASSERT_TRUE(DeleteRubrique(nullptr, t.d.db, &t.view));
    EXPECT_EQ(t.selected(), 12);
    EXPECT_EQ(t.node(1)->childCount(), 2);
    ExpectViewSameAsReload(t.d.db, t.view);

    // A catalogue with sections: no question, nothing removed.
    t.select(2);
    EXPECT_FALSE(DeleteRubrique(nullptr, t.d.db, &t.view));
    EXPECT_EQ(t.d.rec->messages.size(), 2);
    EXPECT_EQ(t.selected(), 2);
}

TEST(RubriqueTreeEdit, PasteMovesTheNodeWithItsSubtreeAndTheLookOfItsNewLevel)
{
    // Section 11 hangs under section 10; section 15 holds no articles.
    TShownDossier t("update rubriques set code_rub_parent=10 where code_rub=11;delete from articles where code_rub=15");
    t.select(10);
    ASSERT_TRUE(CutRubrique(nullptr, t.d.db, &t.view));
    t.select(15);
    ASSERT_TRUE(PasteRubrique(nullptr, t.d.db, &t.view));

    EXPECT_EQ(t.node(10)->parent(), t.node(15));
    EXPECT_EQ(t.node(11)->parent(), t.node(10));
    EXPECT_EQ(t.selected(), 10);
    EXPECT_EQ(t.node(10)->text(0), "MOBILIER DE BUREAU");
    EXPECT_EQ(t.node(10)->foreground(0).color(), QColor(191, 255, 128));
    EXPECT_EQ(t.node(11)->foreground(0).color(), QColor(213, 255, 170));
    EXPECT_TRUE(t.node(11)->isExpanded() || t.node(11)->childCount() == 0);
    ExpectViewSameAsReload(t.d.db, t.view);

    // Back under a catalogue, in code order among its sections.
    ASSERT_TRUE(CutRubrique(nullptr, t.d.db, &t.view));
    t.select(2);
    ASSERT_TRUE(PasteRubrique(nullptr, t.d.db, &t.view));
    EXPECT_EQ(t.node(2)->indexOfChild(t.node(10)), 0);
    EXPECT_EQ(t.node(10)->text(0), "SECTION 11 - MOBILIER DE BUREAU");
    ExpectViewSameAsReload(t.d.db, t.view);
}

TEST(RubriqueTreeEdit, RefusedPasteChangesNothingOnScreen)
{
    TShownDossier t;
    t.select(1);
    ASSERT_TRUE(CutRubrique(nullptr, t.d.db, &t.view));
    t.select(10);  // inside the cut catalogue
    EXPECT_FALSE(PasteRubrique(nullptr, t.d.db, &t.view));
    EXPECT_EQ(t.selected(), 10);
    EXPECT_EQ(t.n().CutElement, t.at(1));
    EXPECT_TRUE(t.d.rec->messages.isEmpty());
    ExpectViewSameAsReload(t.d.db, t.view);
}

TEST(RubriqueTreeEdit, DropsOnlyOnNodesWithChildren)
{
    TShownDossier t;
    EnableRubriqueDragDrop(t.d.db, &t.view);
    EXPECT_TRUE(t.view.dragEnabled());
    EXPECT_TRUE(t.view.viewport()->acceptDrops());

    EXPECT_TRUE(RubriqueDropAllowed(&t.view, t.centreOf(0)));
    EXPECT_TRUE(RubriqueDropAllowed(&t.view, t.centreOf(2)));
    EXPECT_FALSE(RubriqueDropAllowed(&t.view, t.centreOf(14)));
    EXPECT_FALSE(RubriqueDropAllowed(&t.view, QPoint(5, t.view.viewport()->height() + 50)));

    // A section dropped on a section: nothing happens, not even the selection.
    t.select(10);
    EXPECT_FALSE(DropRubrique(t.d.db, &t.view, t.centreOf(14)));
    EXPECT_EQ(t.selected(), 10);
    EXPECT_EQ(t.n().CutElement, nullptr);

    // On the top node it becomes a catalogue, shown last under the top node.
    ASSERT_TRUE(DropRubrique(t.d.db, &t.view, t.centreOf(0)));
    EXPECT_EQ(t.node(10)->parent(), NodeOf(&t.view, t.n().Root()));
    EXPECT_EQ(NodeOf(&t.view, t.n().Root())->indexOfChild(t.node(10)), NodeOf(&t.view, t.n().Root())->childCount() - 1);
    EXPECT_EQ(t.node(10)->text(0), "CATALOG 11 - MOBILIER DE BUREAU");
    EXPECT_EQ(t.node(10)->foreground(0).color(), QColor(255, 255, 0));
    EXPECT_EQ(t.selected(), 10);
    ExpectViewSameAsReload(t.d.db, t.view);

    // A catalogue dropped on itself stays where it is, though it is left cut.
    t.select(1);
    EXPECT_FALSE(DropRubrique(t.d.db, &t.view, t.centreOf(1)));
    EXPECT_EQ(t.node(1)->parent(), NodeOf(&t.view, t.n().Root()));
    EXPECT_EQ(t.n().CutElement, t.at(1));
    EXPECT_TRUE(t.d.rec->messages.isEmpty());
    ExpectViewSameAsReload(t.d.db, t.view);
}

// Drops that do not come from the tree itself are refused and move nothing.
TEST(RubriqueTreeEdit, ForeignDropsAreRefused)
{
    TShownDossier t;
    EnableRubriqueDragDrop(t.d.db, &t.view);
    t.view.show();
    t.select(10);
    QMimeData mime;
    mime.setText(QStringLiteral("10"));
    const QPointF at(t.centreOf(2));
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(t.view.viewport(), &move);
    EXPECT_FALSE(move.isAccepted());
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(t.view.viewport(), &drop);
    EXPECT_NE(drop.dropAction(), Qt::MoveAction);
    EXPECT_EQ(t.node(10)->parent(), t.node(1));
    ExpectViewSameAsReload(t.d.db, t.view);
}

}  // namespace
