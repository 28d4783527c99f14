#pragma once
// The commands that change the nomenclature: a new child rubrique, changing
// one, deleting one, and moving one by cut and paste or by drag and drop.
// Each changes the rubriques table first and the data module's TNomenclature
// after it, and only when the table took the change, so that the tree in
// memory is always the one a reload would give. Where articles change
// rubrique, their objects follow them in the same transaction.
//
// The commands do not know the tree view: the windows give them the selected
// element and bring the nodes in step afterwards (rubrique_tree_edit.h).

#include <functional>

class Tfdb;
class TNomenclature;
class TTable;
struct TRubrique_Element;

// Shows the rubrique editor on the pending row of the table (being inserted
// or edited) and says whether it was accepted; the editor writes its fields
// into that row.
using TRubriqueEditor = std::function<bool(TTable& rubriques)>;

// What a paste, or a drop, did. Every outcome but Pasted leaves the table,
// the tree and the cut element as they were, without a message.
enum class TPasteResult {
    Pasted,
    NothingCut,           // nothing waits to be pasted, or no target
    IntoItself,           // the target is the cut rubrique or lies below it
    AlreadyThere,         // the cut rubrique is already a child of the target
    TargetHoldsArticles,  // a rubrique with articles cannot receive children
    NotAccepted,          // a drop on a rubrique without children, or on nothing
    Failed,               // the database refused the change (its message was shown)
};

class TRubriqueCommands {
public:
    TRubriqueCommands(Tfdb& db, TRubriqueEditor editor);

    // Appends a rubriques row under the parent, lets the editor fill it and
    // stores it; alsoStore runs in the same transaction as the row's post
    // and undoes the post when it throws. The new code, 0 when nothing was
    // stored.
    int NewRubrique(int parent, const std::function<void(int code)>& alsoStore = {});
    // Lets the editor change the row of that code and stores it. The code,
    // 0 when nothing was stored.
    int EditRubrique(int code);

    // "Créer un nouveau rubrique enfant": a new rubrique under the selected
    // catalogue, or beside the selected section (under its catalogue). The
    // parent's own articles, and their objects, move to it. The new element,
    // null when nothing was stored.
    TRubrique_Element* AddRubrique(TRubrique_Element* selected);
    // "Modifier le Rubrique": true when the element took the stored texts.
    bool ModifyRubrique(TRubrique_Element* selected);
    // "Supprimer le Rubrique": refused silently when the rubrique has
    // children; asks, then deletes the row and frees the element. Its
    // articles and objects keep its code. True when it was deleted.
    bool DeleteRubrique(TRubrique_Element* selected);
    // "Couper le rubrique": remembers the element until it is pasted.
    void CutRubrique(TRubrique_Element* selected);
    // "Coller le rubrique": moves the cut rubrique, with what lies below it,
    // under the target. The moved element becomes Current.
    TPasteResult PasteRubrique(TRubrique_Element* target);
    // A drop of the dragged rubrique on the target: only a rubrique that
    // already has children receives one; the dragged one is then cut and
    // pasted there by the rules of a paste.
    TPasteResult DropRubrique(TRubrique_Element* dragged, TRubrique_Element* target);

    // A node receives drops only when its rubrique has children (the top
    // element included).
    static bool AcceptsDrop(const TRubrique_Element* target);

private:
    TNomenclature& Tree() const;
    // The parent a new rubrique goes under: the selection climbed up to a catalogue (or the top).
    TRubrique_Element* ParentForNew(TRubrique_Element* selected) const;
    // Number of articles filed directly under the rubrique; -1 when it cannot be read.
    int ArticleCount(int code_rub) const;
    // Copies the texts of the stored row into the element.
    void ReadStoredRow(TRubrique_Element* element) const;
    // Brings the article list and the register in step after articles or
    // rubriques moved, and the article cache when articles changed rubrique.
    void RefreshAfterMove(bool articlesMoved) const;

    Tfdb& m_db;
    TRubriqueEditor m_editor;
};
