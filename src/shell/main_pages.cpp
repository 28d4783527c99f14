/*
 * Builds the three pages of the main window (nomenclature, register and history) and binds each
 * page's grid to a dataset of the data module. The constructors only create and lay out widgets;
 * the grids get their models in Bind. Bind must come before anything that uses those models, such
 * as SetArticleLanguage. The pages expose their widgets as public fields, and SetCounters and
 * SetFilterText are how the register's labels change afterwards.
 */
#include "shell/main_pages.h"

#include "common/ui/grid_cell_delegate.h"
#include "common/ui/upper_case_field.h"
#include "common/ui/dataset_grid.h"
#include "data/dataset_model.h"
#include "dossier/fdb.h"
#include "nomenclature/rubrique_tree.h"
#include "common/ui/date_picker.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Every grid on the pages is set up through ConfigureGrid.
QTableView* makeGrid(QWidget* parent)
{
    auto* grid = new QTableView(parent);
    ConfigureGrid(grid);
    return grid;
}

QPushButton* button(const QString& caption, QWidget* parent) { return new QPushButton(caption, parent); }

// A trailing stretch keeps the widgets packed at the left; passing false leaves it out.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets, bool stretchAtEnd = true)
{
    auto* l = new QHBoxLayout;
    for (QWidget* w : widgets) l->addWidget(w);
    if (stretchAtEnd) l->addStretch();
    return l;
}

}  // namespace

// The tree and its buttons take two fifths of the width, and the rubrique path, articles grid and
// their buttons take three fifths (stretch 2 against 3).
TPageNomenclature::TPageNomenclature(QWidget* parent) : QWidget(parent)
{
    Tree = new QTreeWidget(this);
    SetupRubriqueTreeView(Tree);
    // With CustomContextMenu, a right click emits customContextMenuRequested instead of showing a
    // built-in menu.
    Tree->setContextMenuPolicy(Qt::CustomContextMenu);
    RubriquePath = new QLabel(this);
    RubriquePath->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Articles = makeGrid(this);
    BRubNouveau = button(QStringLiteral("Nouveau"), this);
    BRubModifier = button(QStringLiteral("Modifier"), this);
    BRubSupprimer = button(QStringLiteral("Supprimer"), this);
    BArtAjouter = button(QStringLiteral("Ajouter"), this);
    BArtModifier = button(QStringLiteral("Modifier"), this);
    BArtSupprimer = button(QStringLiteral("Supprimer"), this);
    BArtFiche = button(QStringLiteral("Fiche d'inventaire"), this);

    auto* left = new QVBoxLayout;
    left->addWidget(Tree, 1);
    left->addLayout(row({BRubNouveau, BRubModifier, BRubSupprimer}));
    auto* right = new QVBoxLayout;
    right->addLayout(row({new QLabel(QStringLiteral("RUBRIQUE :"), this), RubriquePath}));
    right->addWidget(Articles, 1);
    right->addLayout(row({BArtAjouter, BArtModifier, BArtSupprimer, BArtFiche}));
    auto* body = new QHBoxLayout;
    body->addLayout(left, 2);
    body->addLayout(right, 3);
    auto* page = new QVBoxLayout(this);
    page->addWidget(new THeaderBand(QStringLiteral("NATURES DES MATERIAUX"), this));
    page->addLayout(body, 1);
}

void TPageNomenclature::Bind(Tfdb& db)
{
    // The model belongs to the page. m_articles stays unset until this line, so SetArticleLanguage
    // must not run before Bind.
    m_articles = new TDataSetModel(&db.db_articles, this);
    BindDataSetGrid(Articles, m_articles);
    InstallGridCells(Articles, {0}, {});
    // The articles start with their French labels.
    SetArticleLanguage(QStringLiteral("FR"));
}

void TPageNomenclature::SetArticleLanguage(const QString& langue)
{
    // Any language other than "AR", such as "FR" or "EN", shows lib_fr.
    const QString label = langue == QLatin1String("AR") ? QStringLiteral("lib_ar") : QStringLiteral("lib_fr");
    m_articles->SetColumns({QStringLiteral("code_art"), label},
                           {QStringLiteral("REFER"), QStringLiteral("Désignation du Matériel")});
    // Arabic labels read from the right.
    m_articles->SetAlignment(label, langue == QLatin1String("AR") ? Qt::AlignRight : Qt::AlignLeft);
    // The last column, the label, takes whatever width is left over.
    Articles->horizontalHeader()->setStretchLastSection(true);
}

TPageRegistre::TPageRegistre(QWidget* parent) : QWidget(parent)
{
    LSection = new QLabel(this);
    LNbrArticles = new QLabel(this);
    LNbrObjets = new QLabel(this);
    LDernier = new QLabel(this);
    // The four counter values are bold and dark blue; their captions are not.
    for (QLabel* l : {LSection, LNbrArticles, LNbrObjets, LDernier}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("color: #0a3a80;"));
    }
    Sections = new QComboBox(this);
    Sections->setEditable(false);
    Sections->setMaxVisibleItems(25);
    Sections->setMinimumContentsLength(40);
    BPrecedente = new QToolButton(this);
    BPrecedente->setArrowType(Qt::UpArrow);
    BSuivante = new QToolButton(this);
    BSuivante->setArrowType(Qt::DownArrow);
    FilterDisplay = new QLineEdit(this);
    FilterDisplay->setReadOnly(true);
    BClearFilter = button(QStringLiteral("Clear filter"), this);
    // The button stays hidden until SetFilterText receives a non-empty filter.
    BClearFilter->hide();
    GoTo = new QLineEdit(this);
    GoTo->setMaxLength(8);
    SetUpperCaseField(GoTo);
    GoTo->setFixedWidth(GoTo->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 16);
    Grid = makeGrid(this);
    BNouveau = button(QStringLiteral("Nouveau Objet"), this);
    BModifier = button(QStringLiteral("Modifier l'Objet"), this);
    BSupprimer = button(QStringLiteral("Supprimer Objet"), this);
    BSupprimerTous = button(QStringLiteral("Supprimer tous"), this);
    BImprimerFiltre = button(QStringLiteral("Imprimer Filtre"), this);
    BFiche = button(QStringLiteral("Fiche d'inventaire"), this);

    auto* counters = new QHBoxLayout;
    counters->addWidget(new QLabel(QStringLiteral("SECTION :"), this));
    counters->addWidget(LSection);
    counters->addSpacing(12);
    counters->addWidget(new QLabel(QStringLiteral("Nbr d'article appartenant à cette section ="), this));
    counters->addWidget(LNbrArticles);
    counters->addSpacing(12);
    counters->addWidget(new QLabel(QStringLiteral("Nombre d'objet ="), this));
    counters->addWidget(LNbrObjets);
    counters->addSpacing(12);
    counters->addWidget(new QLabel(QStringLiteral("Dernier n°inv.="), this));
    counters->addWidget(LDernier);
    counters->addStretch();

    // Row 0 holds the caption, the up and down arrows and the section list, then the go-to caption
    // and field in columns 5 and 6. Row 1 holds the filter caption across the first three columns,
    // the filter text under the section list, and the clear button.
    auto* tools = new QGridLayout;
    tools->addWidget(new QLabel(QStringLiteral("SECTION"), this), 0, 0);
    tools->addWidget(BPrecedente, 0, 1);
    tools->addWidget(BSuivante, 0, 2);
    tools->addWidget(Sections, 0, 3);
    tools->addWidget(new QLabel(QStringLiteral("Expression du Filtre actuel"), this), 1, 0, 1, 3);
    tools->addWidget(FilterDisplay, 1, 3);
    tools->addWidget(BClearFilter, 1, 4);
    tools->addWidget(new QLabel(QStringLiteral("Atteindre le numéro d'inventaire"), this), 0, 5);
    tools->addWidget(GoTo, 0, 6);
    // Column 3, which holds the section list and the filter text, takes the spare width.
    tools->setColumnStretch(3, 1);

    auto* page = new QVBoxLayout(this);
    page->addWidget(new THeaderBand(QStringLiteral("REGISTRE D'INVENTAIRE GENERAL"), this));
    page->addLayout(counters);
    page->addLayout(tools);
    page->addWidget(Grid, 1);
    page->addLayout(row({BNouveau, BModifier, BSupprimer, BSupprimerTous, BImprimerFiltre, BFiche}));
}

void TPageRegistre::Bind(Tfdb& db)
{
    // Columns and headers pair by position, eight of each; for example, num_inv appears under
    // "n°invent".
    auto* model = new TDataSetModel(&db.db_inventaire, this);
    model->SetColumns({QStringLiteral("num_inv"), QStringLiteral("article"), QStringLiteral("date_entree"),
                       QStringLiteral("date_sortie"), QStringLiteral("lib_provenance"), QStringLiteral("valeur"),
                       QStringLiteral("affectation"), QStringLiteral("lib_etat")},
                      {QStringLiteral("n°invent"), QStringLiteral("Désignation de l'article"),
                       QStringLiteral("Date entrée"), QStringLiteral("Date sortie"), QStringLiteral("Provenance"),
                       QStringLiteral("Valeur"), QStringLiteral("Affectation de l'objet"),
                       QStringLiteral("état de l'objet")});
    BindDataSetGrid(Grid, model);
    // Columns 2 and 3 of this model are date_entree and date_sortie.
    InstallGridCells(Grid, {0}, {2, 3});
}

void TPageRegistre::SetCounters(const QString& section, int nArt, int nObj, int last)
{
    LSection->setText(section);
    LNbrArticles->setText(QString::number(nArt));
    LNbrObjets->setText(QString::number(nObj));
    // QString::number writes plain digits without grouping, so 1250 shows as "1250".
    LDernier->setText(QString::number(last));
}

void TPageRegistre::SetFilterText(const QString& text)
{
    FilterDisplay->setText(text);
    // The clear button is visible exactly while there is a filter to clear.
    BClearFilter->setVisible(!text.isEmpty());
}

TPageHistorique::TPageHistorique(QWidget* parent) : QWidget(parent)
{
    // The picker starts on a fixed day, not on today.
    Date = new TDatePicker(QDate(2010, 6, 19), this);
    BPrecedent = new QToolButton(this);
    BPrecedent->setArrowType(Qt::LeftArrow);
    BSuivant = new QToolButton(this);
    BSuivant->setArrowType(Qt::RightArrow);
    Grid = makeGrid(this);
    auto* page = new QVBoxLayout(this);
    page->addWidget(new THeaderBand(QStringLiteral("HISTORIQUE DE L'ETAT OBJETS INVENTORIES"), this));
    page->addLayout(row({new QLabel(QStringLiteral("DATE DU JOUR"), this), Date, BPrecedent, BSuivant}));
    page->addWidget(Grid, 1);
}

void TPageHistorique::Bind(Tfdb& db)
{
    // The history grid reads Query1 and shows its x-prefixed columns. Its model is set with
    // setModel rather than through BindDataSetGrid, as on the other two pages.
    auto* model = new TDataSetModel(&db.Query1, this);
    model->SetColumns({QStringLiteral("num_inv"), QStringLiteral("xarticle"), QStringLiteral("date_entree"),
                       QStringLiteral("xprovenance"), QStringLiteral("xaffectation"), QStringLiteral("xetat")},
                      {QStringLiteral("n°invent"), QStringLiteral("Désignation de l'article"),
                       QStringLiteral("Date entrée"), QStringLiteral("Provenance"),
                       QStringLiteral("affectation de l'objet"), QStringLiteral("état de l'objet")});
    Grid->setModel(model);
    // A changed assignment or state ("-->") is written in red.
    InstallGridCells(Grid, {0}, {2})->SetArrowsInRed(true);
}
