#pragma once
// The rules of the object editor that need no window: which texts its ten
// edit fields show for the edited row, when "Accepter" may be pressed, how a
// code field finds its list line, how "Nombre de fois" and the duplication
// range read, and the writing of the typed texts into the row, refusing
// what the row cannot hold before the window closes.

#include <QString>

#include <array>
#include <optional>
#include <utility>

class Tfdb;

class TInventaireForm {
public:
    // The edit fields, in the order Enter walks them.
    enum TField {
        NumInv,
        DateEntree,
        CodeArt,
        CodeProvenance,
        Valeur,
        DateSortie,
        NumSerie,
        Obs,
        CodeAffectation,
        CodeEtat,
    };
    static constexpr int kFieldCount = 10;
    using TTexts = std::array<QString, kFieldCount>;

    // The lists beside the four code fields.
    enum TList { ListArticle, ListProvenance, ListAffectation, ListEtat };
    static constexpr int kListCount = 4;
    using TSelected = std::array<bool, kListCount>;

    // Reads the current row of db_inventaire (in insert or edit state).
    explicit TInventaireForm(Tfdb& db);

    static QString Column(TField field);
    // The caption of the field's label in the window, by which refusals name it.
    static QString Label(TField field);
    static TField CodeFieldOf(TList list);

    // The texts the fields show for the row, as they were when the editor opened.
    const TTexts& Loaded() const { return m_loaded; }
    // The widest text the field's column holds; 0 when it sets no limit.
    int MaxLength(TField field) const;
    // The object's number when the editor opened it; 0 for a new object.
    int OwnNumber() const { return m_ownNumber; }

    // "Accepter": the number, entry date, the four codes and the value are
    // not blank, and each list has a line selected.
    static bool CanAccept(const TTexts& texts, const TSelected& selected);

    // A code field's text read as an integer; 0 when it is not a number
    // (its list then has no line selected).
    static int CodeOfText(const QString& text);

    // "Nombre de fois" as a number of objects; 1 when it is not a number.
    static int Nombre(const QString& text);
    // The numbers the objects will take ("DU" and "AU"): the inventory
    // number (0 when it is not one), and the last copy's number, the
    // inventory number plus the count minus 1. There is no last copy when
    // the count is below 2 (one object is stored) or the number is not
    // above 0 (nothing can be copied).
    struct TRange {
        qint64 du = 0;
        std::optional<qint64> au;
        friend bool operator==(const TRange&, const TRange&) = default;
    };
    static TRange Range(const QString& numInv, const QString& nombre);

    struct TRefusal {
        std::optional<TField> field;  // none when no field is at fault (the row as a whole)
        QString message;
        bool nombre = false;  // "Nombre de fois" is at fault rather than a field
    };
    // Writes into the pending row each field whose text differs from what
    // the row holds now. Every text is checked first and nothing is written
    // unless all pass, so the row always holds either its former values or
    // exactly the texts shown. Refuses, with the reason, a dossier opened
    // read-only, any text its column cannot take (naming the field by its
    // label), a number that is not above 0 or that another object holds,
    // and copies (nombre above 1) that would land on a number already used.
    std::optional<TRefusal> Store(const TTexts& texts, int nombre = 1);
    // Store, then post the row. A post the dossier refuses (the object was
    // changed or deleted by another program since it was read, ...) leaves
    // the row pending with what was typed, and says why.
    std::optional<TRefusal> Save(const TTexts& texts, int nombre = 1);

private:
    QString RowText(TField field) const;
    std::optional<TRefusal> CheckText(TField field, const QString& text) const;
    std::optional<TRefusal> CheckNumber(const QString& text) const;
    std::optional<TRefusal> CheckCopies(const QString& numInv, int nombre) const;

    Tfdb& m_db;
    TTexts m_loaded;
    int m_ownNumber = 0;
};
