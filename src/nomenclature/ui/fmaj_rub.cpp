/*
 * Edits rub_ident and the two labels of the pending row of the rubriques table, while the hidden
 * code_rub and code_rub_parent fields only feed the heading. A binder in OnStore mode loads every
 * field from the row when the dialog is built and writes them back only from BOkClick. m_inserting
 * is read once from the table's state and chooses the heading's wording. An event filter on every
 * entry in FieldOrder turns Return, Enter, Down and Up into moves between fields.
 * OpenRubriqueEditor returns the accepted flag, and its caller posts or cancels the row.
 */
#include "nomenclature/ui/fmaj_rub.h"
#include "common/ignored_error.h"

#include "common/ui/field_binder.h"
#include "common/ui/focus_next_field.h"
#include "data/table.h"
#include "nomenclature/ui/frame_title.h"
#include "common/ui/upper_case_field.h"
#include "common/ui/locale_settings.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("Propriétés de Rubrique  ");

bool isMoveKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down || key == Qt::Key_Up;
}

}  // namespace

TFMAJRUB::TFMAJRUB(TTable& rubriques, QWidget* parent) : QDialog(parent), m_table(rubriques)
{
    setWindowTitle(kCaption);
    // The state is read only here, so a later change of the table's state does not change the
    // heading's wording.
    m_inserting = m_table.State() == TDataSetState::Insert;
    Title = new TFrame_title(QString(), this);
    Pages = new QTabWidget(this);
    Pages->addTab(CreatePage(), kCaption);

    auto* buttons = new QDialogButtonBox(this);
    BOk = buttons->addButton(QStringLiteral("Accepter"), QDialogButtonBox::AcceptRole);
    BAnnuler = buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    // Enter moves from field to field; it presses a button only when the button has the focus.
    BOk->setDefault(false);
    connect(BOk, &QPushButton::clicked, this, &TFMAJRUB::BOkClick);
    connect(BAnnuler, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(Title);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 4, 10, 0);
    body->addWidget(Pages);
    body->addWidget(buttons);
    layout->addLayout(body);
    setMinimumWidth(460);

    // CreatePage has already loaded the codes before these connections exist, so the explicit
    // CodeChange call below is what sets the first heading.
    connect(ECode, &QLineEdit::textChanged, this, &TFMAJRUB::CodeChange);
    connect(EParent, &QLineEdit::textChanged, this, &TFMAJRUB::CodeChange);
    CodeChange();
    // BOk is in FieldOrder, so the filter also watches the button and lets Down and Up move away
    // from it.
    for (QWidget* w : FieldOrder()) w->installEventFilter(this);
    // Editing starts on the section identifier, not on the first widget in the layout.
    ESection->setFocus();
}

QWidget* TFMAJRUB::CreatePage()
{
    auto* page = new QWidget(this);
    // The row takes the fields only on "Accepter": "Annuler" leaves it as its opener put it.
    m_binder = new TFieldBinder(m_table, TFieldBinder::TWrite::OnStore, this);
    ESection = m_binder->Bind(new QLineEdit(page), QStringLiteral("rub_ident"));
    ELibFr = m_binder->Bind(new QLineEdit(page), QStringLiteral("lib_fr"));
    ELibAr = m_binder->Bind(new QLineEdit(page), QStringLiteral("lib_ar"));
    // The codes only name the rubrique in the heading.
    ECode = new QLineEdit(page);
    EParent = new QLineEdit(page);
    for (QLineEdit* code : {ECode, EParent}) {
        code->setReadOnly(true);
        code->hide();
    }
    // The hidden codes are bound like the visible fields, so Load fills them and the heading can
    // show them.
    m_binder->Bind(ECode, QStringLiteral("code_rub"));
    m_binder->Bind(EParent, QStringLiteral("code_rub_parent"));
    m_binder->Load();
    // The identifier field is capped at the width of twelve 'W' characters of its font.
    ESection->setMaximumWidth(ESection->fontMetrics().horizontalAdvance(u'W') * 12);
    SetUpperCaseField(ESection);
    SetUpperCaseField(ELibFr);
    SetArabicField(ELibAr);

    auto* form = new QFormLayout(page);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    form->addRow(QStringLiteral("SECTION"), ESection);
    form->addRow(QStringLiteral("Libelle FR"), ELibFr);
    form->addRow(QStringLiteral("Libelle AR"), ELibAr);
    return page;
}

QString TFMAJRUB::Heading() const
{
    // For example, modifying a rubrique whose parent code is "2" and own code is "7" gives
    // "Modification du Rubrique Réf.~ 2.7".
    return (m_inserting ? QStringLiteral("Nouveau Rubrique Enfant ") : QStringLiteral("Modification du Rubrique ")) +
           QStringLiteral("Réf.~ ") + EParent->text() + u'.' + ECode->text();
}

void TFMAJRUB::CodeChange() { Title->SetCaption(Heading()); }

QList<QWidget*> TFMAJRUB::FieldOrder() const { return {ESection, ELibFr, ELibAr, BOk}; }

void TFMAJRUB::BOkClick()
{
    // The row takes the fields only when it is still pending (its opener put it there).
    if (m_table.State() == TDataSetState::Insert || m_table.State() == TDataSetState::Edit) {
        // A refusal from Store goes to IgnoreError, and the dialog still goes on to close as
        // accepted.
        if (const auto refusal = m_binder->Store()) IgnoreError(SqlError(refusal->message), TOLVANE_WHERE);
    }
    // The flag is set even when the row was no longer pending and nothing was stored.
    m_accepted = true;
    accept();
}

bool TFMAJRUB::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses are handled here; every other event goes to the base filter.
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    const int key = keyEvent->key();
    // Returning false hands any other key to the field itself, so typing works normally.
    if (!isMoveKey(key)) return false;
    // On "Accepter" Enter presses it; only Down and Up move from there.
    if (watched == BOk && key != Qt::Key_Down && key != Qt::Key_Up) return false;
    // Returning true keeps the key from the field; for example, Enter in ELibAr moves on through
    // FieldOrder instead of reaching the dialog's buttons.
    FocusNextField(static_cast<QWidget*>(watched), key, FieldOrder());
    return true;
}

void TFMAJRUB::showEvent(QShowEvent* event)
{
    // The French keyboard layout is set on every show, before the base class shows the dialog.
    SetKeyboardLayout(QStringLiteral("FR"));
    QDialog::showEvent(event);
    // The dialog is centred on the available area of its screen; nothing moves when no screen is
    // known.
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

bool OpenRubriqueEditor(TTable& rubriques, QWidget* parent)
{
    TFMAJRUB editor(rubriques, parent);
    editor.exec();
    // The exec result is not used: only BOkClick sets the flag, so Escape, Annuler or closing the
    // window all give false.
    return editor.Accepted();
}
