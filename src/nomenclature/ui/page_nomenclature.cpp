/*
 * Builds the widgets and layout of the nomenclature page. The left side holds the rubrique tree
 * with its three rubrique buttons. The right side holds the rubrique path, the article grid and
 * the four article buttons, all under a header band. The tree asks for custom context menus, so
 * whoever handles its signal supplies the menu. Bind creates the article model over db_articles
 * and starts with French labels. SetArticleLanguage works on that model, so it must only be called
 * after Bind.
 */
#include "nomenclature/ui/page_nomenclature.h"

#include "common/ui/dataset_grid.h"
#include "common/ui/grid_cell_delegate.h"
#include "common/ui/header_band.h"
#include "common/ui/page_parts.h"
#include "data/dataset_model.h"
#include "dossier/fdb.h"
#include "nomenclature/ui/rubrique_tree.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

TPageNomenclature::TPageNomenclature(QWidget* parent) : QWidget(parent)
{
    Tree = new QTreeWidget(this);
    SetupRubriqueTreeView(Tree);
    // With a custom policy, the tree emits customContextMenuRequested instead of showing a menu of
    // its own.
    Tree->setContextMenuPolicy(Qt::CustomContextMenu);
    RubriquePath = new QLabel(this);
    // The path can be selected with the mouse for copying, but it cannot be edited.
    RubriquePath->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Articles = MakePageGrid(this);
    BRubNouveau = MakePageButton(QStringLiteral("Nouveau"), this);
    BRubModifier = MakePageButton(QStringLiteral("Modifier"), this);
    BRubSupprimer = MakePageButton(QStringLiteral("Supprimer"), this);
    BArtAjouter = MakePageButton(QStringLiteral("Ajouter"), this);
    BArtModifier = MakePageButton(QStringLiteral("Modifier"), this);
    BArtSupprimer = MakePageButton(QStringLiteral("Supprimer"), this);
    BArtFiche = MakePageButton(QStringLiteral("Fiche d'inventaire"), this);

    auto* left = new QVBoxLayout;
    left->addWidget(Tree, 1);
    left->addLayout(MakePageRow({BRubNouveau, BRubModifier, BRubSupprimer}));
    auto* right = new QVBoxLayout;
    right->addLayout(MakePageRow({new QLabel(QStringLiteral("RUBRIQUE :"), this), RubriquePath}));
    right->addWidget(Articles, 1);
    right->addLayout(MakePageRow({BArtAjouter, BArtModifier, BArtSupprimer, BArtFiche}));
    auto* body = new QHBoxLayout;
    // The tree side takes two fifths of the page's width, and the article side takes three fifths.
    body->addLayout(left, 2);
    body->addLayout(right, 3);
    auto* page = new QVBoxLayout(this);
    page->addWidget(new THeaderBand(QStringLiteral("NATURES DES MATERIAUX"), this));
    page->addLayout(body, 1);
}

void TPageNomenclature::Bind(Tfdb& db)
{
    // The model is a child of the page and reads db_articles directly.
    m_articles = new TDataSetModel(&db.db_articles, this);
    BindDataSetGrid(Articles, m_articles);
    InstallGridCells(Articles, {0}, {});
    SetArticleLanguage(QStringLiteral("FR"));
}

void TPageNomenclature::SetArticleLanguage(const QString& langue)
{
    // Only "AR" selects lib_ar; any other value shows lib_fr.
    const QString label = langue == QLatin1String("AR") ? QStringLiteral("lib_ar") : QStringLiteral("lib_fr");
    // The headers stay the same for both languages; only the label column's field changes.
    m_articles->SetColumns({QStringLiteral("code_art"), label},
                           {QStringLiteral("REFER"), QStringLiteral("Désignation du Matériel")});
    // Arabic labels read from the right.
    m_articles->SetAlignment(label, langue == QLatin1String("AR") ? Qt::AlignRight : Qt::AlignLeft);
    // The label column fills whatever width the code column leaves.
    Articles->horizontalHeader()->setStretchLastSection(true);
}
