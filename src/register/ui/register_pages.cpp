/*
 * Builds the two register pages of the main window: the inventory register, with its section
 * counters, filter line and go-to field, and the dated history of object states. Each constructor
 * only creates and lays out the widgets and leaves them as public members for other code to
 * connect. Bind must then be called with the database before a grid shows rows. Afterwards,
 * SetCounters and SetFilterText refresh the register's labels.
 */
#include "register/ui/register_pages.h"

#include "common/ui/grid_cell_delegate.h"
#include "common/ui/header_band.h"
#include "common/ui/page_parts.h"
#include "common/ui/upper_case_field.h"
#include "common/ui/dataset_grid.h"
#include "data/dataset_model.h"
#include "dossier/fdb.h"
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
#include <QVBoxLayout>

TPageRegistre::TPageRegistre(QWidget* parent) : QWidget(parent)
{
    LSection = new QLabel(this);
    LNbrArticles = new QLabel(this);
    LNbrObjets = new QLabel(this);
    LDernier = new QLabel(this);
    // The four value labels share one bold blue style, so they stand out from the plain captions
    // placed before them in the counter row.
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
    BClearFilter = MakePageButton(QStringLiteral("Clear filter"), this);
    // Stays hidden until SetFilterText receives a non-empty expression, so the button appears only
    // while a filter is set.
    BClearFilter->hide();
    GoTo = new QLineEdit(this);
    GoTo->setMaxLength(8);
    SetUpperCaseField(GoTo);
    // Wide enough for eight zero digits, matching the eight-character limit above, plus 16 pixels
    // for the frame.
    GoTo->setFixedWidth(GoTo->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 16);
    Grid = MakePageGrid(this);
    BNouveau = MakePageButton(QStringLiteral("Nouveau Objet"), this);
    BModifier = MakePageButton(QStringLiteral("Modifier l'Objet"), this);
    BSupprimer = MakePageButton(QStringLiteral("Supprimer Objet"), this);
    BSupprimerTous = MakePageButton(QStringLiteral("Supprimer tous"), this);
    BImprimerFiltre = MakePageButton(QStringLiteral("Imprimer Filtre"), this);
    BFiche = MakePageButton(QStringLiteral("Fiche d'inventaire"), this);

    // First row: each fixed caption is followed by the bold label that SetCounters fills.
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

    // Section navigation sits on row 0, with the go-to field at columns 5 and 6, and the filter
    // expression on row 1. Column 3, which holds the section list and the filter text, takes all
    // spare width.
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
    tools->setColumnStretch(3, 1);

    auto* page = new QVBoxLayout(this);
    page->addWidget(new THeaderBand(QStringLiteral("REGISTRE D'INVENTAIRE GENERAL"), this));
    page->addLayout(counters);
    page->addLayout(tools);
    // Stretch factor 1 gives the grid all the height that the fixed rows above and below leave.
    page->addWidget(Grid, 1);
    page->addLayout(MakePageRow({BNouveau, BModifier, BSupprimer, BSupprimerTous, BImprimerFiltre, BFiche}));
}

void TPageRegistre::Bind(Tfdb& db)
{
    // The register reads the inventory dataset of the database.
    auto* model = new TDataSetModel(&db.db_inventaire, this);
    // The first list names the dataset fields shown, in column order, and the second gives their
    // headers; the two are matched by position.
    model->SetColumns({QStringLiteral("num_inv"), QStringLiteral("article"), QStringLiteral("date_entree"),
                       QStringLiteral("date_sortie"), QStringLiteral("lib_provenance"), QStringLiteral("valeur"),
                       QStringLiteral("affectation"), QStringLiteral("lib_etat")},
                      {QStringLiteral("n°invent"), QStringLiteral("Désignation de l'article"),
                       QStringLiteral("Date entrée"), QStringLiteral("Date sortie"), QStringLiteral("Provenance"),
                       QStringLiteral("Valeur"), QStringLiteral("Affectation de l'objet"),
                       QStringLiteral("état de l'objet")});
    BindDataSetGrid(Grid, model);
    // The indexes refer to positions in the column list above: 0 is num_inv, and 2 and 3 are the
    // entry and exit dates.
    InstallGridCells(Grid, {0}, {2, 3});
}

// Each number is shown as plain decimal text; last fills the label captioned as the last inventory
// number.
void TPageRegistre::SetCounters(const QString& section, int nArt, int nObj, int last)
{
    LSection->setText(section);
    LNbrArticles->setText(QString::number(nArt));
    LNbrObjets->setText(QString::number(nObj));
    LDernier->setText(QString::number(last));
}

void TPageRegistre::SetFilterText(const QString& text)
{
    FilterDisplay->setText(text);
    // The clear button's visibility follows the text, so an empty text both blanks the display and
    // hides the button.
    BClearFilter->setVisible(!text.isEmpty());
}

TPageHistorique::TPageHistorique(QWidget* parent) : QWidget(parent)
{
    Date = new TDatePicker(QDate(2010, 6, 19), this);
    BPrecedent = new QToolButton(this);
    BPrecedent->setArrowType(Qt::LeftArrow);
    BSuivant = new QToolButton(this);
    BSuivant->setArrowType(Qt::RightArrow);
    Grid = MakePageGrid(this);
    auto* page = new QVBoxLayout(this);
    page->addWidget(new THeaderBand(QStringLiteral("HISTORIQUE DE L'ETAT OBJETS INVENTORIES"), this));
    // One row holds the caption, the date picker, and the previous and next buttons, whose arrows
    // point left and right.
    page->addLayout(MakePageRow({new QLabel(QStringLiteral("DATE DU JOUR"), this), Date, BPrecedent, BSuivant}));
    page->addWidget(Grid, 1);
}

void TPageHistorique::Bind(Tfdb& db)
{
    // The history reads Query1 rather than the inventory dataset, and sets its model on the grid
    // directly instead of through BindDataSetGrid.
    auto* model = new TDataSetModel(&db.Query1, this);
    // These are Query1's x-prefixed fields, not the register's lib_ fields, so the two pages do
    // not share a column list.
    model->SetColumns({QStringLiteral("num_inv"), QStringLiteral("xarticle"), QStringLiteral("date_entree"),
                       QStringLiteral("xprovenance"), QStringLiteral("xaffectation"), QStringLiteral("xetat")},
                      {QStringLiteral("n°invent"), QStringLiteral("Désignation de l'article"),
                       QStringLiteral("Date entrée"), QStringLiteral("Provenance"),
                       QStringLiteral("affectation de l'objet"), QStringLiteral("état de l'objet")});
    Grid->setModel(model);
    // A changed assignment or state ("-->") is written in red.
    InstallGridCells(Grid, {0}, {2})->SetArrowsInRed(true);
}
