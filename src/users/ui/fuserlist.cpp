/*
 * Runs the administration window over its own TUserListModel. Each command button, shortcut or
 * double click calls the matching model method with the editors object, then ShowList rebuilds the
 * whole tree from the model. The model is the only state kept, and tree rows match entry indices
 * one to one. The window is itself a TUserEditors that opens the program's dialogs unless other
 * editors are passed in. EditUserList loads the list, runs the window and saves only when it is
 * accepted.
 */
#include "users/ui/fuserlist.h"

#include "common/confirm_save.h"
#include "users/ui/fchangepassword.h"
#include "users/ui/fupdateuser.h"
#include "users/user_list_store.h"
#include "users/ui/user_pictures.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Column indexes; the item texts in ShowList follow the same order.
enum Column { NameColumn, PriorityColumn, PasswordColumn };
}

TFUserList::TFUserList(TUserListModel list, QWidget* parent, TUserEditors* editors)
    : QDialog(parent), m_list(std::move(list)), m_editors(editors ? editors : this)
{
    setWindowTitle(QStringLiteral("Utilisateurs"));
    auto* pages = new QTabWidget(this);
    pages->addTab(CreatePage(), QStringLiteral("Utilisateurs"));

    BAccept = new QPushButton(QStringLiteral("Accept"), this);
    BAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    // Neither button becomes the default, so Enter in the list presses neither.
    for (QPushButton* b : {BAccept, BAnnuler}) b->setAutoDefault(false);
    connect(BAccept, &QPushButton::clicked, this, &TFUserList::BAcceptClick);
    connect(BAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(BAccept);
    bottom->addWidget(BAnnuler);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages, 1);
    layout->addLayout(bottom);
    resize(560, 380);

    // The tree is filled before focus is given, so focus lands on the selected row.
    ShowList();
    LV->setFocus();
}

QWidget* TFUserList::CreatePage()
{
    auto* page = new QWidget;
    auto* heading = new QLabel(QStringLiteral("Liste des Utilisateurs"), page);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    LV = new QTreeWidget(page);
    LV->setRootIsDecorated(false);
    LV->setUniformRowHeights(true);
    LV->setSelectionMode(QAbstractItemView::SingleSelection);
    LV->setHeaderLabels({QStringLiteral("Noms Utilisateurs"), QStringLiteral("Priorités"), QStringLiteral("Password")});
    LV->headerItem()->setTextAlignment(PriorityColumn, Qt::AlignCenter);
    LV->headerItem()->setTextAlignment(PasswordColumn, Qt::AlignCenter);
    LV->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    // The name column takes all spare width; the other two stay at 90 pixels.
    LV->header()->setStretchLastSection(false);
    LV->setColumnWidth(PriorityColumn, 90);
    LV->setColumnWidth(PasswordColumn, 90);
    // Mouse double clicks reach the viewport, not the tree itself, so the filter goes there.
    LV->viewport()->installEventFilter(this);
    connect(LV, &QTreeWidget::currentItemChanged, this, &TFUserList::LVCurrentChange);

    BAjouter = CommandButton(QStringLiteral("Ajouter"), QKeySequence(Qt::Key_Insert), QStringLiteral("Inser"));
    BModifier = CommandButton(QStringLiteral("Modifier"), QKeySequence(Qt::CTRL | Qt::Key_U), QStringLiteral("Ctrl+U"));
    BSupprimer = CommandButton(QStringLiteral("Supprimer"), QKeySequence(Qt::Key_Delete), QStringLiteral("Suppr"));
    BMotDePasse = CommandButton(QStringLiteral("Mot de Passe"), QKeySequence(), QString());
    connect(BAjouter, &QPushButton::clicked, this, &TFUserList::BAjouterClick);
    connect(BModifier, &QPushButton::clicked, this, &TFUserList::BModifierClick);
    connect(BSupprimer, &QPushButton::clicked, this, &TFUserList::BSupprimerClick);
    connect(BMotDePasse, &QPushButton::clicked, this, &TFUserList::BMotDePasseClick);

    auto* commands = new QVBoxLayout;
    int width = 0;
    // All four buttons get the width of the widest hint plus 16: hints of 80, 84, 92 and 110 give
    // 126 each.
    for (QPushButton* b : {BAjouter, BModifier, BSupprimer, BMotDePasse}) width = std::max(width, b->sizeHint().width());
    for (QPushButton* b : {BAjouter, BModifier, BSupprimer, BMotDePasse}) {
        // Room around the longest caption, so that none touches its frame.
        b->setMinimumWidth(width + 16);
        commands->addWidget(b);
    }
    commands->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(LV, 1);
    body->addLayout(commands);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(heading);
    layout->addLayout(body, 1);
    return page;
}

QPushButton* TFUserList::CommandButton(const QString& caption, const QKeySequence& key, const QString& hint)
{
    // Created without a parent; it gets the page as parent once its layout is set on the page.
    auto* button = new QPushButton(caption);
    button->setAutoDefault(false);
    // A shortcut of the window, not of the button: it acts at once, and not
    // while the button is disabled.
    if (!key.isEmpty()) connect(new QShortcut(key, this), &QShortcut::activated, button, &QPushButton::click);
    // The tooltip reads, for example, "Ajouter (Inser)".
    if (!hint.isEmpty()) button->setToolTip(caption + QStringLiteral(" (") + hint + u')');
    return button;
}

void TFUserList::ShowList()
{
    // While refilling, clear and setCurrentItem emit currentItemChanged; the flag keeps those
    // changes out of the model, so the model's selection decides the current row.
    m_filling = true;
    LV->clear();
    const QIcon icon = UserIcon();
    for (const TUserEntry& e : m_list.Entries()) {
        auto* item = new QTreeWidgetItem(LV, {e.name, e.priority, TUserListModel::PasswordShown(e)});
        item->setIcon(NameColumn, icon);
        item->setTextAlignment(PriorityColumn, Qt::AlignCenter);
        item->setTextAlignment(PasswordColumn, Qt::AlignCenter);
    }
    // topLevelItem returns null for -1, so an empty list selects nothing.
    if (QTreeWidgetItem* current = LV->topLevelItem(m_list.Selected())) {
        LV->setCurrentItem(current);
        LV->scrollToItem(current);
    }
    m_filling = false;
    // Only Ajouter stays enabled on an empty list.
    for (QPushButton* b : {BModifier, BSupprimer, BMotDePasse}) b->setEnabled(m_list.HasRows());
}

void TFUserList::LVCurrentChange()
{
    if (!m_filling && LV->currentItem()) m_list.Select(LV->indexOfTopLevelItem(LV->currentItem()));
}

void TFUserList::BAjouterClick()
{
    // The tree is rebuilt whatever the result; an unchanged model gives the same rows.
    m_list.Ajouter(*m_editors);
    ShowList();
}

void TFUserList::BModifierClick()
{
    // The Click methods are public, so this check matters even though the button is disabled on an
    // empty list.
    if (!m_list.HasRows()) return;
    m_list.Modifier(*m_editors);
    ShowList();
}

void TFUserList::BSupprimerClick()
{
    if (!m_list.HasRows()) return;
    m_list.Supprimer();
    ShowList();
}

void TFUserList::BMotDePasseClick()
{
    if (!m_list.HasRows()) return;
    m_list.MotDePasse(*m_editors);
    ShowList();
}

void TFUserList::LVDblClick()
{
    // A double click anywhere in the viewport, below the rows too, gets here; the model chooses
    // between Modifier and Ajouter.
    m_list.DoubleClick(*m_editors);
    ShowList();
}

// When ConfirmSave returns false the window closes as rejected, and EditUserList then saves
// nothing.
void TFUserList::BAcceptClick() { done(ConfirmSave() ? QDialog::Accepted : QDialog::Rejected); }

bool TFUserList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == LV->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        LVDblClick();
        // Consumed, so the tree does not also react to the double click.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool TFUserList::EditUser(QString& name, QString& priority, bool lock)
{
    // The global function is named with ::, because this member hides it; the window becomes the
    // dialog's parent.
    return ::EditUser(name, priority, lock, this);
}

bool TFUserList::EditPassword(QString& password, const QString& userName, int width)
{
    return ::EditPassword(password, userName, width, this);
}

bool EditUserList(QWidget* parent, TDatabase& db)
{
    std::optional<TUserListModel> list = LoadUserList(db);
    // Nothing could be loaded: no window is shown.
    if (!list) return false;
    TFUserList window(*list, parent);
    if (window.exec() != QDialog::Accepted) return false;
    // The result is whether SaveUserList succeeded, not merely that the window was accepted.
    return SaveUserList(db, window.List());
}
