/*
 * Builds the user editor: a name field in capitals of at most 30 characters and a combo of the
 * letters A to D. With lock the combo is set to "A" and disabled. Ok stays disabled while the name
 * is blank, and Up/Down move focus between the name, the letter and Ok. EditUser runs it modally
 * and writes the trimmed name and the chosen letter back only when it is accepted.
 */
#include "users/ui/fupdateuser.h"

#include "common/ui/upper_case_field.h"

#include "common/ui/focus_next_field.h"
#include "users/ui/user_pictures.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

namespace {

// User names are kept in capitals, whatever the keyboard gives.


QWidget* heading(QWidget* parent)
{
    auto* picture = new QLabel(parent);
    picture->setPixmap(UserIcon().pixmap(32, 32));
    auto* title = new QLabel(QStringLiteral("Utilisateur"), parent);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    title->setFont(bold);
    auto* box = new QWidget(parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture);
    layout->addWidget(title, 1);
    return box;
}

}  // namespace

TFUpdateUser::TFUpdateUser(const QString& name, const QString& priority, bool lock, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Utilisateur"));
    E1 = new QLineEdit(this);
    E1->setMaxLength(30);
    SetUpperCaseField(E1);
    // The starting text is put in capitals too.
    E1->setText(name.toUpper());
    E2 = new QComboBox(this);
    E2->addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    // An unknown priority gives findText -1, so no letter is chosen and Priority returns an empty
    // string until one is picked.
    E2->setCurrentIndex(lock ? 0 : E2->findText(priority));
    E2->setEnabled(!lock);

    auto* group = new QGroupBox(QStringLiteral("Informations concernant l'utilisateur"), this);
    auto* form = new QFormLayout(group);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    form->addRow(QStringLiteral("UserName"), E1);
    form->addRow(QStringLiteral("Priorité"), E2);

    auto* buttons = new QDialogButtonBox(this);
    BOk = buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    BAnnuler = buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    BOk->setDefault(true);
    // Ok accepts at once; the list model checks for duplicate names after the dialog closes.
    connect(BOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BAnnuler, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading(this));
    layout->addWidget(group);
    layout->addWidget(buttons);
    setMinimumWidth(380);

    connect(E1, &QLineEdit::textChanged, this, &TFUpdateUser::E1Change);
    E1->installEventFilter(this);
    E2->installEventFilter(this);
    BOk->installEventFilter(this);
    // Run once here so that Ok starts disabled when the name is empty, as it is for a new user.
    E1Change();
    E1->setFocus();
}

// Leading and trailing blanks go: "  DUPONT " comes back as "DUPONT".
QString TFUpdateUser::UserName() const { return E1->text().trimmed(); }
QString TFUpdateUser::Priority() const { return E2->currentText(); }

// A name of blanks only would add a user without name.
void TFUpdateUser::E1Change() { BOk->setEnabled(!E1->text().trimmed().isEmpty()); }

bool TFUpdateUser::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses are handled here; other events go to the base filter.
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    const int key = keyEvent->key();
    // Enter belongs to the default button; Alt+Down opens the list of letters.
    if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
    if (keyEvent->modifiers() & Qt::AltModifier) return false;
    // The filter is also on Ok, so Up and Down move focus from the button back into the fields.
    FocusNextField(static_cast<QWidget*>(watched), key, {E1, E2, BOk});
    return true;
}

bool EditUser(QString& name, QString& priority, bool lock, QWidget* parent)
{
    // Priority comes back from here only when accepted; on "Annuler" both arguments stay as they
    // were.
    TFUpdateUser dialog(name, priority, lock, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    name = dialog.UserName();
    priority = dialog.Priority();
    return true;
}
