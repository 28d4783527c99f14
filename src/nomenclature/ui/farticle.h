#pragma once
// The article window: an article's code, labels and classification with the
// count of its objects per state and the list of those objects (page
// "Article"), or the list of its inventory sheets with their commands (page
// "Fiche d'inventaire"). Its fields edit the current row of db_articles,
// which EditArticle has put into insert or edit state.

#include <QDialog>

#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QTreeWidget;
class TFrame_title;
class Tfdb;

// The sheet windows and the sheet print belong to other parts of the
// program, which the desktop program wires in here; a command whose
// operation is not set does nothing.
struct TFicheHooks {
    // Adds (addMode) or modifies the current sheet; true when it was stored.
    std::function<bool(Tfdb& db, bool addMode, QWidget* parent)> EditFiche;
    // The deletion question: 0 not confirmed, 1 the sheet only, 2 with its objects.
    std::function<int(Tfdb& db, QWidget* parent)> AskDeleteFiche;
    // Prints the current sheet.
    std::function<void(Tfdb& db, QWidget* parent)> ImprimerFiche;
};

// The process-wide hooks every article window uses.
TFicheHooks& FicheHooks();

struct TArticleWindowMode {
    bool AddMode = false;       // a new article: no object list, no state summary
    bool LockRubrique = false;  // the classification cannot be changed
    bool FicheMode = false;     // only the inventory sheets page
};

class TFArticle : public QDialog {
    Q_OBJECT
public:
    TFArticle(Tfdb& db, const TArticleWindowMode& mode, QWidget* parent = nullptr);

    // Availability of the sheet commands, after any change of the sheets.
    void Refresh();

    QTabWidget* Pages;
    QWidget* TabArticle;
    QWidget* TabFiches;
    TFrame_title* TitleArticle;
    TFrame_title* TitleFiches;
    QLineEdit* ECode;
    QLineEdit* ELibFr;
    QLineEdit* ELibAr;
    QComboBox* EClassification;
    QLabel* LPicture;  // shown for a new article
    QLabel* LEtats;
    QTreeWidget* ListEtats;
    QLabel* LObjets;
    QTableView* GridObjets;
    QLabel* LArticle;  // the article's labels above its sheets
    QTableView* GridFiches;
    // The sheet commands; the sheet editor and the sheet print connect to them.
    QAction *Action_fiche_ajouter, *Action_fiche_modifier, *Action_fiche_supprimer, *Action_fiche_imprimer;
    QPushButton *BFicheAjouter, *BFicheModifier, *BFicheSupprimer, *BFicheImprimer;
    QPushButton* BOk;
    QPushButton* BAnnuler;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* CreateArticlePage();
    QWidget* CreateFichesPage();
    void CreateFicheCommands(QWidget* page);
    void ConnectEvents();
    void BindFields();
    void FillClassification();
    void FillEtats();
    void ShowMode(const TArticleWindowMode& mode);
    void FieldsChanged();
    void EClassificationChange(int line);
    void BOkClick();
    void FicheEdit(bool addMode);
    void FicheDoubleClick();
    void FicheSupprimer();
    void FicheImprimer();
    void FichesChanged();

    Tfdb& m_db;
};

// Adds (AddMode) or modifies the current article of db_articles through the
// article window; true when the article was stored. Modifying with an empty
// article list does nothing and gives false.
bool EditArticle(Tfdb& db, bool AddMode, bool LockRubrique, bool FicheMode, QWidget* parent = nullptr);

// A double click in the article list: modifies the current article when the
// list has rows, adds one otherwise. True when the caller must refresh its
// counters (an article was added).
bool ArticleListDoubleClick(Tfdb& db, QWidget* parent = nullptr);
