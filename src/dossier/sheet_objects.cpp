#include "dossier/sheet_objects.h"
#include "common/ignored_error.h"

#include "common/interaction.h"
#include "dossier/fdb.h"
#include "dossier/progress.h"
#include "reflists/list_info.h"

#include <QSet>

#include <algorithm>
#include <cmath>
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

namespace {

// The sheet's values as the objects take them; each keeps its default when
// it cannot be read.
struct TSheetDefaults {
    QDate date_entree = QDate::currentDate();
    qint64 first = 0;
    qint64 nombre = 0;
    qint64 code_provenance = 1;
    double valeur = 0;
    qint64 code_affectation = 1;
};

void readInt(const TQuery& q, const char* field, qint64& target)
{
    bool ok = false;
    const qint64 v = q.Value(QString::fromLatin1(field)).toLongLong(&ok);
    if (ok) target = v;
}

// False when the sheet is not exactly one row.
bool readSheet(Tfdb& db, int code_art, int num_ficheinv, TSheetDefaults& s)
{
    auto q = db.GetQuery(QStringLiteral("select * from articles_fiche_inventaire where code_art=") +
                         QString::number(code_art) + QStringLiteral(" and num_ficheinv=") +
                         QString::number(num_ficheinv));
    const bool one = q && q->RecordCount() == 1;
    if (one) {
        const QDate d = q->Value(QStringLiteral("date_entree")).toDate();
        if (d.isValid()) s.date_entree = d;
        readInt(*q, "num_inv_initial", s.first);
        readInt(*q, "nombre", s.nombre);
        readInt(*q, "code_provenance", s.code_provenance);
        readInt(*q, "code_affectation", s.code_affectation);
        bool ok = false;
        const double v = q->Value(QStringLiteral("valeur")).toDouble(&ok);
        if (ok) s.valeur = v;
    }
    Tfdb::FreeQuery(q);
    return one;
}

QSet<qint64> usedNumbers(TEngine& engine, qint64 first, qint64 last)
{
    QSet<qint64> used;
    auto c = engine.query(QStringLiteral("select num_inv from inventaire where num_inv>=? and num_inv<=?"), {first, last});
    while (c->next()) used.insert(c->intValue(0));
    return used;
}

// One statement prepared once and bound per object: a lot of thousands of
// objects costs little more than the rows themselves.
const QString kInsertObject = QStringLiteral(
    "insert into inventaire (num_inv,code_art,code_rub,date_entree,date_sortie,code_provenance,valeur,"
    "code_affectation,num_serie,obs,code_etat) values (?,?,?,?,NULL,?,?,?,'','',1)");

void refreshRegister(Tfdb& db)
{
    for (TTable* t : {&db.db_inventaire, &db.db_inventaire2}) {
        try {
            if (t->Active()) t->Refresh();
        } catch (const SqlError& e) {
            IgnoreError(e, TOLVANE_WHERE);
        }
    }
    db.refresh_dernier_num_invent();
}

}  // namespace

TSheetObjectsResult AutoInsertObjets(Tfdb& db, int code_art, int num_ficheinv)
{
    TSheetObjectsResult result;
    TSheetDefaults s;
    if (!readSheet(db, code_art, num_ficheinv, s)) return result;
    const TArticle* article =
        db.ListInfo && db.ListInfo->ListArticle ? db.ListInfo->ListArticle->FindCode(code_art) : nullptr;
    const qint64 last = s.first + s.nombre - 1;
    if (!article || s.first <= 0 || s.nombre <= 0 || last > std::numeric_limits<int>::max()) return result;
    result.found = true;

    // Amounts are written with two decimals.
    const double valeur = std::round(s.valeur * 100) / 100;
    const bool progress = s.nombre > 100;
    if (progress) {
        ProgressOpen();
        ProgressStart(int(s.nombre), QStringLiteral("Ajout des objets inventorié en cours ... "));
    }
    // The window advances by hundredths: repainting it per row would cost more than the rows.
    const int chunk = int(std::max<qint64>(1, s.nombre / 100));
    int pending = 0;
    TEngine& engine = db.Database1.Engine();
    try {
        InTransaction(engine, [&] {
            const QSet<qint64> used = usedNumbers(engine, s.first, last);
            for (qint64 n = s.first; n <= last; ++n) {
                if (used.contains(n)) ++result.existing;
                else {
                    engine.execute(kInsertObject, {n, code_art, article->code_rub, s.date_entree, s.code_provenance,
                                                   valeur, s.code_affectation});
                    ++result.created;
                }
                if (progress && (++pending == chunk || n == last)) {
                    ProgressStep(pending);
                    pending = 0;
                }
            }
        });
    } catch (const SqlError& e) {
        result.created = 0;
        result.error = e.message();
    }
    if (progress) ProgressClose();
    if (!result.error.isEmpty()) ShowMessage(result.error);
    refreshRegister(db);
    return result;
}
