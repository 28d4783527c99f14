/*
 * Defines the three label caches, each loading its table ordered by code, and the row deletion
 * that DeleteCode runs before it drops the cached item.
 */
#include "reflists/label_list.h"
#include "common/ignored_error.h"

#include <stdexcept>

void DeleteTableRow(TTable& table, int code)
{
    try {
        // Delete runs only when FindKey found the code; when the code is absent, the table is left
        // as it is.
        if (table.FindKey({code})) table.Delete();
    } catch (const std::exception& e) {
        IgnoreError(e, TOLVANE_WHERE);
    }
}

TListEtat::TListEtat(const TReferenceSource& source)
    : TLabelList(source, QStringLiteral("select * from Etats order by Code_Etat"), source.Etats)
{
}

TListAffectation::TListAffectation(const TReferenceSource& source)
    : TLabelList(source, QStringLiteral("select * from affectations order by code_affectation"), source.Affectations)
{
}

TListProvenance::TListProvenance(const TReferenceSource& source)
    : TLabelList(source, QStringLiteral("select * from Provenances order by code_Provenance"), source.Provenances)
{
}
