/*
 * Builds the lines of an object's history list and keeps its one row per day in inventaire_hist.
 * Begin sets both the opened pair and the reference pair. LoadHistoriques may then move the
 * reference to the "before" codes of a row dated today, and Effacer clears it. Once the object is
 * stored, WriteMovement reads the stored pair back by number and, against the reference, inserts
 * the day's row (rewriting it when one exists) or deletes it. SQL failures are ignored throughout,
 * and a failed insert is taken as a sign that the row already exists.
 */
#include "register/inventaire_history.h"
#include "common/ignored_error.h"

#include "common/date_text.h"
#include "dossier/fdb.h"
#include "reflists/list_info.h"

namespace {

// A column of the current row as an integer; 0 when it cannot be read.
int intOf(const TDataSet& row, const QString& column)
{
    try {
        bool ok = false;
        // A null or non-numeric value gives 0, which TCodePair reads as "not known".
        const int v = row.Value(column).toInt(&ok);
        return ok ? v : 0;
    } catch (const SqlError&) {
        return 0;
    }
}

QString change(const QString& before, int codeBefore, const QString& after, int codeAfter)
{
    // Compared by code, not by label: equal codes show the former label alone, and different codes
    // that share a label still show the arrow.
    return codeBefore == codeAfter ? before : before + QStringLiteral("-->") + after;
}

}  // namespace

TInventaireHistory::TInventaireHistory(Tfdb& db) : m_db(db) {}

void TInventaireHistory::Begin(const TCodePair& opened)
{
    m_opened = opened;
    m_reference = opened;
}

QString TInventaireHistory::Label(bool affectation, int code) const
{
    const TListInfo* caches = m_db.ListInfo.get();
    if (!caches) return QString();
    if (affectation) return caches->ListAffectation ? caches->ListAffectation->GetLibelle(code, QStringLiteral(".")) : QString();
    return caches->ListEtat ? caches->ListEtat->GetLibelle(code, QStringLiteral(".")) : QString();
}

QList<THistoryLine> TInventaireHistory::LoadHistoriques(int num_inv)
{
    QList<THistoryLine> lines;
    // No query is run for a number that cannot be an object's.
    if (num_inv <= 0) return lines;
    auto q = m_db.GetQuery(QStringLiteral(" select * from inventaire_hist where num_inv=") + QString::number(num_inv) +
                           QStringLiteral(" order by date_mvt"));
    if (!q) return lines;
    const QDate today = Today();
    for (q->First(); !q->Eof(); q->Next()) {
        QDate day;
        try {
            // A date that cannot be read leaves day null, so its line has no usable date and it
            // never counts as today.
            day = q->Value(QStringLiteral("date_mvt")).toDate();
        } catch (const SqlError& e) {
            IgnoreError(e, TOLVANE_WHERE);
        }
        const int aff = intOf(*q, QStringLiteral("code_affectation"));
        const int etat = intOf(*q, QStringLiteral("code_etat"));
        const int affNew = intOf(*q, QStringLiteral("code_affectation_new"));
        const int etatNew = intOf(*q, QStringLiteral("code_etat_new"));
        lines.append({DateToText(day), change(Label(true, aff), aff, Label(true, affNew), affNew),
                      change(Label(false, etat), etat, Label(false, etatNew), etatNew)});
        // The rows come in date order, so the last row dated today wins. The reference takes that
        // row's "before" codes, not its new ones, so a rewritten row still starts from the day's
        // first position.
        if (day.isValid() && day == today) m_reference = {aff, etat};
    }
    Tfdb::FreeQuery(q);
    return lines;
}

void TInventaireHistory::Effacer(int num_inv)
{
    try {
        m_db.Database1.Execute(QStringLiteral("delete from inventaire_hist where num_inv=") + QString::number(num_inv));
    } catch (const SqlError& e) {
        IgnoreError(e, TOLVANE_WHERE);
    }
    // Cleared even when the delete failed; Known() is then false and WriteMovement does nothing.
    m_reference = {};
}

TCodePair TInventaireHistory::StoredPair(Tfdb& db, int num_inv)
{
    // Read from the table by number: the register view may no longer show
    // the object (its filter is on the old assignment), so its current row
    // is not necessarily the object just stored.
    TCodePair pair;
    auto q = db.GetQuery(QStringLiteral("select code_affectation,code_etat from inventaire where num_inv=") +
                         QString::number(num_inv));
    // A missing row leaves {0, 0}, which Known() rejects.
    if (q && !q->IsEmpty()) pair = RowPair(*q);
    Tfdb::FreeQuery(q);
    return pair;
}

TCodePair TInventaireHistory::RowPair(const TDataSet& row)
{
    return {intOf(row, QStringLiteral("code_affectation")), intOf(row, QStringLiteral("code_etat"))};
}

void TInventaireHistory::WriteMovement(int num_inv)
{
    if (!m_db.HistoriqueEnabled || num_inv <= 0 || !m_reference.Known()) return;
    const TCodePair now = StoredPair(m_db, num_inv);
    // An object that cannot be read back under that number has no position to record.
    if (!now.Known()) return;
    // Opened {3,1}, stored {5,1}: a row 3,1→5,1 is written. Reopened the same day, the reference
    // becomes {3,1} from that row and opened is {5,1}. Storing {3,1} then deletes the day's row,
    // and storing {7,1} rewrites it as 3,1→7,1.
    if (now != m_reference) {
        InsertOrUpdate(num_inv, now);
    } else if (now != m_opened) {
        // Back where it stood before today's first change: over the day the
        // object did not move, and a row from a position to itself would say it did.
        DeleteDay(num_inv);
    }
}

void TInventaireHistory::InsertOrUpdate(int num_inv, const TCodePair& now)
{
    // A positional insert: number, day, reference assignment and state, then the new assignment
    // and state.
    const QString sql = QStringLiteral("insert into inventaire_hist values(") + QString::number(num_inv) +
                        QStringLiteral(",'") + DateToText(Today()) + QStringLiteral("',") +
                        QString::number(m_reference.affectation) + u',' + QString::number(m_reference.etat) + u',' +
                        QString::number(now.affectation) + u',' + QString::number(now.etat) + u')';
    try {
        m_db.Database1.Execute(sql);
    } catch (const SqlError&) {
        // The object already has a row today (the key refuses a second one): rewrite it.
        UpdateDay(num_inv, now);
    }
}

QString TInventaireHistory::DayCondition(int num_inv) const
{
    const QDate today = Today();
    // The day is matched on its year, month and day parts alone, so any time of day stored in
    // date_mvt does not matter.
    return QStringLiteral(" where num_inv=") + QString::number(num_inv) + QStringLiteral(" and year(date_mvt)=") +
           QString::number(today.year()) + QStringLiteral(" and month(date_mvt)=") + QString::number(today.month()) +
           QStringLiteral(" and day(date_mvt)=") + QString::number(today.day());
}

void TInventaireHistory::DeleteDay(int num_inv)
{
    try {
        m_db.Database1.Execute(QStringLiteral("delete from inventaire_hist") + DayCondition(num_inv));
    } catch (const SqlError& e) {
        IgnoreError(e, TOLVANE_WHERE);
    }
}

void TInventaireHistory::UpdateDay(int num_inv, const TCodePair& now)
{
    // Rewrites both pairs of today's row, the "before" pair from the reference and the "after"
    // pair from now.
    const QString sql = QStringLiteral(" update inventaire_hist set  code_affectation=") +
                        QString::number(m_reference.affectation) + QStringLiteral(" ,code_etat=") +
                        QString::number(m_reference.etat) + QStringLiteral(" ,code_affectation_new=") +
                        QString::number(now.affectation) + QStringLiteral(" ,code_etat_new=") +
                        QString::number(now.etat) + DayCondition(num_inv);
    try {
        m_db.Database1.Execute(sql);
    } catch (const SqlError& e) {
        IgnoreError(e, TOLVANE_WHERE);
    }
}
