#include "dossier/invent_grouper.h"
#include "common/ignored_error.h"

#include "dossier/fdb.h"

#include <map>
#include <tuple>

TInventGrouper::TInventGrouper(Tfdb& db, int code_art)
{
    // The lot a row may join, by what it shares with the row and the number
    // it expects next. Rows come by date then number and numbers are unique,
    // so no two lots ever wait for the same row.
    using TWaiting = std::tuple<qint64, qint64, qint64, qint64>;
    std::map<TWaiting, int> waiting;
    try {
        auto c = db.Database1.Engine().query(
            QStringLiteral(" select date_entree,num_inv,code_provenance,valeur,code_affectation from inventaire "
                           "where code_art=?  order by date_entree,num_inv"),
            {code_art});
        while (c->next()) {
            const QDate date = c->value(0).toDate();
            const qint64 n = c->intValue(1);
            const qint64 provenance = c->intValue(2);
            const qint64 affectation = c->intValue(4);
            const qint64 day = date.isValid() ? date.toJulianDay() : 0;
            int lot = -1;
            if (auto it = waiting.find({day, provenance, affectation, n}); it != waiting.end()) {
                lot = it->second;
                waiting.erase(it);
            } else {
                lot = int(m_lots.size());
                m_lots.append({date, n, 0, int(provenance), 0.0, int(affectation)});
            }
            TInventLot& l = m_lots[lot];
            ++l.count;
            l.total += c->value(3).toDouble();
            waiting.emplace(TWaiting{day, provenance, affectation, n + 1}, lot);
        }
    } catch (const SqlError& e) {
        IgnoreError(e, TOLVANE_WHERE);
        m_lots.clear();
    }
}
