#pragma once
// Reading the register and its history back from the dossier, for the
// tests of the object editor and its operations.

#include "common/date_text.h"
#include "support/open_dossier.h"

#include <QStringList>

#include <ostream>

// Readable texts in the failures of these tests.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']'; }

// Every column of an object but its number, as one text; empty when there is no such object.
inline QString objectRow(TOpenDossier& d, int num_inv)
{
    auto c = d.db.Database1.Engine().query(
        QStringLiteral("select code_art,code_rub,date_entree,date_sortie,code_provenance,valeur,code_affectation,"
                       "num_serie,obs,code_etat from inventaire where num_inv=") +
        QString::number(num_inv));
    if (!c->next()) return QString();
    QStringList values;
    for (int i = 0; i < c->columnCount(); ++i)
        values << (c->isNull(i) ? QStringLiteral("NULL") : c->value(i).toString());
    return values.join(u'|');
}

inline qint64 objectCount(TOpenDossier& d) { return d.scalar(QStringLiteral("select count(*) from inventaire")); }

// The object's history rows in date order, each "dd/mm/yyyy:aff,etat,aff_new,etat_new".
inline QStringList historyRows(TOpenDossier& d, int num_inv)
{
    auto c = d.db.Database1.Engine().query(
        QStringLiteral("select date_mvt,code_affectation,code_etat,code_affectation_new,code_etat_new "
                       "from inventaire_hist where num_inv=") +
        QString::number(num_inv) + QStringLiteral(" order by date_mvt"));
    QStringList rows;
    while (c->next())
        rows << DateToText(c->value(0).toDate()) + u':' + c->value(1).toString() + u',' + c->value(2).toString() +
                    u',' + c->value(3).toString() + u',' + c->value(4).toString();
    return rows;
}
