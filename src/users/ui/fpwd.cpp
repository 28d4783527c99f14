/*
 * Shows the single-user password prompt: a key picture, a caption that is the buddy of a masked
 * 10-character field, and Ok/Annuler. It checks nothing itself; AskPassword hands the typed text
 * to the caller only when Ok was pressed.
 */
#include "users/ui/fpwd.h"

#include "users/ui/password_field.h"
#include "users/ui/user_pictures.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFPWD::TFPWD(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Mot de passe Requis"));
    auto* picture = new QLabel(this);
    picture->setPixmap(KeyPicture());
    auto* text = new QLabel(QStringLiteral("Entrez  le mot de passe ..."), this);
    EPassword = new QLineEdit(this);
    SetupPasswordField(EPassword, 10);
    text->setBuddy(EPassword);

    auto* buttons = new QDialogButtonBox(this);
    BOk = buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    BAnnuler = buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    BOk->setDefault(true);
    // The box's accepted and rejected signals follow the roles given to the two buttons.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* fields = new QVBoxLayout;
    fields->addWidget(text);
    fields->addWidget(EPassword);
    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addSpacing(8);
    top->addLayout(fields, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(6);
    layout->addWidget(buttons);
    setMinimumWidth(320);
    // The height is fixed to the laid-out size hint, so only the width can be resized.
    setFixedHeight(sizeHint().height());
}

void TFPWD::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Cleared on every show, so a dialog shown again never keeps earlier text.
    EPassword->clear();
    EPassword->setFocus();
}

bool AskPassword(QString& password, QWidget* parent)
{
    TFPWD dialog(parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    password = dialog.EPassword->text();
    return true;
}
