/*
 * Runs the object editor on db_inventaire and settles the row afterwards. EditInventaire puts the
 * table in append or edit state and runs the window. It then saves or cancels the row and returns
 * the table to browse state. Last, it copies a stored new object onto the following numbers, or
 * writes the day's movement row for a stored change.
 */
#include "register/ui/edit_inventaire.h"
#include "common/ignored_error.h"

#include "dossier/fdb.h"
#include "dossier/sheet_objects.h"
#include "register/ui/finventaire.h"
#include "register/inventaire_history.h"

namespace {

// Copied out of the window before the window is destroyed.
struct TEditorResult {
    bool accepted = false;
    int num_inv = 0;
    int nombre = 1;
};

TEditorResult runEditor(Tfdb& db, bool addMode, bool allArticles, TInventaireHistory& history, QWidget* parent)
{
    TFInventaire window(db, addMode, allArticles, history, InventaireAddHooks(), parent);
    // In edit mode with the history option on, Begin runs before the window loads the history, so
    // a row dated today can still replace the reference that Begin sets.
    if (db.HistoriqueEnabled && !addMode) {
        history.Begin(TInventaireHistory::RowPair(db.db_inventaire));
        window.LoadHistoriques();
    }
    if (addMode) window.setWindowTitle(QStringLiteral("Nouveau Objet"));
    // Reset before exec, so only a press of "Accepter" during this run sets it.
    window.Accepted = false;
    window.Refresh();
    window.exec();
    return {window.Accepted, window.NumInv(), window.Nombre()};
}

}  // namespace

bool EditInventaire(Tfdb& db, bool addMode, bool allArticles, QWidget* parent)
{
    TTable& t = db.db_inventaire;
    // An empty register is not edited.
    if (!addMode && t.RecordCount() < 1) return false;
    try {
        // A failed Append or Edit is ignored and the editor still opens.
        if (addMode) t.Append();
        else t.Edit();
    } catch (const SqlError& e) {
        IgnoreError(e, TOLVANE_WHERE);
    }

    TInventaireHistory history(db);
    TEditorResult result;
    try {
        result = runEditor(db, addMode, allArticles, history, parent);
    } catch (...) {
        // Settles the row as a cancellation before the exception goes on.
        db.SaveDataSet(t, false);
        throw;
    }
    // "Accepter" posted the row while the window could still show a refusal;
    // here an accepted row has nothing left pending, anything else is cancelled.
    const bool stored = db.SaveDataSet(t, result.accepted);
    // A read-only dossier leaves the row pending; the register is given back browsing.
    if (t.State() != TDataSetState::Browse) t.Cancel();

    // Copies only a stored new object with a valid number and more than one object asked for; the
    // register is refreshed only when DupliquerInventaire reports success.
    if (addMode && stored && result.num_inv > 0 && result.nombre > 1 &&
        DupliquerInventaire(db, result.num_inv, result.nombre)) {
        try {
            t.Refresh();
        } catch (const SqlError& e) {
            IgnoreError(e, TOLVANE_WHERE);
        }
    }
    // Only edits write a movement, since a new object has no opened pair.
    if (db.HistoriqueEnabled && stored && !addMode && result.num_inv > 0) history.WriteMovement(result.num_inv);
    return stored;
}
