#pragma once
// The inventory numbers of groups of objects written as compact ranges
// ("1-3;5;7-8"), for the documents that list lots of identical objects on
// one line. Objects are grouped by a key made of some of their columns.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class Tfdb;

class TComptactedInventaire {
public:
    // fields: column names separated by ";" (code_art, code_rub,
    // date_entree, date_sortie, code_provenance, code_affectation,
    // code_etat; blanks and case ignored, other names left out). condition:
    // a where-condition of the program's dialect on inventaire, or empty for
    // every object. A query the dossier refuses leaves the object empty.
    TComptactedInventaire(Tfdb& db, const QString& fields, const QString& condition = {});

    // The key of a row: the key fields' values in the order given, joined by
    // "$"; integers in decimal, dates "dd/mm/yyyy", a value that cannot be
    // read counting as 0 (a date 0 is 30/12/1899). Callers build their
    // lookup keys with it.
    static QString KeyOf(const QList<QString>& values) { return QStringList(values).join(u'$'); }

    // The range text of the objects having the key; empty when none has it.
    QString Ranges(const QString& key) const;
    // The distinct keys in order of first appearance.
    QStringList Keys() const { return m_keys; }

private:
    struct TRun {
        qint64 first;
        qint64 last;
    };
    QStringList m_keys;
    QHash<QString, QList<TRun>> m_runs;
};
