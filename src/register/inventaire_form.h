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
    // The numbers the objects will take: the inventory number, and that
    // number plus the count minus 1 (a count below 2 stores one object).
    // The number reads as 0 when it is not one.
    static std::pair<qint64, qint64> Range(const QString& numInv, const QString& nombre);

    struct TRefusal {
        TField field;
        QString message;
        bool nombre = false;  // "Nombre de fois" is at fault rather than the field
    };
    // Writes each field whose text changed since opening into the pending
    // row. Refuses, with the reason, a dossier opened read-only, a number
    // that is not above 0 or that another object holds, copies (nombre
    // above 1) that would land on a number already used, and any text its
    // column cannot take (a date that is no date, a value that is no
    // number); fields before the refused one may already be written, and
    // the row stays pending.
    std::optional<TRefusal> Store(const TTexts& texts, int nombre = 1);

private:
    std::optional<TRefusal> CheckNumber(const QString& text) const;
    std::optional<TRefusal> CheckCopies(const QString& numInv, int nombre) const;

    Tfdb& m_db;
    TTexts m_loaded;
    int m_ownNumber = 0;
};
