#pragma once
// An open dossier whose `users` table the test fills, and the table's rows
// read back in storage order, for the tests of the users folder.

#include "common/sql_text.h"
#include "support/open_dossier.h"

#include <QStringList>

class TUsersDossier : public TOpenDossier {
public:
    using TOpenDossier::TOpenDossier;

    void add(const QString& name, const QString& password, const QString& priority)
    {
        exec(QStringLiteral("insert into users values(") + SqlQuote(name) + u',' + SqlQuote(password) + u',' +
             SqlQuote(priority) + u')');
    }

    // "NAME|PASSWORD|PRIORITY" per row, in the order the rows were written.
    QStringList rows()
    {
        QStringList out;
        auto c = db.Database1.Engine().query(QStringLiteral("select username, password, priorite from users order by rowid"));
        while (c->next())
            out << c->value(0).toString() + u'|' + c->value(1).toString() + u'|' + c->value(2).toString();
        return out;
    }
};
