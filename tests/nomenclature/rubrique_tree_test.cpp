// The nomenclature shown in a tree widget: one node per rubrique of the tree
// in pre-order, captions, the element each node carries, and the look by
// level (colour, icon, the top node's font).

#include "nomenclature/ui/rubrique_tree.h"
#include "rubrique_rows.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

using Dossier = TNomenclatureDossier;

// Collects every item of the view, expanded or not, in the order QTreeWidgetItemIterator walks
// them: pre-order, each parent before its children and each subtree before the next sibling. The
// tests compare this order with the rubrique codes.
std::vector<QTreeWidgetItem*> items(QTreeWidget& view)
{
    std::vector<QTreeWidgetItem*> out;
    // The iterator yields null once it is past the last item, which ends the loop.
    for (QTreeWidgetItemIterator it(&view); *it; ++it) out.push_back(*it);
    return out;
}

TEST(RubriqueTree, OneNodePerRubriqueInPreOrder)
{
    Dossier t;
    QTreeWidget view;
    FillTreeView(*t.n, &view);

    const auto nodes = items(view);
    // The fixture dossier gives 37 nodes. The assertion stops the test before nodes[2] or the
    // order checks could read past a shorter list.
    ASSERT_EQ(nodes.size(), 37u);
    EXPECT_EQ(view.topLevelItemCount(), 1);
    EXPECT_EQ(ShownNomenclature(&view), t.n.get());

    std::vector<int> order;
    for (QTreeWidgetItem* item : nodes) {
        TRubrique_Element* e = ElementOfItem(item);
        ASSERT_NE(e, nullptr);
        order.push_back(e->code_rub);
        EXPECT_EQ(NodeOf(&view, e), item);
        EXPECT_EQ(item->text(0), t.n->GetCaption(e));
        // For the top node parent() is null, and ElementOfItem(nullptr) gives null (checked
        // below), so the top element's Parent must be null too.
        EXPECT_EQ(ElementOfItem(item->parent()), e->Parent);
    }
    // Only the first 14 codes are compared. They are the root 0, then catalogue 1 with its
    // sections 10 to 13, then catalogue 2 with 14 to 16, then catalogue 3. Each catalogue's
    // sections come right after it, before the next catalogue.
    std::vector<int> expected{0, 1, 10, 11, 12, 13, 2, 14, 15, 16, 3, 17, 18, 19};
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), order.begin()));
    EXPECT_EQ(order.back(), 36);
    EXPECT_EQ(nodes[0]->text(0), "PARC MATERIELS");
    EXPECT_EQ(nodes[2]->text(0), "SECTION 11 - MOBILIER DE BUREAU");
    EXPECT_EQ(ElementOfItem(nullptr), nullptr);
}

// A chain from the top element down to level 6, and an orphan that is not shown.
TEST(RubriqueTree, LookFollowsTheLevel)
{
    // Each row gives a code and its parent's code. Rows 1 to 6 form one chain under the root, so
    // row k sits at level k. Row 7 names parent 99, which no row has.
    Dossier t(RubriqueRows("(1,0,'A','L1',''),(2,1,'11','L2',''),(3,2,'X','L3',''),(4,3,'Y','L4',''),"
                           "(5,4,'Z','L5',''),(6,5,'W','L6',''),(7,99,'O','ORPHELIN','')"));
    QTreeWidget view;
    FillTreeView(*t.n, &view);
    const auto nodes = items(view);
    ASSERT_EQ(nodes.size(), 7u);  // levels 0 to 6; the orphan is not shown

    // Indexed by level, so colours[3] is the colour of a level-3 node.
    const QColor colours[] = {{174, 228, 255}, {255, 255, 0},   {163, 255, 70},
                              {191, 255, 128}, {213, 255, 170}, {255, 255, 176}};
    for (int level = 0; level <= 5; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(t.n->GetLevel(ElementOfItem(nodes[size_t(level)])), level);
        EXPECT_EQ(nodes[size_t(level)]->foreground(0).color(), colours[level]);
        EXPECT_FALSE(nodes[size_t(level)]->icon(0).isNull());
    }
    // Only the top node gets point size 10.
    EXPECT_EQ(nodes[0]->font(0).pointSize(), 10);
    EXPECT_NE(nodes[1]->font(0).pointSize(), 10);

    // Equal cache keys mean the same icon. Levels 0, 1 and 2 each have their own icon, and levels
    // 3 to 5 share one.
    auto iconKey = [&](int level) { return nodes[size_t(level)]->icon(0).cacheKey(); };
    EXPECT_NE(iconKey(0), iconKey(1));
    EXPECT_NE(iconKey(1), iconKey(2));
    EXPECT_NE(iconKey(2), iconKey(3));
    EXPECT_EQ(iconKey(3), iconKey(4));
    EXPECT_EQ(iconKey(3), iconKey(5));
    // The level-6 node gets no icon at all.
    EXPECT_TRUE(nodes[6]->icon(0).isNull());
}

TEST(RubriqueTree, SectionMovedUnderASectionShowsTheLevelThreeLook)
{
    // Section 10 moves under section 11, so it sits at level 3 (root 0, catalogue 1, section 11 at
    // 2). It takes colours[3] and the level-3 icon, which differs from section 11's level-2 icon.
    Dossier t("update rubriques set code_rub_parent=11 where code_rub=10");
    QTreeWidget view;
    FillTreeView(*t.n, &view);
    QTreeWidgetItem* moved = NodeOf(&view, t.at(10));
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->parent(), NodeOf(&view, t.at(11)));
    EXPECT_EQ(moved->foreground(0).color(), QColor(191, 255, 128));
    EXPECT_FALSE(moved->icon(0).isNull());
    EXPECT_NE(moved->icon(0).cacheKey(), NodeOf(&view, t.at(11))->icon(0).cacheKey());
    // At level 2 this element showed "SECTION 11 - MOBILIER DE BUREAU"; at level 3 its caption
    // drops that prefix.
    EXPECT_EQ(moved->text(0), "MOBILIER DE BUREAU");
}

TEST(RubriqueTree, RefillingAndLanguageSwitchKeepNodesInStep)
{
    Dossier t;
    QTreeWidget view;
    FillTreeView(*t.n, &view);
    // A second fill replaces the nodes rather than adding to them: there are still 37, and NodeOf
    // still finds each one.
    FillTreeView(*t.n, &view);
    EXPECT_EQ(items(view).size(), 37u);
    for (QTreeWidgetItem* item : items(view)) EXPECT_EQ(NodeOf(&view, ElementOfItem(item)), item);

    // RefreshCaptions rewrites the captions of the existing nodes in the new language. The
    // prefixes stay French, the labels turn Arabic, and the root's caption stays as it was.
    t.d.db.Langue = "AR";
    RefreshCaptions(*t.n, &view);
    EXPECT_EQ(NodeOf(&view, t.at(1))->text(0), "CATALOG A - الأثاث");
    EXPECT_EQ(NodeOf(&view, t.at(10))->text(0), "SECTION 11 - أثاث المكاتب");
    EXPECT_EQ(NodeOf(&view, t.n->Root())->text(0), "PARC MATERIELS");
}

}  // namespace

TEST(RubriqueTree, EachViewKeepsItsOwnNodes)
{
    Dossier t;
    QTreeWidget first;
    QTreeWidget second;
    // Before any fill, a view has no nodes and shows no nomenclature.
    EXPECT_EQ(NodeOf(&first, t.at(10)), nullptr);
    EXPECT_EQ(ShownNomenclature(&first), nullptr);

    FillTreeView(*t.n, &first);
    FillTreeView(*t.n, &second);
    QTreeWidgetItem* inFirst = NodeOf(&first, t.at(10));
    QTreeWidgetItem* inSecond = NodeOf(&second, t.at(10));
    ASSERT_NE(inFirst, nullptr);
    ASSERT_NE(inSecond, nullptr);
    // Filling two views from one nomenclature gives each view its own node for element 10.
    EXPECT_EQ(inFirst->treeWidget(), &first);
    EXPECT_EQ(inSecond->treeWidget(), &second);
    EXPECT_EQ(ShownNomenclature(&second), t.n.get());
}
