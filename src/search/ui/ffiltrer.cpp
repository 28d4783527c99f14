/*
 * Builds the "Filtrer" dialog and carries criteria between its controls and a TUserFilter. The
 * constructor makes the single tab (CreatePage), the three buttons and the layout, and only then
 * runs FormCreate, which needs those widgets, to load the filter's codes and dates into them.
 * Criteria reads the controls back into a fresh TUserFilterData. ShowDialog joins the two: it runs
 * the dialog modally and copies Criteria into the filter only when the dialog is accepted.
 * eventFilter, installed on the four date fields and on "Appliquer", lets Enter move between the
 * fields and press "Appliquer", although no button is a default one.
 */
#include "search/ui/ffiltrer.h"

#include "common/ui/dialog_layout.h"
#include "common/date_text.h"
#include "common/ui/focus_next_field.h"
#include "common/ui/combo_codes.h"
#include "reflists/ui/fill_list_ui.h"
#include "reflists/list_info.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// This is the top line of each code list and carries no code of its own. BClearClick returns a
// list to it by selecting index 0.
const QString kNoCriterion = QStringLiteral("~");

// The lists cannot be typed into, so only "~" or a cached line can be chosen. Their width follows
// 42 characters rather than the longest label, so a long label does not widen the dialog.
QComboBox* codeList(QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(false);
    combo->setMaxVisibleItems(12);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(42);
    return combo;
}

// In the mask each 9 admits a digit but does not require one, so the field may stay blank. The
// width is measured on a sample one digit longer than a date, plus 16 pixels.
QLineEdit* dateField(QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setInputMask(QStringLiteral("99/99/9999"));
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    return field;
}

// The list of a cache, with "~" on top and selected.
void fillCodeList(QComboBox* combo, const QList<TListEntry>& entries)
{
    // "~" is inserted after FillList, so it sits at index 0 above every cached line.
    FillList(entries, combo);
    combo->insertItem(0, kNoCriterion);
    combo->setCurrentIndex(0);
}

// The cache is picked through a member pointer. With no caches, or no such cache, the list gets no
// entries and the combo ends up holding "~" alone.
template <typename Cache>
QList<TListEntry> entriesOf(const TListInfo* caches, std::unique_ptr<Cache> TListInfo::*cache)
{
    return caches && caches->*cache ? (caches->*cache)->Entries() : QList<TListEntry>();
}

// A field that holds no valid date gives the unset bound.
QDate boundOf(const QLineEdit* field) { return TextToDate(field->text()); }

void showBound(QLineEdit* field, const QDate& bound)
{
    field->setText(DateBoundSet(bound) ? DateToText(bound) : QString());
}

// Return is the main keyboard key and Enter the keypad one; both count.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

TFFiltrer::TFFiltrer(const TUserFilter& filter, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Filtrer"));
    auto* pages = new QTabWidget(this);
    pages->addTab(CreatePage(), QStringLiteral("Filtrer"));

    BClear = new QPushButton(QStringLiteral("Clear"), this);
    BAppliquer = new QPushButton(QStringLiteral("Appliquer"), this);
    BAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    // No default button: Enter belongs to the date fields, which it moves through.
    for (auto* button : {BClear, BAppliquer, BAnnuler}) button->setAutoDefault(false);
    // A button that is not auto-default ignores Enter, so eventFilter makes Enter click
    // "Appliquer" when it has the focus.
    BAppliquer->installEventFilter(this);
    connect(BClear, &QPushButton::clicked, this, &TFFiltrer::BClearClick);
    connect(BAppliquer, &QPushButton::clicked, this, &QDialog::accept);
    connect(BAnnuler, &QPushButton::clicked, this, &QDialog::reject);

    // SetFixedSize makes the dialog keep its layout's size hint and refuse resizing.
    LayOutDialog(this, pages, {BClear}, {BAppliquer, BAnnuler})->setSizeConstraint(QLayout::SetFixedSize);

    // This must follow CreatePage, which creates the lists and fields that FormCreate fills.
    FormCreate(filter);
    CBAffectation->setFocus();
}

// Rows 0 to 2 hold the code lists, spanning columns 1 to 5. Rows 3 and 4 hold the entry and exit
// dates as box, "DU", field, "AU", field across columns 0 to 5. The page has no parent here;
// addTab gives it one.
QWidget* TFFiltrer::CreatePage()
{
    auto* page = new QWidget;
    auto* group = new QGroupBox(QStringLiteral("Choisissez l'expression du filtre à appliquer"), page);
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);

    CBAffectation = codeList(group);
    CBProvenance = codeList(group);
    CBEtat = codeList(group);
    int row = 0;
    for (auto [caption, combo] : {std::pair{"Affectation", CBAffectation},
                                  {"Provenance", CBProvenance},
                                  {"Etat Matériel", CBEtat}}) {
        auto* label = new QLabel(QString::fromUtf8(caption), group);
        label->setBuddy(combo);
        grid->addWidget(label, row, 0);
        grid->addWidget(combo, row++, 1, 1, 5);
    }

    CKEntree = new QCheckBox(QStringLiteral("Date d'Entrée"), group);
    CKSortie = new QCheckBox(QStringLiteral("Date de Sortie"), group);
    EEntreeDu = dateField(group);
    EEntreeAu = dateField(group);
    ESortieDu = dateField(group);
    ESortieAu = dateField(group);
    LEntreeDu = new QLabel(QStringLiteral("DU"), group);
    LEntreeAu = new QLabel(QStringLiteral("AU"), group);
    LSortieDu = new QLabel(QStringLiteral("DU"), group);
    LSortieAu = new QLabel(QStringLiteral("AU"), group);
    for (auto [box, du, lDu, au, lAu] : {std::tuple{CKEntree, EEntreeDu, LEntreeDu, EEntreeAu, LEntreeAu},
                                         {CKSortie, ESortieDu, LSortieDu, ESortieAu, LSortieAu}}) {
        grid->addWidget(box, row, 0, 1, 2);
        grid->addWidget(lDu, row, 2, Qt::AlignRight);
        grid->addWidget(du, row, 3);
        grid->addWidget(lAu, row, 4, Qt::AlignRight);
        grid->addWidget(au, row++, 5);
        lDu->setBuddy(du);
        lAu->setBuddy(au);
        // Every key pressed in a date field passes through eventFilter first.
        du->installEventFilter(this);
        au->installEventFilter(this);
    }
    // Only column 1 stretches, so width beyond the fixed-width date fields goes to the lists.
    grid->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group);
    layout->addStretch(1);
    return page;
}

void TFFiltrer::FormCreate(const TUserFilter& filter)
{
    const TListInfo* caches = filter.Caches();
    const TUserFilterData& d = filter.Data;
    // The lists are filled before ComboBoxGoToCode searches them.
    fillCodeList(CBAffectation, entriesOf(caches, &TListInfo::ListAffectation));
    fillCodeList(CBProvenance, entriesOf(caches, &TListInfo::ListProvenance));
    fillCodeList(CBEtat, entriesOf(caches, &TListInfo::ListEtat));
    // A code of 0, or one no longer listed, leaves its list with no line selected.
    ComboBoxGoToCode(CBAffectation, d.code_affectation);
    ComboBoxGoToCode(CBProvenance, d.code_provenance);
    ComboBoxGoToCode(CBEtat, d.code_etat);

    // A box is ticked when either of its bounds is set. For example, with only date_entree_au at
    // 31/12/2020, "Date d'Entrée" is ticked, "DU" stays empty and "AU" shows that day.
    CKEntree->setChecked(DateBoundSet(d.date_entree_du) || DateBoundSet(d.date_entree_au));
    CKSortie->setChecked(DateBoundSet(d.date_sortie_du) || DateBoundSet(d.date_sortie_au));
    showBound(EEntreeDu, d.date_entree_du);
    showBound(EEntreeAu, d.date_entree_au);
    showBound(ESortieDu, d.date_sortie_du);
    showBound(ESortieAu, d.date_sortie_au);
    // The handlers are called by hand because toggled is not connected yet, and a box left
    // unticked emits nothing anyway. The calls enable or grey each date row to match its box.
    CKEntreeToggled(CKEntree->isChecked());
    CKSortieToggled(CKSortie->isChecked());

    // These are connected only now, so the setChecked calls above do not run the handlers a second
    // time.
    connect(CKEntree, &QCheckBox::toggled, this, &TFFiltrer::CKEntreeToggled);
    connect(CKSortie, &QCheckBox::toggled, this, &TFFiltrer::CKSortieToggled);
    // Only the user's tick takes the focus to "DU", not the dialog's own changes.
    connect(CKEntree, &QCheckBox::clicked, this, [this](bool on) { if (on) EEntreeDu->setFocus(Qt::TabFocusReason); });
    connect(CKSortie, &QCheckBox::clicked, this, [this](bool on) { if (on) ESortieDu->setFocus(Qt::TabFocusReason); });
}

void TFFiltrer::CKEntreeToggled(bool checked)
{
    for (QWidget* w : QList<QWidget*>{LEntreeDu, LEntreeAu, EEntreeDu, EEntreeAu}) w->setEnabled(checked);
}

void TFFiltrer::CKSortieToggled(bool checked)
{
    for (QWidget* w : QList<QWidget*>{LSortieDu, LSortieAu, ESortieDu, ESortieAu}) w->setEnabled(checked);
}

// On a ticked box, setChecked(false) emits toggled, which greys its row through CKEntreeToggled or
// CKSortieToggled. The filter itself is untouched until "Appliquer".
void TFFiltrer::BClearClick()
{
    CKEntree->setChecked(false);
    CKSortie->setChecked(false);
    for (auto* field : {EEntreeDu, EEntreeAu, ESortieDu, ESortieAu}) field->clear();
    for (auto* combo : {CBAffectation, CBProvenance, CBEtat}) combo->setCurrentIndex(0);
}

// The result starts from default data, with all codes 0 and all bounds null. An unticked date row
// keeps both its bounds null, whatever its fields still hold.
TUserFilterData TFFiltrer::Criteria() const
{
    TUserFilterData d;
    // "~" and no selection both read as 0.
    d.code_affectation = ComboBoxGetCode(CBAffectation);
    d.code_provenance = ComboBoxGetCode(CBProvenance);
    d.code_etat = ComboBoxGetCode(CBEtat);
    if (CKEntree->isChecked()) {
        d.date_entree_du = boundOf(EEntreeDu);
        d.date_entree_au = boundOf(EEntreeAu);
    }
    if (CKSortie->isChecked()) {
        d.date_sortie_du = boundOf(ESortieDu);
        d.date_sortie_au = boundOf(ESortieAu);
    }
    return d;
}

// This is the sequence handed to FocusNextField: the four date fields in reading order, then
// "Appliquer".
QList<QWidget*> TFFiltrer::Fields() const { return {EEntreeDu, EEntreeAu, ESortieDu, ESortieAu, BAppliquer}; }

bool TFFiltrer::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses are handled here; every other event goes to the base filter.
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (watched == BAppliquer) {
        // Keys other than Enter reach the button as usual, so Space still presses it.
        if (!isEnter(key)) return false;
        BAppliquer->click();
        return true;
    }
    // On a date field the key is consumed when FocusNextField takes it. Enter is consumed even
    // when FocusNextField does not take it, so Enter never reaches the dialog.
    return FocusNextField(static_cast<QWidget*>(watched), key, Fields()) || isEnter(key);
}

bool ShowDialog(TUserFilter& filter, QWidget* parent)
{
    TFFiltrer dialog(filter, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    // Criteria replaces every field of Data, so a criterion cleared in the dialog is also cleared
    // in the filter. "Annuler", Escape or closing the window return before this line and leave
    // Data as it was.
    filter.Data = dialog.Criteria();
    return true;
}
