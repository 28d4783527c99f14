/*
 * Builds the confirmation window for deleting an inventory sheet and turns its outcome into one of
 * three answers. The constructor lays out a question icon, the bold question, the cascade box
 * (ticked from the start) and a red warning, with "Annuler" as the default button. AskDeleteFiche
 * builds the question from the current sheet, shows the window modally and reads Answer only after
 * exec has returned.
 */
#include "register/ui/ffiche_inventaire_supprimer.h"

#include "common/ui/dialog_layout.h"
#include "dossier/fdb.h"
#include "register/fiche_inventaire_delete.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TFFiche_inventaire_supprimer::TFFiche_inventaire_supprimer(const QString& question, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Supprimer"));
    auto* page = new QWidget(this);
    auto* icon = new QLabel(page);
    const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(side, side));
    LQuestion = new QLabel(question, page);
    QFont bold = LQuestion->font();
    bold.setBold(true);
    LQuestion->setFont(bold);
    CBCascade = new QCheckBox(
        QStringLiteral("Supprimer en cascade les objets inventoriés référenciés\npar la fiche d'inventaire."), page);
    CBCascade->setChecked(true);
    LAttention = new QLabel(QStringLiteral("Attention la suppression est une opération irréversible"), page);
    LAttention->setStyleSheet(QStringLiteral("color: #b00000;"));

    auto* text = new QVBoxLayout;
    text->addWidget(LQuestion);
    text->addSpacing(8);
    text->addWidget(CBCascade);
    text->addSpacing(8);
    text->addWidget(LAttention);
    auto* h = new QHBoxLayout(page);
    h->addWidget(icon, 0, Qt::AlignTop);
    h->addLayout(text, 1);

    BSupprimer = new QPushButton(QStringLiteral("Supprimer"), this);
    BAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    // An irreversible deletion is never the default: Enter does not delete.
    BSupprimer->setAutoDefault(false);
    BAnnuler->setDefault(true);
    connect(BSupprimer, &QPushButton::clicked, this, &QDialog::accept);
    connect(BAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    // The fixed size constraint holds the window at its layout's size, so it cannot be resized.
    LayOutDialog(this, page, {}, {BSupprimer, BAnnuler})->setSizeConstraint(QLayout::SetFixedSize);
    // Focus starts on "Annuler", in step with the default button, so a key press lands on the
    // harmless choice.
    BAnnuler->setFocus();
}

int TFFiche_inventaire_supprimer::Answer() const
{
    // Closing the window or pressing Escape also leaves a non-accepted result, which counts as not
    // confirmed.
    if (result() != QDialog::Accepted) return DeleteFicheNo;
    // The box is read only after a confirmation: ticked gives the cascade answer, cleared gives
    // the sheet alone.
    return CBCascade->isChecked() ? DeleteFicheCascade : DeleteFicheOnly;
}

int AskDeleteFiche(Tfdb& db, QWidget* parent)
{
    TFFiche_inventaire_supprimer window(AskDeleteFicheText(db.db_articles_fiche_inventaire), parent);
    window.exec();
    return window.Answer();
}
