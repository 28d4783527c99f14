#include "nomenclature/ui/tree_page.h"

#include "common/interaction.h"
#include "data/engine.h"
#include "dossier/fdb.h"
#include "nomenclature/nomenclature.h"
#include "nomenclature/ui/page_nomenclature.h"
#include "nomenclature/ui/rubrique_tree.h"

#include <QTreeWidget>

void ApplyRubriqueFilter(Tfdb& db, const QString& filter)
{
    db.RubriqueFilter = filter;
    db.db_articles.SetFilter(filter);
    db.db_articles.SetFiltered(true);
    db.db_articles.First();
    db.Refresh_inventaire();
}

TTreePage::TTreePage(TPageNomenclature* widgets, QObject* parent) : QObject(parent), m_widgets(widgets)
{
    connect(widgets->Tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { SelectionChanged(item); });
}

void TTreePage::Bind(Tfdb& db)
{
    m_db = &db;
    m_widgets->Bind(db);
}

void TTreePage::SelectionChanged(QTreeWidgetItem* item)
{
    TRubrique_Element* e = ElementOfItem(item);
    if (!e || !m_db || !m_db->Nomenclature) return;
    TNomenclature& n = *m_db->Nomenclature;
    n.Current = e;
    try {
        ApplyRubriqueFilter(*m_db, n.GetFilter(e));
    } catch (const SqlError& err) {
        ShowMessage(err.message());
    }
    item->setExpanded(true);
    emit Changed();
    emit RubriqueChosen(n.GetLevel(e), n.CutElement != nullptr);
}
