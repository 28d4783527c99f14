#include "nomenclature/ui/rubrique_tree_edit.h"

#include "dossier/fdb.h"
#include "nomenclature/ui/fmaj_rub.h"
#include "nomenclature/nomenclature.h"
#include "dossier/rubrique_commands.h"
#include "nomenclature/ui/rubrique_tree.h"

#include <QDropEvent>
#include <QPointer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>

namespace {

TRubriqueCommands commandsFor(QWidget* parent, Tfdb& db)
{
    QPointer<QWidget> owner(parent);
    return TRubriqueCommands(db, [owner](TTable& rubriques) { return OpenRubriqueEditor(rubriques, owner); });
}

// The element of the selected node, with the view's record of every
// element's node made afresh, so that the command can find the nodes it changes.
TRubrique_Element* prepare(Tfdb& db, QTreeWidget* tree)
{
    if (!tree || !db.Nomenclature) return nullptr;
    AssignNodes(tree);
    return ElementOfItem(tree->currentItem());
}

// Shows the tree again from scratch and selects the element: the way out
// when a node the command expected is not in the view.
void refill(TNomenclature& n, QTreeWidget* tree, TRubrique_Element* select)
{
    FillTreeView(n, tree);
    tree->expandAll();
    if (QTreeWidgetItem* node = NodeOf(tree, select)) tree->setCurrentItem(node);
}

// Puts a child node at the place of its element among its parent's
// Children, which are kept in ascending code order.
void insertAtItsPlace(QTreeWidgetItem* parentNode, QTreeWidgetItem* node, const TRubrique_Element* e)
{
    const int at = int(e->Parent->Children.indexOf(const_cast<TRubrique_Element*>(e)));
    parentNode->insertChild(std::clamp(at, 0, parentNode->childCount()), node);
}

// Captions and looks of a subtree whose levels may have changed, opened out.
void showSubtree(TNomenclature& n, QTreeWidgetItem* top)
{
    QList<QTreeWidgetItem*> pending{top};
    while (!pending.isEmpty()) {
        QTreeWidgetItem* item = pending.takeLast();
        if (TRubrique_Element* e = ElementOfItem(item)) ShowElement(n, e, item);
        item->setExpanded(true);
        for (int i = 0; i < item->childCount(); ++i) pending.append(item->child(i));
    }
}

// The node of a pasted rubrique goes, with its subtree, under its new
// parent's node, and is selected.
void moveNode(TNomenclature& n, QTreeWidget* tree, TRubrique_Element* moved)
{
    QTreeWidgetItem* node = NodeOf(tree, moved);
    QTreeWidgetItem* to = moved->Parent ? NodeOf(tree, moved->Parent) : nullptr;
    if (!node || !to || node->treeWidget() != tree || to->treeWidget() != tree) return refill(n, tree, moved);
    if (QTreeWidgetItem* from = node->parent())
        from->removeChild(node);
    else
        tree->takeTopLevelItem(tree->indexOfTopLevelItem(node));
    insertAtItsPlace(to, node, moved);
    showSubtree(n, node);
    to->setExpanded(true);
    tree->setCurrentItem(node);
}

// The node selected after a deletion: the next sibling, or else the node above.
QTreeWidgetItem* nodeAfterDeletion(QTreeWidget* tree, QTreeWidgetItem* node)
{
    QTreeWidgetItem* parent = node->parent();
    const int index = parent ? parent->indexOfChild(node) : tree->indexOfTopLevelItem(node);
    QTreeWidgetItem* next = parent ? parent->child(index + 1) : tree->topLevelItem(index + 1);
    return next ? next : tree->itemAbove(node);
}

bool finishPaste(Tfdb& db, QTreeWidget* tree, TRubrique_Element* moved, TPasteResult result)
{
    if (result != TPasteResult::Pasted) return false;
    moveNode(*db.Nomenclature, tree, moved);
    return true;
}

// Drops on the tree's viewport: only a node dragged from this tree, only on
// a node whose rubrique has children. The view never moves or removes nodes
// by itself; the paste does it.
class TRubriqueDropFilter final : public QObject {
public:
    TRubriqueDropFilter(Tfdb& db, QTreeWidget* tree) : QObject(tree->viewport()), m_db(db), m_tree(tree) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* e = static_cast<QDragMoveEvent*>(event);
            if (OwnDrag(e) && RubriqueDropAllowed(m_tree, e->position().toPoint())) {
                e->setDropAction(Qt::CopyAction);
                e->accept();
            } else {
                e->ignore();
            }
            return true;
        }
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(event);
            const bool own = OwnDrag(e);
            // Copy, not move: a move would make the view delete the dragged node.
            e->setDropAction(Qt::CopyAction);
            e->accept();
            if (own) DropRubrique(m_db, m_tree, e->position().toPoint());
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    bool OwnDrag(const QDropEvent* e) const { return e->source() == m_tree; }

    Tfdb& m_db;
    QTreeWidget* m_tree;
};

}  // namespace

bool AddRubrique(QWidget* parent, Tfdb& db, QTreeWidget* tree)
{
    TRubrique_Element* selected = prepare(db, tree);
    if (!selected) return false;
    TNomenclature& n = *db.Nomenclature;
    TRubrique_Element* added = commandsFor(parent, db).AddRubrique(selected);
    if (!added) return false;
    QTreeWidgetItem* parentNode = added->Parent ? NodeOf(tree, added->Parent) : nullptr;
    if (!parentNode || parentNode->treeWidget() != tree) {
        refill(n, tree, added);
        return true;
    }
    auto* node = new QTreeWidgetItem;
    insertAtItsPlace(parentNode, node, added);
    ShowElement(n, added, node);
    parentNode->setExpanded(true);
    tree->setCurrentItem(node);
    return true;
}

bool ModifyRubrique(QWidget* parent, Tfdb& db, QTreeWidget* tree)
{
    TRubrique_Element* selected = prepare(db, tree);
    if (!selected || !commandsFor(parent, db).ModifyRubrique(selected)) return false;
    tree->currentItem()->setText(0, db.Nomenclature->GetCaption(selected));
    return true;
}

bool DeleteRubrique(QWidget* parent, Tfdb& db, QTreeWidget* tree)
{
    TRubrique_Element* selected = prepare(db, tree);
    if (!selected) return false;
    QTreeWidgetItem* node = tree->currentItem();
    if (!commandsFor(parent, db).DeleteRubrique(selected)) return false;
    // The element is gone: the node is selected away from, then removed,
    // before anything reads what it carried.
    QTreeWidgetItem* next = nodeAfterDeletion(tree, node);
    if (next) tree->setCurrentItem(next);
    delete node;
    // The deleted nodes, and their freed elements, leave the view's record.
    AssignNodes(tree);
    return true;
}

bool CutRubrique(QWidget* parent, Tfdb& db, QTreeWidget* tree)
{
    TRubrique_Element* selected = prepare(db, tree);
    if (!selected) return false;
    commandsFor(parent, db).CutRubrique(selected);
    return true;
}

bool PasteRubrique(QWidget* parent, Tfdb& db, QTreeWidget* tree)
{
    TRubrique_Element* target = prepare(db, tree);
    if (!target) return false;
    TRubrique_Element* cut = db.Nomenclature->CutElement;
    return finishPaste(db, tree, cut, commandsFor(parent, db).PasteRubrique(target));
}

void EnableRubriqueDragDrop(Tfdb& db, QTreeWidget* tree)
{
    if (!tree) return;
    tree->setDragEnabled(true);
    tree->setDragDropMode(QAbstractItemView::DragDrop);
    tree->setAcceptDrops(true);
    tree->viewport()->setAcceptDrops(true);
    tree->setDropIndicatorShown(false);
    if (tree->viewport()->findChild<TRubriqueDropFilter*>(QString(), Qt::FindDirectChildrenOnly)) return;
    tree->viewport()->installEventFilter(new TRubriqueDropFilter(db, tree));
}

bool RubriqueDropAllowed(QTreeWidget* tree, const QPoint& pos)
{
    return tree && TRubriqueCommands::AcceptsDrop(ElementOfItem(tree->itemAt(pos)));
}

bool DropRubrique(Tfdb& db, QTreeWidget* tree, const QPoint& pos)
{
    TRubrique_Element* dragged = prepare(db, tree);
    QTreeWidgetItem* dropNode = tree ? tree->itemAt(pos) : nullptr;
    TRubrique_Element* target = ElementOfItem(dropNode);
    if (!dragged || !TRubriqueCommands::AcceptsDrop(target)) return false;
    // The drop node is selected first, which applies its filter, then the
    // dragged rubrique is cut and pasted there.
    tree->setCurrentItem(dropNode);
    return finishPaste(db, tree, dragged, TRubriqueCommands(db, {}).DropRubrique(dragged, target));
}
