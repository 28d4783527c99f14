/*
 * Edits one row of db_inventaire in a dialog whose line edits are bound to the row's columns
 * through a TFieldBinder that writes only on store, their first texts being those the form loaded.
 * Each code field is paired with a list and an add button: typing a code moves the list, choosing
 * a line writes the code back, and an add hook creates an item that is then selected. In add mode
 * a duplication group shows the run of inventory numbers the count will take; otherwise a history
 * group, hidden until LoadHistoriques finds lines, lists the object's movements and can erase
 * them. "Accepter" hands every text and the count to the form, which saves or returns a refusal,
 * and the event filter turns Enter into a walk through the fields.
 */
#include "register/ui/finventaire.h"
#include "common/ignored_error.h"

#include "common/ui/dialog_layout.h"
#include "common/ui/field_binder.h"
#include "common/ui/focus_next_field.h"
#include "common/interaction.h"
#include "common/ui/combo_codes.h"
#include "dossier/fdb.h"
#include "reflists/ui/fill_list_ui.h"
#include "reflists/join_libelles.h"
#include "reflists/list_info.h"
#include "register/inventaire_history.h"
#include "common/ui/upper_case_field.h"
#include "common/ui/header_band.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using TField = TInventaireForm::TField;
using TList = TInventaireForm::TList;

namespace {

const QString kEffacerQuestion =
    QStringLiteral("Voulez-vous confirmer la suppression de l'historique des mouvements de l'Objet ?    ");

// Both the main Return key and the keypad Enter count.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

QLabel* heading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

// The lists are not editable; they show about 44 characters and at most 20 lines when open, and
// the code field next to each holds the value itself.
QComboBox* codeList(QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(false);
    combo->setMaxVisibleItems(20);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(44);
    return combo;
}

// NoFocus keeps the add buttons out of the keyboard walk, which visits only the widgets given by
// Fields().
QToolButton* addButton(QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(QStringLiteral("+"));
    button->setToolTip(QStringLiteral("Ajouter"));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// A boxed, centred label wide enough for ten digits plus a margin, used for the DU and AU numbers
// of the run.
QLabel* rangeLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 8);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Tells whether a list has an add hook; ConnectPair disables the add buttons that have none. The
// trailing false covers a value outside the enum.
bool hookSet(const TInventaireAddHooks& hooks, TList list)
{
    switch (list) {
    case TInventaireForm::ListArticle:
        return bool(hooks.AddArticle);
    case TInventaireForm::ListProvenance:
        return bool(hooks.AddProvenance);
    case TInventaireForm::ListAffectation:
        return bool(hooks.AddAffectation);
    case TInventaireForm::ListEtat:
        return bool(hooks.AddEtat);
    }
    return false;
}

// The number of the row being edited, as stored in it; 0 when it cannot be read.
int recordNumber(const Tfdb& db)
{
    try {
        bool ok = false;
        const int n = db.db_inventaire.Value(QStringLiteral("num_inv")).toInt(&ok);
        // toInt fails on an empty or non-numeric value, such as a new row with no number yet, and
        // 0 then reads as "no record" for LoadHistoriques.
        return ok ? n : 0;
    } catch (const SqlError&) {
        return 0;
    }
}

}  // namespace

// A function-local static: one instance, created on first call, so every caller gets the same
// hooks and a member set through one reference is seen through all.
TInventaireAddHooks& InventaireAddHooks()
{
    static TInventaireAddHooks hooks;
    return hooks;
}

// Order matters here: the binder must exist before CreatePage, because AddField binds each edit to
// it, and FormCreate needs every widget and group built before it fills lists and loads the row.
TFInventaire::TFInventaire(Tfdb& db, bool addMode, bool allArticles, TInventaireHistory& history,
                           const TInventaireAddHooks& hooks, QWidget* parent)
    : QDialog(parent), m_db(db), m_history(history), m_hooks(hooks), m_form(db), m_allArticles(allArticles)
{
    setWindowTitle(QStringLiteral("Propriétés de l'Objet inventorié"));
    // The fields show the row as the form reads it (dates and amounts as the register
    // writes them); on "Accepter" the form checks every text before the row takes it.
    m_binder = new TFieldBinder(m_db.db_inventaire, TFieldBinder::TWrite::OnStore, this);
    // The column is mapped back to its field index to give the text the form loaded for it; a
    // column that no field uses gets an empty text.
    m_binder->SetTextOf([this](const QString& column) {
        for (int f = 0; f < TInventaireForm::kFieldCount; ++f)
            if (TInventaireForm::Column(TField(f)) == column) return m_form.Loaded()[size_t(f)];
        return QString();
    });
    auto* pages = new QTabWidget(this);
    pages->addTab(CreatePage(), QStringLiteral("Propriétés de l'Objet"));

    BAccepter = new QPushButton(QStringLiteral("Accepter"), this);
    BAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    // No default button: Enter walks the fields and presses "Accepter" only from it.
    for (auto* button : {BAccepter, BAnnuler}) button->setAutoDefault(false);
    // The filter lets Enter on "Accepter" click it and sends other keys on to the field walk.
    BAccepter->installEventFilter(this);
    connect(BAccepter, &QPushButton::clicked, this, &TFInventaire::BAccepterClick);
    connect(BAnnuler, &QPushButton::clicked, this, &QDialog::reject);

    LayOutDialog(this, pages, {}, {BAccepter, BAnnuler})->setSizeConstraint(QLayout::SetFixedSize);

    // Duplicating only applies to a new object. The history group starts hidden and
    // LoadHistoriques shows it only when there are lines.
    GBDupliquer->setVisible(addMode);
    GBHistorique->hide();
    FormCreate();
    EDateEntree->setFocus();
}

QWidget* TFInventaire::CreatePage()
{
    auto* page = new QWidget;
    GBDupliquer = CreateDupliquer();
    GBHistorique = CreateHistorique();
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new THeaderBand(QStringLiteral("Information concernant l'Objet inventorié"), page));
    layout->addWidget(CreateFields());
    // The two groups share one place: at most one of them is shown.
    layout->addWidget(GBDupliquer);
    layout->addWidget(GBHistorique);
    return page;
}

// Every bound edit is upper-cased, bound to its column, watched by the filter for the Enter walk,
// and stored in m_fields at its field index, which Field() and Texts() rely on. A width of 0 lets
// the edit stretch; otherwise it fits that many zeros plus 12 pixels, for example 10 for the
// dates.
QLineEdit* TFInventaire::AddField(TField field, int widthChars)
{
    auto* edit = new QLineEdit;
    SetUpperCaseField(edit);
    m_binder->Bind(edit, TInventaireForm::Column(field));
    if (widthChars > 0)
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(widthChars, u'0')) + 12);
    edit->installEventFilter(this);
    m_fields[size_t(field)] = edit;
    return edit;
}

QWidget* TFInventaire::CreateFields()
{
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 4, 0, 4);
    grid->setVerticalSpacing(5);
    int row = 0;
    // The captions are the form's: its refusals name the fields by them.
    const auto label = [&](TField field) { grid->addWidget(new QLabel(TInventaireForm::Label(field), box), row, 0); };
    // A field placed by wide spans columns 1 and 2. A nonzero spanAlign keeps it left-aligned at
    // its fixed width instead of stretching across the span.
    const auto wide = [&](TField field, int widthChars, int spanAlign = 0) {
        QLineEdit* edit = AddField(field, widthChars);
        label(field);
        grid->addWidget(edit, row++, 1, 1, 2, spanAlign ? Qt::AlignLeft : Qt::Alignment());
        return edit;
    };
    // codePair puts a 5-character code field in column 1 and, in column 2, its list followed by
    // the add button, with the list taking the spare width. Both are stored at the list's index.
    const auto codePair = [&](TField field, TList list) {
        label(field);
        grid->addWidget(AddField(field, 5), row, 1);
        m_lists[size_t(list)] = codeList(box);
        m_addButtons[size_t(list)] = addButton(box);
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(m_lists[size_t(list)], 1);
        h->addWidget(m_addButtons[size_t(list)]);
        grid->addLayout(h, row++, 2);
    };

    grid->addWidget(heading(QStringLiteral("1- Caractéristiques de l'Objet inventorié"), box), row++, 0, 1, 3);
    ENumInv = wide(TInventaireForm::NumInv, 10, 1);
    QFont bold = ENumInv->font();
    bold.setBold(true);
    ENumInv->setFont(bold);
    QPalette darkRed = ENumInv->palette();
    darkRed.setColor(QPalette::Text, QColor(128, 0, 0));
    ENumInv->setPalette(darkRed);

    // The entry date is laid out by hand rather than through wide so that the greyed hint can
    // share its row.
    EDateEntree = AddField(TInventaireForm::DateEntree, 10);
    auto* date = new QHBoxLayout;
    date->addWidget(EDateEntree);
    auto* hint = new QLabel(QStringLiteral("( ou date d'acquisition du matériel )"), box);
    hint->setEnabled(false);
    date->addWidget(hint);
    date->addStretch(1);
    label(TInventaireForm::DateEntree);
    grid->addLayout(date, row++, 1, 1, 2);

    codePair(TInventaireForm::CodeArt, TInventaireForm::ListArticle);
    codePair(TInventaireForm::CodeProvenance, TInventaireForm::ListProvenance);
    EValeur = wide(TInventaireForm::Valeur, 18, 1);
    EDateSortie = wide(TInventaireForm::DateSortie, 10, 1);
    ENumSerie = wide(TInventaireForm::NumSerie, 26, 1);
    EObs = wide(TInventaireForm::Obs, 0);

    grid->addWidget(heading(QStringLiteral("2- Localisation et état actuel de l'objet inventorié."), box), row++, 0, 1, 3);
    codePair(TInventaireForm::CodeAffectation, TInventaireForm::ListAffectation);
    codePair(TInventaireForm::CodeEtat, TInventaireForm::ListEtat);

    // The named members are aliases into m_fields, m_lists and m_addButtons, and can be taken only
    // once every pair has been built.
    ECodeArt = Field(TInventaireForm::CodeArt);
    ECodeProvenance = Field(TInventaireForm::CodeProvenance);
    ECodeAffectation = Field(TInventaireForm::CodeAffectation);
    ECodeEtat = Field(TInventaireForm::CodeEtat);
    CBArticle = List(TInventaireForm::ListArticle);
    CBProvenance = List(TInventaireForm::ListProvenance);
    CBAffectation = List(TInventaireForm::ListAffectation);
    CBEtat = List(TInventaireForm::ListEtat);
    BAddArticle = m_addButtons[TInventaireForm::ListArticle];
    BAddProvenance = m_addButtons[TInventaireForm::ListProvenance];
    BAddAffectation = m_addButtons[TInventaireForm::ListAffectation];
    BAddEtat = m_addButtons[TInventaireForm::ListEtat];
    // Column 2 takes the extra width, so the lists widen while the code fields keep their fixed
    // size.
    grid->setColumnStretch(2, 1);
    return box;
}

QGroupBox* TFInventaire::CreateDupliquer()
{
    auto* group = new QGroupBox(QStringLiteral("< Dupilquer le nouveau objet  >"));
    ENombre = new QLineEdit(group);
    SetUpperCaseField(ENombre);
    ENombre->setFixedWidth(ENombre->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    // Watched like the bound fields, because ENombre sits in the Enter walk just before
    // "Accepter".
    ENombre->installEventFilter(this);
    LDu = rangeLabel(group);
    LAu = rangeLabel(group);
    auto* h = new QHBoxLayout(group);
    h->addWidget(new QLabel(QStringLiteral("Nombre de fois"), group));
    h->addWidget(ENombre);
    h->addSpacing(24);
    h->addWidget(new QLabel(QStringLiteral("N°Inventaire  DU"), group));
    h->addWidget(LDu);
    h->addWidget(new QLabel(QStringLiteral("AU"), group));
    h->addWidget(LAu);
    h->addStretch(1);
    return group;
}

QGroupBox* TFInventaire::CreateHistorique()
{
    auto* group = new QGroupBox(QStringLiteral("Historique des mouvements de l'Objet inventorié"));
    LVHistorique = new QTreeWidget(group);
    LVHistorique->setColumnCount(3);
    LVHistorique->setHeaderLabels({QStringLiteral("date du changement"),
                                   QStringLiteral("Ancienne et nouvelle affectation de l'objet inventorié"),
                                   QStringLiteral("Ancien et nouvel état de l'objet inventorié")});
    LVHistorique->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    LVHistorique->setRootIsDecorated(false);
    LVHistorique->setUniformRowHeights(true);
    LVHistorique->setSelectionBehavior(QAbstractItemView::SelectRows);
    LVHistorique->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LVHistorique->setAllColumnsShowFocus(true);
    // The list is tall enough for seven lines of text.
    LVHistorique->setFixedHeight(LVHistorique->fontMetrics().height() * 7);
    // Every title readable: the columns take their titles' widths, the list their sum.
    int width = 0;
    for (int c = 0; c < LVHistorique->columnCount(); ++c) {
        // Each column gets its title's width plus 24 pixels. The minimum width is the sum of these
        // plus both frame edges and 4 pixels, so no title is cut off.
        const int w = LVHistorique->fontMetrics().horizontalAdvance(LVHistorique->headerItem()->text(c)) + 24;
        LVHistorique->header()->resizeSection(c, w);
        width += w;
    }
    LVHistorique->setMinimumWidth(width + 2 * LVHistorique->frameWidth() + 4);
    BEffacer = new QPushButton(QStringLiteral("Effacer l'historique"), group);
    BEffacer->setAutoDefault(false);
    connect(BEffacer, &QPushButton::clicked, this, &TFInventaire::BEffacerClick);
    auto* v = new QVBoxLayout(group);
    v->addWidget(LVHistorique);
    auto* h = new QHBoxLayout;
    h->addStretch(1);
    h->addWidget(BEffacer);
    v->addLayout(h);
    return group;
}

void TFInventaire::FormCreate()
{
    // The lists are filled before the row is loaded, so that the codes loaded into the fields can
    // find their lines.
    for (int l = 0; l < TInventaireForm::kListCount; ++l) {
        FillList(TList(l));
        ConnectPair(TList(l));
    }
    // Refresh is tied to these three fields; the code fields reach it through CodeChanged.
    for (TField f : {TInventaireForm::NumInv, TInventaireForm::DateEntree, TInventaireForm::Valeur})
        connect(Field(f), &QLineEdit::textChanged, this, &TFInventaire::Refresh);
    connect(ENumInv, &QLineEdit::textChanged, this, &TFInventaire::RangeChanged);
    connect(ENombre, &QLineEdit::textChanged, this, &TFInventaire::RangeChanged);

    // Showing the row's codes positions each list the way typing them would.
    m_binder->Load();
    // The count starts at 1, so without duplication the run covers only the object's own number.
    ENombre->setText(QStringLiteral("1"));
    // Called directly because setText emits nothing when a field's text does not change, for
    // example an empty code. This way every list is positioned and "Accepter" is refreshed from
    // the start.
    for (int l = 0; l < TInventaireForm::kListCount; ++l) CodeChanged(TList(l));
    // Called for the same reason, so DU and AU show even if neither text changed.
    RangeChanged();
}

QList<TListEntry> TFInventaire::WithOwnArticle(QList<TListEntry> entries) const
{
    // The object's own article is always offered, also when the tree's
    // selection (the top, or another section) does not hold it: otherwise an
    // object could not be modified from "Afficher Tout" without changing its article.
    int own = 0;
    try {
        own = m_db.db_inventaire.Value(QStringLiteral("code_art")).toInt();
    } catch (const SqlError& e) {
        IgnoreError(e, TOLVANE_WHERE);
    }
    // A row with no article, whether a new object or a code that is 0 or unreadable, adds nothing.
    if (own <= 0) return entries;
    for (const TListEntry& e : entries)
        if (e.code == own) return entries;
    // An own code that is also missing from the article cache gets no line in the list.
    const TArticle* article = m_db.ListInfo->ListArticle->FindCode(own);
    if (article) entries.prepend({own, JoinLibelles(article->lib_fr, article->lib_ar)});
    return entries;
}

void TFInventaire::FillList(TList list)
{
    // A missing cache set or a missing list leaves the combo empty. Only the article list depends
    // on m_allArticles.
    const TListInfo* caches = m_db.ListInfo.get();
    QList<TListEntry> entries;
    if (caches) {
        switch (list) {
        case TInventaireForm::ListArticle:
            if (caches->ListArticle) entries = WithOwnArticle(caches->ListArticle->Entries(m_allArticles));
            break;
        case TInventaireForm::ListProvenance:
            if (caches->ListProvenance) entries = caches->ListProvenance->Entries();
            break;
        case TInventaireForm::ListAffectation:
            if (caches->ListAffectation) entries = caches->ListAffectation->Entries();
            break;
        case TInventaireForm::ListEtat:
            if (caches->ListEtat) entries = caches->ListEtat->Entries();
            break;
        }
    }
    ::FillList(entries, List(list));
}

void TFInventaire::ConnectPair(TList list)
{
    QLineEdit* code = Field(TInventaireForm::CodeFieldOf(list));
    connect(code, &QLineEdit::textChanged, this, [this, list] { CodeChanged(list); });
    // activated is emitted only for a user's choice, not for index changes made in code, so moving
    // the list from CodeChanged does not write the code back.
    connect(List(list), &QComboBox::activated, this, [this, list] { ListActivated(list); });
    QToolButton* add = m_addButtons[size_t(list)];
    add->setEnabled(hookSet(m_hooks, list));
    connect(add, &QToolButton::clicked, this, [this, list] { AddClick(list); });
}

void TFInventaire::CodeChanged(TList list)
{
    // CodeOfText turns the typed text into a code and the list goes to that code's line. Refresh
    // follows because whether a line is current feeds CanAccept.
    ComboBoxGoToCode(List(list), TInventaireForm::CodeOfText(Field(TInventaireForm::CodeFieldOf(list))->text()));
    Refresh();
}

void TFInventaire::ListActivated(TList list)
{
    QLineEdit* code = Field(TInventaireForm::CodeFieldOf(list));
    // Writing the code sets off CodeChanged, which re-syncs the list and refreshes "Accepter". The
    // focus goes back to the code field so the Enter walk resumes from there.
    code->setText(QString::number(ComboBoxGetCode(List(list))));
    code->setFocus();
}

bool TFInventaire::RunAddHook(TList list, int& code)
{
    // The article hook only reports success, so the new code is read afterwards from db_articles'
    // current row, and a read error leaves it at 0. The other hooks return the code directly. The
    // result is true only for a positive code, so a missing hook or a cancelled add gives false.
    code = 0;
    switch (list) {
    case TInventaireForm::ListArticle:
        if (!m_hooks.AddArticle || !m_hooks.AddArticle(this)) return false;
        try {
            code = int(m_db.db_articles.AsInteger(QStringLiteral("code_art")));
        } catch (const SqlError& e) {
            IgnoreError(e, TOLVANE_WHERE);
        }
        break;
    case TInventaireForm::ListProvenance:
        if (m_hooks.AddProvenance) code = m_hooks.AddProvenance(this);
        break;
    case TInventaireForm::ListAffectation:
        if (m_hooks.AddAffectation) code = m_hooks.AddAffectation(this);
        break;
    case TInventaireForm::ListEtat:
        if (m_hooks.AddEtat) code = m_hooks.AddEtat(this);
        break;
    }
    return code > 0;
}

void TFInventaire::AddClick(TList list)
{
    QLineEdit* field = Field(TInventaireForm::CodeFieldOf(list));
    int code = 0;
    if (RunAddHook(list, code)) {
        // The cache already holds the new item; the code field selects its line.
        FillList(list);
        field->setText(QString::number(code));
        // Called directly because the field may already have held that code, and then setText
        // emits no textChanged.
        CodeChanged(list);
    }
    // The focus returns to the code field whether or not an item was added.
    field->setFocus();
}

void TFInventaire::RangeChanged()
{
    // Range works out the run from the first number and the count. When it gives no last number,
    // the AU box is left blank.
    const TInventaireForm::TRange range = TInventaireForm::Range(ENumInv->text(), ENombre->text());
    LDu->setText(QString::number(range.du));
    LAu->setText(range.au ? QString::number(*range.au) : QString());
}

TInventaireForm::TTexts TFInventaire::Texts() const
{
    TInventaireForm::TTexts texts;
    // Fields are read in field-index order, as TTexts expects. ENombre is not among them and goes
    // to Save separately.
    for (int f = 0; f < TInventaireForm::kFieldCount; ++f) texts[size_t(f)] = Field(TField(f))->text();
    return texts;
}

void TFInventaire::Refresh()
{
    TInventaireForm::TSelected selected;
    // CanAccept gets every field's text and, for each list, whether it has a current line.
    for (int l = 0; l < TInventaireForm::kListCount; ++l) selected[size_t(l)] = List(TList(l))->currentIndex() >= 0;
    BAccepter->setEnabled(TInventaireForm::CanAccept(Texts(), selected));
}

int TFInventaire::NumInv() const { return TInventaireForm::CodeOfText(ENumInv->text()); }

int TFInventaire::Nombre() const { return TInventaireForm::Nombre(ENombre->text()); }

void TFInventaire::LoadHistoriques()
{
    // Clearing and hiding first means that a row with no number, or with no movements, ends up
    // with an empty, hidden group.
    LVHistorique->clear();
    GBHistorique->hide();
    const int num = recordNumber(m_db);
    if (num <= 0) return;
    QList<QTreeWidgetItem*> items;
    for (const THistoryLine& line : m_history.LoadHistoriques(num)) {
        auto* item = new QTreeWidgetItem(QStringList{line.date, line.affectation, line.etat});
        // The middle column is centred, like its title.
        item->setTextAlignment(1, Qt::AlignCenter);
        items << item;
    }
    LVHistorique->addTopLevelItems(items);
    GBHistorique->setVisible(!items.isEmpty());
}

void TFInventaire::BEffacerClick()
{
    // Cancel is the default answer, and only Ok goes on to erase.
    if (Interaction().askOkCancel(kEffacerQuestion, QStringLiteral("Confirmation"), TMsgIcon::Question,
                                  TAnswer::Cancel) != TAnswer::Ok)
        return;
    // Reloading after the erase hides the group once it has no lines left.
    m_history.Effacer(recordNumber(m_db));
    LoadHistoriques();
}

void TFInventaire::BAccepterClick()
{
    // The row is posted while the window is open: a refusal, of a field
    // or of the dossier (another program changed the object meanwhile), is
    // said while the window still shows what was typed, and the field at
    // fault takes the focus. EditInventaire then finds nothing pending.
    if (const auto refusal = m_form.Save(Texts(), Nombre())) {
        ShowMessage(QStringLiteral(" --- :") + refusal->message);
        // A refusal of the count points at ENombre, otherwise at the named field if there is one.
        // A refusal that names neither moves no focus.
        QLineEdit* field = refusal->nombre ? ENombre : refusal->field ? Field(*refusal->field) : nullptr;
        if (field) {
            field->setFocus();
            field->selectAll();
        }
        return;
    }
    // Accepted is set only after a successful save, so a refused or cancelled window leaves it
    // false.
    Accepted = true;
    accept();
}

QList<QWidget*> TFInventaire::Fields() const
{
    // This is the order of the Enter walk: the fields as laid out, then the count, then
    // "Accepter".
    return {ENumInv, EDateEntree, ECodeArt, ECodeProvenance, EValeur, EDateSortie,
            ENumSerie, EObs, ECodeAffectation, ECodeEtat, ENombre, BAccepter};
}

bool TFInventaire::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses are handled here; every other event goes to the base filter.
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (watched == BAccepter) {
        if (isEnter(key)) {
            BAccepter->click();
            return true;
        }
        return FocusNextField(BAccepter, key, Fields());
    }
    // On a field, Enter is consumed even when FocusNextField does not move, so it never reaches
    // the dialog itself.
    return FocusNextField(static_cast<QWidget*>(watched), key, Fields()) || isEnter(key);
}
