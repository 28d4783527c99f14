#pragma once
// The rules of the inventory sheet editor that need no window: what its
// fields show for the edited sheet, when "Accepter" may be pressed, the
// explanatory panel's text, which other sheets the sheet's run of numbers
// meets, and the storing of the sheet. A sheet is refused when its run meets
// a sheet whose run holds objects; sheets it meets that hold none give way
// to it, deleted in the same transaction that stores it, so that a refused
// or abandoned sheet leaves every other sheet as it was.

#include <QList>
#include <QString>

#include <array>
#include <optional>

class Tfdb;

class TFicheInventaireForm {
public:
    // The edit fields, in the window's order.
    enum TField { DateEntree, NumInvInitial, Nombre, Caract, CodeProvenance, Valeur, CodeAffectation };
    static constexpr int kFieldCount = 7;
    using TTexts = std::array<QString, kFieldCount>;

    // Reads the current row of db_articles_fiche_inventaire (in insert or edit state).
    explicit TFicheInventaireForm(Tfdb& db);

    static QString Column(TField field);
    static QString Label(TField field);

    const TTexts& Loaded() const { return m_loaded; }
    // The widest text the field's column holds; 0 when it sets no limit.
    int MaxLength(TField field) const;
    // The sheet's key.
    int CodeArt() const { return m_codeArt; }
    int NumFiche() const { return m_numFiche; }

    // "Ajouter la fiche d'inventaire n°" or "Modifier ..." and the sheet's number.
    QString Heading(bool addMode) const;
    // The article's labels after "Concernant l'Article : ".
    QString ArticleText() const;

    // The date, first number, count and unit price are not blank and both lists have a line selected.
    static bool CanAccept(const TTexts& texts, bool provenanceSelected, bool affectationSelected);

    // The run typed: first number and count, each 0 when not a number.
    struct TRun {
        qint64 first = 0;
        qint64 nombre = 0;
        qint64 last() const { return first + nombre - 1; }
    };
    static TRun Run(const TTexts& texts);
    // What the explanatory panel says of the run typed, its numbers on six digits.
    static QString PanelText(const TTexts& texts);

    // Another sheet whose run meets the run typed, with the count of objects its own run holds.
    struct TOverlap {
        int code_art = 0;
        int num_ficheinv = 0;
        qint64 first = 0;
        qint64 nombre = 0;
        int objets = 0;
        friend bool operator==(const TOverlap&, const TOverlap&) = default;
    };
    // Every other sheet, of any article, whose run starts inside the run
    // typed, ends inside it or covers it. Only looks: nothing is changed.
    // A query the dossier refuses counts as no overlap, a count as 0 objects.
    QList<TOverlap> Overlaps(const TTexts& texts) const;

    struct TRefusal {
        std::optional<TField> field;  // the field at fault, none for the sheet as a whole
        QString message;
        bool conflict = false;  // refused by a sheet whose objects exist: the "Erreur" message
    };
    // Checks every text, refuses a run that meets a sheet holding objects,
    // then in one transaction deletes the overlapping sheets that hold none
    // and posts the row. Any refusal leaves the dossier as it was and the row
    // pending with what was typed. A dossier opened read-only is refused.
    std::optional<TRefusal> Save(const TTexts& texts);

private:
    QString RowText(TField field) const;
    std::optional<TRefusal> CheckText(TField field, const QString& text) const;
    static std::optional<TRefusal> CheckRun(const TTexts& texts);
    void DeleteOverlaps(const QList<TOverlap>& overlaps);

    Tfdb& m_db;
    TTexts m_loaded;
    int m_codeArt = 0;
    int m_numFiche = 0;
};

// The message of a sheet refused by the objects of another sheet, and its caption.
extern const QString kFicheConflictMessage;
extern const QString kFicheConflictCaption;
