#pragma once
// The rubrique commands of page 0 carried out on the tree view: each acts on
// the view's selected node, lets TRubriqueCommands change the table and the
// nomenclature, then brings the nodes in step (new node, caption, moved
// subtree with the look of its new levels, removed node) and selects the
// node the command leaves selected. Selecting a node goes through the view's
// own current-item change, so the window's selection handler applies its
// filter as a click would.
//
// Every command returns true when the nomenclature changed.

class QPoint;
class QTreeWidget;
class QWidget;
class Tfdb;

// "Créer un nouveau rubrique enfant": the editor opens over parent.
bool AddRubrique(QWidget* parent, Tfdb& db, QTreeWidget* tree);
// "Modifier le Rubrique", also run by a double click in the tree.
bool ModifyRubrique(QWidget* parent, Tfdb& db, QTreeWidget* tree);
// "Supprimer le Rubrique": asks first; refused silently when the rubrique has children.
bool DeleteRubrique(QWidget* parent, Tfdb& db, QTreeWidget* tree);
// "Couper le rubrique": nothing changes on screen.
bool CutRubrique(QWidget* parent, Tfdb& db, QTreeWidget* tree);
// "Coller le rubrique": refusals are silent.
bool PasteRubrique(QWidget* parent, Tfdb& db, QTreeWidget* tree);

// Lets the user drag a rubrique node onto another inside the view. Only a
// node whose rubrique has children takes the drop; the dragged rubrique is
// then cut and pasted there. Drops from elsewhere are refused.
void EnableRubriqueDragDrop(Tfdb& db, QTreeWidget* tree);

// Whether the node under pos (viewport coordinates) takes a dropped rubrique.
bool RubriqueDropAllowed(QTreeWidget* tree, const QPoint& pos);
// The drop of the selected node at pos (viewport coordinates), as the drag
// and drop handling runs it; true when the rubrique moved.
bool DropRubrique(Tfdb& db, QTreeWidget* tree, const QPoint& pos);
