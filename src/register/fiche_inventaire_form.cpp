/*
 * Holds the inventory-sheet editor's rules apart from the window. The constructor snapshots the
 * current row of db_articles_fiche_inventaire as edit texts, along with the sheet's key. Save
 * compares the typed texts with the row and checks the changed ones through ColumnTextRefusal. It
 * then checks the run with CheckRun, queries Overlaps, and refuses when any overlapping sheet's
 * run holds objects. Otherwise it writes the changed texts into the row and, in one transaction,
 * deletes the empty overlapping sheets (counting each again) and posts the row.
 */
#include "register/fiche_inventaire_form.h"
#include "common/ignored_error.h"

#include "common/date_text.h"
#include "common/montant.h"
#include "data/declared_width.h"
#include "dossier/fdb.h"
#include "reflists/list_info.h"
#include "register/field_refusal.h"

#include <limits>

// Save recognises a conflict thrown from DeleteOverlaps by comparing the error text with this
// message, so both places must use this constant.
const QString kFicheConflictMessage = QStringLiteral(
    "Le numéro d'inventaire initial et le nombre d'objets entre en conflit avec d'autre fiche d'inventaire.");
const QString kFicheConflictCaption = QStringLiteral("Erreur");

namespace {

using TField = TFicheInventaireForm::TField;

// Indexed by TField; the order must follow the enum, or a field would read and write the wrong
// column. kLabels follows the same order.
const std::array<const char*, TFicheInventaireForm::kFieldCount> kColumns = {
    "date_entree", "num_inv_initial", "nombre", "Caract", "code_provenance", "valeur", "code_affectation",
};

const std::array<const char*, TFicheInventaireForm::kFieldCount> kLabels = {
    "Date d'entrée", "Numéro dinventaire Initial", "Nombre d'Objet entrée", "Caractéristiques",
    "Provenance/Fournisseur", "Prix unitaire par défaut", "Affectation par défaut",
};

// Inventory numbers must fit an int; runs are computed in qint64 and compared against this limit.
constexpr qint64 kLargestNumber = std::numeric_limits<int>::max();

// A null or missing value gives an empty text. Dates go through DateToText, and the value column
// goes through FormatMontantSql, the same form Save compares typed texts against.
QString editText(TField field, const QVariant& value)
{
    if (!value.isValid() || value.isNull()) return QString();
    if (value.typeId() == QMetaType::QDate) return DateToText(value.toDate());
    if (field == TFicheInventaireForm::Valeur) return FormatMontantSql(value.toDouble());
    return value.toString();
}

qint64 numberOf(const QString& text)
{
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// Zero-padded to six digits: 42 gives "000042", while a longer number keeps all its digits.
QString sixDigits(qint64 n) { return QStringLiteral("%1").arg(n, 6, 10, QChar(u'0')); }

QString n(qint64 v) { return QString::number(v); }

// A column of the current row as an integer; 0 when there is none or it is no number.
qint64 intOf(const TDataSet& ds, const QString& field)
{
    try {
        return ds.Value(field).toLongLong();
    } catch (const SqlError&) {
        return 0;
    }
}

// The objects a run holds; 0 when the count cannot be read.
int objectsOfRun(Tfdb& db, qint64 first, qint64 last)
{
    auto q = db.GetQuery(QStringLiteral("select count(*) as nbr from inventaire where num_inv>=") + n(first) +
                         QStringLiteral(" and num_inv<=") + n(last));
    int count = 0;
    // When no query comes back or it has no row, the count stays 0.
    if (q && !q->IsEmpty()) count = int(intOf(*q, QStringLiteral("nbr")));
    // Called on every path, including when no query came back.
    Tfdb::FreeQuery(q);
    return count;
}

}  // namespace

// Both the texts and the key come from the row current at construction, so the table must already
// be in insert or edit state.
TFicheInventaireForm::TFicheInventaireForm(Tfdb& db) : m_db(db)
{
    const TTable& t = db.db_articles_fiche_inventaire;
    for (int f = 0; f < kFieldCount; ++f) m_loaded[size_t(f)] = RowText(TField(f));
    m_codeArt = int(intOf(t, QStringLiteral("code_art")));
    m_numFiche = int(intOf(t, QStringLiteral("num_ficheinv")));
}

QString TFicheInventaireForm::Column(TField field) { return QString::fromLatin1(kColumns[size_t(field)]); }

QString TFicheInventaireForm::Label(TField field) { return QString::fromUtf8(kLabels[size_t(field)]); }

int TFicheInventaireForm::MaxLength(TField field) const
{
    return DeclaredWidth(m_db.db_articles_fiche_inventaire.Fields(), Column(field));
}

QString TFicheInventaireForm::Heading(bool addMode) const
{
    return (addMode ? QStringLiteral("Ajouter la fiche d'inventaire n°") : QStringLiteral("Modifier la fiche d'inventaire n°")) +
           QString::number(m_numFiche);
}

QString TFicheInventaireForm::ArticleText() const
{
    const TListInfo* caches = m_db.ListInfo.get();
    return caches && caches->ListArticle ? caches->ListArticle->GetLibelle(m_codeArt, QStringLiteral("*")) : QString();
}

// Only four texts must be non-blank, so Caract may be empty. The two codes are judged by list
// selection rather than by their text.
bool TFicheInventaireForm::CanAccept(const TTexts& texts, bool provenanceSelected, bool affectationSelected)
{
    for (TField f : {DateEntree, NumInvInitial, Nombre, Valeur})
        if (texts[size_t(f)].trimmed().isEmpty()) return false;
    return provenanceSelected && affectationSelected;
}

TFicheInventaireForm::TRun TFicheInventaireForm::Run(const TTexts& texts)
{
    return {numberOf(texts[NumInvInitial]), numberOf(texts[Nombre])};
}

// For example, first 1500 with count 3 gives 3 objects numbered from 001500 to 001502.
QString TFicheInventaireForm::PanelText(const TTexts& texts)
{
    const TRun run = Run(texts);
    return QStringLiteral("Cette fiche d'inventaire fait référence à %1 objet(s), numérotés du %2 au %3.\n\n"
                          "En cliquant sur « Accepter », les objets de ces numéros sont recherchés dans le registre "
                          "d'inventaire, et ceux qui n'y sont pas encore sont ajoutés avec les informations par "
                          "défaut ci-dessus.")
        .arg(run.nombre)
        .arg(sixDigits(run.first), sixDigits(run.last()));
}

QList<TFicheInventaireForm::TOverlap> TFicheInventaireForm::Overlaps(const TTexts& texts) const
{
    const TRun run = Run(texts);
    const QString a = n(run.first), b = n(run.last());
    const QString sql =
        QStringLiteral(" select  * from articles_fiche_inventaire where (not (code_art=") + n(m_codeArt) +
        QStringLiteral(" and num_ficheinv=") + n(m_numFiche) + QStringLiteral("))") + QStringLiteral(" and") +
        QStringLiteral(" (") + QStringLiteral(" ((num_inv_initial>=") + a + QStringLiteral(")and(num_inv_initial<=") + b +
        QStringLiteral("))") + QStringLiteral(" or") + QStringLiteral(" ((num_inv_initial+nombre-1>=") + a +
        QStringLiteral(")and(num_inv_initial+nombre-1<=") + b + QStringLiteral("))") + QStringLiteral(" or") +
        QStringLiteral(" ((num_inv_initial<=") + a + QStringLiteral(")and(num_inv_initial+nombre-1>=") + b +
        QStringLiteral("))") + QStringLiteral(")");
    QList<TOverlap> overlaps;
    auto q = m_db.GetQuery(sql);
    if (q) {
        // Rows are collected and the query freed before any counting; each object count then runs
        // its own query.
        for (q->First(); !q->Eof(); q->Next()) {
            TOverlap o{int(intOf(*q, QStringLiteral("code_art"))), int(intOf(*q, QStringLiteral("num_ficheinv"))),
                       intOf(*q, QStringLiteral("num_inv_initial")), intOf(*q, QStringLiteral("nombre")), 0};
            overlaps << o;
        }
    }
    Tfdb::FreeQuery(q);
    for (TOverlap& o : overlaps) o.objets = objectsOfRun(m_db, o.first, o.first + o.nombre - 1);
    return overlaps;
}

// A missing column yields an empty text rather than an exception.
QString TFicheInventaireForm::RowText(TField field) const
{
    try {
        return editText(field, m_db.db_articles_fiche_inventaire.Value(Column(field)));
    } catch (const SqlError&) {
        return QString();
    }
}

std::optional<TFicheInventaireForm::TRefusal> TFicheInventaireForm::CheckText(TField field, const QString& text) const
{
    if (auto message = ColumnTextRefusal(m_db.db_articles_fiche_inventaire, Column(field), Label(field), text))
        return TRefusal{field, *message};
    return std::nullopt;
}

// For example, first 2147483640 with count 10 gives a last number of 2147483649. That is above
// 2147483647, so it is refused on Nombre.
std::optional<TFicheInventaireForm::TRefusal> TFicheInventaireForm::CheckRun(const TTexts& texts)
{
    // Letters were refused by CheckText when typed; the numbers must make a run of real inventory numbers.
    const TRun run = Run(texts);
    if (run.first < 1 || run.first > kLargestNumber)
        return TRefusal{NumInvInitial, QStringLiteral("Le champ « %1 » attend un nombre entier de 1 à %2.")
                                           .arg(Label(NumInvInitial))
                                           .arg(kLargestNumber)};
    if (run.nombre < 1)
        return TRefusal{Nombre, QStringLiteral("Le champ « %1 » attend un nombre d'objets d'au moins 1.").arg(Label(Nombre))};
    if (run.last() > kLargestNumber)
        return TRefusal{Nombre, QStringLiteral("Les numéros %1 à %2 dépassent le plus grand numéro d'inventaire "
                                               "possible (%3) : réduisez le nombre d'objets.")
                                    .arg(run.first)
                                    .arg(run.last())
                                    .arg(kLargestNumber)};
    return std::nullopt;
}

// Runs inside Save's transaction. Throwing the conflict message here makes Save report the refusal
// with conflict set.
void TFicheInventaireForm::DeleteOverlaps(const QList<TOverlap>& overlaps)
{
    for (const TOverlap& o : overlaps) {
        // Counted again inside the transaction: objects may have come since the check.
        if (objectsOfRun(m_db, o.first, o.first + o.nombre - 1) > 0) throw SqlError(kFicheConflictMessage);
        m_db.Database1.Execute(QStringLiteral(" delete from articles_fiche_inventaire where code_art=") + n(o.code_art) +
                               QStringLiteral(" and num_ficheinv=") + n(o.num_ficheinv));
    }
}

std::optional<TFicheInventaireForm::TRefusal> TFicheInventaireForm::Save(const TTexts& texts)
{
    if (m_db.Database1.IsReadOnly())
        return TRefusal{std::nullopt, QStringLiteral("La base de données est ouverte en lecture seule.")};
    std::array<bool, kFieldCount> changed{};
    for (int f = 0; f < kFieldCount; ++f) {
        // Only changed texts are checked and written, so an unchanged field keeps the row's value
        // even if it would fail a check now.
        changed[size_t(f)] = texts[size_t(f)] != RowText(TField(f));
        if (!changed[size_t(f)]) continue;
        if (auto refusal = CheckText(TField(f), texts[size_t(f)])) return refusal;
    }
    // Unlike the per-field checks, CheckRun looks at every text, changed or not.
    if (auto refusal = CheckRun(texts)) return refusal;
    const QList<TOverlap> overlaps = Overlaps(texts);
    for (const TOverlap& o : overlaps)
        if (o.objets > 0) return TRefusal{NumInvInitial, kFicheConflictMessage, true};

    TTable& t = m_db.db_articles_fiche_inventaire;
    for (int f = 0; f < kFieldCount; ++f) {
        if (!changed[size_t(f)]) continue;
        try {
            // An SqlError names this field; fields set before it stay in the pending row.
            t.SetValue(Column(TField(f)), texts[size_t(f)]);
        } catch (const SqlError& e) {
            return TRefusal{TField(f), e.message()};
        }
    }
    try {
        InTransaction(m_db.Database1.Engine(), [&] {
            DeleteOverlaps(overlaps);
            t.Post();
        });
    } catch (const SqlError& e) {
        // conflict is set only when the failure is the recount in DeleteOverlaps, recognised by
        // its message text.
        return TRefusal{std::nullopt, e.message(), e.message() == kFicheConflictMessage};
    }
    // The sheets that gave way leave the list.
    try {
        t.Refresh();
    } catch (const SqlError& e) {
        IgnoreError(e, TOLVANE_WHERE);
    }
    return std::nullopt;
}
