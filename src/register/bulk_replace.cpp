/*
 * Turns a TBulkReplace into one SQL update over a range of inventory numbers and carries it
 * through checking, confirmation, execution and report. RunReplace is the entry point. It drops an
 * invalid range or an empty column set without a word, then asks CheckReplace for a refusal and
 * asks the user through Interaction. After that it calls ExecuteReplace, which builds the
 * statement with ReplaceStatement and ReplaceAssignments and then refreshes both inventaire
 * datasets. The ReplaceNumber, ReplaceValeur and Normalise helpers turn typed text into the
 * numbers the struct holds, mapping unreadable text to 0. Every refusal sentence ends with
 * kNothingChanged.
 */
#include "register/bulk_replace.h"

#include "common/date_text.h"
#include "common/ignored_error.h"
#include "common/interaction.h"
#include "common/montant.h"
#include "common/sql_text.h"
#include "dossier/connection.h"
#include "dossier/fdb.h"
#include "reflists/list_info.h"

#include <QStringList>

#include <algorithm>

namespace {

// The caption of every message RunReplace shows.
const QString kCaption = QStringLiteral("Remplacer");
// Appended to each refusal so the user knows the dossier was left untouched.
const QString kNothingChanged = QStringLiteral(" : rien n'a été remplacé.");

// An absent text means the date column is not replaced. A present text is refused unless
// TextToDate gives a valid date, and the refusal names the field as entry or exit date from the
// column.
std::optional<TReplaceRefusal> checkDate(TReplaceColumn column, const std::optional<QString>& text)
{
    if (!text || TextToDate(*text).isValid()) return std::nullopt;
    const QString field =
        column == TReplaceColumn::DateEntree ? QStringLiteral("d'entrée") : QStringLiteral("de sortie");
    return TReplaceRefusal{column, QStringLiteral("La date %1 « %2 » n'est pas une date valide (jj/mm/aaaa)")
                                           .arg(field, *text) +
                                       kNothingChanged};
}

// A code chosen from one of the lists: none chosen (an empty list), or one the list does not hold.
template <typename List>
std::optional<TReplaceRefusal> checkCode(TReplaceColumn column, const std::optional<int>& code, const List* list,
                                         const QString& what)
{
    // The column is not being replaced, so there is nothing to check.
    if (!code) return std::nullopt;
    // A code of 0 or below counts as none chosen, and is refused before any list lookup.
    if (*code <= 0)
        return TReplaceRefusal{column, QStringLiteral("Aucun code %1 n'est choisi").arg(what) + kNothingChanged};
    // Without a list (no caches, or that list not loaded) any code above 0 is accepted; only a
    // loaded list can refuse a code it lacks.
    if (list && !list->FindCode(*code))
        return TReplaceRefusal{column, QStringLiteral("Le code %1 %2 n'existe pas dans le dossier").arg(what).arg(*code) +
                                           kNothingChanged};
    return std::nullopt;
}

}  // namespace

// False when no optional is set; RunReplace then does nothing, since ReplaceAssignments would
// yield an empty set clause.
bool TBulkReplace::AnyColumn() const
{
    return provenance || valeur || affectation || etat || dateEntree || dateSortie || obs;
}

// Blanks around the digits are dropped: " 12 " gives 12, while "12a" or "" gives 0, which then
// fails RangeValid as DU.
int ReplaceNumber(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// An unreadable value text becomes 0, so it would replace the value with 0.00 rather than be
// refused.
double ReplaceValeur(const QString& text)
{
    bool ok = false;
    const double value = ParseMontant(text, &ok);
    return ok ? value : 0.0;
}

TReplaceRangeText NormaliseRange(const QString& du, const QString& au)
{
    const int first = ReplaceNumber(du);
    // AU is raised to DU: du "20" with au "5" gives "20" and "20". With du "x", first is 0, so au
    // "7" stays "7".
    const int last = std::max(first, ReplaceNumber(au));
    return {QString::number(first), QString::number(last)};
}

// An unreadable text is shown back as the formatted zero.
QString NormaliseValeur(const QString& text) { return FormatMontantSql(ReplaceValeur(text)); }

// Each set column adds one assignment, in enum order. Codes and the value are written as numbers,
// while dates (as typed) and the observation go through SqlQuote.
QString ReplaceAssignments(const TBulkReplace& r)
{
    QStringList set;
    if (r.provenance) set << QStringLiteral("code_provenance=") + QString::number(*r.provenance);
    if (r.valeur) set << QStringLiteral("valeur=") + FormatMontantSql(*r.valeur);
    if (r.affectation) set << QStringLiteral("code_affectation=") + QString::number(*r.affectation);
    if (r.etat) set << QStringLiteral("code_etat=") + QString::number(*r.etat);
    if (r.dateEntree) set << QStringLiteral("date_entree=") + SqlQuote(*r.dateEntree);
    if (r.dateSortie) set << QStringLiteral("date_sortie=") + SqlQuote(*r.dateSortie);
    if (r.obs) set << QStringLiteral("obs=") + SqlQuote(*r.obs);
    return set.join(u',');
}

// Both bounds are inclusive: du 10 and au 12 update numbers 10, 11 and 12.
QString ReplaceStatement(const TBulkReplace& r)
{
    return QStringLiteral(" update inventaire set ") + ReplaceAssignments(r) + QStringLiteral(" where num_inv>=") +
           QString::number(r.du) + QStringLiteral(" and num_inv<=") + QString::number(r.au);
}

QString ReplaceQuestion(int du, int au)
{
    return QStringLiteral(" Voulez-vous confirmer le remplacement des données concernant les objets inventoriés "
                          "n°inv. ayant du ") +
           QString::number(du) + QStringLiteral(" au ") + QString::number(au) + QStringLiteral("  ?   ");
}

// The wording depends on the count: 0 names the range, 1 uses the singular, and anything else uses
// the plural with the count.
QString ReplacedMessage(int count, int du, int au)
{
    if (count == 0)
        return QStringLiteral(" Aucun objet inventorié n'a un n°inv. du %1 au %2 : rien n'a été modifié.   ")
            .arg(du)
            .arg(au);
    if (count == 1) return QStringLiteral(" 1 objet inventorié a été modifié.   ");
    return QStringLiteral(" %1 objets inventoriés ont été modifiés.   ").arg(count);
}

// Checks run in a fixed order (provenance, assignment, state, entry date, exit date, observation),
// and only the first refusal is returned, so the field reported is the earliest at fault. The
// value column is not checked here.
std::optional<TReplaceRefusal> CheckReplace(const TBulkReplace& r, const TListInfo* caches)
{
    if (auto refusal = checkCode(TReplaceColumn::Provenance, r.provenance,
                                 caches ? caches->ListProvenance.get() : nullptr, QStringLiteral("de provenance")))
        return refusal;
    if (auto refusal = checkCode(TReplaceColumn::Affectation, r.affectation,
                                 caches ? caches->ListAffectation.get() : nullptr, QStringLiteral("d'affectation")))
        return refusal;
    if (auto refusal = checkCode(TReplaceColumn::Etat, r.etat, caches ? caches->ListEtat.get() : nullptr,
                                 QStringLiteral("d'état")))
        return refusal;
    if (auto refusal = checkDate(TReplaceColumn::DateEntree, r.dateEntree)) return refusal;
    if (auto refusal = checkDate(TReplaceColumn::DateSortie, r.dateSortie)) return refusal;
    // Counted as the database counts: in characters, not in UTF-16 units.
    if (r.obs && r.obs->toUcs4().size() > kReplaceObsMax)
        return TReplaceRefusal{TReplaceColumn::Obs,
                               QStringLiteral("L'observation « %1 » dépasse %2 caractères")
                                       .arg(*r.obs)
                                       .arg(kReplaceObsMax) +
                                   kNothingChanged};
    return std::nullopt;
}

int ExecuteReplace(Tfdb& db, const TBulkReplace& r)
{
    // The count is what the engine reports for the update. An SqlError here propagates to the
    // caller, while refresh errors below are swallowed.
    const int changed = db.Database1.Execute(ReplaceStatement(r));
    // The objects are changed whatever happens to the lists: a list that
    // cannot be read again stays as it was rather than turn the replacement
    // into a failure.
    for (TTable* table : {&db.db_inventaire, &db.db_inventaire2}) {
        try {
            table->Refresh();
        } catch (const SqlError& e) {
            IgnoreError(e, TOLVANE_WHERE);
        }
    }
    return changed;
}

TReplaceResult RunReplace(Tfdb& db, const TBulkReplace& r)
{
    // Returns an Ignored result with nothing shown.
    if (!r.RangeValid() || !r.AnyColumn()) return {};
    // Lists come from db.ListInfo when it is loaded; without them, codes are checked only for
    // being above 0.
    if (const auto refusal = CheckReplace(r, db.ListInfo.get())) {
        Interaction().message(refusal->message, kCaption, TMsgIcon::Warning);
        return {TReplaceOutcome::Refused, 0, refusal->column};
    }
    // Any answer other than Ok, including the Cancel default, stops before anything is written.
    if (Interaction().askOkCancel(ReplaceQuestion(r.du, r.au), kCaption, TMsgIcon::Question, TAnswer::Cancel) !=
        TAnswer::Ok)
        return {TReplaceOutcome::Cancelled, 0, std::nullopt};
    // Since ExecuteReplace swallows refresh errors, an SqlError caught here comes from the update
    // statement.
    try {
        const int changed = ExecuteReplace(db, r);
        Interaction().message(ReplacedMessage(changed, r.du, r.au), kCaption, TMsgIcon::Information);
        return {TReplaceOutcome::Done, changed, std::nullopt};
    } catch (const SqlError& e) {
        // A busy dossier gets DossierInUseMessage with the dossier's path; any other error shows
        // the engine's own message.
        Interaction().message(QStringLiteral(" --- :") + (e.isBusy() ? DossierInUseMessage(db.DossierPath, e)
                                                                       : e.message()),
                              kCaption, TMsgIcon::Error);
        return {TReplaceOutcome::Failed, 0, std::nullopt};
    }
}
