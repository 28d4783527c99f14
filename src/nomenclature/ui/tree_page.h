#pragma once
// The behaviour of the nomenclature page: the rubrique tree with its commands
// and the article list beside it. Choosing a rubrique in the tree narrows the
// article list and the register to it. The widgets are built in
// page_nomenclature.h; the main window hands over the commands they run.

#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QPoint;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class Tfdb;
class TPageNomenclature;
struct TRubrique_Element;

// Narrows the article list and the register to the rubriques filter names.
void ApplyRubriqueFilter(Tfdb& db, const QString& filter);

// The commands of the main window that the page's buttons, tree and list run.
struct TTreeActions {
    QAction *rubriqueAjouter, *rubriqueModifier, *rubriqueSupprimer, *rubriqueCouper, *rubriqueColler;
    QAction *articleAjouter, *articleModifier, *articleSupprimer, *articleSupprimerTous, *articleFiche;
};

class TTreePage : public QObject {
    Q_OBJECT
public:
    // Builds the page's widgets inside container.
    TTreePage(QWidget* container, QObject* parent);
    TPageNomenclature* Widgets() const { return m_widgets; }
    // The page as a whole, as the page control shows it.
    QWidget* Page() const;
    void Bind(Tfdb& db);
    // Binds the buttons to the commands and carries out those that act on the tree or the list.
    void BindActions(const TTreeActions& actions);

    // A dossier opened: the list in its language, the tree filled and its first rubrique chosen.
    void Opened();
    // The dossier is about to close: the nodes point at its elements, so the tree goes first.
    void Closed();
    void LanguageChanged();
    // Shows the path of the current rubrique above the article list.
    void ShowRubriquePath();
    // Makes element's node the tree's current one, when the tree shows it.
    void SelectElement(const TRubrique_Element* element);
    // The commands the context menu offers first on focus; none when focus is no control of this page.
    QList<QAction*> ContextActions(const QWidget* focus) const;

    // The tree's current item changed (or a rubrique command ran on it).
    void SelectionChanged(QTreeWidgetItem* item);

signals:
    // The filters or the nomenclature changed: counters and availability must follow.
    void Changed();
    // The rubrique now current sits at level; cutPending when a cut rubrique waits to be pasted.
    void RubriqueChosen(int level, bool cutPending);
    // A context menu is asked for over control, at pos in its coordinates.
    void ContextMenuRequested(QWidget* control, const QPoint& pos);

private:
    // A rubrique command acting on the tree; true when the nomenclature changed.
    using TRubriqueCommand = bool (*)(QWidget*, Tfdb&, QTreeWidget*);
    void RunRubriqueCommand(TRubriqueCommand command);
    void DeleteListedArticles();
    void ArticleDoubleClicked();
    bool IsConnected() const;

    TPageNomenclature* m_widgets;
    TTreeActions m_actions{};
    Tfdb* m_db = nullptr;
};
