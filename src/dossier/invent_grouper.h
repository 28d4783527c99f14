#pragma once
// The entry lots of an article found again in the register: objects entered
// the same day, from the same provenance, for the same assignment, under
// consecutive inventory numbers, make one lot.

#include <QDate>
#include <QList>

class Tfdb;

struct TInventLot {
    QDate date_entree;
    qint64 num_inv = 0;  // the lot's first number
    int count = 0;
    int code_provenance = 0;
    double total = 0;  // sum of the objects' values
    int code_affectation = 0;
};

class TInventGrouper {
public:
    // Reads the article's objects by entry date then number; a row joins the
    // first lot (in creation order) of its date, provenance and assignment
    // whose next number it is, or starts a lot. A query the dossier refuses
    // leaves no lot.
    TInventGrouper(Tfdb& db, int code_art);

    int Count() const { return int(m_lots.size()); }
    // The lot at index in creation order; null outside 0 to Count() - 1.
    const TInventLot* Item(int index) const
    {
        return index >= 0 && index < Count() ? &m_lots[index] : nullptr;
    }

private:
    QList<TInventLot> m_lots;
};
