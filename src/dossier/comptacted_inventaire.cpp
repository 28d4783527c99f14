/*
 * Reads the register's objects in inventory-number order, builds a key for each from the chosen
 * columns, and records each key's numbers as runs of consecutive numbers. The constructor does all
 * the work in one pass; Ranges and Keys afterwards only read the run table and the key list.
 * Because the numbers arrive sorted, a run can grow by comparing each number only with the last
 * run of its key.
 */
#include "dossier/comptacted_inventaire.h"
#include "common/ignored_error.h"

#include "common/date_text.h"
#include "dossier/fdb.h"

#include <array>
#include <vector>

namespace {

// The columns read, in the select's order; the number comes first.
constexpr std::array<const char*, 7> kKeyColumns = {
    "code_art", "code_rub", "date_entree", "date_sortie", "code_provenance", "code_affectation", "code_etat",
};
const QString kSelect = QStringLiteral(
    " select num_inv,code_art,code_rub,date_entree,date_sortie,code_provenance,code_affectation,code_etat from inventaire");

// Select positions 3 and 4 are date_entree and date_sortie, since keyColumns shifts every position
// by one past num_inv.
bool isDateColumn(int column) { return column == 3 || column == 4; }

// The select's column of each key field, in the order given.
std::vector<int> keyColumns(const QString& fields)
{
    std::vector<int> columns;
    for (const QString& part : fields.split(u';')) {
        const QString name = part.trimmed();
        // A name matching no column is skipped, and a name given twice adds its column twice; for
        // example "code_etat; Code_Art" gives columns 7 and 1.
        for (size_t i = 0; i < kKeyColumns.size(); ++i)
            if (name.compare(QLatin1String(kKeyColumns[i]), Qt::CaseInsensitive) == 0) columns.push_back(int(i) + 1);
    }
    return columns;
}

// Dates repeat across a register: each day is formatted once.
class TDateTexts {
public:
    const QString& text(const QVariant& value)
    {
        const QDate d = value.toDate();
        // An unreadable date falls back to kDayZero, so it gets the same text, and the same key,
        // as a stored date on that day.
        const qint64 day = d.isValid() ? d.toJulianDay() : kDayZero;
        auto it = m_texts.find(day);
        if (it == m_texts.end()) it = m_texts.insert(day, DateToText(QDate::fromJulianDay(day)));
        return *it;
    }

private:
    static constexpr qint64 kDayZero = 2415019;  // 30/12/1899
    QHash<qint64, QString> m_texts;
};

}  // namespace

TComptactedInventaire::TComptactedInventaire(Tfdb& db, const QString& fields, const QString& condition)
{
    const std::vector<int> columns = keyColumns(fields);
    QString sql = kSelect;
    if (!condition.isEmpty()) sql += QStringLiteral(" where ") + condition;
    sql += QStringLiteral(" order by num_inv");
    TDateTexts dates;
    QList<QString> values;
    try {
        auto c = db.Database1.Engine().query(sql);
        while (c->next()) {
            values.clear();
            for (int col : columns)
                values << (isDateColumn(col) ? dates.text(c->value(col)) : QString::number(c->intValue(col)));
            const QString key = KeyOf(values);
            const qint64 n = c->intValue(0);
            auto it = m_runs.find(key);
            if (it == m_runs.end()) {
                m_keys << key;
                m_runs.insert(key, {{n, n}});
            } else if (it->last().last + 1 == n) {
                it->last().last = n;
            } else {
                it->append({n, n});
            }
        }
    } catch (const SqlError& e) {
        // The documents then print no ranges rather than not at all.
        IgnoreError(e, TOLVANE_WHERE);
        // Clearing both drops the rows read before the failure, so a failed read leaves no partial
        // ranges.
        m_keys.clear();
        m_runs.clear();
    }
}

QString TComptactedInventaire::Ranges(const QString& key) const
{
    QStringList parts;
    // A key never seen yields an empty list and so an empty text; a run of one number prints
    // without a dash.
    for (const TRun& run : m_runs.value(key))
        parts << (run.first == run.last ? QString::number(run.first)
                                        : QString::number(run.first) + u'-' + QString::number(run.last));
    return parts.join(u';');
}
