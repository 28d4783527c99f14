#pragma once
// The behaviour of the register's pages: the register (sections, the filter,
// go-to and deletions) and the movement history. The widgets are built in
// register_pages.h; the main window hands over the commands they run.

#include <QList>
#include <QObject>

class QAction;
class QDate;
class QPoint;
class QWidget;
class Tfdb;
class TPageHistorique;
class TPageRegistre;
class TTreePage;

// The commands of the main window that the register page's buttons and grid run.
struct TRegisterActions {
    QAction *ajouter, *modifier, *supprimer, *supprimerTous, *imprimerFiltre, *filtrer;
    QAction *sectionPrecedente, *sectionSuivante;
    // The article's inventory sheets, opened for an article chosen from the register.
    QAction* ficheInventaire;
};

class TRegisterPage : public QObject {
    Q_OBJECT
public:
    // Builds the page's widgets inside container; tree is the nomenclature page,
    // whose tree follows the section chosen here.
    TRegisterPage(QWidget* container, TTreePage* tree, QObject* parent);
    void Bind(Tfdb& db);
    TPageRegistre* Widgets() const { return m_widgets; }
    // The page as a whole, as the page control shows it.
    QWidget* Page() const;
    // Binds the buttons to the commands and carries out those that act on the register.
    void BindActions(const TRegisterActions& actions);

    // The page came to the front: the section selector is filled again and the grid fitted.
    void Shown();
    // The grid's cells follow the dossier language and options: after either
    // changed, they are painted again.
    void RepaintGrid();
    // The commands the context menu offers first on focus; none when focus is not the grid.
    QList<QAction*> ContextActions(const QWidget* focus) const;

    // Fills the section selector and chooses the tree's section when it is one.
    void FillSectionSelector();
    // Applies line of the section selector as a click on it would.
    void ChooseSection(int line);
    void SectionStep(int delta);
    void FilterRegister();
    void ClearFilter();
    void DeleteObject();
    void DeleteAllObjects();
    void GoToNumber();

    // What the counters and the availability of the commands need.
    int SectionLine() const;
    int SectionCount() const;
    void ShowCounters(int nArt, int nObj, int last);
    void ShowFilter(const QString& description);

signals:
    // The register changed: counters and availability must follow.
    void Changed();
    void AddRequested();
    void EditRequested();
    void DeleteRequested();
    void FilterRequested();
    // A context menu is asked for over control, at pos in its coordinates.
    void ContextMenuRequested(QWidget* control, const QPoint& pos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsConnected() const;
    void WatchHover();
    void ColourFilterDisplay();
    void GridActivated();
    bool GridKey(int key);
    void OpenArticleSheets();

    TPageRegistre* m_widgets;
    TTreePage* m_tree;
    TRegisterActions m_actions{};
    Tfdb* m_db = nullptr;
    bool m_filterHovered = false;
};

class THistoryPage : public QObject {
    Q_OBJECT
public:
    // Builds the page's widgets inside container.
    THistoryPage(QWidget* container, QObject* parent);
    void Bind(Tfdb& db);
    TPageHistorique* Widgets() const { return m_widgets; }
    QWidget* Page() const;
    // Binds the day buttons to the commands that step through the days with movements.
    void BindActions(QAction* precedent, QAction* suivant);
    // Lists the movements of the day the page shows.
    void Load();
    // Moves to the previous (step < 0) or next day with movements.
    void Step(int step);
    // The page came to the front: the day's movements are listed and the grid fitted.
    void Shown();
    // As for the register, after the language or the options changed.
    void RepaintGrid();

signals:
    // A day was chosen in the calendar.
    void DayChosen();

private:
    TPageHistorique* m_widgets;
    Tfdb* m_db = nullptr;
};
