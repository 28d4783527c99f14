/*
 * Builds the "Nouveau Dossier" window and turns its two boxes into the answer string that the
 * template procedure expects. The constructor lays out one tab with the read-only path and the two
 * boxes, then fixes the window's size. AskNewDossier runs the window modally and returns Choice.
 * CreateDossierFromTemplate passes AskNewDossier to the core overload, which does the work.
 */
#include "shell/fnew_dossier.h"

#include "common/ui/dialog_layout.h"
#include "dossier/dossier_files.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QLabel* heading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    // The heading is 1.4 times the label's default point size; for example, 9 pt becomes 12.6 pt.
    font.setPointSizeF(font.pointSizeF() * 1.4);
    label->setFont(font);
    return label;
}

}  // namespace

TFNewDossier::TFNewDossier(const QString& fileName, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Nouveau Dossier"));
    auto* pages = new QTabWidget(this);
    pages->addTab(CreatePage(fileName, pages), QStringLiteral("Nouveau Dossier"));

    BAccepter = new QPushButton(QStringLiteral("Accepter"), this);
    BAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    BAccepter->setDefault(true);
    connect(BAccepter, &QPushButton::clicked, this, &QDialog::accept);
    connect(BAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    LayOutDialog(this, pages, {}, {BAccepter, BAnnuler});
    // The window keeps the size its layout asks for and cannot be resized.
    setFixedSize(sizeHint());
}

QWidget* TFNewDossier::CreatePage(const QString& fileName, QWidget* parent)
{
    auto* page = new QWidget(parent);
    EditFileName = new QLineEdit(QDir::toNativeSeparators(fileName), page);
    EditFileName->setReadOnly(true);
    // The field is wide enough for the whole path plus 24 pixels, so the path reads without
    // scrolling.
    EditFileName->setMinimumWidth(EditFileName->fontMetrics().horizontalAdvance(EditFileName->text()) + 24);
    // "&&" shows one "&"; a single one would mark the next letter as a shortcut.
    CheckCatalogues = new QCheckBox(QStringLiteral("Importer la liste des catalogues && sections prédéfinies "
                                                   "(classification des mâtereaux)."),
                                    page);
    CheckArticles = new QCheckBox(QStringLiteral("Importer la liste des articles prédéfinis."), page);
    // Both imports are proposed by default.
    CheckCatalogues->setChecked(true);
    CheckArticles->setChecked(true);

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("Nom du Fichier "), page));
    nameRow->addWidget(EditFileName, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(heading(QStringLiteral("Créer un nouveau Dossier"), page));
    layout->addSpacing(8);
    layout->addLayout(nameRow);
    layout->addSpacing(8);
    layout->addWidget(CheckCatalogues);
    layout->addWidget(CheckArticles);
    layout->addStretch(1);
    return page;
}

QString TFNewDossier::Choice() const
{
    if (result() != QDialog::Accepted) return {};
    // Catalogues come first, so catalogues ticked and articles not ticked gives "10". A cancelled
    // window gives an empty string, which is distinct from "00".
    return QString(CheckCatalogues->isChecked() ? u'1' : u'0') + QString(CheckArticles->isChecked() ? u'1' : u'0');
}

QString AskNewDossier(const QString& fileName)
{
    // When no window is active, the dialog has no parent.
    TFNewDossier window(fileName, QApplication::activeWindow());
    window.exec();
    return window.Choice();
}

TNewDossier CreateDossierFromTemplate(const QString& templateFile)
{
    return CreateDossierFromTemplate(templateFile, AskNewDossier);
}
