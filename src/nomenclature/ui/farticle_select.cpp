/*
 * Shows the articles of db_articles in a three-column grid on a single tab page and gives back the
 * code_art the user picks. SelectArticle runs the dialog modally and reads code_art from the
 * current row of db_articles only when the dialog was accepted. Cancelling gives 0, as does a row
 * whose code cannot be read, so a caller cannot tell these two cases apart. Sélectionner, Enter on
 * that default button, and a double click in the grid all accept the dialog the same way.
 */
#include "nomenclature/ui/farticle_select.h"

#include "common/ui/grid_cell_delegate.h"
#include "common/ui/dataset_grid.h"

#include "common/ui/grid_cell_delegate.h"
#include "data/dataset_model.h"
#include "dossier/fdb.h"
#include "dossier/article_commands.h"
#include "nomenclature/ui/frame_title.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

TFArticleSelect::TFArticleSelect(Tfdb& db, QWidget* parent) : QDialog(parent), m_db(db)
{
    setWindowTitle(QStringLiteral("Sélection de l'article"));
    m_model = new TDataSetModel(&db.db_articles, this);
    // Only a Langue exactly equal to "AR" puts lib_ar in the second column; any other value,
    // including an empty one, shows lib_fr.
    const bool arabe = db.Langue == QLatin1String("AR");
    m_model->SetColumns({QStringLiteral("code_art"), arabe ? QStringLiteral("lib_ar") : QStringLiteral("lib_fr"),
                         QStringLiteral("lib_ar")},
                        {QStringLiteral("Code"), QStringLiteral("Libelle en Francais"),
                         QStringLiteral("Libelle en Arabe")});
    Grid = new QTableView(this);
    ConfigureGrid(Grid);
    Grid->setContextMenuPolicy(Qt::DefaultContextMenu);
    // The key column numbers the rows already.
    Grid->verticalHeader()->hide();
    BindDataSetGrid(Grid, m_model);
    InstallGridCells(Grid, {0}, {});
    // The code column is sized to its content, and the two label columns share the width that
    // remains.
    Grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    Grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    Grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);

    auto* page = new QWidget(this);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(new TFrame_title(QStringLiteral("Sélectionnez l'article à partir de la liste ci-dessous"), page));
    pageLayout->addWidget(Grid, 1);
    auto* pages = new QTabWidget(this);
    pages->addTab(page, QStringLiteral("Remplacer"));

    BSelectionner = new QPushButton(QStringLiteral("Sélectionner"), this);
    BAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    // As the default button, Sélectionner is pressed by Enter anywhere in the dialog, including in
    // the grid.
    BSelectionner->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BSelectionner);
    buttons->addWidget(BAnnuler);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages, 1);
    layout->addLayout(buttons);
    resize(720, 460);

    connect(BSelectionner, &QPushButton::clicked, this, &QDialog::accept);
    connect(BAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    // A double click closes the dialog as accepted, exactly like Sélectionner, so SelectedCode
    // then reads the current row.
    connect(Grid, &QTableView::doubleClicked, this, &QDialog::accept);
    Grid->setFocus();
}

int TFArticleSelect::SelectedCode() const { return ReadInt(m_db.db_articles, QStringLiteral("code_art")); }

int SelectArticle(Tfdb& db, QWidget* parent)
{
    TFArticleSelect window(db, parent);
    // The window lives on the stack, so SelectedCode is read after exec returns but before the
    // dialog is destroyed.
    return window.exec() == QDialog::Accepted ? window.SelectedCode() : 0;
}
