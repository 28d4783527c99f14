/*
 * Connects the nomenclature page's widgets to the dossier and to the main window's actions. Every
 * change of the tree's selection goes through SelectionChanged, whether it comes from a click, a
 * rubrique command or Opened. SelectionChanged makes the element current, filters the article
 * table, and reports the element's level and any pending cut. Commands run only while a dossier is
 * open, and they emit Changed when they altered something. Bind must come before Opened,
 * LanguageChanged and ShowRubriquePath, which read the dossier without checking it.
 */
#include "nomenclature/ui/tree_page.h"

#include "common/interaction.h"
#include "common/ui/bind_button.h"
#include "common/ui/fit_grid_columns.h"
#include "data/engine.h"
#include "dossier/article_commands.h"
#include "dossier/fdb.h"
#include "nomenclature/nomenclature.h"
#include "nomenclature/ui/farticle.h"
#include "nomenclature/ui/page_nomenclature.h"
#include "nomenclature/ui/rubrique_tree.h"
#include "nomenclature/ui/rubrique_tree_edit.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>

void ApplyRubriqueFilter(Tfdb& db, const QString& filter)
{
    // The filter is kept on the dossier, set on the article table and switched on; the table then
    // goes back to its first row before the inventory is refreshed.
    db.RubriqueFilter = filter;
    db.db_articles.SetFilter(filter);
    db.db_articles.SetFiltered(true);
    db.db_articles.First();
    db.Refresh_inventaire();
}

TTreePage::TTreePage(QWidget* container, QObject* parent)
    : QObject(parent), m_widgets(new TPageNomenclature(container))
{
    // Every change of the current item reaches SelectionChanged, whatever caused it; the previous
    // item that the signal also carries is dropped.
    connect(m_widgets->Tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { SelectionChanged(item); });
    // Both controls forward their context-menu requests with themselves as the control, so the
    // receiver can tell which one asked.
    for (QWidget* control : {static_cast<QWidget*>(m_widgets->Tree), static_cast<QWidget*>(m_widgets->Articles)})
        connect(control, &QWidget::customContextMenuRequested, this,
                [this, control](const QPoint& pos) { emit ContextMenuRequested(control, pos); });
}

QWidget* TTreePage::Page() const { return m_widgets; }

void TTreePage::Bind(Tfdb& db)
{
    m_db = &db;
    EnableRubriqueDragDrop(db, m_widgets->Tree);
    m_widgets->Bind(db);
}

bool TTreePage::IsConnected() const { return DossierOpen(m_db); }

void TTreePage::BindActions(const TTreeActions& actions)
{
    m_actions = actions;
    BindButton(m_widgets->BRubNouveau, actions.rubriqueAjouter);
    BindButton(m_widgets->BRubModifier, actions.rubriqueModifier);
    BindButton(m_widgets->BRubSupprimer, actions.rubriqueSupprimer);
    BindButton(m_widgets->BArtAjouter, actions.articleAjouter);
    BindButton(m_widgets->BArtModifier, actions.articleModifier);
    BindButton(m_widgets->BArtSupprimer, actions.articleSupprimer);
    BindButton(m_widgets->BArtFiche, actions.articleFiche);
    // A double click triggers the modify action itself, so it goes through the same command path
    // as its button.
    connect(m_widgets->Tree, &QTreeWidget::itemDoubleClicked, actions.rubriqueModifier, &QAction::trigger);
    const std::pair<QAction*, TRubriqueCommand> rubriqueCommands[] = {
        {actions.rubriqueAjouter, &AddRubrique},     {actions.rubriqueModifier, &ModifyRubrique},
        {actions.rubriqueSupprimer, &DeleteRubrique}, {actions.rubriqueCouper, &CutRubrique},
        {actions.rubriqueColler, &PasteRubrique},
    };
    for (const auto& [action, command] : rubriqueCommands)
        connect(action, &QAction::triggered, this, [this, command] { RunRubriqueCommand(command); });
    connect(actions.articleSupprimerTous, &QAction::triggered, this, &TTreePage::DeleteListedArticles);
    connect(m_widgets->Articles, &QTableView::doubleClicked, this, &TTreePage::ArticleDoubleClicked);
}

void TTreePage::RunRubriqueCommand(TRubriqueCommand command)
{
    if (!IsConnected()) return;
    QTreeWidget* tree = m_widgets->Tree;
    if (command(m_widgets->window(), *m_db, tree)) emit Changed();
    // This runs again even when the command left the same node current, because setCurrentItem on
    // the current node emits no change; after a cut, for example, RubriqueChosen must now report
    // the pending cut.
    SelectionChanged(tree->currentItem());
}

void TTreePage::DeleteListedArticles()
{
    if (IsConnected() && SupprimerTousArticles(*m_db, m_widgets->RubriquePath->text())) emit Changed();
}

void TTreePage::ArticleDoubleClicked()
{
    if (IsConnected() && ArticleListDoubleClick(*m_db, m_widgets->window())) emit Changed();
}

void TTreePage::Opened()
{
    m_widgets->SetArticleLanguage(m_db->Langue);
    FitGridColumns(m_widgets->Articles);
    if (!m_db->Nomenclature) return;
    QTreeWidget* tree = m_widgets->Tree;
    FillTreeView(*m_db->Nomenclature, tree);
    tree->expandAll();
    // Selecting the first top-level node goes through the signal to SelectionChanged, which
    // applies that rubrique's filter.
    tree->setCurrentItem(tree->topLevelItem(0));
}

void TTreePage::Closed() { m_widgets->Tree->clear(); }

void TTreePage::LanguageChanged()
{
    m_widgets->SetArticleLanguage(m_db->Langue);
    if (m_db->Nomenclature) RefreshCaptions(*m_db->Nomenclature, m_widgets->Tree);
}

void TTreePage::ShowRubriquePath()
{
    TNomenclature* n = m_db->Nomenclature.get();
    m_widgets->RubriquePath->setText(n ? n->GetPath(n->Current) : QString());
}

void TTreePage::SelectElement(const TRubrique_Element* element)
{
    if (QTreeWidgetItem* node = NodeOf(m_widgets->Tree, element)) m_widgets->Tree->setCurrentItem(node);
}

QList<QAction*> TTreePage::ContextActions(const QWidget* focus) const
{
    const TTreeActions& a = m_actions;
    if (focus == m_widgets->Articles)
        return {a.articleAjouter, a.articleModifier,  nullptr, a.articleFiche, nullptr,
                a.articleSupprimer, nullptr, a.articleSupprimerTous};
    if (focus == m_widgets->Tree)
        return {a.rubriqueAjouter, a.rubriqueModifier, a.rubriqueSupprimer, nullptr, a.rubriqueCouper,
                a.rubriqueColler};
    return {};
}

void TTreePage::SelectionChanged(QTreeWidgetItem* item)
{
    TRubrique_Element* e = ElementOfItem(item);
    // A null item, a node without an element or a dossier without a nomenclature changes nothing
    // and emits nothing.
    if (!e || !m_db || !m_db->Nomenclature) return;
    TNomenclature& n = *m_db->Nomenclature;
    n.Current = e;
    // When the database rejects the filter, the error is shown, but Current stays set, the node is
    // still expanded and both signals are still sent.
    try {
        ApplyRubriqueFilter(*m_db, n.GetFilter(e));
    } catch (const SqlError& err) {
        ShowMessage(err.message());
    }
    item->setExpanded(true);
    emit Changed();
    emit RubriqueChosen(n.GetLevel(e), n.CutElement != nullptr);
}
