/*
 * Holds the rubriques table in memory as a tree and answers questions about it. The constructor
 * puts a made-up top element first and loads the rows ordered by parent code, then code. It then
 * indexes codes so that the first element with a code wins, and links each row to its parent
 * unless that parent is missing or the chain of parents loops. Ancestry, Subtree and FirstLeaf
 * stop before revisiting an element, so walks end even over looping links. Leaf codes under an
 * element are grouped into runs that become a SQL filter, and register totals are added to each
 * rubrique and its ancestors. The editing methods keep Children in code order and the code index
 * in step with Elements.
 */
#include "nomenclature/nomenclature.h"
#include "common/ignored_error.h"

#include "data/query.h"

#include <QSet>

#include <algorithm>
#include <optional>

namespace {

const QString kTopLabel = QStringLiteral("PARC MATERIELS");

// A column read as an integer; nothing when it is empty or no number.
std::optional<int> readInt(const TQuery& q, const QString& field)
{
    // A failed read is handed to IgnoreError and, like a null value or text that does not parse,
    // gives nothing.
    try {
        const QVariant v = q.Value(field);
        bool ok = false;
        const int n = v.toInt(&ok);
        // isNull is tested as well as ok, so that an empty column is not taken as a stored 0.
        if (!v.isNull() && ok) return n;
    } catch (const SqlError& e) {
        IgnoreError(e, TOLVANE_WHERE);
    }
    return std::nullopt;
}

// A column read as a number; 0 when it is empty (a sum over no values) or unreadable.
double readDouble(const TQuery& q, const QString& field)
{
    try {
        return q.Value(field).toDouble();
    } catch (const SqlError&) {
        return 0;
    }
}

// A text column that cannot be read leaves the field empty.
QString readText(const TQuery& q, const QString& field)
{
    try {
        return q.AsString(field);
    } catch (const SqlError&) {
        return {};
    }
}

// Rows hanging directly under the top element name code 0 as their parent, and Link never looks up
// the top element's own parent, so its -1 is never searched. Being first in the element list, it
// wins the lookup of code 0 over any row coded 0.
std::unique_ptr<TRubrique_Element> makeRoot()
{
    auto root = std::make_unique<TRubrique_Element>();
    root->code_rub = 0;
    root->code_rub_parent = -1;
    root->lib_fr = kTopLabel;
    root->lib_ar = kTopLabel;
    return root;
}

std::unique_ptr<TRubrique_Element> makeElement(const TQuery& q)
{
    auto e = std::make_unique<TRubrique_Element>();
    // An unreadable code counts as 0, as every failed read of a number does.
    e->code_rub = readInt(q, QStringLiteral("code_rub")).value_or(0);
    // A missing or unreadable parent code becomes 0, which FindElement resolves to the top
    // element, so such a row hangs directly under it.
    e->code_rub_parent = readInt(q, QStringLiteral("code_rub_parent")).value_or(0);
    e->rub_ident = readText(q, QStringLiteral("rub_ident"));
    e->lib_fr = readText(q, QStringLiteral("lib_fr"));
    e->lib_ar = readText(q, QStringLiteral("lib_ar"));
    return e;
}

// Elements whose chain of proposed parents runs into itself. Each chain is
// walked once; a chain that meets an element of the walk in progress has
// found a loop, and the elements from there to the end of the walk form it.
QSet<const TRubrique_Element*> loopMembers(const TNomenclature::TElementList& elements,
                                           const QHash<const TRubrique_Element*, TRubrique_Element*>& parentOf)
{
    // done holds the elements of finished walks. Once a walk reaches one of them, everything
    // beyond it has already been classified, so the walk cannot find a new loop.
    QSet<const TRubrique_Element*> done, onLoop;
    for (const auto& start : elements) {
        std::vector<const TRubrique_Element*> walk;
        const TRubrique_Element* e = start.get();
        // A walk stops at an element with no proposed parent, at one finished by an earlier walk,
        // or at one already in this walk.
        while (e && !done.contains(e) && std::find(walk.begin(), walk.end(), e) == walk.end()) {
            walk.push_back(e);
            e = parentOf.value(e);
        }
        // Only the last case marks a loop, from the first place e occurs in the walk to the end.
        // For example, with 5→7 and 7→5, a walk from 5 gives [5,7] and ends with e=5, so both are
        // marked. A later walk 9→5 stops at 5, which is in done, and marks nothing, so 9 itself is
        // not on a loop.
        if (e && !done.contains(e))
            for (auto it = std::find(walk.begin(), walk.end(), e); it != walk.end(); ++it) onLoop.insert(*it);
        for (const TRubrique_Element* w : walk) done.insert(w);
    }
    return onLoop;
}

// For example, a run from 4 to 6 gives code_rub>=4 and code_rub<=6, and a run of one at 9 gives
// code_rub=9.
QString rangeCondition(const TLeafRange& r)
{
    if (r.first == r.last) return QStringLiteral("code_rub=") + QString::number(r.first);
    return QStringLiteral("code_rub>=") + QString::number(r.first) + QStringLiteral(" and code_rub<=") +
           QString::number(r.last);
}

}  // namespace

TNomenclature::TNomenclature(TDatabase& database, const QString& langue)
    : m_database(database), m_langue(langue)
{
    // The top element must come first, because Root() is the front of the list and the code index
    // favours earlier elements.
    m_elements.push_back(makeRoot());
    Load();
    // IndexCodes has to run before Link, which finds each parent through the index.
    IndexCodes();
    Link();
    Current = Root();
}

TNomenclature::~TNomenclature() = default;

void TNomenclature::Load()
{
    auto q = OpenQuery(m_database, QStringLiteral("select * from rubriques order by code_rub_parent,code_rub"));
    // When the query cannot be opened, the tree consists of the top element alone.
    if (!q) return;
    for (q->First(); !q->Eof(); q->Next()) m_elements.push_back(makeElement(*q));
    FreeQuery(q);
}

// The query's order (parent code, then code) makes every Children list come
// out ascending. A row whose parent chain loops back to it is kept out of the
// tree like a row whose parent is missing: the tree and every walk over it
// must end.
void TNomenclature::Link()
{
    // Proposed parents are gathered before any link is made, so that loops can be found first. A
    // row whose parent code finds no element gets no entry.
    QHash<const TRubrique_Element*, TRubrique_Element*> parentOf;
    for (const auto& e : m_elements)
        if (e.get() != Root())
            if (TRubrique_Element* p = FindElement(e->code_rub_parent)) parentOf.insert(e.get(), p);
    const QSet<const TRubrique_Element*> onLoop = loopMembers(m_elements, parentOf);
    for (const auto& e : m_elements) {
        TRubrique_Element* p = parentOf.value(e.get());
        if (!p || onLoop.contains(e.get())) continue;
        e->Parent = p;
        p->Children.append(e.get());
    }
}

void TNomenclature::IndexCodes()
{
    m_byCode.clear();
    for (const auto& e : m_elements)
        if (!m_byCode.contains(e->code_rub)) m_byCode.insert(e->code_rub, e.get());
}

TRubrique_Element* TNomenclature::FindElement(int code) const { return m_byCode.value(code, nullptr); }

std::vector<TRubrique_Element*> TNomenclature::Ancestry(const TRubrique_Element* element) const
{
    std::vector<TRubrique_Element*> chain;
    for (auto* e = const_cast<TRubrique_Element*>(element); e; e = e->Parent) {
        if (std::find(chain.begin(), chain.end(), e) != chain.end()) break;
        chain.push_back(e);
    }
    return chain;
}

int TNomenclature::GetLevel(const TRubrique_Element* element) const
{
    // For example, the top element has a chain of one and level 0, a catalogue has itself plus the
    // top for level 1, and null has an empty chain and level -1. A row outside the tree also gets
    // level 0, because it has no Parent.
    return int(Ancestry(element).size()) - 1;
}

QString TNomenclature::GetCaption(const TRubrique_Element* element) const
{
    if (!element) return {};
    // Any language other than AR shows the French label.
    const QString label = m_langue != QLatin1String("AR") ? element->lib_fr : element->lib_ar;
    switch (GetLevel(element)) {
    case 1:
        // For example, a level-1 element with ident A and label X gives "CATALOG A - X".
        return QStringLiteral("CATALOG ") + element->rub_ident + QStringLiteral(" - ") + label;
    case 2:
        return QStringLiteral("SECTION ") + element->rub_ident + QStringLiteral(" - ") + label;
    default:
        return label;
    }
}

std::vector<TRubrique_Element*> TNomenclature::Subtree(const TRubrique_Element* top) const
{
    std::vector<TRubrique_Element*> order;
    if (!top) return order;
    QSet<const TRubrique_Element*> seen;
    // Children are pushed in reverse so that the first child is popped first. This gives pre-order
    // with siblings in ascending code, and seen skips any element reached twice.
    std::vector<TRubrique_Element*> stack{const_cast<TRubrique_Element*>(top)};
    while (!stack.empty()) {
        TRubrique_Element* e = stack.back();
        stack.pop_back();
        if (seen.contains(e)) continue;
        seen.insert(e);
        order.push_back(e);
        for (auto it = e->Children.crbegin(); it != e->Children.crend(); ++it) stack.push_back(*it);
    }
    return order;
}

TRubrique_Element* TNomenclature::FirstLeaf(TRubrique_Element* element)
{
    // Bounded by the path it has taken, in case Children ever loop.
    QSet<const TRubrique_Element*> seen;
    while (element && !element->Children.isEmpty() && !seen.contains(element)) {
        seen.insert(element);
        element = element->Children.first();
    }
    return element;
}

// Sorted as numbers rather than as zero-padded texts: the order is the same
// for codes of up to six digits, and longer codes are not cut.
QList<TLeafRange> TNomenclature::GetLeafRanges(const TRubrique_Element* element) const
{
    std::vector<int> codes;
    // A leaf is an element without Children. An element that is itself a leaf gives its own code,
    // and a null element gives no codes.
    for (const TRubrique_Element* e : Subtree(element))
        if (e->Children.isEmpty()) codes.push_back(e->code_rub);
    std::sort(codes.begin(), codes.end());
    QList<TLeafRange> runs;
    for (int code : codes) {
        // A code equal to the end of the current run (a duplicate) or one above it extends that
        // run. The sum is taken in 64 bits so that INT_MAX plus one cannot wrap. For example,
        // 4,5,6,6,9 gives 4–6 and 9.
        if (!runs.isEmpty() && (code == runs.last().last || qint64(code) == qint64(runs.last().last) + 1))
            runs.last().last = code;
        else
            runs.append({code, code});
    }
    return runs;
}

QString TNomenclature::GetFilter(const TRubrique_Element* element) const
{
    if (!element || Root()->Children.isEmpty()) return {};
    QStringList conditions;
    for (const TLeafRange& r : GetLeafRanges(element)) conditions.append(QString(u'(' + rangeCondition(r) + u')'));
    // An element with no leaves under it gives an empty filter, just as a null element does.
    if (conditions.isEmpty()) return {};
    return QString(u'(' + conditions.join(QStringLiteral(" or ")) + u')');
}

void TNomenclature::FillSections(QStringList& list, bool codesOnly) const
{
    list.clear();
    for (const TRubrique_Element* e : TreeOrder()) {
        // Only level-2 leaves count as sections, so a level-2 element with children is skipped.
        // The label is always lib_fr.
        if (!e->Children.isEmpty() || GetLevel(e) != 2) continue;
        list.append(codesOnly ? QString::number(e->code_rub)
                              : QString(GetFullIdent(e->code_rub) + QStringLiteral(" - ") + e->lib_fr));
    }
}

int TNomenclature::SectionCode(int index) const
{
    QStringList codes;
    FillSections(codes, true);
    // The sections are listed afresh on each call, so index is a position in the current tree
    // order.
    if (index < 0 || index >= codes.size()) return -1;
    bool ok = false;
    const int code = codes[index].toInt(&ok);
    return ok ? code : -1;
}

int TNomenclature::SectionIndex(int code) const
{
    QStringList codes;
    FillSections(codes, true);
    // indexOf gives -1 when no line matches.
    return int(codes.indexOf(QString::number(code)));
}

QString TNomenclature::GetPath(const TRubrique_Element* element) const
{
    QString path;
    for (const TRubrique_Element* e : Ancestry(element)) {
        // The walk stops at the first element with no Parent, which is left out. For a row outside
        // the tree, that is the row itself.
        if (!e->Parent) break;
        const QString caption = GetCaption(e);
        // Ancestry runs nearest first, so each caption goes in front. A section under a catalogue
        // gives the catalogue's caption, then "->", then the section's.
        path = path.isEmpty() ? caption : QString(caption + QStringLiteral("->") + path);
    }
    // The path is empty for the top element, for a row outside the tree and for null, and each of
    // these gets the top element's caption instead.
    return path.isEmpty() ? GetCaption(Root()) : path;
}

QString TNomenclature::GetFullIdent(int code) const
{
    QString ident;
    for (const TRubrique_Element* e : Ancestry(FindElement(code)))
        if (e != Root()) ident.prepend(e->rub_ident);
    return ident;
}

void TNomenclature::ComputeTotals()
{
    for (const auto& e : m_elements) {
        // The counts are reset before the query, so a query that cannot be opened leaves every
        // element at zero.
        e->nbr = 0;
        e->total = 0;
    }
    auto q = OpenQuery(m_database, QStringLiteral(
        " select code_rub,count(*) as nbr,sum(valeur) as total from inventaire group by code_rub order by code_rub"));
    if (!q) return;
    for (q->First(); !q->Eof(); q->Next()) {
        const std::optional<int> code = readInt(*q, QStringLiteral("code_rub"));
        TRubrique_Element* element = code ? FindElement(*code) : nullptr;
        // Rows with a null code, or a code matching no element, are skipped.
        if (!element) continue;
        const int nbr = readInt(*q, QStringLiteral("nbr")).value_or(0);
        const double total = readDouble(*q, QStringLiteral("total"));
        // Each row adds to its rubrique and to every ancestor. For example, 3 objects in a section
        // add 3 to the section, to its catalogue and to the top element.
        for (TRubrique_Element* e : Ancestry(element)) {
            e->nbr += nbr;
            e->total += total;
        }
    }
    FreeQuery(q);
}

int TNomenclature::SectionCount() const
{
    // This counts every level-2 element in the list, whether or not it has children, unlike
    // FillSections.
    return int(std::count_if(m_elements.begin(), m_elements.end(),
                             [this](const auto& e) { return GetLevel(e.get()) == 2; }));
}

TRubrique_Element* TNomenclature::SectionAt(int index) const
{
    if (index < 0) return nullptr;
    for (const auto& e : m_elements)
        if (GetLevel(e.get()) == 2 && index-- == 0) return e.get();
    return nullptr;
}

namespace {

// Children stay in ascending code order: where a reload would put the child.
void insertChild(TRubrique_Element* parent, TRubrique_Element* child)
{
    auto& list = parent->Children;
    // upper_bound places the child after any sibling with an equal code, as a load ordered by code
    // would.
    const auto at = std::upper_bound(list.begin(), list.end(), child->code_rub,
                                     [](int code, const TRubrique_Element* e) { return code < e->code_rub; });
    list.insert(at, child);
    child->Parent = parent;
    // The parent code is kept in step with the link, so that the element agrees with its row.
    child->code_rub_parent = parent->code_rub;
}

}  // namespace

TRubrique_Element* TNomenclature::AddElement(int code, TRubrique_Element* parent)
{
    auto element = std::make_unique<TRubrique_Element>();
    element->code_rub = code;
    TRubrique_Element* added = element.get();
    m_elements.push_back(std::move(element));
    // Without a parent, the new element stays outside the tree.
    if (parent) insertChild(parent, added);
    // Appended last: it is found by its code only when no earlier element has it.
    if (!m_byCode.contains(code)) m_byCode.insert(code, added);
    return added;
}

void TNomenclature::RemoveElement(TRubrique_Element* element)
{
    if (!element || element == Root()) return;
    // The children stay in Elements but lose their Parent. They drop out of the tree and are not
    // freed.
    if (element->Parent) element->Parent->Children.removeAll(element);
    for (TRubrique_Element* child : element->Children) child->Parent = nullptr;
    // This runs before the erase, while element->Parent can still be read. The top element is
    // taken when there is no parent.
    if (Current == element) Current = element->Parent ? element->Parent : Root();
    if (CutElement == element) CutElement = nullptr;
    const auto it = std::find_if(m_elements.begin(), m_elements.end(),
                                 [element](const auto& e) { return e.get() == element; });
    // Erasing the unique_ptr frees the element.
    if (it != m_elements.end()) m_elements.erase(it);
    // The index is rebuilt rather than patched, because another element with the same code may now
    // be the first one.
    IndexCodes();
}

void TNomenclature::MoveElement(TRubrique_Element* element, TRubrique_Element* newParent)
{
    // A new parent inside the element's own subtree, or the element itself, would close a loop of
    // links, so the move is refused.
    if (!element || !newParent || element == Root() || IsWithin(newParent, element)) return;
    if (element->Parent) element->Parent->Children.removeAll(element);
    insertChild(newParent, element);
}

bool TNomenclature::IsWithin(const TRubrique_Element* element, const TRubrique_Element* top) const
{
    if (!element || !top) return false;
    // Ancestry starts with the element itself, so an element counts as within itself.
    const auto chain = Ancestry(element);
    return std::find(chain.begin(), chain.end(), top) != chain.end();
}
