/*
 * Opens a fresh copy of the template through the program's own connect routine, after optionally
 * changing the file with native SQL, and disconnects it when the object is destroyed.
 */
#include "support/open_dossier.h"

#include "dossier/connection.h"

TOpenDossier::TOpenDossier(const QString& prepare)
{
    if (!prepare.isEmpty()) file.native(prepare);
    result = ConnectDossier(&db, kAlias, file.path(), kAcceptedVersion, true, false);
    // Opening is finished only when the connection succeeds, and result keeps the returned code
    // either way.
    if (result == CONNECT_OK) FinishOpening(db, file.path(), QString());
}

TOpenDossier::~TOpenDossier() { DisconnectDossier(db); }

qint64 TOpenDossier::scalar(const QString& sql)
{
    auto c = db.Database1.Engine().query(sql);
    // Returns -1 when the query yields no row.
    return c->next() ? c->intValue(0) : -1;
}
