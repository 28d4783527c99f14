/*
 * Carries out what the register commands do to the data. sheetSentence looks up the inventory
 * sheet whose number range covers an object, and DeleteObjectQuestion appends that sentence to the
 * delete question. DeleteListedObjects deletes by the register's own filter, then refreshes the
 * register and the highest number. RubriqueOfObject and MovementDay are single-row lookups. Each
 * function frees its query before returning.
 */
#include "register/register_commands.h"
#include "common/ignored_error.h"

#include "common/sql_text.h"
#include "dossier/fdb.h"
#include "reflists/list_info.h"

namespace {

// Zero-pads to six digits: 7 becomes "000007".
QString six(qint64 n) { return PadLeft(QString::number(n), 6, QStringLiteral("0")); }

QString sheetSentence(Tfdb& db, int n)
{
    // A sheet with num_inv_initial 100 and nombre 5 covers 100 to 104: for n = 104 the test
    // 100+5-1 >= 104 holds. When several sheets match, only the first row read is used.
    auto q = db.GetQuery(QStringLiteral("select * from articles_fiche_inventaire where num_inv_initial<=") +
                         QString::number(n) + QStringLiteral(" and num_inv_initial+nombre-1>=") + QString::number(n));
    QString sentence;
    try {
        if (q && !q->IsEmpty()) {
            const qint64 first = q->AsInteger(QStringLiteral("num_inv_initial"));
            const qint64 last = first + q->AsInteger(QStringLiteral("nombre")) - 1;
            const qint64 art = q->AsInteger(QStringLiteral("code_art"));
            const QString label =
                db.ListInfo && db.ListInfo->ListArticle ? db.ListInfo->ListArticle->GetLibelle(int(art), QStringLiteral(".")) : QString();
            sentence = QStringLiteral("\r\n\r\nA titre d'information l'objet inventorié concerne la fiche d'inventaire n°") +
                       QString::number(q->AsInteger(QStringLiteral("num_ficheinv"))) +
                       QStringLiteral(" renferment les objets ayant les numéros d'inventaire du ") + six(first) +
                       QStringLiteral(" au ") + six(last) + QStringLiteral(" de classe l'article n°") +
                       QString::number(art) + u'-' + label;
        }
    } catch (const SqlError&) {
        // A sheet column that cannot be read gives no sentence at all.
        sentence.clear();  // a sheet that cannot be read leaves the question as it is
    }
    Tfdb::FreeQuery(q);
    return sentence;
}

}  // namespace

QString DeleteObjectQuestion(Tfdb& db, int num_inv)
{
    return QStringLiteral("Voulez-vous confirmer la suppression de l'Objet inventorié n° ") +
           (num_inv > 0 ? QString::number(num_inv) : QString()) + QStringLiteral(" ?    ") +
           (num_inv > 0 ? sheetSentence(db, num_inv) : QString());
}

void DeleteListedObjects(Tfdb& db)
{
    // An unfiltered register gives an empty condition.
    const QString filter = db.db_inventaire.Filtered() ? db.db_inventaire.Filter() : QString();
    try {
        db.Database1.Execute(QStringLiteral("delete from inventaire where ") + filter);
    } catch (const SqlError& e) {
        // Without any condition the statement is refused and nothing is deleted.
        IgnoreError(e, TOLVANE_WHERE);
    }
    try {
        db.db_inventaire.Refresh();
    } catch (const SqlError& e) {
        IgnoreError(e, TOLVANE_WHERE);
    }
    // The highest number is recomputed after the deleted objects have left the register.
    db.refresh_dernier_num_invent();
}

int RubriqueOfObject(Tfdb& db, int num_inv)
{
    auto q = db.GetQuery(QStringLiteral("select * from inventaire where num_inv=") + QString::number(num_inv));
    int rub = 0;
    // A missing object leaves 0.
    if (q && !q->IsEmpty()) rub = q->Value(QStringLiteral("code_rub")).toInt();
    Tfdb::FreeQuery(q);
    return rub;
}

QDate MovementDay(Tfdb& db, const QDate& day, int step)
{
    // Only the nearest day is asked for: the date index finds it without
    // reading the other days of the history.
    const int k = day.year() * 10000 + day.month() * 100 + day.day();
    // A positive step asks for the earliest day strictly after; any other step asks for the latest
    // day strictly before, in descending order.
    auto q = db.GetQuery(
        QStringLiteral(" select date_mvt from inventaire_hist where year(date_mvt)*10000+month(date_mvt)*100+day(date_mvt)") +
        (step > 0 ? QStringLiteral(">") : QStringLiteral("<")) + QString::number(k) + QStringLiteral(" order by date_mvt") +
        (step > 0 ? QString() : QStringLiteral(" desc")) + QStringLiteral(" limit 1"));
    QDate found;
    // When no day qualifies, the date stays null.
    if (q && !q->IsEmpty()) found = q->Value(QStringLiteral("date_mvt")).toDate();
    Tfdb::FreeQuery(q);
    return found;
}
