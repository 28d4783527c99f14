/*
 * Carries out the nomenclature commands on the rubriques table, then mirrors each accepted change
 * in the data module's TNomenclature. NewRubrique and EditRubrique run the injected editor on a
 * pending row and save it. AddRubrique passes moveArticles as the callback that runs inside
 * NewRubrique's transaction, so the parent's articles and their objects follow the new child.
 * Deletions and moves use direct SQL statements; dropPending then refreshes the table, and
 * RefreshAfterMove brings the article list, the article cache and the register in step.
 */
#include "dossier/rubrique_commands.h"
#include "common/ignored_error.h"

#include "common/interaction.h"
#include "dossier/fdb.h"
#include "nomenclature/nomenclature.h"
#include "reflists/list_info.h"

namespace {

bool pending(const TTable& t)
{
    return t.State() == TDataSetState::Edit || t.State() == TDataSetState::Insert;
}

// Leaves the table browsing, whatever happened to the row it was editing.
void dropPending(TTable& t)
{
    // Refresh re-reads the rows, so changes made by direct statements, such as the delete and the
    // parent update, appear in the table. Any exception is swallowed, so callers always go on.
    try {
        if (pending(t)) t.Cancel();
        t.Refresh();
    } catch (...) {
        IgnoreError(TOLVANE_WHERE);
    }
}

// An unreadable field gives an empty text instead of stopping the copy of the other fields.
QString readText(const TTable& t, const QString& field)
{
    try {
        return t.AsString(field);
    } catch (const SqlError&) {
        return {};
    }
}

// Code 7 gives "…rubrique n°7 ?      ", then a new line and the caption in brackets.
QString deleteQuestion(const TNomenclature& tree, const TRubrique_Element* e)
{
    return QStringLiteral("Voulez-vous confirmer la suppression du rubrique n°") + QString::number(e->code_rub) +
           QStringLiteral(" ?      ") + u'\n' + u'[' + tree.GetCaption(e) + u']';
}

// The articles of the parent go to its new child, and their objects take the
// child's code at once: the register's section filters select objects by
// their own code_rub.
void moveArticles(TDatabase& db, int from, int to)
{
    db.Execute(QStringLiteral("update articles set code_rub=") + QString::number(to) +
               QStringLiteral(" where code_rub=") + QString::number(from));
    // Copies each article's code_rub into its objects, only for articles now filed under to and
    // only where the two differ.
    db.Execute(QStringLiteral(" UPDATE inventaire, articles SET inventaire.code_rub = articles.code_rub WHERE "
                              "articles.code_art=inventaire.code_art  and articles.code_rub=") +
               QString::number(to) + QStringLiteral(" And articles.code_rub<>inventaire.code_rub;"));
}

}  // namespace

TRubriqueCommands::TRubriqueCommands(Tfdb& db, TRubriqueEditor editor) : m_db(db), m_editor(std::move(editor)) {}

TNomenclature& TRubriqueCommands::Tree() const { return *m_db.Nomenclature; }

int TRubriqueCommands::NewRubrique(int parent, const std::function<void(int code)>& alsoStore)
{
    TTable& t = m_db.db_rubriques;
    // Without a new row the editor would change the current one and its code
    // would come back as if it were new.
    try {
        t.Append();
        t.SetValue(QStringLiteral("code_rub_parent"), parent);
    } catch (const SqlError& e) {
        ShowMessage(e.message());
        // Cancels the half-made row, so the table is back browsing before 0 is returned.
        dropPending(t);
        return 0;
    }
    // Without an editor, the row counts as refused.
    const bool accepted = m_editor && m_editor(t);
    int code = 0;
    try {
        // Only a row still pending carries the new code. An editor that posted or cancelled the
        // row itself yields 0, and the store below is then skipped.
        code = pending(t) ? int(t.AsInteger(QStringLiteral("code_rub"))) : 0;
    } catch (const SqlError& e) {
        IgnoreError(e, TOLVANE_WHERE);
    }
    bool stored = false;
    try {
        InTransaction(m_db.Database1.Engine(), [&] {
            // The short-circuit keeps a code of 0 from being saved. alsoStore runs only after a
            // successful post, and anything it throws aborts the whole transaction.
            stored = code > 0 && m_db.SaveDataSet(t, accepted);
            if (stored && alsoStore) alsoStore(code);
        });
    } catch (const SqlError& e) {
        // The post was rolled back with the rest.
        ShowMessage(QStringLiteral(" --- :") + e.message());
        stored = false;
    }
    dropPending(t);
    return stored ? code : 0;
}

int TRubriqueCommands::EditRubrique(int code)
{
    TTable& t = m_db.db_rubriques;
    // An inactive table or an unknown code returns 0 before the editor opens. FindKey also makes
    // that row current for Edit.
    if (!t.Active() || !t.FindKey({code})) return 0;
    try {
        t.Edit();
    } catch (const SqlError&) {
        return 0;
    }
    const bool accepted = m_editor && m_editor(t);
    const bool stored = m_db.SaveDataSet(t, accepted);
    dropPending(t);
    return stored ? code : 0;
}

TRubrique_Element* TRubriqueCommands::ParentForNew(TRubrique_Element* selected) const
{
    TRubrique_Element* parent = selected;
    while (parent && parent->Parent && Tree().GetLevel(parent) > 1) parent = parent->Parent;
    return parent;
}

TRubrique_Element* TRubriqueCommands::AddRubrique(TRubrique_Element* selected)
{
    if (!m_db.Nomenclature) return nullptr;
    TRubrique_Element* parent = ParentForNew(selected);
    if (!parent) return nullptr;
    const int parentCode = parent->code_rub;
    // The move runs inside the post's transaction, so a refused move also undoes the new row.
    const int code = NewRubrique(parentCode, [this, parentCode](int newCode) {
        moveArticles(m_db.Database1, parentCode, newCode);
    });
    if (code == 0) return nullptr;
    // The tree changes only after the row was stored; the element then takes the stored texts and
    // becomes Current.
    TRubrique_Element* element = Tree().AddElement(code, parent);
    ReadStoredRow(element);
    Tree().Current = element;
    RefreshAfterMove(true);
    return element;
}

bool TRubriqueCommands::ModifyRubrique(TRubrique_Element* selected)
{
    if (!m_db.Nomenclature || !selected || selected == Tree().Root()) return false;
    if (EditRubrique(selected->code_rub) <= 0) return false;
    ReadStoredRow(selected);
    return true;
}

bool TRubriqueCommands::DeleteRubrique(TRubrique_Element* selected)
{
    if (!m_db.Nomenclature || !selected || selected == Tree().Root() || !selected->Children.isEmpty()) return false;
    // Cancel is the default answer, so anything but an explicit Ok leaves the rubrique in place.
    if (Interaction().askOkCancel(deleteQuestion(Tree(), selected), QStringLiteral("Supprimer"), TMsgIcon::Question,
                                  TAnswer::Cancel) != TAnswer::Ok)
        return false;
    try {
        m_db.Database1.Execute(QStringLiteral("delete from rubriques where code_rub=") +
                               QString::number(selected->code_rub));
    } catch (const SqlError& e) {
        ShowMessage(e.message());
        return false;
    }
    dropPending(m_db.db_rubriques);
    Tree().RemoveElement(selected);
    return true;
}

void TRubriqueCommands::CutRubrique(TRubrique_Element* selected)
{
    // Only remembered here; nothing changes until a paste.
    if (m_db.Nomenclature && selected) Tree().CutElement = selected;
}

TPasteResult TRubriqueCommands::PasteRubrique(TRubrique_Element* target)
{
    if (!m_db.Nomenclature) return TPasteResult::NothingCut;
    TNomenclature& tree = Tree();
    TRubrique_Element* cut = tree.CutElement;
    if (!cut || !target) return TPasteResult::NothingCut;
    if (tree.IsWithin(target, cut)) return TPasteResult::IntoItself;
    if (cut->Parent == target) return TPasteResult::AlreadyThere;
    // A count that cannot be read refuses too: the articles must stay on a leaf.
    if (target->Children.isEmpty() && ArticleCount(target->code_rub) != 0) return TPasteResult::TargetHoldsArticles;
    try {
        m_db.Database1.Execute(QStringLiteral(" update rubriques set code_rub_parent=") +
                               QString::number(target->code_rub) + QStringLiteral(" where code_rub=") +
                               QString::number(cut->code_rub));
    } catch (const SqlError& e) {
        ShowMessage(e.message());
        return TPasteResult::Failed;
    }
    // Cleared only on success, so a refused paste can be tried again.
    tree.CutElement = nullptr;
    tree.MoveElement(cut, target);
    tree.Current = cut;
    dropPending(m_db.db_rubriques);
    // False because only rubriques moved; the articles keep their code_rub.
    RefreshAfterMove(false);
    return TPasteResult::Pasted;
}

TPasteResult TRubriqueCommands::DropRubrique(TRubrique_Element* dragged, TRubrique_Element* target)
{
    if (!m_db.Nomenclature || !dragged || !AcceptsDrop(target)) return TPasteResult::NotAccepted;
    Tree().CutElement = dragged;
    return PasteRubrique(target);
}

bool TRubriqueCommands::AcceptsDrop(const TRubrique_Element* target) { return target && !target->Children.isEmpty(); }

int TRubriqueCommands::ArticleCount(int code_rub) const
{
    auto q = m_db.GetQuery(QStringLiteral("select count(*) as nbr from articles where code_rub=") +
                           QString::number(code_rub));
    // Stays -1 when there is no query, no row, or a count that is not a number.
    int count = -1;
    if (q && !q->IsEmpty()) {
        bool ok = false;
        const int n = q->Value(QStringLiteral("nbr")).toInt(&ok);
        if (ok) count = n;
    }
    Tfdb::FreeQuery(q);
    return count;
}

void TRubriqueCommands::ReadStoredRow(TRubrique_Element* element) const
{
    TTable& t = m_db.db_rubriques;
    // FindKey moves the table onto the row. A missing element, an inactive table or a missing row
    // leaves the element untouched.
    if (!element || !t.Active() || !t.FindKey({element->code_rub})) return;
    element->lib_fr = readText(t, QStringLiteral("lib_fr"));
    element->lib_ar = readText(t, QStringLiteral("lib_ar"));
    element->rub_ident = readText(t, QStringLiteral("rub_ident"));
}

void TRubriqueCommands::RefreshAfterMove(bool articlesMoved) const
{
    // Each refresh has its own try, so one failure does not skip the others.
    try {
        m_db.db_articles.Refresh();
    } catch (...) {
        IgnoreError(TOLVANE_WHERE);
    }
    try {
        if (articlesMoved && m_db.ListInfo) m_db.ListInfo->ReloadArticles();
    } catch (...) {
        IgnoreError(TOLVANE_WHERE);
    }
    try {
        m_db.Refresh_inventaire();
    } catch (...) {
        IgnoreError(TOLVANE_WHERE);
    }
}
