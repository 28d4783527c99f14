/*
 * Turns the current db_inventaire row into the ten texts of the object editor and writes edited
 * texts back into it. The constructor keeps the texts the row showed at opening and, in edit
 * state, the object's own number. Store compares each typed text with what the row holds now,
 * checks only the changed ones through ColumnTextRefusal, then checks the number's range and
 * uniqueness and the copy range, and writes the changed fields only once all of these pass. Save
 * runs Store and then posts the row. Each refusal names the field at fault, so the window can give
 * that field the focus.
 */
#include "register/inventaire_form.h"
#include "common/ignored_error.h"

#include "common/date_text.h"
#include "common/montant.h"
#include "data/declared_width.h"
#include "dossier/fdb.h"
#include "dossier/sheet_objects.h"
#include "register/field_refusal.h"

#include <limits>

namespace {

// Indexed by TField, so the entries must keep the enum's order: kColumns[Valeur] is "valeur".
const std::array<const char*, TInventaireForm::kFieldCount> kColumns = {
    "num_inv", "date_entree", "code_art", "code_provenance", "valeur",
    "date_sortie", "num_serie", "obs", "code_affectation", "code_etat",
};

// Same order as kColumns; these captions are what refusal messages use to name a field.
const std::array<const char*, TInventaireForm::kFieldCount> kLabels = {
    "N°Inventaire", "Date d'entrée", "Code article", "Provenance/Fournisseur", "Valeur de l'Objet",
    "Date de sortie", "N°Serie", "Observation", "Affectation de l'objet", "Etat de l'objet",
};

// The text an edit field shows for a value: dates as typed, the value
// without grouping as it is typed back, numbers in decimal.
QString editText(TInventaireForm::TField field, const QVariant& value)
{
    // An unset column such as an empty date_sortie shows as a blank field.
    if (!value.isValid() || value.isNull()) return QString();
    // The type is tested before the field, so any date column goes through DateToText.
    if (value.typeId() == QMetaType::QDate) return DateToText(value.toDate());
    if (field == TInventaireForm::Valeur) return FormatMontantSql(value.toDouble());
    return value.toString();
}

}  // namespace

TInventaireForm::TInventaireForm(Tfdb& db) : m_db(db)
{
    const TTable& t = db.db_inventaire;
    for (int f = 0; f < kFieldCount; ++f) {
        try {
            // Each column is read on its own, so a column that cannot be read leaves only its own
            // field empty.
            m_loaded[size_t(f)] = editText(TField(f), t.Value(Column(TField(f))));
        } catch (const SqlError& e) {
            // No row to show (the dossier is not open): the field starts empty.
            IgnoreError(e, TOLVANE_WHERE);
        }
    }
    // In insert state m_ownNumber stays 0, which no number that passes the range check can equal,
    // so a new object always gets the uniqueness lookup.
    if (t.State() == TDataSetState::Edit) m_ownNumber = CodeOfText(m_loaded[NumInv]);
}

QString TInventaireForm::Column(TField field) { return QString::fromLatin1(kColumns[size_t(field)]); }

QString TInventaireForm::Label(TField field) { return QString::fromUtf8(kLabels[size_t(field)]); }

TInventaireForm::TField TInventaireForm::CodeFieldOf(TList list)
{
    // Indexed by TList, so it must follow that enum: ListProvenance gives CodeProvenance.
    static constexpr std::array<TField, kListCount> fields = {CodeArt, CodeProvenance, CodeAffectation, CodeEtat};
    return fields[size_t(list)];
}

int TInventaireForm::MaxLength(TField field) const
{
    return DeclaredWidth(m_db.db_inventaire.Fields(), Column(field));
}

bool TInventaireForm::CanAccept(const TTexts& texts, const TSelected& selected)
{
    // Date de sortie, N°Serie and Observation may stay blank; a text of spaces only counts as
    // blank.
    for (TField f : {NumInv, DateEntree, CodeArt, CodeAffectation, CodeProvenance, CodeEtat, Valeur})
        if (texts[size_t(f)].trimmed().isEmpty()) return false;
    for (bool line : selected)
        if (!line) return false;
    return true;
}

int TInventaireForm::CodeOfText(const QString& text)
{
    bool ok = false;
    const int code = text.trimmed().toInt(&ok);
    // "12 " gives 12; "", "abc" or a number too large for an int gives 0.
    return ok ? code : 0;
}

int TInventaireForm::Nombre(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    // Only a text that is not a number gives 1; "0" or "-3" come back as they are, and Range then
    // shows no last copy.
    return ok ? n : 1;
}

TInventaireForm::TRange TInventaireForm::Range(const QString& numInv, const QString& nombre)
{
    TRange range{CodeOfText(numInv), std::nullopt};
    const int n = Nombre(nombre);
    // With numInv "100" and nombre "3": du 100, au 100+3-1 = 102. du is a qint64, so the sum
    // cannot overflow an int.
    if (n >= 2 && range.du > 0) range.au = range.du + n - 1;
    return range;
}

QString TInventaireForm::RowText(TField field) const
{
    try {
        // Reads the row as it is now, unlike m_loaded, which keeps the texts from opening.
        return editText(field, m_db.db_inventaire.Value(Column(field)));
    } catch (const SqlError&) {
        return QString();
    }
}

std::optional<TInventaireForm::TRefusal> TInventaireForm::CheckText(TField field, const QString& text) const
{
    if (auto message = ColumnTextRefusal(m_db.db_inventaire, Column(field), Label(field), text))
        return TRefusal{field, *message};
    return std::nullopt;
}

std::optional<TInventaireForm::TRefusal> TInventaireForm::CheckNumber(const QString& text) const
{
    bool ok = false;
    // Read as a 64-bit number, so a value past the int range is refused with the range message
    // below and not passed over as unreadable.
    const qint64 n = text.trimmed().toLongLong(&ok);
    // A text that is no integer at all was refused by CheckText already.
    if (!ok) return std::nullopt;
    if (n < 1 || n > std::numeric_limits<int>::max())
        return TRefusal{NumInv, QStringLiteral("Le champ « %1 » attend un nombre entier de 1 à %2.")
                                    .arg(Label(NumInv))
                                    .arg(std::numeric_limits<int>::max())};
    // The object's own number would otherwise be found by the lookup and refused as taken.
    if (n == m_ownNumber) return std::nullopt;
    auto q = m_db.GetQuery(QStringLiteral("select count(*) as nbr from inventaire where num_inv=") + QString::number(n));
    // A query that cannot run or that returns no row counts as a free number.
    const bool used = q && !q->IsEmpty() && q->Value(QStringLiteral("nbr")).toInt() > 0;
    Tfdb::FreeQuery(q);
    if (used) return TRefusal{NumInv, QStringLiteral("Le n°inventaire %1 est déjà attribué à un autre objet.").arg(n)};
    return std::nullopt;
}

std::optional<TInventaireForm::TRefusal> TInventaireForm::CheckCopies(const QString& numInv, int nombre) const
{
    const int first = CodeOfText(numInv);
    // One object, or no valid first number, means there are no copies to check.
    if (nombre <= 1 || first <= 0 || DuplicationRangeFree(m_db, first, nombre)) return std::nullopt;
    // The copies would be refused after the object is stored, leaving one object where several were asked for.
    return TRefusal{NumInv,
                    QStringLiteral("Les n°inventaire %1 à %2 ne sont pas tous libres : l'objet ne peut pas être dupliqué %3 fois.")
                        .arg(qint64(first) + 1)
                        .arg(qint64(first) + nombre - 1)
                        .arg(nombre),
                    true};
}

std::optional<TInventaireForm::TRefusal> TInventaireForm::Store(const TTexts& texts, int nombre)
{
    // Said now, while the user still sees what was typed: the save would refuse without a word.
    if (m_db.Database1.IsReadOnly())
        return TRefusal{std::nullopt, QStringLiteral("La base de données est ouverte en lecture seule.")};
    // Compared with the row as it is now, not as it was at opening: what
    // an earlier attempt wrote must be written over when the text changed back.
    std::array<bool, kFieldCount> changed{};
    // The first refusal returns at once, before the writing loop runs.
    for (int f = 0; f < kFieldCount; ++f) {
        const TField field = TField(f);
        changed[size_t(f)] = texts[size_t(f)] != RowText(field);
        if (!changed[size_t(f)]) continue;
        if (auto refusal = CheckText(field, texts[size_t(f)])) return refusal;
    }
    // Runs even when the number did not change, so a number another object took since opening is
    // still refused.
    if (auto refusal = CheckNumber(texts[NumInv])) return refusal;
    if (auto refusal = CheckCopies(texts[NumInv], nombre)) return refusal;
    TTable& t = m_db.db_inventaire;
    for (int f = 0; f < kFieldCount; ++f) {
        if (!changed[size_t(f)]) continue;
        try {
            t.SetValue(Column(TField(f)), texts[size_t(f)]);
        } catch (const SqlError& e) {
            // The refusal carries the field whose column rejected SetValue.
            return TRefusal{TField(f), e.message()};
        }
    }
    return std::nullopt;
}

std::optional<TInventaireForm::TRefusal> TInventaireForm::Save(const TTexts& texts, int nombre)
{
    if (auto refusal = Store(texts, nombre)) return refusal;
    try {
        // Post runs only after Store has passed. A refused post leaves the row pending with the
        // written texts.
        m_db.db_inventaire.Post();
    } catch (const SqlError& e) {
        return TRefusal{std::nullopt, e.message()};
    }
    return std::nullopt;
}
