/*
 * Builds and runs the login dialog for several users: a banner, a name list, a masked password
 * field and a hidden error line. Prepare gives the names and passwords to a TLoginAttempts object,
 * which does all the checking, and the dialog only passes on the chosen index and each typed text,
 * then acts on the outcome. Prepare must run before Ok does anything, because BOkClick and
 * CBUserChange ignore input while m_attempts is null. CheckPW chains Prepare, the modal exec and
 * LoginResult, and AskLogin wraps it around a dialog on the stack.
 */
#include "users/ui/fcheckpwd.h"

#include "common/ui/focus_next_field.h"
#include "common/profile.h"
#include "users/ui/password_field.h"
#include "users/ui/user_pictures.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QWidget* banner(QWidget* parent)
{
    // The strip fills its own background with the Base role, so it stands out from the rest of the
    // window.
    auto* box = new QFrame(parent);
    box->setAutoFillBackground(true);
    box->setBackgroundRole(QPalette::Base);
    auto* picture = new QLabel(box);
    picture->setPixmap(KeyPicture());
    auto* title = new QLabel(QStringLiteral("Connect To Database"), box);
    QFont big = title->font();
    big.setBold(true);
    // The title grows by 1.3 times the default size: 10 points become 13.
    big.setPointSizeF(big.pointSizeF() * 1.3);
    title->setFont(big);
    auto* instruction =
        new QLabel(QStringLiteral("Sélectionnez votre nom d'utilisateur et entrez le Mot de Passe"), box);
    auto* texts = new QVBoxLayout;
    texts->addWidget(title);
    texts->addWidget(instruction);
    auto* layout = new QHBoxLayout(box);
    layout->addLayout(texts, 1);
    layout->addWidget(picture, 0, Qt::AlignTop);
    return box;
}

}  // namespace

TFCHECKPWD::TFCHECKPWD(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Mot de passe Requis"));
    CBUser = new QComboBox(this);
    CBUser->setEditable(false);
    CBUser->setMinimumContentsLength(20);
    EPassword = new QLineEdit(this);
    // Masks the field with '*' and accepts at most 10 characters.
    SetupPasswordField(EPassword, 10);
    LError = new QLabel(QStringLiteral("Mot de Passe incorrect"), this);
    QPalette red = LError->palette();
    red.setColor(QPalette::WindowText, QColor(200, 0, 0));
    LError->setPalette(red);
    // Hidden until the first wrong password; any later key press in a field hides it again.
    LError->hide();

    auto* userLabel = new QLabel(QStringLiteral("Utilisateur"), this);
    userLabel->setBuddy(CBUser);
    auto* passwordLabel = new QLabel(QStringLiteral("Mot de Passe"), this);
    passwordLabel->setBuddy(EPassword);
    auto* form = new QGridLayout;
    form->setContentsMargins(12, 12, 12, 0);
    form->addWidget(userLabel, 0, 0);
    form->addWidget(CBUser, 0, 1);
    form->addWidget(passwordLabel, 1, 0);
    form->addWidget(EPassword, 1, 1);
    form->addWidget(LError, 2, 1);
    form->setColumnStretch(1, 1);
    // The error line keeps its room, so that the window does not jump when it shows.
    form->setRowMinimumHeight(2, LError->sizeHint().height());

    auto* buttons = new QDialogButtonBox(this);
    BOk = buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    BAnnuler = buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    BOk->setDefault(true);
    // Ok goes to BOkClick rather than accept, so the dialog closes only when the attempts object
    // reports a match or no attempts left.
    connect(BOk, &QPushButton::clicked, this, &TFCHECKPWD::BOkClick);
    connect(BAnnuler, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    // No side margins here, so the banner spans the full width; the form and the button row add
    // their own 12-pixel sides.
    layout->setContentsMargins(0, 0, 0, 12);
    layout->addWidget(banner(this));
    layout->addLayout(form);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(12, 0, 12, 0);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);
    setMinimumWidth(440);

    // Key presses in both fields go through eventFilter for the Up/Down moves and for hiding the
    // error.
    CBUser->installEventFilter(this);
    EPassword->installEventFilter(this);
    setTabOrder(CBUser, EPassword);
    setTabOrder(EPassword, BOk);
}

TFCHECKPWD::~TFCHECKPWD() = default;

void TFCHECKPWD::Prepare(const QStringList& names, const QStringList& passwords, int width)
{
    // A new attempts object on each call, so the attempt counts start again with every Prepare.
    m_attempts = std::make_unique<TLoginAttempts>(names, passwords, width);
    // The signals are cut while the list is refilled and preselected, so clear and setCurrentIndex
    // do not reach ChooseName; the chosen index is passed once, explicitly, on the next lines.
    CBUser->disconnect(this);
    CBUser->clear();
    // The names are shown in capitals, but in the same order as names, so a combo index is also an
    // index into names and passwords.
    for (const QString& name : names) CBUser->addItem(name.toUpper());
    const int chosen =
        TLoginAttempts::PreselectedIndex(names, Profile().GetValue(QStringLiteral("LAST_USERNAME")));
    CBUser->setCurrentIndex(chosen);
    m_attempts->ChooseName(chosen);
    connect(CBUser, &QComboBox::currentIndexChanged, this, &TFCHECKPWD::CBUserChange);
    connect(CBUser, &QComboBox::activated, this, &TFCHECKPWD::CBUserClick);
    EPassword->clear();
    LError->hide();
    EPassword->setFocus();
}

int TFCHECKPWD::CheckPW(const QStringList& names, const QStringList& passwords, int width)
{
    Prepare(names, passwords, width);
    exec();
    return LoginResult();
}

int TFCHECKPWD::LoginResult() const
{
    // The && is evaluated before ?:, so -2 comes back when the dialog was cancelled, closed after
    // the last attempt, or never prepared.
    return result() == QDialog::Accepted && m_attempts ? m_attempts->Result() : -2;
}

void TFCHECKPWD::BOkClick()
{
    if (!m_attempts) return;
    switch (m_attempts->Submit(EPassword->text())) {
    case TLoginAttempts::TOutcome::Match: accept(); break;
    // Running out of attempts rejects the dialog, so LoginResult gives -2 as for Annuler.
    case TLoginAttempts::TOutcome::Exhausted: reject(); break;
    case TLoginAttempts::TOutcome::TryAgain:
        // On a wrong password the field is emptied for the next try and the error line is shown.
        EPassword->clear();
        EPassword->setFocus();
        LError->show();
        break;
    }
}

void TFCHECKPWD::CBUserChange(int index)
{
    if (m_attempts) m_attempts->ChooseName(index);
}

// activated also fires when the same name is picked again, so focus moves to the password either
// way.
void TFCHECKPWD::CBUserClick() { EPassword->setFocus(); }

// The order in which Up and Down move focus.
QList<QWidget*> TFCHECKPWD::Fields() const { return {CBUser, EPassword, BOk}; }

bool TFCHECKPWD::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    // Any key press hides the error line, even one that is passed on.
    LError->hide();
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    const int key = keyEvent->key();
    // Alt+Down opens the list of names.
    if (keyEvent->modifiers() & Qt::AltModifier) return false;
    // Enter belongs to the default button "Ok".
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return false;
    // Every other key goes to FocusNextField with the field order from Fields.
    FocusNextField(static_cast<QWidget*>(watched), key, Fields());
    // Up and Down move between the fields only; they never change the chosen name.
    return key == Qt::Key_Up || key == Qt::Key_Down;
}

int AskLogin(const QStringList& names, const QStringList& passwords, int width, QWidget* parent)
{
    TFCHECKPWD dialog(parent);
    // The dialog lives only for this call, so each login starts from a new dialog.
    return dialog.CheckPW(names, passwords, width);
}
