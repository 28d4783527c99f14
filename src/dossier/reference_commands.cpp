/*
 * Wires the three reference tables to their caches. Each add, modify or delete goes through the
 * variant's TTable first, and the matching cache is then updated from what was actually stored.
 * ReferenceVariant supplies the table member pointer and the texts of a kind, and WithCache
 * dispatches to the kind's cache. Store settles the row the injected editor left pending, so every
 * command ends with the table browsing.
 */
#include "dossier/reference_commands.h"
#include "common/ignored_error.h"

#include "common/interaction.h"
#include "dossier/fdb.h"
#include "reflists/list_info.h"

#include <algorithm>

namespace {

// The two label columns read back after a store and copied into the cache items.
const QString kLibFr = QStringLiteral("lib_fr");
const QString kLibAr = QStringLiteral("lib_ar");

// Calls fn with the cache of the kind; the caller has checked that the caches exist.
template <typename Fn>
auto WithCache(Tfdb& db, TReferenceKind kind, Fn fn)
{
    // Etat and Provenance return from their cases; Affectation, and any value outside the enum,
    // reaches the final call on ListAffectation. The return type is deduced from fn, so all three
    // calls must yield the same type.
    switch (kind) {
    case TReferenceKind::Etat:
        return fn(*db.ListInfo->ListEtat);
    case TReferenceKind::Provenance:
        return fn(*db.ListInfo->ListProvenance);
    case TReferenceKind::Affectation:
        break;
    }
    return fn(*db.ListInfo->ListAffectation);
}

bool Pending(const TTable& table)
{
    return table.State() == TDataSetState::Edit || table.State() == TDataSetState::Insert;
}

// Posts or cancels after the editor closed. On a read-only dossier the data
// module leaves the pending row alone; it is dropped here, so that the table
// is back in browse state whatever happened, and the user learns why the
// labels he accepted were not kept.
bool Store(Tfdb& db, TTable& table, bool accepted)
{
    // Its result is what the caller sees; the check below only cleans up a row that SaveDataSet
    // left pending.
    const bool stored = db.SaveDataSet(table, accepted);
    if (Pending(table)) {
        table.Cancel();
        if (accepted) ShowMessage(QStringLiteral(" --- :La base de données est ouverte en lecture seule."));
    }
    return stored;
}

}  // namespace

const TReferenceVariant& ReferenceVariant(TReferenceKind kind)
{
    // Built once, on the first call. Lookup scans the three entries, and a kind not found falls
    // back to the first, Affectation.
    static const TReferenceVariant variants[] = {
        {TReferenceKind::Affectation, &Tfdb::db_affectations, QStringLiteral("code_affectation"),
         QStringLiteral("Affectation"), QStringLiteral("Affectation"),
         QStringLiteral("Ajouter la nouvelle affectation n°"), QStringLiteral("Modifier l'affectation n°"),
         QStringLiteral("Affectations "), QStringLiteral("Liste des affectations"),
         QStringLiteral("Désignation de l'affectation"),
         QStringLiteral("Voulez-vous confirmer la suppression de l'affectation ")},
        {TReferenceKind::Etat, &Tfdb::db_etats, QStringLiteral("code_etat"), QStringLiteral("Etat"),
         QStringLiteral("Etat du matériel"), QStringLiteral("Ajouter le nouveau état matériel n°"),
         QStringLiteral("Modifier l'etat matériel n°"), QStringLiteral("Etat du Matériel"),
         QStringLiteral("Liste des états possibles du matériel"), QStringLiteral("Désignation de l'état"),
         QStringLiteral("Voulez-vous confirmer la suppression de l'etat ")},
        {TReferenceKind::Provenance, &Tfdb::db_provenances, QStringLiteral("code_provenance"),
         QStringLiteral("Provenance"), QStringLiteral("Provenance"),
         QStringLiteral("Ajouter le nouveau fournisseur n°"), QStringLiteral("Modifier la Provenance n°"),
         QStringLiteral("Provenanves/Fournisseurs"), QStringLiteral("Liste des provenances/Fournisseurs"),
         QStringLiteral("Désignation du provenance ou nom du Fournisseur"),
         QStringLiteral("Voulez-vous confirmer la suppression de la provenance ")},
    };
    for (const auto& v : variants)
        if (v.kind == kind) return v;
    return variants[0];
}

TCodeLabel* AddReferenceRow(Tfdb& db, TReferenceKind kind, const TReferenceEditor& edit)
{
    if (!db.ListInfo) return nullptr;
    const TReferenceVariant& v = ReferenceVariant(kind);
    TTable& table = db.*v.table;
    qint64 code = 0;
    try {
        table.Append();
        // Read straight after Append, so the heading names the code the new-record rule gave: for
        // Etat and code 12 it reads "Ajouter le nouveau état matériel n°12".
        code = table.AsInteger(v.codeColumn);
    } catch (const SqlError& e) {
        // Without a new row the editor would show, and then store, some other row.
        table.Cancel();
        ShowMessage(e.message());
        return nullptr;
    }
    if (!Store(db, table, edit(v.addHeading + QString::number(code)))) return nullptr;
    try {
        // Read again after the post, so the cache gets the code and labels as the database stored
        // them.
        const int stored = int(table.AsInteger(v.codeColumn));
        const QString fr = table.AsString(kLibFr), ar = table.AsString(kLibAr);
        return WithCache(db, kind, [&](auto& cache) -> TCodeLabel* { return cache.AddItem(stored, fr, ar); });
    } catch (const SqlError&) {
        return nullptr;
    }
}

bool ModifyReferenceRow(Tfdb& db, TReferenceKind kind, TCodeLabel& item, const TReferenceEditor& edit)
{
    const TReferenceVariant& v = ReferenceVariant(kind);
    TTable& table = db.*v.table;
    // FindKey also makes this row current, and the editor then works on it.
    if (!table.FindKey({item.code})) return false;
    try {
        table.Edit();
    } catch (const SqlError& e) {
        // A failing Edit is only recorded; the editor still opens.
        IgnoreError(e, TOLVANE_WHERE);
    }
    if (!Store(db, table, edit(v.modifyHeading + QString::number(item.code)))) return false;
    try {
        item.lib_fr = table.AsString(kLibFr);
        item.lib_ar = table.AsString(kLibAr);
    } catch (const SqlError& e) {
        IgnoreError(e, TOLVANE_WHERE);
    }
    return true;
}

bool DeleteReferenceRow(Tfdb& db, TReferenceKind kind, int code)
{
    // Only a cached code goes on. If the table no longer has the row, Delete is skipped and the
    // cache item is still removed below.
    if (!FindReference(db, kind, code)) return false;
    TTable& table = db.*ReferenceVariant(kind).table;
    try {
        if (table.FindKey({code})) table.Delete();
    } catch (const SqlError& e) {
        ShowMessage(e.message());
        return false;
    }
    // The row is gone; the cache's own search for it finds nothing more to delete.
    return WithCache(db, kind, [code](auto& cache) { return cache.DeleteCode(code); });
}

TCodeLabel* FindReference(Tfdb& db, TReferenceKind kind, int code)
{
    if (!db.ListInfo) return nullptr;
    return WithCache(db, kind, [code](auto& cache) -> TCodeLabel* { return cache.FindCode(code); });
}

QList<TListEntry> ReferenceEntries(Tfdb& db, TReferenceKind kind)
{
    if (!db.ListInfo) return {};
    return WithCache(db, kind, [](auto& cache) { return cache.Entries(); });
}

QString DeleteQuestion(TReferenceKind kind, const QString& rowLabel)
{
    // DeleteQuestion(Etat, "Neuf") gives "Voulez-vous confirmer la suppression de l'etat Neuf ?
    // ".
    return ReferenceVariant(kind).deleteQuestion + rowLabel + QStringLiteral(" ?    ");
}

int RowAfterDelete(int deletedRow, int rowsLeft)
{
    // Row 2 deleted with 5 left gives 2, the row that moved up. Row 5 deleted with 5 left gives 4,
    // the new last row. deletedRow -1 with 3 left gives 0, and 0 left gives -1.
    if (rowsLeft <= 0) return -1;
    return deletedRow < rowsLeft ? std::max(deletedRow, 0) : rowsLeft - 1;
}
