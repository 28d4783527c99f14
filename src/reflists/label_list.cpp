#include "reflists/label_list.h"

#include <stdexcept>

void DeleteTableRow(TTable& table, int code)
{
    try {
        if (table.FindKey({code})) table.Delete();
    } catch (const std::exception&) {
    }
}

TListEtat::TListEtat(Tfdb& db)
    : TLabelList(db, QStringLiteral("select * from Etats order by Code_Etat"), &Tfdb::db_etats)
{
}

TListAffectation::TListAffectation(Tfdb& db)
    : TLabelList(db, QStringLiteral("select * from affectations order by code_affectation"), &Tfdb::db_affectations)
{
}

TListProvenance::TListProvenance(Tfdb& db)
    : TLabelList(db, QStringLiteral("select * from Provenances order by code_Provenance"), &Tfdb::db_provenances)
{
}
