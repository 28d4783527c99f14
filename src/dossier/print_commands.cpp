/*
 * Connects the data module to the print operations: PrintInputOf gathers the database, the caches,
 * the language and the identity, and each command passes that input on with the filter or state it
 * needs.
 */
#include "dossier/print_commands.h"

#include "dossier/fdb.h"
#include "dossier/organisation.h"
#include "search/user_filter.h"

TPrintInput PrintInputOf(Tfdb& db)
{
    TPrintInput input;
    input.db = &db.Database1;
    input.caches = db.ListInfo.get();
    // Any language other than AR prints in French.
    input.langue = db.Langue == QLatin1String("AR") ? QStringLiteral("AR") : QStringLiteral("FR");
    // Read at each print, so that a change made in the options shows at once.
    const TOrganisation org = ReadOrganisation(db.Database1);
    input.identity = {org.ministere_fr,     org.ministere_ar,     org.direction_fr, org.direction_ar,
                      org.etablissement_fr, org.etablissement_ar, org.wilaya_fr,    org.wilaya_ar};
    return input;
}

std::unique_ptr<TReportRun> ImprimerRegistre(Tfdb& db)
{
    // Without a print filter nothing is printed and null is returned.
    if (!db.PrintFilter) return nullptr;
    return ImprimerRegistre(PrintInputOf(db), *db.PrintFilter);
}

std::unique_ptr<TReportRun> ImprimerListeObjets(Tfdb& db, int codeEtat)
{
    return ImprimerListeObjets(PrintInputOf(db), codeEtat);
}

std::unique_ptr<TReportRun> ImprimerFiltre(Tfdb& db)
{
    if (!db.PrintFilter || !db.UserFilter) return nullptr;
    // The print filter takes a copy of the register's current filter and keeps it after this
    // print.
    db.PrintFilter->Assign(*db.UserFilter);
    return ImprimerRegistre(db);
}
