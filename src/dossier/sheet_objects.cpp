#include "dossier/sheet_objects.h"
#include "common/ignored_error.h"

#include "common/interaction.h"
#include "dossier/fdb.h"

#include <limits>

namespace {

// How many objects hold a number strictly between first and last; 0 when it cannot be read.
int usedBetween(Tfdb& db, qint64 first, qint64 last)
{
    auto q = db.GetQuery(QStringLiteral(" select count(*) as nbr from inventaire where num_inv>") +
                         QString::number(first) + QStringLiteral(" and num_inv<") + QString::number(last));
    int used = 0;
    if (q && !q->IsEmpty()) {
        bool ok = false;
        const int n = q->Value(QStringLiteral("nbr")).toInt(&ok);
        if (ok) used = n;
    }
    Tfdb::FreeQuery(q);
    return used;
}

QString copyStatement(int num_inv, int offset)
{
    return QStringLiteral(" insert into inventaire ") + QStringLiteral(" select v.num_inv+") + QString::number(offset) +
           QStringLiteral(" as num_inv,v.code_art,v.code_rub,v.date_entree,v.date_sortie,v.code_provenance,v.valeur,"
                          "v.code_affectation,v.num_serie,v.obs,v.code_etat") +
           QStringLiteral(" from inventaire v") + QStringLiteral(" where v.num_inv=") + QString::number(num_inv);
}

}  // namespace

bool DuplicationRangeFree(Tfdb& db, int num_inv, int count)
{
    if (count <= 1) return true;
    const qint64 end = qint64(num_inv) + count;  // first number after the run
    // Inventory numbers are 32-bit: a run that would pass the largest one is refused whole.
    if (end - 1 > std::numeric_limits<int>::max()) return false;
    return usedBetween(db, num_inv, end) < 1;
}

bool DupliquerInventaire(Tfdb& db, int num_inv, int count)
{
    if (count <= 1 || !DuplicationRangeFree(db, num_inv, count)) return false;

    TEngine& engine = db.Database1.Engine();
    // One transaction for the whole run: each copy is one statement, and a
    // refused one only undoes itself, so the others still land.
    const bool own = !engine.inTransaction();
    if (own) engine.beginTransaction();
    for (int i = 1; i < count; ++i) {
        const QString sql = copyStatement(num_inv, i);
        try {
            db.Database1.Execute(sql);
        } catch (const SqlError& e) {
            ShowMessage(sql + QStringLiteral("\r\n") + e.message());
        }
    }
    if (own) {
        try {
            engine.commit();
        } catch (const SqlError& e) {
            try {
                engine.rollback();
            } catch (...) {
                IgnoreError(TOLVANE_WHERE);
            }
            ShowMessage(e.message());
            return false;
        }
    }
    // The counters of the main window read the highest number: it has moved.
    db.refresh_dernier_num_invent();
    return true;
}
