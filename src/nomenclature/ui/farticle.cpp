/*
 * Implements the dialog for one article row of db_articles, with two pages. One page shows the
 * article's fields, its object counts per state and its objects; the other lists its inventory
 * sheets. EditArticle starts an edit through TArticleEdit, runs the dialog modally and returns
 * what Finish gives for the result. Text fields are bound live to the row, and the classification
 * combo maps its lines to rubrique codes through TClassification and the nomenclature. The sheet
 * commands are actions whose work goes through the shared FicheHooks; a successful one refreshes
 * the command states and the counts. The mode picks the visible page, hides the counts while
 * adding and can lock the rubrique.
 */
#include "nomenclature/ui/farticle.h"
#include "common/ignored_error.h"

#include "common/ui/dataset_grid.h"
#include "common/ui/field_binder.h"

#include "common/ui/focus_next_field.h"
#include "common/ui/grid_cell_delegate.h"
#include "data/dataset_model.h"
#include "dossier/fdb.h"
#include "dossier/article_commands.h"
#include "register/fiche_inventaire_delete.h"
#include "nomenclature/ui/farticle_select.h"
#include "nomenclature/ui/frame_title.h"
#include "nomenclature/nomenclature.h"
#include "common/ui/upper_case_field.h"
#include "common/ui/locale_settings.h"
#include "common/ui/bind_button.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QLabel* boldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

// A new article: a crate with a green plus.
QPixmap newArticlePicture()
{
    // The picture is drawn at 72 by 72 on a transparent ground: the top face of the crate, two
    // side faces in darker shades, a band across the sides, and last a green circle with a white
    // plus at the lower right, over the crate.
    QPixmap pm(72, 72);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor wood(196, 148, 86);
    p.setPen(QPen(wood.darker(180), 2));
    p.setBrush(wood);
    QPainterPath top;
    top.moveTo(8, 22);
    top.lineTo(30, 10);
    top.lineTo(58, 18);
    top.lineTo(36, 30);
    top.closeSubpath();
    p.drawPath(top);
    p.setBrush(wood.darker(115));
    p.drawPolygon(QPolygonF({QPointF(8, 22), QPointF(36, 30), QPointF(36, 62), QPointF(8, 52)}));
    p.setBrush(wood.darker(135));
    p.drawPolygon(QPolygonF({QPointF(36, 30), QPointF(58, 18), QPointF(58, 48), QPointF(36, 62)}));
    p.setPen(QPen(wood.darker(180), 1.5));
    p.drawLine(QPointF(8, 37), QPointF(36, 46));
    p.drawLine(QPointF(36, 46), QPointF(58, 33));
    p.setPen(QPen(QColor(20, 110, 30), 2));
    p.setBrush(QColor(60, 180, 75));
    p.drawEllipse(QPointF(56, 54), 13, 13);
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(56, 47), QPointF(56, 61));
    p.drawLine(QPointF(49, 54), QPointF(63, 54));
    return pm;
}

QPushButton* commandButton(QAction* action, QWidget* parent)
{
    auto* b = new QPushButton(action->text(), parent);
    // Not being auto-default, the button does not become the dialog's default when it takes focus,
    // so Enter keeps going to Accepter.
    b->setAutoDefault(false);
    BindButton(b, action);
    return b;
}

}  // namespace

TFicheHooks& FicheHooks()
{
    // One set of hooks is shared by every dialog and created on first use. While a hook is empty,
    // the command that needs it does nothing.
    static TFicheHooks hooks;
    return hooks;
}

TFArticle::TFArticle(Tfdb& db, const TArticleWindowMode& mode, QWidget* parent) : QDialog(parent), m_db(db)
{
    setWindowTitle(mode.FicheMode ? QStringLiteral("Fiche d'inventaire") : QStringLiteral("Article"));
    Pages = new QTabWidget(this);
    TabArticle = CreateArticlePage();
    TabFiches = CreateFichesPage();
    Pages->addTab(TabArticle, QStringLiteral("Article"));
    Pages->addTab(TabFiches, QStringLiteral("Fiche d'inventaire"));

    BOk = new QPushButton(QStringLiteral("Accepter"), this);
    BAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    BAnnuler->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BOk);
    buttons->addWidget(BAnnuler);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Pages, 1);
    layout->addLayout(buttons);

    // The fields are bound and loaded before FieldsChanged reads the row. Signals are connected
    // only afterwards, so the page change made by ShowMode does not fire Refresh, which runs once
    // at the end instead.
    BindFields();
    FillClassification();
    FillEtats();
    ShowMode(mode);
    FieldsChanged();
    ConnectEvents();
    Refresh();
}

void TFArticle::ConnectEvents()
{
    connect(BOk, &QPushButton::clicked, this, &TFArticle::BOkClick);
    connect(BAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    // activated is emitted only for a choice by the user, not for setCurrentIndex, so
    // FieldsChanged can move the combo without writing code_rub back.
    connect(EClassification, &QComboBox::activated, this, &TFArticle::EClassificationChange);
    connect(&m_db.db_articles, &TDataSet::currentChanged, this, &TFArticle::FieldsChanged);
    connect(Pages, &QTabWidget::currentChanged, this, &TFArticle::Refresh);
    // A change in the sheets can change which commands apply, since their states depend on the
    // number of sheets.
    connect(&m_db.db_articles_fiche_inventaire, &TDataSet::dataChanged, this, &TFArticle::Refresh);
    connect(Action_fiche_ajouter, &QAction::triggered, this, [this] { FicheEdit(true); });
    connect(Action_fiche_modifier, &QAction::triggered, this, [this] { FicheEdit(false); });
    connect(Action_fiche_supprimer, &QAction::triggered, this, &TFArticle::FicheSupprimer);
    connect(Action_fiche_imprimer, &QAction::triggered, this, &TFArticle::FicheImprimer);
    // Also on an empty list, where no row is there to be double-clicked.
    GridFiches->viewport()->installEventFilter(this);
    // Up, Down and Enter in these widgets are caught by eventFilter to move between fields.
    for (QWidget* w : {static_cast<QWidget*>(ECode), static_cast<QWidget*>(ELibFr), static_cast<QWidget*>(ELibAr),
                       static_cast<QWidget*>(BOk)})
        w->installEventFilter(this);
}

QWidget* TFArticle::CreateArticlePage()
{
    auto* page = new QWidget(this);
    ECode = new QLineEdit(page);
    // The code is the article's key in the register and its sheets: a new
    // one is given by the numbering, and it never changes afterwards.
    ECode->setReadOnly(true);
    // The width fits ten zero digits plus a margin.
    ECode->setFixedWidth(ECode->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 12);
    QFont bold = ECode->font();
    bold.setBold(true);
    ECode->setFont(bold);
    ELibFr = new QLineEdit(page);
    SetUpperCaseField(ELibFr);
    ELibAr = new QLineEdit(page);
    SetArabicField(ELibAr);
    EClassification = new QComboBox(page);
    EClassification->setEditable(false);
    EClassification->setMaxVisibleItems(20);
    EClassification->setMinimumContentsLength(40);
    LPicture = new QLabel(page);
    LPicture->setPixmap(newArticlePicture());
    LPicture->setAlignment(Qt::AlignCenter);

    LEtats = boldLabel(QStringLiteral("Nombre d'Objets enregistrés d'apès le Registre d'inventaire général"), page);
    ListEtats = new QTreeWidget(page);
    ListEtats->setColumnCount(4);
    ListEtats->setHeaderLabels({QStringLiteral("Num"), QStringLiteral("Etat du matériel"), QStringLiteral("Nombre"),
                                QStringLiteral("Valeur")});
    ListEtats->setRootIsDecorated(false);
    ListEtats->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListEtats->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListEtats->headerItem()->setTextAlignment(2, Qt::AlignCenter);
    ListEtats->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    // The list is held at nine text lines high, whatever the number of states.
    ListEtats->setFixedHeight(ListEtats->fontMetrics().height() * 9);

    LObjets = boldLabel(QStringLiteral("Liste des Objets"), page);
    GridObjets = new QTableView(page);
    auto* objets = new TDataSetModel(&m_db.db_inventaire2, page);
    objets->SetColumns({QStringLiteral("num_inv"), QStringLiteral("date_entree"), QStringLiteral("date_sortie"),
                        QStringLiteral("affectation"), QStringLiteral("lib_etat")},
                       {QStringLiteral("n°invent"), QStringLiteral("date entrée"), QStringLiteral("date sortie"),
                        QStringLiteral("affectation"), QStringLiteral("etat")});
    ConfigureGrid(GridObjets);
    GridObjets->setContextMenuPolicy(Qt::DefaultContextMenu);
    GridObjets->verticalHeader()->hide();
    BindDataSetGrid(GridObjets, objets);
    InstallGridCells(GridObjets, {0}, {1, 2});
    GridObjets->horizontalHeader()->setStretchLastSection(true);
    GridObjets->setMinimumHeight(GridObjets->fontMetrics().height() * 8);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Code Article  :"), page), 0, 0);
    fields->addWidget(ECode, 0, 1, Qt::AlignLeft);
    fields->addWidget(new QLabel(QStringLiteral("Désignation  en français"), page), 1, 0);
    fields->addWidget(ELibFr, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Désignation en arabe"), page), 2, 0);
    fields->addWidget(ELibAr, 2, 1);
    fields->addWidget(new QLabel(QStringLiteral("C l a s s i f i c a t i o n"), page), 3, 0);
    fields->addWidget(EClassification, 3, 1);
    // The picture spans the four field rows in a third column, beside the fields.
    fields->addWidget(LPicture, 0, 2, 4, 1);
    fields->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(page);
    TitleArticle = new TFrame_title(QStringLiteral("Information concernant l'Article   "), page);
    layout->addWidget(TitleArticle);
    layout->addLayout(fields);
    layout->addSpacing(6);
    layout->addWidget(LEtats);
    layout->addWidget(ListEtats);
    layout->addWidget(LObjets);
    layout->addWidget(GridObjets, 1);
    return page;
}

QWidget* TFArticle::CreateFichesPage()
{
    auto* page = new QWidget(this);
    // The text is left empty here; FieldsChanged fills it from the article.
    LArticle = boldLabel(QString(), page);
    LArticle->setStyleSheet(QStringLiteral("color: #0a3a80;"));
    GridFiches = new QTableView(page);
    auto* fiches = new TDataSetModel(&m_db.db_articles_fiche_inventaire, page);
    fiches->SetColumns({QStringLiteral("num_ficheinv"), QStringLiteral("date_entree"), QStringLiteral("num_inv_du"),
                        QStringLiteral("num_inv_au"), QStringLiteral("nombre")},
                       {QStringLiteral("num"), QStringLiteral("date entrée"), QStringLiteral("num inv du"),
                        QStringLiteral("num inv au"), QStringLiteral("nombre")});
    fiches->SetAlignment(QStringLiteral("num_inv_du"), Qt::AlignRight);
    fiches->SetAlignment(QStringLiteral("num_inv_au"), Qt::AlignRight);
    ConfigureGrid(GridFiches);
    GridFiches->setContextMenuPolicy(Qt::DefaultContextMenu);
    GridFiches->verticalHeader()->hide();
    BindDataSetGrid(GridFiches, fiches);
    InstallGridCells(GridFiches, {0}, {1});
    GridFiches->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The buttons are created here, so this must run before the loop below places them.
    CreateFicheCommands(page);

    auto* commands = new QHBoxLayout;
    for (QPushButton* b : {BFicheAjouter, BFicheModifier, BFicheSupprimer, BFicheImprimer}) commands->addWidget(b);
    commands->addStretch();
    auto* layout = new QVBoxLayout(page);
    TitleFiches = new TFrame_title(QStringLiteral("Liste des Fiches d'Inventaires"), page);
    layout->addWidget(TitleFiches);
    layout->addWidget(LArticle);
    layout->addWidget(GridFiches, 1);
    layout->addLayout(commands);
    return page;
}

// The commands act on the sheets page only: their keys are the page's.
void TFArticle::CreateFicheCommands(QWidget* page)
{
    const auto command = [page](const QString& text, const QKeySequence& key) {
        auto* a = new QAction(text, page);
        a->setShortcut(key);
        // With this context the keys act only while focus is inside the sheets page. For example,
        // Delete in a field of the article page does not delete a sheet.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        page->addAction(a);
        return a;
    };
    Action_fiche_ajouter = command(QStringLiteral("Ajouter"), QKeySequence(Qt::Key_Insert));
    Action_fiche_modifier = command(QStringLiteral("Modifier"), QKeySequence(Qt::CTRL | Qt::Key_U));
    Action_fiche_supprimer = command(QStringLiteral("Supprimer"), QKeySequence(Qt::Key_Delete));
    Action_fiche_imprimer = command(QStringLiteral("Imprimer la fiche d'inventaire"), QKeySequence(Qt::CTRL | Qt::Key_P));
    BFicheAjouter = commandButton(Action_fiche_ajouter, page);
    BFicheModifier = commandButton(Action_fiche_modifier, page);
    BFicheSupprimer = commandButton(Action_fiche_supprimer, page);
    BFicheImprimer = commandButton(Action_fiche_imprimer, page);
}

void TFArticle::BindFields()
{
    auto* binder = new TFieldBinder(m_db.db_articles, TFieldBinder::TWrite::Live, this);
    binder->Bind(ECode, QStringLiteral("code_art"));
    binder->Bind(ELibFr, QStringLiteral("lib_fr"));
    binder->Bind(ELibAr, QStringLiteral("lib_ar"));
    binder->Load();
}

void TFArticle::FillClassification()
{
    EClassification->clear();
    if (m_db.Nomenclature) EClassification->addItems(TClassification::Lines(*m_db.Nomenclature));
    // No line is selected until FieldsChanged picks the article's rubrique. Without a nomenclature
    // the list stays empty.
    EClassification->setCurrentIndex(-1);
}

void TFArticle::FillEtats()
{
    ListEtats->clear();
    // The lines are those of the article code in the current row; number and value arrive as ready
    // texts.
    for (const TArticleEtatLine& line :
         ArticleEtatLines(m_db, ReadInt(m_db.db_articles, QStringLiteral("code_art")))) {
        auto* item = new QTreeWidgetItem(ListEtats, {QString::number(line.code), line.etat, line.nombre, line.valeur});
        item->setTextAlignment(2, Qt::AlignCenter);
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The state column takes the spare width, and the number column is fitted to its content.
    ListEtats->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    ListEtats->header()->setStretchLastSection(false);
    ListEtats->resizeColumnToContents(0);
}

void TFArticle::ShowMode(const TArticleWindowMode& mode)
{
    QWidget* shown = mode.FicheMode ? TabFiches : TabArticle;
    Pages->setCurrentWidget(shown);
    // The other page's tab is hidden, so the user cannot switch away from the page the mode chose.
    Pages->setTabVisible(Pages->indexOf(mode.FicheMode ? TabArticle : TabFiches), false);
    if (mode.AddMode) TitleArticle->SetCaption(QStringLiteral("Information concernant le nouveau Article "));
    // The picture appears only when adding, and the counts and the object list only when not.
    LPicture->setVisible(mode.AddMode);
    for (QWidget* w : {static_cast<QWidget*>(LEtats), static_cast<QWidget*>(ListEtats),
                       static_cast<QWidget*>(LObjets), static_cast<QWidget*>(GridObjets)})
        w->setVisible(!mode.AddMode);
    // With LockRubrique the classification can be seen but not changed.
    EClassification->setEnabled(!mode.LockRubrique);
    resize(mode.AddMode ? QSize(700, 260) : QSize(760, 620));
}

// Whatever changed in the article row: the heading of the object list
// follows the French label, the sheets page's label the article's code, and
// the classification the rubrique.
void TFArticle::FieldsChanged()
{
    const TTable& articles = m_db.db_articles;
    LObjets->setText(QStringLiteral("Liste des objets de type ") + ReadText(articles, QStringLiteral("lib_fr")));
    LArticle->setText(ArticleLibelles(m_db, ReadInt(articles, QStringLiteral("code_art"))));
    const int line =
        m_db.Nomenclature ? TClassification::LineOf(*m_db.Nomenclature, ReadInt(articles, QStringLiteral("code_rub"))) : -1;
    // The index is set only when it differs. Without a nomenclature the line is -1, which leaves
    // the combo with no selection.
    if (EClassification->currentIndex() != line) EClassification->setCurrentIndex(line);
}

void TFArticle::EClassificationChange(int line)
{
    if (!m_db.Nomenclature) return;
    const int code = TClassification::CodeOf(*m_db.Nomenclature, line);
    // A code of 0 or below is not written, so code_rub keeps its value.
    if (code <= 0) return;
    try {
        // A failed write is handed to IgnoreError, and the dialog stays open.
        m_db.db_articles.SetValue(QStringLiteral("code_rub"), code);
    } catch (const SqlError& e) {
        IgnoreError(e, TOLVANE_WHERE);
    }
}

void TFArticle::Refresh()
{
    // Which commands apply depends on whether the sheets page is shown and on how many sheets
    // there are.
    const TFicheCommands c =
        FicheCommandsAvailable(Pages->currentWidget() == TabFiches, m_db.db_articles_fiche_inventaire.RecordCount());
    Action_fiche_ajouter->setEnabled(c.ajouter);
    Action_fiche_modifier->setEnabled(c.modifier);
    Action_fiche_supprimer->setEnabled(c.supprimer);
    // Printing stays unavailable until a print of the sheet is installed.
    Action_fiche_imprimer->setEnabled(c.imprimer && FicheHooks().ImprimerFiche != nullptr);
}

void TFArticle::FicheEdit(bool addMode)
{
    const TFicheHooks& hooks = FicheHooks();
    // Only a hook that reports success causes a refresh.
    if (hooks.EditFiche && hooks.EditFiche(m_db, addMode, this)) FichesChanged();
}

// With no sheet there is nothing to open, so a double-click adds one; otherwise the hook is asked
// to edit.
void TFArticle::FicheDoubleClick() { FicheEdit(m_db.db_articles_fiche_inventaire.RecordCount() == 0); }

void TFArticle::FicheSupprimer()
{
    const TFicheHooks& hooks = FicheHooks();
    // Nothing happens without a hook or without a sheet. The hook's answer goes to SupprimerFiche,
    // and a true result refreshes.
    if (!hooks.AskDeleteFiche || m_db.db_articles_fiche_inventaire.RecordCount() == 0) return;
    if (SupprimerFiche(m_db, hooks.AskDeleteFiche(m_db, this))) FichesChanged();
}

void TFArticle::FicheImprimer()
{
    const TFicheHooks& hooks = FicheHooks();
    // Printing needs both the hook and at least one sheet.
    if (hooks.ImprimerFiche && m_db.db_articles_fiche_inventaire.RecordCount() > 0) hooks.ImprimerFiche(m_db, this);
}

// Sheets were stored or deleted, and objects with them: the commands and the counts per state follow.
void TFArticle::FichesChanged()
{
    Refresh();
    // The counts per state are rebuilt, because sheets bring objects with them.
    FillEtats();
}

void TFArticle::BOkClick()
{
    const TTable& articles = m_db.db_articles;
    // An article left as it was is stored as it was; what the user typed is checked.
    const bool changed = articles.State() == TDataSetState::Insert || articles.Modified();
    // CheckArticle is given the texts as typed in the fields, together with the row's rubrique.
    const TArticleFault fault =
        changed ? CheckArticle(m_db.Nomenclature.get(), ELibFr->text(), ELibAr->text(),
                               ReadInt(articles, QStringLiteral("code_rub")))
                : TArticleFault::None;
    if (fault == TArticleFault::None) {
        accept();
        return;
    }
    ShowArticleFault(fault);
    // Focus goes to the field at fault: the French label for Libelles, the classification
    // otherwise. A disabled (locked) or hidden field is not focused.
    QWidget* field = fault == TArticleFault::Libelles ? static_cast<QWidget*>(ELibFr) : EClassification;
    if (field->isEnabled() && field->isVisible()) field->setFocus();
}

bool TFArticle::eventFilter(QObject* watched, QEvent* event)
{
    // A double-click anywhere on the sheets viewport is consumed here, whether or not it lands on
    // a row.
    if (watched == GridFiches->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        FicheDoubleClick();
        return true;
    }
    // Other viewport events go to the base class untouched.
    if (watched == GridFiches->viewport()) return QDialog::eventFilter(watched, event);
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Enter on "Accepter" presses it.
    if (watched == BOk && enter) return false;
    // Only Enter, Down and Up move between fields; returning false passes other keys on to the
    // widget.
    if (!enter && key != Qt::Key_Down && key != Qt::Key_Up) return false;
    // The focus moves along this fixed order of fields, by the key pressed.
    FocusNextField(static_cast<QWidget*>(watched), key, {ECode, ELibFr, ELibAr, BOk});
    return true;
}

void TFArticle::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The dialog is centred in the available area of its screen each time it is shown.
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    SetKeyboardLayout(QStringLiteral("FR"));
    // Focus goes to the sheet grid on the sheets page, otherwise to the French label.
    if (Pages->currentWidget() == TabFiches) GridFiches->setFocus();
    else ELibFr->setFocus();
}

bool EditArticle(Tfdb& db, bool AddMode, bool LockRubrique, bool FicheMode, QWidget* parent)
{
    TArticleEdit edit(db, AddMode);
    // When Begin fails, no dialog is opened and false is returned.
    if (!edit.Begin()) return false;
    bool accepted = false;
    {
        // The dialog, and with it the field binder it owns, is destroyed before Finish runs.
        TFArticle window(db, {AddMode, LockRubrique, FicheMode}, parent);
        accepted = window.exec() == QDialog::Accepted;
    }
    return edit.Finish(accepted);
}

bool ArticleListDoubleClick(Tfdb& db, QWidget* parent)
{
    // An empty article list opens the dialog to add and returns its result. Otherwise an existing
    // article is edited and false is returned whatever the outcome.
    if (db.db_articles.IsEmpty()) return EditArticle(db, true, false, false, parent);
    EditArticle(db, false, false, false, parent);
    return false;
}
