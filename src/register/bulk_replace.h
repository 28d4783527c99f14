#pragma once
// Bulk replace: set chosen columns of every object whose inventory number
// lies in a range to one value each, in one statement. It works on the
// table directly: the register's filter does not narrow it, no record rule
// runs and no movement-history row is written, also when the assignment or
// the state changes. The window "Remplacer" and the command-line tool both
// describe the replacement with TBulkReplace and run it through here.

#include <QString>

#include <optional>

class Tfdb;
class TListInfo;

// The replaceable columns, in the order their assignments are written.
enum class TReplaceColumn { Provenance, Valeur, Affectation, Etat, DateEntree, DateSortie, Obs };

// What to replace: the range DU..AU and, per column, the new value when that
// column is to be replaced. Dates are texts as typed ("dd/mm/yyyy").
struct TBulkReplace {
    int du = 0;
    int au = 0;
    std::optional<int> provenance;
    std::optional<double> valeur;
    std::optional<int> affectation;
    std::optional<int> etat;
    std::optional<QString> dateEntree;
    std::optional<QString> dateSortie;
    std::optional<QString> obs;

    bool AnyColumn() const;
    // A first number above 0 and a last one not below it.
    bool RangeValid() const { return du > 0 && au >= du; }
};

// The widest observation the register holds.
constexpr int kReplaceObsMax = 50;

// A range number as typed: the integer, 0 when the text is not one.
int ReplaceNumber(const QString& text);
// A value as typed: the amount ("." as decimal point, blanks ignored), 0 when the text is not one.
double ReplaceValeur(const QString& text);

// The range fields after leaving one of them: both read as integers and
// written back in decimal, AU raised to DU when below it.
struct TReplaceRangeText {
    QString du;
    QString au;
};
TReplaceRangeText NormaliseRange(const QString& du, const QString& au);
// The value field after leaving it: two decimals, no grouping ("1500.50", "0.00").
QString NormaliseValeur(const QString& text);

// "code_provenance=3,valeur=0.00,...,obs='L''ARMOIRE'": the ticked columns in
// their fixed order, joined by "," without blanks.
QString ReplaceAssignments(const TBulkReplace& r);
// " update inventaire set " + the assignments + " where num_inv>=DU and num_inv<=AU".
QString ReplaceStatement(const TBulkReplace& r);
// The confirmation asked before replacing.
QString ReplaceQuestion(int du, int au);
// What is said after a replacement that changed count objects.
QString ReplacedMessage(int count, int du, int au);

// A replacement refused before anything is asked or written: the column at
// fault and the sentence that says why.
struct TReplaceRefusal {
    TReplaceColumn column;
    QString message;
};
// Refuses a date that is not a valid dd/mm/yyyy date (empty included), an
// observation longer than the register holds, and a provenance, assignment
// or state code the dossier's lists do not hold (checked when caches is given).
std::optional<TReplaceRefusal> CheckReplace(const TBulkReplace& r, const TListInfo* caches);

// Runs the statement, then refreshes both inventaire datasets of the data
// module; returns the number of objects changed. Throws SqlError when the
// dossier refuses the statement (nothing is changed then).
int ExecuteReplace(Tfdb& db, const TBulkReplace& r);

enum class TReplaceOutcome {
    Ignored,    // invalid range or nothing to replace: nothing asked, nothing said
    Refused,    // CheckReplace refused it; the reason was shown
    Cancelled,  // the question was answered Cancel
    Failed,     // the dossier refused the statement; its message was shown
    Done,       // replaced; the count was shown
};
struct TReplaceResult {
    TReplaceOutcome outcome = TReplaceOutcome::Ignored;
    int changed = 0;
    std::optional<TReplaceColumn> column;  // the field at fault when Refused
};

// The whole of "Accepter": check, ask (OK/Cancel, Cancel the default),
// execute, and tell the outcome through the program's interaction.
TReplaceResult RunReplace(Tfdb& db, const TBulkReplace& r);
