/*
 * Builds the change-password dialog on top of TPasswordChange. The rules decide which fields and
 * whether Ok are enabled, and ApplyState copies that onto the widgets after each Enter. An event
 * filter turns Enter into the rules' steps and moves focus through Fields(). EditPassword runs the
 * dialog modally and returns the normalized new password only on Ok.
 */
#include "users/ui/fchangepassword.h"

#include "common/ui/focus_next_field.h"
#include "users/ui/password_field.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Gray marks a disabled field's label and bold marks the focused one, so a glance shows which step
// comes next.
void paintLabel(QLabel* label, const QLineEdit* field)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, field->isEnabled() ? QColor(0, 0, 0) : QColor(128, 128, 128));
    label->setPalette(palette);
    QFont font = label->font();
    font.setBold(field->hasFocus());
    label->setFont(font);
}

// The main Return key and the keypad Enter both count.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

TFChangePassword::TFChangePassword(const QString& password, const QString& userName, int width, QWidget* parent)
    : QDialog(parent), m_rules(password)
{
    setWindowTitle(userName.isEmpty() ? QStringLiteral("Mot de Passe")
                                      : QStringLiteral("Mot de Passe ( ") + userName + QStringLiteral(" )"));
    LNotice = new QLabel(QStringLiteral("Avant d'installer ou de modifier un mot de passe, notez-le bien car son "
                                        "oubli vous empêchera d'accéder  à la base de données protégée."),
                         this);
    LNotice->setWordWrap(true);
    ECurrent = new QLineEdit(this);
    ENew = new QLineEdit(this);
    EConfirm = new QLineEdit(this);
    LCurrent = new QLabel(QStringLiteral("Tapez le Mot de Passe courant"), this);
    LNew = new QLabel(QStringLiteral("Tapez le Nouveau Mot de Passe"), this);
    LConfirm = new QLabel(QStringLiteral("Retapez le pour confirmation"), this);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    // Every field gets the same setup and is filtered by this dialog, which handles its Enter key.
    for (auto [label, field] : {std::pair{LCurrent, ECurrent}, {LNew, ENew}, {LConfirm, EConfirm}}) {
        SetupPasswordField(field, width);
        label->setBuddy(field);
        field->installEventFilter(this);
        form->addRow(label, field);
    }

    auto* buttons = new QDialogButtonBox(this);
    BOk = buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    BAnnuler = buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    // No default button: Enter belongs to the fields, which it moves through.
    BOk->setAutoDefault(false);
    BAnnuler->setAutoDefault(false);
    // Ok is filtered too, so Enter on it clicks it; with no default button, that Enter would
    // otherwise do nothing.
    BOk->installEventFilter(this);
    connect(BOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BAnnuler, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LNotice);
    layout->addSpacing(8);
    layout->addLayout(form);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    setMinimumWidth(480);

    // A focus change anywhere in the application repaints the labels, so the bold follows the
    // focused field.
    connect(qApp, &QApplication::focusChanged, this, &TFChangePassword::UpdateLabels);
    // The state is applied before focus is set so that the field chosen for focus is already
    // enabled.
    ApplyState();
    (m_rules.CurrentEnabled() ? ECurrent : ENew)->setFocus();
}

QString TFChangePassword::NewPassword() const { return TPasswordChange::Normalized(ENew->text()); }

void TFChangePassword::ECurrentEnter()
{
    m_rules.CurrentEntered(ECurrent->text());
    ApplyState();
}

void TFChangePassword::EConfirmEnter()
{
    // A mismatched or empty new password clears both fields for a fresh pair, and Ok stays
    // disabled.
    if (!m_rules.ConfirmEntered(ENew->text(), EConfirm->text())) {
        ENew->clear();
        EConfirm->clear();
    }
    ApplyState();
}

void TFChangePassword::ApplyState()
{
    ECurrent->setEnabled(m_rules.CurrentEnabled());
    ENew->setEnabled(m_rules.NewEnabled());
    EConfirm->setEnabled(m_rules.NewEnabled());
    BOk->setEnabled(m_rules.OkEnabled());
    UpdateLabels();
}

void TFChangePassword::UpdateLabels()
{
    paintLabel(LCurrent, ECurrent);
    paintLabel(LNew, ENew);
    paintLabel(LConfirm, EConfirm);
}

QList<QWidget*> TFChangePassword::Fields() const { return {ECurrent, ENew, EConfirm, BOk}; }

bool TFChangePassword::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (watched == BOk) {
        if (!isEnter(key)) return false;
        BOk->click();
        return true;
    }
    // ECurrentEnter runs before the focus moves, so a correct current password has already enabled
    // the new field that focus goes to.
    if (isEnter(key) && watched == ECurrent) ECurrentEnter();
    if (isEnter(key) && watched == EConfirm) EConfirmEnter();
    // Enter is always consumed on a field, so it never reaches the dialog. Other keys are consumed
    // only when FocusNextField handled them.
    return FocusNextField(static_cast<QWidget*>(watched), key, Fields()) || isEnter(key);
}

bool EditPassword(QString& password, const QString& userName, int width, QWidget* parent)
{
    TFChangePassword dialog(password, userName, width, parent);
    // A cancelled or closed dialog leaves password unchanged.
    if (dialog.exec() != QDialog::Accepted) return false;
    // The password comes back trimmed and upper case, the same form the login compares against.
    password = dialog.NewPassword();
    return true;
}
