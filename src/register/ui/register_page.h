#pragma once
// The behaviour of the register's pages: the register (sections, the filter,
// go-to and deletions) and the movement history. The widgets are built in
// register_pages.h; the main window connects its commands to these.

#include <QObject>

class QDate;
class QTreeWidget;
class Tfdb;
class TPageHistorique;
class TPageRegistre;

class TRegisterPage : public QObject {
    Q_OBJECT
public:
    // tree is the nomenclature page's tree, which follows the section chosen here.
    TRegisterPage(TPageRegistre* widgets, QTreeWidget* tree, QObject* parent);
    void Bind(Tfdb& db);
    TPageRegistre* Widgets() const { return m_widgets; }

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsConnected() const;
    void WatchHover();
    void ColourFilterDisplay();
    void GridActivated();
    bool GridKey(int key);

    TPageRegistre* m_widgets;
    QTreeWidget* m_tree;
    Tfdb* m_db = nullptr;
    bool m_filterHovered = false;
};

class THistoryPage : public QObject {
    Q_OBJECT
public:
    THistoryPage(TPageHistorique* widgets, QObject* parent);
    void Bind(Tfdb& db);
    // Lists the movements of the day the page shows.
    void Load();
    // Moves to the previous (step < 0) or next day with movements.
    void Step(int step);

private:
    TPageHistorique* m_widgets;
    Tfdb* m_db = nullptr;
};
