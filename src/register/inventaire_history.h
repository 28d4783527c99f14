#pragma once
// The movement history of one object as the object editor keeps it: the
// lines of its history list, the day's movement row written when an accepted
// change moves the object to another assignment or state, and the erasure
// of its history.
//
// The dossier holds at most one row per object and day. The editor compares
// the stored object with a reference pair: the object's assignment and state
// when the editor opened, or, when the object already has a row dated today,
// that row's "before" pair. So the day's row always goes from where the
// object stood before the day's first change to where it stands after the
// last one, and a day that ends where it started keeps no row.

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

class TDataSet;
class Tfdb;

// An assignment code and a state code; 0 stands for "not known".
struct TCodePair {
    int affectation = 0;
    int etat = 0;
    bool Known() const { return affectation != 0 && etat != 0; }
    friend bool operator==(const TCodePair&, const TCodePair&) = default;
};

// One line of the history list: the day, then each code's label, followed
// by "-->" and the new label when the code changed.
struct THistoryLine {
    QString date;
    QString affectation;
    QString etat;
};

class TInventaireHistory {
public:
    explicit TInventaireHistory(Tfdb& db);

    // The day movements are written under; the calendar's today unless set.
    std::function<QDate()> Today = [] { return QDate::currentDate(); };

    // The object as the editor opened it; the reference pair starts from it.
    void Begin(const TCodePair& opened);
    TCodePair Reference() const { return m_reference; }

    // The object's rows in date order. A row dated today gives the
    // reference pair its "before" codes (the last such row read wins).
    // Nothing for a number of 0 or when the rows cannot be read.
    QList<THistoryLine> LoadHistoriques(int num_inv);

    // Deletes every history row of the object (a refusal is ignored). The
    // reference pair is cleared, so this opening of the editor writes no row.
    void Effacer(int num_inv);

    // Run once the object was stored under num_inv: writes the day's row
    // when its assignment or state now differs from the reference pair, or
    // deletes the day's row when this change brought the object back to the
    // reference pair. Nothing while either reference code is 0, when the
    // object cannot be read back, or when the dossier's movement-history
    // option is off.
    void WriteMovement(int num_inv);

    // The stored object's assignment and state, each 0 when it cannot be read.
    static TCodePair StoredPair(Tfdb& db, int num_inv);
    // The same of a dataset's current row (the row being edited).
    static TCodePair RowPair(const TDataSet& row);

private:
    void InsertOrUpdate(int num_inv, const TCodePair& now);
    void UpdateDay(int num_inv, const TCodePair& now);
    void DeleteDay(int num_inv);
    QString DayCondition(int num_inv) const;
    QString Label(bool affectation, int code) const;

    Tfdb& m_db;
    TCodePair m_opened;
    TCodePair m_reference;
};
