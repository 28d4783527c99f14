/*
 * Builds the "Remplacer" window: a DU/AU range of inventory numbers, then seven check boxes, each
 * paired with a typed field or a code list that is enabled only while its box is ticked. Each time
 * a typed field loses focus, the range and the value are normalised. "Accepter" reads the ticked
 * boxes into a TBulkReplace and hands it to RunReplace, closing only when the outcome is neither
 * Refused nor Failed. RefreshEnabling and CheckBoxClick turn a box's index in Boxes() into a
 * TReplaceColumn by casting, so Boxes() must list the boxes in the enumeration's order.
 */
#include "register/ui/freplace.h"

#include "common/ui/combo_codes.h"
#include "common/ui/dialog_layout.h"
#include "common/ui/focus_next_field.h"
#include "common/ui/header_band.h"
#include "common/ui/upper_case_field.h"
#include "dossier/fdb.h"
#include "reflists/list_info.h"
#include "reflists/ui/fill_list_ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Both the main Return key and the keypad Enter count, so either one walks the fields.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Not editable, so only a code from the list can be chosen. The window shows 20 lines at a time,
// and the list is sized for lines of about 40 characters.
QComboBox* codeList(QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(false);
    combo->setMaxVisibleItems(20);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(40);
    return combo;
}

// The list's lines, the first one selected.
void fill(QComboBox* combo, const QList<TListEntry>& entries)
{
    // An empty list is left with no current line.
    FillList(entries, combo);
    if (combo->count() > 0) combo->setCurrentIndex(0);
}

// An unticked box gives no value, which leaves that column untouched. A ticked box with an empty
// field gives an empty text, which still replaces the column.
std::optional<QString> textIf(const QCheckBox* box, const QLineEdit* field)
{
    return box->isChecked() ? std::optional<QString>(field->text()) : std::nullopt;
}

// The code of the selected line is read only while the box is ticked.
std::optional<int> codeIf(const QCheckBox* box, const QComboBox* combo)
{
    return box->isChecked() ? std::optional<int>(ComboBoxGetCode(combo)) : std::nullopt;
}

}  // namespace

// The order matters. The page must exist before FillLists and Boxes() can use its widgets.
// RefreshEnabling runs after the boxes are created, which are unticked at first, so all seven
// value fields open disabled.
TFReplace::TFReplace(Tfdb& db, QWidget* parent) : QDialog(parent), m_db(db)
{
    setWindowTitle(QStringLiteral("Remplacer"));
    QWidget* page = CreatePage();

    BAccepter = new QPushButton(QStringLiteral("Accepter"), this);
    BAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    // No default button: Enter walks the fields and presses "Accepter" only from it.
    for (auto* button : {BAccepter, BAnnuler}) button->setAutoDefault(false);
    // Accepter is filtered as well, so that Enter on it clicks it and the other keys walk back
    // into the fields.
    BAccepter->installEventFilter(this);
    connect(BAccepter, &QPushButton::clicked, this, &TFReplace::BAccepterClick);
    connect(BAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    // The window is fixed at the size its contents need, so it cannot be resized.
    LayOutDialog(this, page, {}, {BAccepter, BAnnuler})->setSizeConstraint(QLayout::SetFixedSize);

    FillLists();
    // Connected to clicked rather than toggled, so only a user's tick re-enables the fields and
    // moves the focus; a setChecked from code does neither.
    for (QCheckBox* box : Boxes()) connect(box, &QCheckBox::clicked, this, [this, box] { CheckBoxClick(box); });
    RefreshEnabling();
    // Tab goes from each box to its field, so that the keyboard alone can tick a list and choose in it.
    const QList<QWidget*> order = {EDu, EAu,
                                   CKProvenance, CBProvenance, CKValeur, EValeur, CKAffectation, CBAffectation,
                                   CKEtat, CBEtat, CKDateEntree, EDateEntree, CKDateSortie, EDateSortie, CKObs, EObs,
                                   BAccepter, BAnnuler};
    // Each pair in the list is chained in turn, so the whole list becomes one tab sequence from DU
    // to Annuler.
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    EDu->setFocus();
}

QWidget* TFReplace::CreatePage()
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new THeaderBand(QStringLiteral("Remplacement rapide des données"), page));
    layout->addWidget(CreateRange());
    auto* heading = new QLabel(QStringLiteral("Sélectionnez les renseignements à remplacer :"), page);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    layout->addWidget(CreateChoices());
    return page;
}

// A width of 0 leaves the field free to size itself, and a maxLength of 0 sets no limit. Every
// field gets the event filter, so leaving it normalises the range and value and its keys are
// routed.
QLineEdit* TFReplace::AddField(int widthChars, int maxLength)
{
    auto* edit = new QLineEdit;
    SetUpperCaseField(edit);
    if (maxLength > 0) edit->setMaxLength(maxLength);
    // For example, a widthChars of 10 gives the pixel width of "0000000000" plus 12 pixels of
    // margin.
    if (widthChars > 0)
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(widthChars, u'0')) + 12);
    edit->installEventFilter(this);
    return edit;
}

QWidget* TFReplace::CreateRange()
{
    auto* box = new QWidget;
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(8, 8, 8, 8);
    EDu = AddField(10, 0);
    EAu = AddField(10, 0);
    EDu->setText(QStringLiteral("0"));
    EAu->setText(QStringLiteral("0"));
    h->addWidget(new QLabel(QStringLiteral("N°d'inventaire   DU"), box));
    h->addWidget(EDu);
    h->addSpacing(24);
    h->addWidget(new QLabel(QStringLiteral("N°d'inventaire   AU"), box));
    h->addWidget(EAu);
    h->addStretch(1);
    return box;
}

QWidget* TFReplace::CreateChoices()
{
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(8, 4, 8, 8);
    grid->setVerticalSpacing(6);
    int row = 0;
    // row is captured by reference, so each call adds one line below the last: the box in column 0
    // and its field in column 1. The call order below therefore fixes the order of the lines,
    // Provenance first and Obs last.
    const auto line = [&](const QString& caption, QWidget* field) {
        auto* check = new QCheckBox(caption, box);
        grid->addWidget(check, row, 0);
        grid->addWidget(field, row++, 1, Qt::AlignLeft);
        return check;
    };
    CBProvenance = codeList(box);
    CKProvenance = line(QStringLiteral("Remplacer Provenance/Fournisseur par"), CBProvenance);
    EValeur = AddField(18, 0);
    EValeur->setText(QStringLiteral("0"));
    CKValeur = line(QStringLiteral("Remplacer la valeur de l'objet par"), EValeur);
    CBAffectation = codeList(box);
    CKAffectation = line(QStringLiteral("Remplacer l'affectation de l'objet par"), CBAffectation);
    CBEtat = codeList(box);
    CKEtat = line(QStringLiteral("Remplacer l'état de l'objet par"), CBEtat);
    EDateEntree = AddField(10, 10);
    CKDateEntree = line(QStringLiteral("Remplacer la date d'entrée de l'objet par"), EDateEntree);
    EDateSortie = AddField(10, 10);
    CKDateSortie = line(QStringLiteral("Remplacer la date de sortie de l'objet par"), EDateSortie);
    // The observation has no fixed width: it is at least 40 "M" wide, and column 1 stretches, so
    // it takes the rest of the line.
    EObs = AddField(0, kReplaceObsMax);
    EObs->setMinimumWidth(EObs->fontMetrics().horizontalAdvance(QString(40, u'M')));
    CKObs = line(QStringLiteral("Remplacer l'obs. concernant l'objet par"), EObs);
    grid->setColumnStretch(1, 1);
    return box;
}

// A missing cache, or a missing list within it, leaves the matching combo empty.
void TFReplace::FillLists()
{
    const TListInfo* caches = m_db.ListInfo.get();
    if (!caches) return;
    if (caches->ListProvenance) fill(CBProvenance, caches->ListProvenance->Entries());
    if (caches->ListAffectation) fill(CBAffectation, caches->ListAffectation->Entries());
    if (caches->ListEtat) fill(CBEtat, caches->ListEtat->Entries());
}

QList<QCheckBox*> TFReplace::Boxes() const
{
    return {CKProvenance, CKValeur, CKAffectation, CKEtat, CKDateEntree, CKDateSortie, CKObs};
}

QWidget* TFReplace::FieldOf(TReplaceColumn column) const
{
    switch (column) {
    case TReplaceColumn::Provenance: return CBProvenance;
    case TReplaceColumn::Valeur: return EValeur;
    case TReplaceColumn::Affectation: return CBAffectation;
    case TReplaceColumn::Etat: return CBEtat;
    case TReplaceColumn::DateEntree: return EDateEntree;
    case TReplaceColumn::DateSortie: return EDateSortie;
    case TReplaceColumn::Obs: return EObs;
    }
    return nullptr;
}

void TFReplace::RefreshEnabling()
{
    const QList<QCheckBox*> boxes = Boxes();
    // Box c enables the field of column c. For example, ticking CKEtat, which is index 3, enables
    // CBEtat.
    for (int c = 0; c < boxes.size(); ++c) FieldOf(TReplaceColumn(c))->setEnabled(boxes[c]->isChecked());
}

void TFReplace::CheckBoxClick(QCheckBox* box)
{
    RefreshEnabling();
    // The lists are chosen with the mouse; the typed fields take the focus at once.
    if (!box->isChecked() || box == CKProvenance || box == CKAffectation || box == CKEtat) return;
    // For example, CKValeur sits at index 1, so it maps to TReplaceColumn::Valeur and EValeur
    // takes the focus.
    FieldOf(TReplaceColumn(Boxes().indexOf(box)))->setFocus();
}

// Runs on every focus-out from a filtered field. The typed texts are therefore rewritten as the
// user leaves them, before "Accepter" reads them.
void TFReplace::Normalise()
{
    const TReplaceRangeText range = NormaliseRange(EDu->text(), EAu->text());
    EDu->setText(range.du);
    EAu->setText(range.au);
    EValeur->setText(NormaliseValeur(EValeur->text()));
}

TBulkReplace TFReplace::Description() const
{
    TBulkReplace r;
    // The range is always read. The values that follow are set only for ticked boxes.
    r.du = ReplaceNumber(EDu->text());
    r.au = ReplaceNumber(EAu->text());
    r.provenance = codeIf(CKProvenance, CBProvenance);
    if (CKValeur->isChecked()) r.valeur = ReplaceValeur(EValeur->text());
    r.affectation = codeIf(CKAffectation, CBAffectation);
    r.etat = codeIf(CKEtat, CBEtat);
    r.dateEntree = textIf(CKDateEntree, EDateEntree);
    r.dateSortie = textIf(CKDateSortie, EDateSortie);
    r.obs = textIf(CKObs, EObs);
    return r;
}

void TFReplace::BAccepterClick()
{
    const TReplaceResult result = RunReplace(m_db, Description());
    // A refused replacement keeps what was typed, so that the field at
    // fault, or the whole, can be put right or abandoned with "Annuler".
    if (result.outcome == TReplaceOutcome::Refused || result.outcome == TReplaceOutcome::Failed) {
        // result.column names the column at fault. Its field takes the focus, and a line edit also
        // has its text selected so that typing replaces it; a code list only takes the focus.
        if (result.column) {
            QWidget* field = FieldOf(*result.column);
            field->setFocus();
            if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
        }
        return;
    }
    // Every other outcome closes the window as accepted.
    accept();
}

// The walk order handed to FocusNextField. It holds only the typed fields and Accepter, not the
// boxes or lists.
QList<QWidget*> TFReplace::Fields() const
{
    return {EDu, EAu, EValeur, EDateEntree, EDateSortie, EObs, BAccepter};
}

bool TFReplace::eventFilter(QObject* watched, QEvent* event)
{
    // Accepter is excluded, so moving from it back to the fields does not normalise again. The
    // event is still passed on.
    if (event->type() == QEvent::FocusOut && watched != BAccepter) {
        Normalise();
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // On Accepter, Enter clicks it and is consumed. Any other key is left to FocusNextField.
    if (watched == BAccepter) {
        if (isEnter(key)) {
            BAccepter->click();
            return true;
        }
        return FocusNextField(BAccepter, key, Fields());
    }
    // Enter is consumed even when FocusNextField does not handle it. It therefore never reaches
    // the dialog, where it could press a button.
    return FocusNextField(static_cast<QWidget*>(watched), key, Fields()) || isEnter(key);
}

// The window lives on the stack: exec blocks until it closes, and the window is destroyed on
// return.
void ShowReplace(Tfdb& db, QWidget* parent)
{
    TFReplace window(db, parent);
    window.exec();
}
