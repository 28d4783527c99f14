#pragma once
// The nomenclature: the whole rubriques table of the open dossier held in
// memory as a tree under a top element "PARC MATERIELS". Catalogues hang under
// the top element, sections under catalogues; articles are filed under the
// rubriques that have no children. The tree turns a rubrique into the filter
// of the article list and of the register, lists the sections, builds the
// hierarchical section code (A11) and adds up the register per rubrique.
//
// The data module owns one instance from the end of a connection to the next
// disconnection; it is never reloaded while the dossier is open, so the
// maintenance commands change the table and this tree together.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TDatabase;

// One rubrique, or the top element.
struct TRubrique_Element {
    int code_rub = 0;          // 0 for the top element
    QString rub_ident;         // own part of the hierarchical code; empty for the top element
    QString lib_fr;
    QString lib_ar;
    int code_rub_parent = 0;   // 0 under the top element, -1 for the top element
    TRubrique_Element* Parent = nullptr;  // none for the top element and for rows outside the tree
    QList<TRubrique_Element*> Children;   // ascending code_rub, as loaded and as the commands keep it
    int nbr = 0;                          // objects under the element (ComputeTotals)
    double total = 0;                     // their total value (ComputeTotals)
};

// A run of consecutive leaf codes; first == last for a run of one.
struct TLeafRange {
    int first = 0;
    int last = 0;
    bool operator==(const TLeafRange&) const = default;
};

class TNomenclature {
public:
    using TElementList = std::vector<std::unique_ptr<TRubrique_Element>>;

    // Loads every rubrique of the open dossier. Rows whose parent code matches
    // no element, and rows caught in a loop of parent codes, stay outside the
    // tree (no Parent, in nobody's Children).
    // langue is the dossier's language, read whenever a caption is made.
    TNomenclature(TDatabase& database, const QString& langue);
    TNomenclature(const TNomenclature&) = delete;
    TNomenclature& operator=(const TNomenclature&) = delete;
    ~TNomenclature();

    TRubrique_Element* Root() const { return m_elements.front().get(); }
    // Every element, owned here: Root first, then the rows in load order.
    const TElementList& Elements() const { return m_elements; }

    TRubrique_Element* Current = nullptr;     // selected in the tree; Root after loading
    TRubrique_Element* CutElement = nullptr;  // cut and waiting to be pasted

    // The first element, in Elements order, with that code; null when none.
    TRubrique_Element* FindElement(int code) const;
    // Parent links from the element up to one without a parent: Root 0,
    // catalogues 1, sections 2. -1 for no element.
    int GetLevel(const TRubrique_Element* element) const;
    // The label of the dossier language, prefixed by "CATALOG " or "SECTION "
    // and the identifier at levels 1 and 2.
    QString GetCaption(const TRubrique_Element* element) const;

    // Elements reachable from the top element following Children, in pre-order.
    std::vector<TRubrique_Element*> TreeOrder() const { return Subtree(Root()); }
    // The element and everything below it, in pre-order.
    std::vector<TRubrique_Element*> Subtree(const TRubrique_Element* top) const;
    // Down the first child again and again, to an element without children.
    static TRubrique_Element* FirstLeaf(TRubrique_Element* element);

    // The codes of the leaves under the element, ascending, grouped in runs.
    QList<TLeafRange> GetLeafRanges(const TRubrique_Element* element) const;
    // The condition on code_rub that selects the leaves under the element,
    // such as ((code_rub>=4 and code_rub<=6) or (code_rub=9)); empty when
    // nothing hangs under the top element.
    QString GetFilter(const TRubrique_Element* element) const;

    // One line per section (a level-2 element without children) in tree
    // order: "A11 - label" (always French), or the code alone.
    void FillSections(QStringList& list, bool codesOnly) const;
    int SectionCode(int index) const;  // -1 when the line is not a number or out of range
    int SectionIndex(int code) const;  // -1 when the code is no section

    // Captions from the catalogue down to the element, joined by "->".
    QString GetPath(const TRubrique_Element* element) const;
    // rub_ident of the element's ancestors and of itself, outermost first (A11).
    QString GetFullIdent(int code) const;

    // Objects of the register counted and valued per rubrique, each one
    // added to its rubrique and to every ancestor.
    void ComputeTotals();

    // Level-2 elements in Elements order.
    int SectionCount() const;
    TRubrique_Element* SectionAt(int index) const;

    // Changes of the tree in memory, made by the rubrique commands once the
    // table holds the same change. Each keeps Children in ascending code
    // order (the order a reload gives) and the lookup by code in step.

    // A new element with that code under the parent, with empty texts.
    TRubrique_Element* AddElement(int code, TRubrique_Element* parent);
    // Takes a rubrique out of its parent's Children and out of Elements, and
    // frees it. Current falls back to its parent and a cut element is
    // forgotten, so that neither is left pointing at freed memory. The top
    // element is never removed.
    void RemoveElement(TRubrique_Element* element);
    // Hangs the element, with everything below it, under the new parent.
    void MoveElement(TRubrique_Element* element, TRubrique_Element* newParent);
    // True when the element is top itself or lies somewhere below it.
    bool IsWithin(const TRubrique_Element* element, const TRubrique_Element* top) const;

private:
    void Load();
    void Link();
    // Must run again whenever Elements changes, so that lookups stay those of
    // a scan of Elements in order.
    void IndexCodes();
    // The element followed by its ancestors, nearest first. It stops before
    // revisiting an element, so a loop of Parent links cannot hang it.
    std::vector<TRubrique_Element*> Ancestry(const TRubrique_Element* element) const;

    TDatabase& m_database;
    const QString& m_langue;
    TElementList m_elements;
    QHash<int, TRubrique_Element*> m_byCode;
};
