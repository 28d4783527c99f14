#include "register/ui/register_page.h"

#include "common/date_text.h"
#include "common/ignored_error.h"
#include "common/interaction.h"
#include "common/sql_text.h"
#include "common/ui/bind_button.h"
#include "common/ui/fit_grid_columns.h"
#include "data/engine.h"
#include "dossier/fdb.h"
#include "nomenclature/nomenclature.h"
#include "nomenclature/ui/farticle_select.h"
#include "nomenclature/ui/tree_page.h"
#include "register/register_commands.h"
#include "register/ui/register_pages.h"
#include "search/ui/ffiltrer.h"
#include "search/user_filter.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

TRegisterPage::TRegisterPage(QWidget* container, TTreePage* tree, QObject* parent)
    : QObject(parent), m_widgets(new TPageRegistre(container)), m_tree(tree)
{
    TPageRegistre* widgets = m_widgets;
    // activated fires only for a user's choice, not for setCurrentIndex. FillSectionSelector,
    // SectionStep and GoToNumber therefore call ChooseSection themselves.
    connect(widgets->Sections, &QComboBox::activated, this, &TRegisterPage::ChooseSection);
    connect(widgets->BClearFilter, &QPushButton::clicked, this, &TRegisterPage::ClearFilter);
    connect(widgets->GoTo, &QLineEdit::returnPressed, this, &TRegisterPage::GoToNumber);
    connect(widgets->Grid, &QTableView::doubleClicked, this, &TRegisterPage::GridActivated);
    connect(widgets->FilterDisplay, &QLineEdit::textChanged, this, &TRegisterPage::ColourFilterDisplay);
    // The request is forwarded with the grid as the control, so pos stays in the grid's
    // coordinates.
    connect(widgets->Grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { emit ContextMenuRequested(m_widgets->Grid, pos); });
    WatchHover();
    ColourFilterDisplay();
}

QWidget* TRegisterPage::Page() const { return m_widgets; }

void TRegisterPage::BindActions(const TRegisterActions& actions)
{
    m_actions = actions;
    TPageRegistre* w = m_widgets;
    const std::pair<QAbstractButton*, QAction*> buttons[] = {
        {w->BNouveau, actions.ajouter},
        {w->BModifier, actions.modifier},
        {w->BSupprimer, actions.supprimer},
        {w->BSupprimerTous, actions.supprimerTous},
        {w->BImprimerFiltre, actions.imprimerFiltre},
        {w->BPrecedente, actions.sectionPrecedente},
        {w->BSuivante, actions.sectionSuivante},
    };
    // The add, edit, delete and filter requests below trigger the same actions as the buttons.
    // Only filtrer, the two section steps and the two deletions are carried out by this page.
    for (const auto& [button, action] : buttons) BindButton(button, action);
    connect(w->BFiche, &QPushButton::clicked, this, &TRegisterPage::OpenArticleSheets);
    // BFiche's enabled state follows IsConnected rather than the action's own state, and it is
    // checked again each time the action changes.
    connect(actions.ficheInventaire, &QAction::changed, w->BFiche,
            [this] { m_widgets->BFiche->setEnabled(IsConnected()); });
    connect(this, &TRegisterPage::AddRequested, actions.ajouter, &QAction::trigger);
    connect(this, &TRegisterPage::EditRequested, actions.modifier, &QAction::trigger);
    connect(this, &TRegisterPage::DeleteRequested, actions.supprimer, &QAction::trigger);
    connect(this, &TRegisterPage::FilterRequested, actions.filtrer, &QAction::trigger);
    connect(actions.filtrer, &QAction::triggered, this, &TRegisterPage::FilterRegister);
    connect(actions.sectionPrecedente, &QAction::triggered, this, [this] { SectionStep(-1); });
    connect(actions.sectionSuivante, &QAction::triggered, this, [this] { SectionStep(1); });
    connect(actions.supprimer, &QAction::triggered, this, &TRegisterPage::DeleteObject);
    connect(actions.supprimerTous, &QAction::triggered, this, &TRegisterPage::DeleteAllObjects);
}

void TRegisterPage::OpenArticleSheets()
{
    if (!IsConnected()) return;
    const int code = SelectArticle(*m_db, m_widgets->window());
    // A code of 0 means no article was chosen. The sheets action runs only when db_articles is
    // positioned on the chosen article, and afterwards the last inventory number is read again.
    if (code && m_db->db_articles.FindKey({code})) {
        m_actions.ficheInventaire->trigger();
        m_db->refresh_dernier_num_invent();
        emit Changed();
    }
}

void TRegisterPage::Shown()
{
    FillSectionSelector();
    FitGridColumns(m_widgets->Grid);
}

void TRegisterPage::RepaintGrid() { m_widgets->Grid->viewport()->update(); }

QList<QAction*> TRegisterPage::ContextActions(const QWidget* focus) const
{
    if (focus != m_widgets->Grid) return {};
    const TRegisterActions& a = m_actions;
    return {a.ajouter, nullptr, a.modifier, nullptr, a.supprimer, a.supprimerTous, nullptr, a.filtrer};
}

void TRegisterPage::WatchHover()
{
    // The filter display is lit while the mouse is over it; entering a neighbour puts it out.
    const QList<QWidget*> watched = {m_widgets->Grid, m_widgets->FilterDisplay, m_widgets->Grid->viewport(),
                                     m_widgets->Grid->horizontalHeader(), m_widgets->BClearFilter};
    // Enter events go to the child that the mouse enters. The viewport and the header are watched,
    // as well as the grid, so that every way out of the display puts it out.
    for (QWidget* w : watched) w->installEventFilter(this);
}

void TRegisterPage::Bind(Tfdb& db)
{
    m_db = &db;
    m_widgets->Bind(db);
}

bool TRegisterPage::IsConnected() const { return DossierOpen(m_db); }

int TRegisterPage::SectionLine() const { return m_widgets->Sections->currentIndex(); }

int TRegisterPage::SectionCount() const { return m_widgets->Sections->count(); }

void TRegisterPage::ShowCounters(int nArt, int nObj, int last)
{
    // With no current line, the counters get an empty section text.
    QString line = SectionLine() >= 0 ? m_widgets->Sections->currentText() : QString();
    m_widgets->SetCounters(CutToken(line, u'-'), nArt, nObj, last);
}

void TRegisterPage::ShowFilter(const QString& description)
{
    // For example, a description of "X" shows as "FILTRE = [X]". The textChanged connection then
    // colours the display again.
    m_widgets->SetFilterText(description.isEmpty() ? QString() : QStringLiteral("FILTRE = [") + description + u']');
}

void TRegisterPage::FillSectionSelector()
{
    QComboBox* box = m_widgets->Sections;
    QStringList lines;
    TNomenclature* n = m_db->Nomenclature.get();
    if (n) n->FillSections(lines, false);
    box->clear();
    // This line stays at index 0, so section i sits at line i + 1.
    box->addItem(QStringLiteral("  ~ - Afficher Tout"));
    box->addItems(lines);
    int line = 0;
    if (n && n->Current && n->GetLevel(n->Current) == 2 && n->Current->Children.isEmpty())
        line = std::max(0, n->SectionIndex(n->Current->code_rub) + 1);
    box->setCurrentIndex(line);
    // setCurrentIndex does not emit activated, so the section's filter is applied here.
    ChooseSection(line);
}

void TRegisterPage::ChooseSection(int line)
{
    if (!IsConnected()) return;
    TNomenclature* n = m_db->Nomenclature.get();
    // When no element matches the section code, nothing is filtered and Changed is not emitted.
    if (line > 0 && n) {
        TRubrique_Element* e = n->FindElement(n->SectionCode(line - 1));
        if (!e) return;
        m_tree->SelectElement(e);
        ApplyRubriqueFilter(*m_db, n->GetFilter(e));
    } else {
        ApplyRubriqueFilter(*m_db, QStringLiteral("(code_rub>0)"));
    }
    emit Changed();
}

void TRegisterPage::SectionStep(int delta)
{
    QComboBox* box = m_widgets->Sections;
    const int line = box->currentIndex() + delta;
    if (line < 0 || line >= box->count()) return;
    box->setCurrentIndex(line);
    ChooseSection(line);
}

void TRegisterPage::FilterRegister()
{
    if (!IsConnected() || !m_db->UserFilter) return;
    if (ShowDialog(*m_db->UserFilter, m_widgets->window())) {
        m_db->Refresh_inventaire();
        emit Changed();
    }
    // The focus goes back to the grid whether or not the dialog was accepted. This also takes it
    // off the filter display, whose focus-in opens the dialog.
    m_widgets->Grid->setFocus();
}

void TRegisterPage::ClearFilter()
{
    if (!IsConnected() || !m_db->UserFilter) return;
    m_db->UserFilter->Reset();
    m_db->Refresh_inventaire();
    emit Changed();
}

bool TRegisterPage::eventFilter(QObject* watched, QEvent* event)
{
    QLineEdit* display = m_widgets->FilterDisplay;
    // The request is queued with a zero timer, so the dialog opens after this focus event has been
    // handled, not inside it.
    if (watched == display && event->type() == QEvent::FocusIn) {
        // Entering the filter display opens the filter dialog.
        QTimer::singleShot(0, this, &TRegisterPage::FilterRequested);
    } else if (event->type() == QEvent::Enter) {
        // Any watched widget that is entered updates the state: the display lights itself, and
        // every other one puts it out.
        m_filterHovered = watched == display;
        ColourFilterDisplay();
    } else if (watched == m_widgets->Grid && event->type() == QEvent::KeyPress) {
        // Keys that GridKey handles are consumed. The others reach the grid.
        if (GridKey(static_cast<QKeyEvent*>(event)->key())) return true;
    }
    return QObject::eventFilter(watched, event);
}

// Enter activates the line, Insert asks for an add, and Delete asks for a deletion. Every other
// key returns false.
bool TRegisterPage::GridKey(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) GridActivated();
    else if (key == Qt::Key_Insert) emit AddRequested();
    else if (key == Qt::Key_Delete) emit DeleteRequested();
    else return false;
    return true;
}

void TRegisterPage::ColourFilterDisplay()
{
    QLineEdit* display = m_widgets->FilterDisplay;
    QPalette pal = display->palette();
    QColor base = Qt::white, text = Qt::black;
    // Hovering takes precedence: light yellow with or without a filter. An active filter shows
    // dark blue with white text, and otherwise the display is white with black text.
    if (m_filterHovered) base = QColor(255, 255, 215);
    else if (!display->text().isEmpty()) {
        base = QColor(0, 64, 128);
        text = Qt::white;
    }
    pal.setColor(QPalette::Base, base);
    pal.setColor(QPalette::Text, text);
    display->setPalette(pal);
    // The clear button shows only while a filter is displayed.
    m_widgets->BClearFilter->setVisible(!display->text().isEmpty());
}

void TRegisterPage::GridActivated()
{
    if (!IsConnected()) return;
    // Activating an empty register offers an add instead of an edit.
    if (m_db->db_inventaire.RecordCount() > 0) emit EditRequested();
    else emit AddRequested();
}

void TRegisterPage::DeleteObject()
{
    if (!IsConnected() || m_db->db_inventaire.RecordCount() == 0) return;
    // If num_inv cannot be read, n stays 0 and the question is still asked.
    int n = 0;
    try {
        n = int(m_db->db_inventaire.AsInteger(QStringLiteral("num_inv")));
    } catch (const SqlError& e) {
        IgnoreError(e, TOLVANE_WHERE);
    }
    const QString question = DeleteObjectQuestion(*m_db, n);
    if (Interaction().askOkCancel(question, QStringLiteral("Confirmation"), TMsgIcon::Question, TAnswer::Cancel) !=
        TAnswer::Ok)
        return;
    // Once the user confirms, Changed is emitted even if Delete raised an error.
    try {
        m_db->db_inventaire.Delete();
    } catch (const SqlError& e) {
        IgnoreError(e, TOLVANE_WHERE);
    }
    emit Changed();
}

void TRegisterPage::DeleteAllObjects()
{
    if (!IsConnected() || m_db->db_inventaire.RecordCount() == 0) return;
    // Without a nomenclature, the question names an empty path.
    const QString path = m_db->Nomenclature ? m_db->Nomenclature->GetPath(m_db->Nomenclature->Current) : QString();
    const QString question = QStringLiteral("Etes-vous certain de vouloir supprimer tous les objets   ?        \r\n"
                                            "Appartenant au rubrique : ") +
                             path;
    if (Interaction().askOkCancel(question, QStringLiteral("Supprimer tous"), TMsgIcon::Question, TAnswer::Cancel) !=
        TAnswer::Ok)
        return;
    // The deletion itself is handed to DeleteListedObjects.
    DeleteListedObjects(*m_db);
    emit Changed();
}

void TRegisterPage::GoToNumber()
{
    if (!IsConnected()) return;
    bool ok = false;
    const int n = m_widgets->GoTo->text().trimmed().toInt(&ok);
    // Text that is not a number, or 0, is ignored, and what was typed stays in the field.
    if (!ok || n == 0) return;
    const int rub = RubriqueOfObject(*m_db, n);
    // A rubrique of 0, or one that is not found among the sections, stops the search before
    // anything moves.
    if (rub == 0 || !m_db->Nomenclature) return;
    const int position = m_db->Nomenclature->SectionIndex(rub);
    if (position < 0) return;
    m_widgets->Sections->setCurrentIndex(position + 1);
    ChooseSection(position + 1);
    if (!m_db->db_inventaire.FindKey({n})) {
        // The user filter hides the object: clear it and look again.
        ClearFilter();
        m_db->db_inventaire.FindKey({n});
    }
    // The field is cleared even if the second FindKey fails.
    m_widgets->GoTo->clear();
    m_widgets->Grid->setFocus();
}

THistoryPage::THistoryPage(QWidget* container, QObject* parent)
    : QObject(parent), m_widgets(new TPageHistorique(container))
{
    // The picker's choice is only passed on as this page's DayChosen. Loading the day is left to
    // whoever listens.
    connect(m_widgets->Date, &TDatePicker::DateChosen, this, &THistoryPage::DayChosen);
}

QWidget* THistoryPage::Page() const { return m_widgets; }

void THistoryPage::BindActions(QAction* precedent, QAction* suivant)
{
    BindButton(m_widgets->BPrecedent, precedent);
    BindButton(m_widgets->BSuivant, suivant);
    // Each action moves one step through the days with movements, -1 for the previous and 1 for
    // the next.
    connect(precedent, &QAction::triggered, this, [this] { Step(-1); });
    connect(suivant, &QAction::triggered, this, [this] { Step(1); });
}

void THistoryPage::Shown()
{
    Load();
    FitGridColumns(m_widgets->Grid);
}

void THistoryPage::RepaintGrid() { m_widgets->Grid->viewport()->update(); }

void THistoryPage::Bind(Tfdb& db)
{
    m_db = &db;
    m_widgets->Bind(db);
}

void THistoryPage::Load()
{
    const QDate date = m_widgets->Date->date();
    // Query1 belongs to the dossier, so it is closed here before its SQL is replaced.
    m_db->Query1.Close();
    // The history's own assignment and state codes are renamed with an _old suffix so that they do
    // not clash with the object's columns from v.*. Rows come in num_inv order for the chosen
    // date.
    m_db->Query1.SetSql(
        QStringLiteral(" select v.*,h.date_mvt,h.code_affectation as code_affectation_old,h.code_etat as "
                       "code_etat_old,h.code_affectation_new,h.code_etat_new from inventaire_hist h,inventaire v "
                       "where h.num_inv=v.num_inv and h.date_mvt=") +
        SqlQuote(DateToText(date)) + QStringLiteral(" order by h.num_inv"));
    // A failure is reported to the user instead of being raised.
    try {
        m_db->Query1.Open();
    } catch (const SqlError& e) {
        ShowMessage(e.message());
    }
}

void THistoryPage::Step(int step)
{
    if (!DossierOpen(m_db)) return;
    const QDate day = MovementDay(*m_db, m_widgets->Date->date(), step);
    // An invalid day means there is none in that direction, and the page stays on its date.
    if (day.isValid()) m_widgets->Date->setDate(day);
}
