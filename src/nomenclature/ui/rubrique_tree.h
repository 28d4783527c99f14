#pragma once
// The nomenclature shown in a tree view: one node per rubrique reachable from
// the top element, each node carrying its element, with an icon, a colour and
// (for the top node) a font chosen by level, on a black background.

class QTreeWidget;
class QTreeWidgetItem;
class TNomenclature;
struct TRubrique_Element;

// The view's look: black background, no lines to the root, whole-row
// selection, captions not editable. Filling the tree applies it too.
void SetupRubriqueTreeView(QTreeWidget* view);

// Clears the view and shows the tree in it, in pre-order; remembers the view
// as the nomenclature's TreeView and every node as its element's Node.
void FillTreeView(TNomenclature& nomenclature, QTreeWidget* view);

// Sets every node's text again, after the dossier language changed.
void RefreshCaptions(TNomenclature& nomenclature, QTreeWidget* view);

// Icon, text colour and font of a node at that level; a node that changes
// level (a rubrique moved under a section) takes the look of its new level.
void ApplyLevelLook(QTreeWidgetItem* item, int level);

// The element a node carries; null for no node or a node without one.
TRubrique_Element* ElementOfItem(const QTreeWidgetItem* item);

// Makes the node show the element: its caption, the look of its level and
// the element it carries; the element's Node becomes the node.
void ShowElement(TNomenclature& nomenclature, TRubrique_Element* element, QTreeWidgetItem* item);

// Sets every shown element's Node to the node that shows it, so that the
// tree can be edited through the elements.
void AssignNodes(QTreeWidget* view);
