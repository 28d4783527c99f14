/*
 * Dialog for one inventory sheet on db_articles_fiche_inventaire. A TFieldBinder shows the texts
 * that the TFicheInventaireForm loaded and writes them only on store. Each change to a date,
 * number, value or code text recomputes whether "Accepter" is enabled and what the panel says.
 * "Accepter" saves through the form while the window is open, showing any refusal and focusing the
 * field at fault. EditFicheInventaire puts the table in append or edit state, runs the dialog, and
 * settles the row. Unless the box was ticked, it then adds the sheet's objects.
 */
#include "register/ui/ffiche_inventaire.h"
#include "common/ignored_error.h"

#include "common/interaction.h"
#include "common/ui/combo_codes.h"
#include "common/ui/dialog_layout.h"
#include "common/ui/field_binder.h"
#include "common/ui/focus_next_field.h"
#include "common/ui/header_band.h"
#include "common/ui/upper_case_field.h"
#include "dossier/fdb.h"
#include "dossier/sheet_objects.h"
#include "reflists/list_info.h"
#include "reflists/ui/fill_list_ui.h"
#include "register/ui/finventaire.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using F = TFicheInventaireForm;

namespace {

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Not editable: a line is chosen from the list or through the code field beside it.
QComboBox* codeList(QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(false);
    combo->setMaxVisibleItems(20);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(36);
    return combo;
}

QToolButton* addButton(QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(QStringLiteral("+"));
    button->setToolTip(QStringLiteral("Ajouter"));
    // Without focus, the + button stays out of the Enter and Tab walk.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QLabel* boldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

}  // namespace

TFFiche_Inventaire::TFFiche_Inventaire(Tfdb& db, bool addMode, const TInventaireAddHooks& hooks, QWidget* parent)
    : QDialog(parent), m_db(db), m_form(db), m_addProvenance(hooks.AddProvenance), m_addAffectation(hooks.AddAffectation)
{
    setWindowTitle(QStringLiteral("Fiche d'inventaire"));
    // The fields show the row as the form reads it; on "Accepter" the form
    // checks every text before the row takes it.
    m_binder = new TFieldBinder(m_db.db_articles_fiche_inventaire, TFieldBinder::TWrite::OnStore, this);
    // The binder asks for texts by column; the column is mapped back to its field by search, and
    // an unknown column shows empty.
    m_binder->SetTextOf([this](const QString& column) {
        for (int f = 0; f < F::kFieldCount; ++f)
            if (F::Column(F::TField(f)) == column) return m_form.Loaded()[size_t(f)];
        return QString();
    });

    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    LHeading = boldLabel(m_form.Heading(addMode), page);
    QFont big = LHeading->font();
    big.setPointSizeF(big.pointSizeF() * 1.25);
    LHeading->setFont(big);
    LHeading->setStyleSheet(QStringLiteral("color: #800000;"));
    LArticle = boldLabel(QStringLiteral("Concernant l'Article : ") + m_form.ArticleText(), page);
    LArticle->setStyleSheet(QStringLiteral("color: #0a3a80;"));
    LArticle->setWordWrap(true);
    layout->addWidget(new THeaderBand(QStringLiteral("Fiche d'inventaire"), page));
    layout->addWidget(LHeading);
    layout->addWidget(LArticle);
    layout->addWidget(CreateFields());
    layout->addWidget(CreateDefaults());
    layout->addWidget(CreatePanel());
    // Click focus keeps the box out of the Tab order.
    CBDesactiver = new QCheckBox(QStringLiteral("Désactiver l'ajout automatique les objets référenciés."), page);
    CBDesactiver->setFocusPolicy(Qt::ClickFocus);
    layout->addWidget(CBDesactiver);
    // Ticking hides the panel, and adjustSize then shrinks the fixed-size dialog to fit.
    connect(CBDesactiver, &QCheckBox::toggled, this, [this](bool ticked) {
        GBPanel->setVisible(!ticked);
        adjustSize();
    });

    BAccepter = new QPushButton(QStringLiteral("Accepter"), this);
    BAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    // No default button: Enter walks the fields and presses "Accepter" only from it.
    for (auto* button : {BAccepter, BAnnuler}) button->setAutoDefault(false);
    BAccepter->installEventFilter(this);
    connect(BAccepter, &QPushButton::clicked, this, &TFFiche_Inventaire::BAccepterClick);
    connect(BAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    LayOutDialog(this, page, {}, {BAccepter, BAnnuler})->setSizeConstraint(QLayout::SetFixedSize);

    // Only the provenance and assignment lists exist on this sheet.
    for (TList list : {ListProvenance, ListAffectation}) {
        FillList(list);
        ConnectPair(list);
    }
    // Code fields are left out here because ConnectPair already refreshes through CodeChanged.
    for (QLineEdit* e : {EDateEntree, ENumInvInitial, ENombre, EValeur})
        connect(e, &QLineEdit::textChanged, this, &TFFiche_Inventaire::Refresh);
    // Runs after every field is bound, so every field gets its loaded text.
    m_binder->Load();
    // Aligns each list with its loaded code directly, without relying on signals from Load.
    for (TList list : {ListProvenance, ListAffectation}) CodeChanged(list);
    Refresh();
    EDateEntree->setFocus();
}

QLineEdit* TFFiche_Inventaire::AddField(F::TField field, int widthChars)
{
    auto* edit = new QLineEdit;
    SetUpperCaseField(edit);
    m_binder->Bind(edit, F::Column(field));
    // Width of widthChars zeros plus 12 pixels of margin.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(widthChars, u'0')) + 12);
    // Filtered so that Enter moves to the next field.
    edit->installEventFilter(this);
    return edit;
}

QWidget* TFFiche_Inventaire::CreateFields()
{
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 4, 0, 4);
    EDateEntree = AddField(F::DateEntree, 10);
    ENumInvInitial = AddField(F::NumInvInitial, 10);
    ENombre = AddField(F::Nombre, 6);
    MCaract = new QPlainTextEdit(box);
    m_binder->Bind(MCaract, F::Column(F::Caract));
    // Tab leaves the memo. The memo has no event filter, so Enter inserts a line there.
    MCaract->setTabChangesFocus(true);
    MCaract->setFixedHeight(MCaract->fontMetrics().height() * 4 + 10);
    int row = 0;
    for (auto [field, widget] : {std::pair<F::TField, QWidget*>{F::DateEntree, EDateEntree},
                                 {F::NumInvInitial, ENumInvInitial},
                                 {F::Nombre, ENombre},
                                 {F::Caract, MCaract}}) {
        // The memo's label sits at the top of its row; the other labels use the default alignment.
        grid->addWidget(new QLabel(F::Label(field), box), row, 0, field == F::Caract ? Qt::AlignTop : Qt::Alignment());
        grid->addWidget(widget, row++, 1, field == F::Caract ? Qt::Alignment() : Qt::AlignLeft);
    }
    grid->setColumnStretch(1, 1);
    return box;
}

QGroupBox* TFFiche_Inventaire::CreateDefaults()
{
    auto* group = new QGroupBox(QStringLiteral("Informations par défaut concernant des Objets à ajouter"));
    auto* grid = new QGridLayout(group);
    ECodeProvenance = AddField(F::CodeProvenance, 5);
    EValeur = AddField(F::Valeur, 14);
    ECodeAffectation = AddField(F::CodeAffectation, 5);
    CBProvenance = codeList(group);
    CBAffectation = codeList(group);
    BAddProvenance = addButton(group);
    BAddAffectation = addButton(group);
    grid->addWidget(new QLabel(F::Label(F::CodeProvenance), group), 0, 0);
    grid->addWidget(ECodeProvenance, 0, 1);
    grid->addWidget(CBProvenance, 0, 2);
    grid->addWidget(BAddProvenance, 0, 3);
    grid->addWidget(new QLabel(F::Label(F::Valeur), group), 1, 0);
    // The value spans the code and list columns, as it has no list.
    grid->addWidget(EValeur, 1, 1, 1, 2, Qt::AlignLeft);
    grid->addWidget(new QLabel(F::Label(F::CodeAffectation), group), 2, 0);
    grid->addWidget(ECodeAffectation, 2, 1);
    grid->addWidget(CBAffectation, 2, 2);
    grid->addWidget(BAddAffectation, 2, 3);
    grid->setColumnStretch(2, 1);
    return group;
}

QGroupBox* TFFiche_Inventaire::CreatePanel()
{
    GBPanel = new QGroupBox(QStringLiteral("Pour ajouter automatiquement les objets référenciés "));
    // Drawn on the platform's own panel background, the numbers stand out in the text.
    GBPanel->setAutoFillBackground(true);
    GBPanel->setBackgroundRole(QPalette::AlternateBase);
    LPanel = new QLabel(GBPanel);
    LPanel->setWordWrap(true);
    // Roughly 70 characters wide, so the wrapped panel text does not become a narrow column.
    LPanel->setMinimumWidth(LPanel->fontMetrics().horizontalAdvance(QString(70, u'x')));
    auto* v = new QVBoxLayout(GBPanel);
    v->addWidget(LPanel);
    return GBPanel;
}

void TFFiche_Inventaire::FillList(TList list)
{
    const TListInfo* caches = m_db.ListInfo.get();
    QList<TListEntry> entries;
    // A missing cache leaves the list empty.
    if (caches && list == ListProvenance && caches->ListProvenance) entries = caches->ListProvenance->Entries();
    if (caches && list == ListAffectation && caches->ListAffectation) entries = caches->ListAffectation->Entries();
    ::FillList(entries, List(list));
}

void TFFiche_Inventaire::ConnectPair(TList list)
{
    connect(CodeField(list), &QLineEdit::textChanged, this, [this, list] { CodeChanged(list); });
    connect(List(list), &QComboBox::activated, this, [this, list] { ListActivated(list); });
    QToolButton* add = list == ListProvenance ? BAddProvenance : BAddAffectation;
    // The + button is disabled when no hook was given.
    add->setEnabled(bool(list == ListProvenance ? m_addProvenance : m_addAffectation));
    connect(add, &QToolButton::clicked, this, [this, list] { AddClick(list); });
}

void TFFiche_Inventaire::CodeChanged(TList list)
{
    // A text that is not a number is passed as 0; the refresh follows because the selection
    // decides whether "Accepter" is enabled.
    ComboBoxGoToCode(List(list), int(CodeField(list)->text().trimmed().toInt()));
    Refresh();
}

void TFFiche_Inventaire::ListActivated(TList list)
{
    // setText fires textChanged, which reaches CodeChanged and refreshes.
    CodeField(list)->setText(QString::number(ComboBoxGetCode(List(list))));
    CodeField(list)->setFocus();
}

void TFFiche_Inventaire::AddClick(TList list)
{
    const auto& hook = list == ListProvenance ? m_addProvenance : m_addAffectation;
    // With no hook, or a hook that returns no code, only the focus changes.
    const int code = hook ? hook(this) : 0;
    if (code > 0) {
        // The cache already holds the new item; the code field selects its line.
        FillList(list);
        CodeField(list)->setText(QString::number(code));
        // Called directly so the refilled list selects the line even when the code text was
        // already that number.
        CodeChanged(list);
    }
    CodeField(list)->setFocus();
}

F::TTexts TFFiche_Inventaire::Texts() const
{
    F::TTexts texts;
    // Texts are read from the binder, by column, in the form's field order.
    for (int f = 0; f < F::kFieldCount; ++f) texts[size_t(f)] = m_binder->Text(F::Column(F::TField(f)));
    return texts;
}

void TFFiche_Inventaire::Refresh()
{
    const F::TTexts texts = Texts();
    // A currentIndex of 0 or more means the list has a line selected.
    BAccepter->setEnabled(F::CanAccept(texts, CBProvenance->currentIndex() >= 0, CBAffectation->currentIndex() >= 0));
    LPanel->setText(F::PanelText(texts));
}

void TFFiche_Inventaire::BAccepterClick()
{
    // The sheet is stored while the window is open: a refusal is said while
    // the window still shows what was typed, and the field at fault takes the focus.
    const auto refusal = m_form.Save(Texts());
    if (!refusal) {
        Accepted = true;
        accept();
        return;
    }
    // A conflict is shown as a warning box with its own caption; any other refusal goes through
    // ShowMessage.
    if (refusal->conflict) MessageBox(refusal->message, kFicheConflictCaption, TMsgIcon::Warning);
    else ShowMessage(QStringLiteral(" --- :") + refusal->message);
    if (refusal->field) {
        QWidget* field = m_binder->Field(F::Column(*refusal->field));
        field->setFocus();
        // Only a line edit has its text selected; the memo just takes the focus.
        if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
    }
}

QList<QWidget*> TFFiche_Inventaire::Fields() const
{
    // The order Enter walks. It ends on "Accepter", and the memo is not part of it.
    return {EDateEntree, ENumInvInitial, ENombre, ECodeProvenance, EValeur, ECodeAffectation, BAccepter};
}

bool TFFiche_Inventaire::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses are handled here; other events go to QDialog.
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // The buttons are not auto-default, so Enter on "Accepter" is turned into a click here.
    if (watched == BAccepter && isEnter(key)) {
        BAccepter->click();
        return true;
    }
    // An Enter is always consumed, even when no field takes the focus, so it never reaches the
    // dialog.
    return FocusNextField(static_cast<QWidget*>(watched), key, Fields()) || isEnter(key);
}

bool EditFicheInventaire(Tfdb& db, bool addMode, QWidget* parent)
{
    TTable& t = db.db_articles_fiche_inventaire;
    // An empty sheet table is not edited.
    if (!addMode && t.RecordCount() < 1) return false;
    try {
        // A failed Append or Edit is ignored and the dialog still opens.
        if (addMode) t.Append();
        else t.Edit();
    } catch (const SqlError& e) {
        IgnoreError(e, TOLVANE_WHERE);
    }
    bool accepted = false;
    bool generate = false;
    int code_art = 0, fiche = 0;
    try {
        // The window lives in this scope only; everything needed afterwards is read before it is
        // destroyed.
        TFFiche_Inventaire window(db, addMode, InventaireAddHooks(), parent);
        window.exec();
        accepted = window.Accepted;
        generate = !window.CBDesactiver->isChecked();
        code_art = window.CodeArt();
        fiche = window.NumFiche();
    } catch (...) {
        // Settles the row as a cancellation before the exception goes on.
        db.SaveDataSet(t, false);
        throw;
    }
    // "Accepter" stored the sheet; here anything still pending is cancelled.
    const bool stored = db.SaveDataSet(t, accepted);
    if (t.State() != TDataSetState::Browse) t.Cancel();
    // Objects are added only for a stored sheet when the box is not ticked.
    if (stored && generate) AutoInsertObjets(db, code_art, fiche);
    return stored;
}
