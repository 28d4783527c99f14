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

// Clears the view and shows the tree in it, in pre-order; the view remembers
// the nomenclature it shows and the node of every element.
void FillTreeView(TNomenclature& nomenclature, QTreeWidget* view);

// The node of the view that shows the element, as the view last recorded it
// (FillTreeView, ShowElement, AssignNodes); null when it records none.
QTreeWidgetItem* NodeOf(const QTreeWidget* view, const TRubrique_Element* element);
// The nomenclature the view was last filled from; null before the first filling.
const TNomenclature* ShownNomenclature(const QTreeWidget* view);

// Sets every node's text again, after the dossier language changed.
void RefreshCaptions(TNomenclature& nomenclature, QTreeWidget* view);

// Icon, text colour and font of a node at that level; a node that changes
// level (a rubrique moved under a section) takes the look of its new level.
void ApplyLevelLook(QTreeWidgetItem* item, int level);

// The element a node carries; null for no node or a node without one.
TRubrique_Element* ElementOfItem(const QTreeWidgetItem* item);

// Makes the node show the element: its caption, the look of its level and
// the element it carries; when the node sits in a view, the view records it
// as the element's node.
void ShowElement(TNomenclature& nomenclature, TRubrique_Element* element, QTreeWidgetItem* item);

// Records again, for every node of the view, the element it shows (and
// forgets the rest), so that the tree can be edited through the elements.
void AssignNodes(QTreeWidget* view);
