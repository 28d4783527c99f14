/*
 * Reads and writes the establishment's identity in the dossier's organisation table. kColumns and
 * field pair each column name with a TOrganisation member by the same index, 0 to 7, so both
 * functions handle all eight fields in one loop. Reading matches columns by name in the first row
 * ordered by id; writing updates the row with id 1, creating it first when missing.
 */
#include "dossier/organisation.h"
#include "common/ignored_error.h"

#include "data/database.h"

namespace {
const char* kColumns[] = {"ministere_fr",     "ministere_ar",     "direction_fr", "direction_ar",
                          "etablissement_fr", "etablissement_ar", "wilaya_fr",    "wilaya_ar"};

// Its order must match kColumns; i must lie between 0 and 7.
QString* field(TOrganisation& o, int i)
{
    QString* fields[] = {&o.ministere_fr,     &o.ministere_ar,     &o.direction_fr, &o.direction_ar,
                         &o.etablissement_fr, &o.etablissement_ar, &o.wilaya_fr,    &o.wilaya_ar};
    return fields[i];
}
}  // namespace

QString TOrganisation::Etablissement(const QString& langue) const
{
    // An Arabic name made only of spaces counts as empty, so the French one is returned.
    return langue == QLatin1String("AR") && !etablissement_ar.trimmed().isEmpty() ? etablissement_ar
                                                                                     : etablissement_fr;
}

TOrganisation ReadOrganisation(TDatabase& db)
{
    TOrganisation org;
    try {
        auto c = db.Engine().query(QStringLiteral("select * from organisation order by id"));
        // An empty table leaves every text empty.
        if (!c->next()) return org;
        // Columns are matched by name, ignoring case, so their order and any other columns in the
        // table do not matter.
        for (int col = 0; col < c->columnCount(); ++col)
            for (int i = 0; i < 8; ++i)
                if (c->fields()[col].name.compare(QLatin1String(kColumns[i]), Qt::CaseInsensitive) == 0)
                    *field(org, i) = c->value(col).toString().trimmed();
    } catch (const SqlError& e) {
        // A dossier from before the table existed simply has no identity to show.
        IgnoreError(e, TOLVANE_WHERE);
    }
    return org;
}

void WriteOrganisation(TDatabase& db, const TOrganisation& org)
{
    QStringList sets;
    QVariantList values;
    for (int i = 0; i < 8; ++i) {
        sets << QString::fromLatin1(kColumns[i]) + QStringLiteral("=?");
        values << field(const_cast<TOrganisation&>(org), i)->trimmed();
    }
    InTransaction(db.Engine(), [&] {
        // The insert adds row 1 only when it is absent, so the update below has a row to change;
        // both run in one transaction.
        db.Engine().execute(QStringLiteral("insert into organisation (id) select 1 where not exists "
                                           "(select 1 from organisation where id=1)"));
        db.Engine().execute(QStringLiteral("update organisation set ") + sets.join(u',') + QStringLiteral(" where id=1"),
                            values);
    });
}
