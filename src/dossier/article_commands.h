#pragma once
// The article commands of the "Matériels par rubrique" page without their
// windows: what an edit of an article does to the tables before and after
// its window, what the two deletions remove, the per-state counts of an
// article's objects, the classification list and the rule that refuses an
// article nobody could find again (no label, or filed under no rubrique).

#include <QList>
#include <QString>
#include <QStringList>

class TNomenclature;
class TTable;
class Tfdb;

// One edit of an article through the article window. Begin puts the table
// into insert or edit state and makes the sheet list and the object list
// follow the article; Finish posts or cancels and lets the objects follow
// the article's rubrique. When Finish is never reached the destructor
// cancels the row and undoes the links, so that no view stays tied to a
// closed window.
class TArticleEdit {
public:
    TArticleEdit(Tfdb& db, bool addMode);
    ~TArticleEdit();
    TArticleEdit(const TArticleEdit&) = delete;
    TArticleEdit& operator=(const TArticleEdit&) = delete;

    // False, touching nothing, when modifying and the article list is empty;
    // false too, after showing why, when the row cannot be added or edited.
    bool Begin();
    // Posts (accepted) or cancels the article; true when it was stored. An
    // article that CheckArticle refuses is not posted: the reason is shown
    // and the row cancelled.
    bool Finish(bool accepted);

    bool AddMode() const { return m_addMode; }
    // code_art of the article being modified when the edit began; 0 when adding.
    int OldCode() const { return m_oldCode; }

private:
    void LinkSheets();
    void UnlinkSheets();

    Tfdb& m_db;
    bool m_addMode;
    int m_oldCode = 0;
    bool m_linked = false;
    bool m_finished = false;
    QString m_sheetFilter;  // the sheet table's filter before the link
    bool m_sheetFiltered = false;
};

// A column of a table's current row (of its pending row while editing):
// empty, or 0, when there is no row or the value cannot be read.
QString ReadText(const TTable& table, const QString& field);
int ReadInt(const TTable& table, const QString& field);

// Why an article cannot be stored.
enum class TArticleFault { None, Libelles, Classification };

// Both labels blank, or a rubrique that is no rubrique without children of
// the nomenclature (code 0, a deleted rubrique, a catalogue holding sections).
// Without a nomenclature only code 0 counts as no classification.
TArticleFault CheckArticle(const TNomenclature* nomenclature, const QString& lib_fr, const QString& lib_ar,
                           int code_rub);
// Tells the user what to fill in (nothing for None).
void ShowArticleFault(TArticleFault fault);

// The "C l a s s i f i c a t i o n" list: one line per section
// ("A11 - MOBILIER DE BUREAU"), the line of a rubrique (-1 when it is no
// listed section) and the rubrique of a line (-1 when out of range).
struct TClassification {
    static QStringList Lines(const TNomenclature& nomenclature);
    static int LineOf(const TNomenclature& nomenclature, int code_rub);
    static int CodeOf(const TNomenclature& nomenclature, int line);
};

// One line of the per-state summary of an article's objects.
struct TArticleEtatLine {
    int code = 0;
    QString etat;    // labels of the state, joined
    QString nombre;  // "0" when the article has no object in that state
    QString valeur;  // "0.00" likewise, amounts as "### ### ### ### ##0.00"
};

// One line per cached state, in cache order, carrying the count and the
// total value of the article's objects in that state. Objects in a state
// that is not cached show nowhere.
QList<TArticleEtatLine> ArticleEtatLines(Tfdb& db, int code_art);

// French and Arabic labels of a cached article joined by " / ", or the one
// that is not empty; empty for an article that is not cached.
QString ArticleLibelles(Tfdb& db, int code_art);

// Availability of the four sheet commands of the article window.
struct TFicheCommands {
    bool ajouter = false;
    bool modifier = false;
    bool supprimer = false;
    bool imprimer = false;
};
TFicheCommands FicheCommandsAvailable(bool fichesPageActive, int ficheCount);

// "Supprimer Article": asks, then deletes the current article only; its
// objects and sheets stay. True when the user confirmed: the main window
// then refreshes. Nothing is asked when the article list is empty.
bool SupprimerArticle(Tfdb& db);
QString SupprimerArticleQuestion(const TTable& articles);

// "Suppr.tous": asks, naming the rubrique path shown above the list, then
// deletes exactly the articles the list shows (its filter; the whole table
// when the list is not filtered) and rebuilds the article cache. True when
// the user confirmed.
bool SupprimerTousArticles(Tfdb& db, const QString& rubriquePath);
QString SupprimerTousQuestion(const QString& rubriquePath);
QString SupprimerTousSql(const TTable& articles);
