/*
 * Deletes the current sheet of db_articles_fiche_inventaire according to the deletion window's
 * answer, and builds that window's question. SupprimerFiche reads the sheet's run before anything
 * is deleted. It then runs the optional deletion of objects and the sheet deletion in one
 * transaction. Afterwards it refreshes the active datasets and the last inventory number, whether
 * or not the deletion succeeded.
 */
#include "register/fiche_inventaire_delete.h"
#include "common/ignored_error.h"

#include "common/interaction.h"
#include "dossier/article_commands.h"
#include "dossier/fdb.h"

QString AskDeleteFicheText(const TTable& sheets)
{
    QString text = QStringLiteral("Voulez-vous confirmer la suppression de la fiche d'inventaire");
    bool ok = false;
    // The number is shown only when the column reads as an integer; an empty table or an
    // unreadable value leaves it out.
    const qint64 num = sheets.IsEmpty() ? 0 : sheets.Value(QStringLiteral("num_ficheinv")).toLongLong(&ok);
    if (ok) text += QStringLiteral(" N° ") + QString::number(num);
    return text + QStringLiteral("  ?  ");
}

bool SupprimerFiche(Tfdb& db, int answer)
{
    TTable& sheets = db.db_articles_fiche_inventaire;
    if (answer == DeleteFicheNo || sheets.IsEmpty()) return false;
    const qint64 first = ReadInt(sheets, QStringLiteral("num_inv_initial"));
    // For example, num_inv_initial 100 with nombre 5 gives the run 100 to 104.
    const qint64 last = first + ReadInt(sheets, QStringLiteral("nombre")) - 1;
    bool deleted = true;
    try {
        InTransaction(db.Database1.Engine(), [&] {
            if (answer == DeleteFicheCascade)
                db.Database1.Execute(QStringLiteral(" delete from inventaire where num_inv>=") + QString::number(first) +
                                     QStringLiteral(" and num_inv<=") + QString::number(last));
            sheets.Delete();
        });
    } catch (const SqlError& e) {
        ShowMessage(e.message());
        deleted = false;
    }
    // Refreshed even after a failure, so the lists match the dossier; a table that is not active
    // is skipped.
    for (TTable* t : {&sheets, &db.db_inventaire, &db.db_inventaire2}) {
        try {
            if (t->Active()) t->Refresh();
        } catch (const SqlError& e) {
            IgnoreError(e, TOLVANE_WHERE);
        }
    }
    db.refresh_dernier_num_invent();
    return deleted;
}
