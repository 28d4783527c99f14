/*
 * Builds and runs the main window: every command is made once as a QAction from one table, then
 * shared by the menus, the tool bar, the three pages and the context menus, so a single enable or
 * disable shows everywhere. The data module pointer arrives through SetDataModule, which also
 * installs the editor hooks and binds the three page controllers. Connect runs the connection
 * steps and calls Opened when a dossier opens; Disconnect and Exit close it again. Most command
 * handlers end with Refresh, which recomputes command availability and shows or hides the pages,
 * counters, rubrique path and filter text. A timer updates the banner clock.
 */
#include "shell/main_window.h"

#include "common/date_text.h"
#include "common/interaction.h"
#include "common/ui/ovclock.h"
#include "dossier/app_paths.h"
#include "dossier/dossier_files.h"
#include "dossier/fdb.h"
#include "dossier/organisation.h"
#include "dossier/print_commands.h"
#include "data/program_info.h"
#include "common/locale_formats.h"
#include "dossier/article_commands.h"
#include "nomenclature/ui/farticle.h"
#include "reflists/ui/fmaj_reference.h"
#include "reflists/ui/foptions.h"
#include "register/ui/edit_inventaire.h"
#include "register/ui/ffiche_inventaire.h"
#include "register/ui/ffiche_inventaire_supprimer.h"
#include "register/ui/finventaire.h"
#include "register/ui/freplace.h"
#include "search/user_filter.h"
#include "common/ui/calculator.h"
#include "shell/dossier_commands.h"
#include "shell/fnew_dossier.h"
#include "common/ui/locale_settings.h"
#include "users/ui/desktop_users.h"
#include "nomenclature/ui/tree_page.h"
#include "register/ui/register_page.h"
#include "reports/ui/fprev_form.h"
#include "shell/page_tab_bar.h"
#include "common/ui/textures.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One row of the command table: the member that receives the created action, its caption, the hint
// used as both tool tip and status tip, the shortcut text, a theme icon name and a style picture
// used when the theme has none. An empty string means the item is not set.
struct TActionDef {
    QAction* TFTolvane::*member;
    const char* caption;
    const char* hint;
    const char* shortcut;
    const char* themeIcon;
    // SP_CustomBase stands for no fallback picture, so a row with no theme icon and this value
    // gets an empty icon.
    QStyle::StandardPixmap fallback;
};

// Every command with its caption, hint, shortcut and picture.
const TActionDef kActions[] = {
    {&TFTolvane::Action_connect, "Connect to Database", "Connect to Database", "Ctrl+C", "network-connect",
     QStyle::SP_DialogOpenButton},
    {&TFTolvane::Action_disconnect, "Disconnect from Database", "Disconnect from Database", "Ctrl+F",
     "network-disconnect", QStyle::SP_DialogCloseButton},
    {&TFTolvane::Action_save_database, "Sauvegarder la Base de Données", "Sauvegarder la Base de Données", "",
     "document-save-as", QStyle::SP_DialogSaveButton},
    {&TFTolvane::Action_restore_database, "Restaurer la base de données", "Restaurer la base de données", "",
     "document-revert", QStyle::SP_BrowserReload},
    {&TFTolvane::Action_nouvelle_gestion, "Créer une Nouvelle Gestion", "", "", "", QStyle::SP_CustomBase},
    {&TFTolvane::Action_exit, "Exit", "Quitter l'application", "Ctrl+Q", "application-exit",
     QStyle::SP_TitleBarCloseButton},
    {&TFTolvane::Action_rubrique_ajouter, "Créer un nouveau rubrique enfant", "Ajouter Mouvement", "", "list-add",
     QStyle::SP_FileDialogNewFolder},
    {&TFTolvane::Action_rubrique_modifier, "Modifier le Rubrique", "Modifier Mouvement", "", "document-edit",
     QStyle::SP_FileDialogDetailedView},
    {&TFTolvane::Action_rubrique_supprimer, "Supprimer le Rubrique", "Supprimer Mouvement", "", "list-remove",
     QStyle::SP_TrashIcon},
    {&TFTolvane::Action_rubrique_couper, "Couper le rubrique", "", "", "edit-cut", QStyle::SP_CustomBase},
    {&TFTolvane::Action_rubrique_coller, "Coller le rubrique", "", "", "edit-paste", QStyle::SP_CustomBase},
    {&TFTolvane::Action_article_ajouter, "Ajouter Article", "Ajouter un article", "", "list-add",
     QStyle::SP_FileIcon},
    {&TFTolvane::Action_article_modifier, "Modifier Article", "Modifier l'article", "", "document-edit",
     QStyle::SP_FileDialogDetailedView},
    {&TFTolvane::Action_article_supprimer, "Supprimer Article", "Supprimer l'article", "", "list-remove",
     QStyle::SP_TrashIcon},
    {&TFTolvane::Action_article_supprimer_tous, "Suppr.tous", "", "", "edit-clear", QStyle::SP_CustomBase},
    {&TFTolvane::Action_article_fiche_inventaire, "Fiche d'inventaire", "", "", "x-office-document",
     QStyle::SP_FileDialogContentsView},
    {&TFTolvane::Action_inventaire_ajouter, "Ajouter un nouveau Objet", "", "", "list-add", QStyle::SP_FileIcon},
    {&TFTolvane::Action_inventaire_modifier, "Modifier l'Objet", "", "", "document-edit",
     QStyle::SP_FileDialogDetailedView},
    {&TFTolvane::Action_inventaire_supprimer, "Supprimer Objet", "", "", "list-remove", QStyle::SP_TrashIcon},
    {&TFTolvane::Action_inventaire_supprimer_tous, "Supprimer tous", "", "", "edit-clear", QStyle::SP_CustomBase},
    {&TFTolvane::Action_imprimer_doc_filtrer, "Imprimer Filtre", "", "", "document-print", QStyle::SP_CustomBase},
    {&TFTolvane::Action_section_precedente, "", "", "", "", QStyle::SP_ArrowUp},
    {&TFTolvane::Action_section_suivante, "", "", "", "", QStyle::SP_ArrowDown},
    {&TFTolvane::Action_historique_precedent, "", "", "", "", QStyle::SP_ArrowLeft},
    {&TFTolvane::Action_historique_suivant, "", "", "", "", QStyle::SP_ArrowRight},
    {&TFTolvane::Action_Options, "Options", "", "", "preferences-system", QStyle::SP_FileDialogListView},
    {&TFTolvane::Action_imprimer, "Imprimer", "Imprimer", "Ctrl+P", "document-print", QStyle::SP_DriveFDIcon},
    {&TFTolvane::Action_find, "Chercher des Objets inventoriés", "Chercher des objets", "", "edit-find",
     QStyle::SP_FileDialogContentsView},
    {&TFTolvane::Action_filtrer, "Filtrer la liste des Objets", "Filtrer la liste des objets", "", "view-filter",
     QStyle::SP_FileDialogListView},
    {&TFTolvane::Action_replace_data, "Remplacer", "", "", "edit-find-replace", QStyle::SP_BrowserReload},
    {&TFTolvane::Action_utilisateur, "Utilisateurs", "MAJ de la liste des Utilisateurs", "", "system-users",
     QStyle::SP_DirHomeIcon},
    {&TFTolvane::Action_calc, "Calculatrice", "", "", "accessories-calculator", QStyle::SP_ComputerIcon},
    {&TFTolvane::Action_langue, "Langue", "", "", "preferences-desktop-locale", QStyle::SP_DesktopIcon},
    {&TFTolvane::Action_aide, "Aide", "", "", "help-contents", QStyle::SP_DialogHelpButton},
    {&TFTolvane::Action_apropos, "A propos de ...", "", "", "help-about", QStyle::SP_MessageBoxInformation},
};


// The title while no dossier is open.
const QString kIdleTitle = QStringLiteral("Tolvane Version ") + CaptionVersion();

}  // namespace

// The creation steps run in order because each reads the members the one before has set: the
// menus, tool bar and pages all use the actions made by CreateActions.
TFTolvane::TFTolvane(QWidget* parent) : QMainWindow(parent)
{
    // Runs first so the locale formats are set before any widget or the clock text is built.
    ApplyLocaleSettings();
    setWindowTitle(kIdleTitle);
    // The flag set gives the window a title, system menu, minimise and close button, and no
    // maximise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreatePages();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(CreateBanner());
    layout->addWidget(m_pages, 1);
    layout->addStretch(0);  // takes the room while no dossier is open and the pages are hidden
    setCentralWidget(central);
    m_organisation = new QLabel(this);
    QFont bold = m_organisation->font();
    bold.setBold(true);
    m_organisation->setFont(bold);
    // Permanent: the status tips are written left of it instead of over it.
    statusBar()->addPermanentWidget(m_organisation);
    m_organisation->hide();

    // The clock timer fires every 10 ms; TickClock is also called once at once so the clock is not
    // blank until the first timeout.
    m_clockTimer = new QTimer(this);
    connect(m_clockTimer, &QTimer::timeout, this, &TFTolvane::TickClock);
    m_clockTimer->start(10);
    TickClock();
    m_pages->setCurrentIndex(0);
    Refresh();
}

TFTolvane::~TFTolvane() = default;

// The three pages' widget sets are owned by their page controllers; these accessors only hand them
// out.
TPageNomenclature* TFTolvane::Page0() const { return m_tree->Widgets(); }
TPageRegistre* TFTolvane::Page1() const { return m_register->Widgets(); }
TPageHistorique* TFTolvane::Page2() const { return m_history->Widgets(); }

// Builds each action from kActions and stores it through the member pointer, so a command added to
// the table needs only a matching member in the class. The picture comes from the theme first,
// then from the style; for example the section arrows have no theme name and get the style's up
// and down arrows, while "Créer une Nouvelle Gestion" has neither and so no picture.
void TFTolvane::CreateActions()
{
    for (const TActionDef& def : kActions) {
        QIcon icon = def.themeIcon[0] ? QIcon::fromTheme(QString::fromLatin1(def.themeIcon)) : QIcon();
        if (icon.isNull() && def.fallback != QStyle::SP_CustomBase) icon = style()->standardIcon(def.fallback);
        auto* action = new QAction(icon, QString::fromUtf8(def.caption), this);
        if (def.hint[0]) {
            action->setToolTip(QString::fromUtf8(def.hint));
            action->setStatusTip(QString::fromUtf8(def.hint));
        }
        if (def.shortcut[0]) action->setShortcut(QKeySequence(QString::fromLatin1(def.shortcut)));
        this->*(def.member) = action;
    }
    // The history step actions carry their direction, -1 or +1, as data for whoever handles them.
    Action_historique_precedent->setData(-1);
    Action_historique_suivant->setData(1);
    connect(Action_connect, &QAction::triggered, this, &TFTolvane::Connect);
    connect(Action_disconnect, &QAction::triggered, this, &TFTolvane::Disconnect);
    connect(Action_exit, &QAction::triggered, this, &TFTolvane::Exit);
    connect(Action_calc, &QAction::triggered, this, [] { RunCalculator(); });
    connect(Action_langue, &QAction::triggered, this, &TFTolvane::ChangeLangue);
    // Save and restore can change what the dossier holds or whether it is open, so command
    // availability is recomputed after each.
    connect(Action_save_database, &QAction::triggered, this, [this] {
        SaveDatabaseCommand(this, *m_db);
        Refresh();
    });
    connect(Action_restore_database, &QAction::triggered, this, [this] {
        // The restore receives the window's own Disconnect and Connect as its reconnection steps,
        // so closing and reopening around the restore goes through the same path as the menu
        // commands, with the same title, label and page updates.
        RestoreDatabaseCommand(this, *m_db, m_connect, TReconnectSteps{[this] { Disconnect(); }, [this] { Connect(); }});
        Refresh();
    });
    connect(Action_utilisateur, &QAction::triggered, this, [this] {
        RunUsersCommand(this, m_db->Database1);
        Refresh();
    });
    // Options does nothing without an open dossier. The organisation label is reread only when the
    // options report a change to it; it is hidden when the text comes back empty.
    connect(Action_Options, &QAction::triggered, this, [this] {
        if (!IsConnected()) return;
        const TOptionsChanges changes = ShowOptions(*m_db, this);
        if (changes.organisation) {
            m_organisation->setText(ReadOrganisation(m_db->Database1).Etablissement(m_db->Langue));
            m_organisation->setVisible(!m_organisation->text().isEmpty());
        }
        // Both grids are repainted after every options dialog, whether or not anything changed,
        // since shown data may depend on the options.
        m_register->RepaintGrid();
        m_history->RepaintGrid();
        Refresh();
    });
    connect(Action_apropos, &QAction::triggered, this, &TFTolvane::ShowAbout);
    // The register's filter may no longer hold the objects just replaced: counts and commands follow.
    connect(Action_replace_data, &QAction::triggered, this, [this] {
        if (!IsConnected()) return;
        ShowReplace(*m_db, this);
        Refresh();
    });
    // Commands that have no behaviour yet stay visible and unavailable; Refresh leaves them so.
    for (QAction* a : NotYetAvailable()) a->setEnabled(false);
}

// Pairs each command the availability rules know about with its action. Refresh and
// ApplyRubriqueAvailability touch only actions listed here, so Exit, Calculatrice, A propos and
// the not-yet-available commands are never enabled or disabled by them.
QList<std::pair<TCommand, QAction*>> TFTolvane::CommandActions() const
{
    return {
        {TCommand::Connect, Action_connect},
        {TCommand::Disconnect, Action_disconnect},
        {TCommand::SaveDatabase, Action_save_database},
        {TCommand::RestoreDatabase, Action_restore_database},
        {TCommand::Options, Action_Options},
        {TCommand::Langue, Action_langue},
        {TCommand::Utilisateur, Action_utilisateur},
        {TCommand::ArticleAjouter, Action_article_ajouter},
        {TCommand::ArticleModifier, Action_article_modifier},
        {TCommand::ArticleSupprimer, Action_article_supprimer},
        {TCommand::ArticleSupprimerTous, Action_article_supprimer_tous},
        {TCommand::ArticleFicheInventaire, Action_article_fiche_inventaire},
        {TCommand::InventaireAjouter, Action_inventaire_ajouter},
        {TCommand::InventaireModifier, Action_inventaire_modifier},
        {TCommand::InventaireSupprimer, Action_inventaire_supprimer},
        {TCommand::InventaireSupprimerTous, Action_inventaire_supprimer_tous},
        {TCommand::ImprimerDocFiltrer, Action_imprimer_doc_filtrer},
        {TCommand::Filtrer, Action_filtrer},
        {TCommand::ReplaceData, Action_replace_data},
        {TCommand::SectionPrecedente, Action_section_precedente},
        {TCommand::SectionSuivante, Action_section_suivante},
        {TCommand::HistoriquePrecedent, Action_historique_precedent},
        {TCommand::HistoriqueSuivant, Action_historique_suivant},
        {TCommand::RubriqueAjouter, Action_rubrique_ajouter},
        {TCommand::RubriqueModifier, Action_rubrique_modifier},
        {TCommand::RubriqueSupprimer, Action_rubrique_supprimer},
        {TCommand::RubriqueCouper, Action_rubrique_couper},
        {TCommand::RubriqueColler, Action_rubrique_coller},
    };
}

// These four are disabled once in CreateActions; since none appears in CommandActions, nothing
// enables them again.
QList<QAction*> TFTolvane::NotYetAvailable() const
{
    return {Action_nouvelle_gestion, Action_aide, Action_imprimer, Action_find};
}

// The about text gets the dossier path only while a dossier is open, otherwise an empty string.
void TFTolvane::ShowAbout()
{
    const QString dossier = IsConnected() ? m_db->DossierPath : QString();
    Interaction().message(AboutText(dossier), QStringLiteral("A propos de Tolvane"), TMsgIcon::Information);
}

// The menus hold only part of the commands; cut and paste of rubriques, the sheet command, section
// and history steps and the filtered print are reached through the pages, and Langue through the
// tool bar.
void TFTolvane::CreateMenus()
{
    QMenu* bases = menuBar()->addMenu(QStringLiteral("Bases de Données"));
    bases->addActions({Action_connect, Action_disconnect});
    bases->addSeparator();
    bases->addActions({Action_save_database, Action_restore_database});
    bases->addSeparator();
    bases->addAction(Action_nouvelle_gestion);
    bases->addSeparator();
    bases->addAction(Action_exit);

    QMenu* maj = menuBar()->addMenu(QStringLiteral("Mises à Jours"));
    QMenu* rub = maj->addMenu(QStringLiteral("Rubriques"));
    rub->addActions({Action_rubrique_ajouter, Action_rubrique_modifier});
    rub->addSeparator();
    rub->addAction(Action_rubrique_supprimer);
    QMenu* art = maj->addMenu(QStringLiteral("Articles"));
    art->addActions({Action_article_ajouter, Action_article_modifier, Action_article_supprimer});
    QMenu* reg = maj->addMenu(QStringLiteral("Registre d'Inventaire général"));
    reg->addActions({Action_inventaire_ajouter, Action_inventaire_modifier});
    reg->addSeparator();
    reg->addActions({Action_inventaire_supprimer, Action_inventaire_supprimer_tous});
    maj->addSeparator();
    maj->addAction(Action_Options);

    menuBar()->addMenu(QStringLiteral("Editions"))->addAction(Action_imprimer);

    QMenu* divers = menuBar()->addMenu(QStringLiteral("Divers"));
    divers->addActions({Action_find, Action_filtrer});
    divers->addSeparator();
    divers->addAction(Action_utilisateur);
    divers->addSeparator();
    divers->addAction(Action_calc);

    QMenu* help = menuBar()->addMenu(QStringLiteral("?"));
    help->addActions({Action_apropos, Action_aide});
}

// Text sits under the icons in a font at 80 % of the bar's size, for example 10 pt becomes 8 pt.
void TFTolvane::CreateToolBar()
{
    QToolBar* bar = addToolBar(QStringLiteral("Outils"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(20, 20));
    QFont small = bar->font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    bar->setFont(small);
    // A custom context menu replaces the tool bar's own, so a right click on it shows the window's
    // command menu.
    bar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(bar, &QWidget::customContextMenuRequested, this, [this, bar](const QPoint& p) { ShowContextMenu(bar, p); });
    bar->addActions({Action_connect, Action_disconnect});
    bar->addSeparator();
    bar->addActions({Action_save_database, Action_restore_database});
    bar->addSeparator();
    bar->addActions({Action_Options, Action_langue});
    bar->addSeparator();
    bar->addAction(Action_filtrer);
    bar->addAction(Action_find);
    bar->addActions({Action_replace_data, Action_imprimer});
    bar->addSeparator();
    bar->addActions({Action_utilisateur, Action_calc});
    bar->addSeparator();
    bar->addActions({Action_aide, Action_exit});
    // The tool bar shows the short captions of find and filter.
    for (auto [action, caption] : {std::pair{Action_find, "Cherche"}, std::pair{Action_filtrer, "Filtrer"}}) {
        // A tool button copies its text again from its action whenever the action changes, and
        // every setEnabled in Refresh is such a change; the connection to changed puts the short
        // caption back each time.
        QWidget* w = bar->widgetForAction(action);
        if (auto* b = qobject_cast<QToolButton*>(w)) {
            const QString text = QString::fromLatin1(caption);
            b->setText(text);
            connect(action, &QAction::changed, b, [b, text] { b->setText(text); });
        }
    }
}

// Fixed-height band across the top: the header picture scaled to 1600 by 48 as background with
// white text, the title six points larger than the default, the version, the program name in bold
// italic, and the digit clock pushed to the right by the stretch.
QWidget* TFTolvane::CreateBanner()
{
    auto* banner = new QWidget(this);
    banner->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    banner->setAutoFillBackground(true);
    QPalette pal = banner->palette();
    pal.setBrush(QPalette::Window, QBrush(HeaderPicture().scaled(1600, 48)));
    pal.setColor(QPalette::WindowText, Qt::white);
    banner->setPalette(pal);
    auto* title = new QLabel(QStringLiteral("Inventaire Général"), banner);
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    title->setFont(big);
    auto* version = new QLabel(QStringLiteral("-  version ") + CaptionVersion(), banner);
    auto* name = new QLabel(QStringLiteral("Tolvane"), banner);
    QFont italic = name->font();
    italic.setItalic(true);
    italic.setBold(true);
    name->setFont(italic);
    m_clock = new TOVDIGIT(banner);
    // The clock's digit images are drawn 22 high in light green on the same dark colour used as
    // the clock's background.
    m_clock->SetImages(MakeDigitImages(22, QColor(120, 255, 120), QColor(10, 30, 20)));
    m_clock->SetColor(QColor(10, 30, 20));
    m_clock->SetRightAligned(true);
    auto* row = new QHBoxLayout(banner);
    row->setContentsMargins(10, 6, 10, 6);
    row->addWidget(title);
    row->addWidget(version);
    row->addSpacing(20);
    row->addWidget(name);
    row->addStretch();
    row->addWidget(new QLabel(QStringLiteral("Time :"), banner));
    row->addWidget(m_clock);
    return banner;
}

// The register controller gets the tree controller as well. Each tab starts with its French
// caption and is relabelled in the dossier's language when one opens.
void TFTolvane::CreatePages()
{
    m_pages = new TPageControl(this);
    m_tree = new TTreePage(m_pages, this);
    m_register = new TRegisterPage(m_pages, m_tree, this);
    m_history = new THistoryPage(m_pages, this);
    for (QWidget* page : {m_tree->Page(), m_register->Page(), m_history->Page()}) {
        m_pages->addTab(page, TabCaption(m_pages->count(), QStringLiteral("FR")));
        page->setAutoFillBackground(true);
        QPalette pal = page->palette();
        pal.setBrush(QPalette::Window, QBrush(TextureTile()));
        page->setPalette(pal);
    }
    BindPageCommands();
    BindEditorCommands();
    connect(m_pages, &QTabWidget::currentChanged, this, &TFTolvane::PageChanged);
    // Choosing a day in the history also runs PageChanged, so the history page is shown again for
    // the new day.
    connect(m_history, &THistoryPage::DayChosen, this, &TFTolvane::PageChanged);
    // The pages stay hidden until a dossier is open; Refresh makes them visible.
    m_pages->hide();
}

// The sheet command is handed to both the tree and the register page, so it can be offered from
// either.
void TFTolvane::BindPageCommands()
{
    m_tree->BindActions({Action_rubrique_ajouter, Action_rubrique_modifier, Action_rubrique_supprimer,
                         Action_rubrique_couper, Action_rubrique_coller, Action_article_ajouter,
                         Action_article_modifier, Action_article_supprimer, Action_article_supprimer_tous,
                         Action_article_fiche_inventaire});
    m_register->BindActions({Action_inventaire_ajouter, Action_inventaire_modifier, Action_inventaire_supprimer,
                             Action_inventaire_supprimer_tous, Action_imprimer_doc_filtrer, Action_filtrer,
                             Action_section_precedente, Action_section_suivante, Action_article_fiche_inventaire});
    m_history->BindActions(Action_historique_precedent, Action_historique_suivant);
    connect(m_tree, &TTreePage::Changed, this, &TFTolvane::Refresh);
    // A rubrique chosen in the tree only updates the rubrique commands, with the depth and whether
    // a cut is pending, without a full Refresh.
    connect(m_tree, &TTreePage::RubriqueChosen, this, &TFTolvane::ApplyRubriqueAvailability);
    connect(m_register, &TRegisterPage::Changed, this, &TFTolvane::Refresh);
    connect(m_tree, &TTreePage::ContextMenuRequested, this, &TFTolvane::ShowContextMenu);
    connect(m_register, &TRegisterPage::ContextMenuRequested, this, &TFTolvane::ShowContextMenu);
}

// The add commands refresh only when the editor reports a stored record, while the modify commands
// refresh after every edit, whatever the editor returns.
void TFTolvane::BindEditorCommands()
{
    connect(Action_inventaire_ajouter, &QAction::triggered, this, [this] {
        if (IsConnected() && EditInventaire(*m_db, true, false, this)) Refresh();
    });
    connect(Action_inventaire_modifier, &QAction::triggered, this, [this] {
        if (!IsConnected()) return;
        EditInventaire(*m_db, false, false, this);
        Refresh();
    });
    connect(Action_article_ajouter, &QAction::triggered, this, [this] {
        if (IsConnected() && EditArticle(*m_db, true, false, false, this)) Refresh();
    });
    connect(Action_article_modifier, &QAction::triggered, this, [this] {
        if (!IsConnected()) return;
        EditArticle(*m_db, false, false, false, this);
        Refresh();
    });
    connect(Action_article_fiche_inventaire, &QAction::triggered, this, [this] {
        if (!IsConnected()) return;
        // Sheets stored or deleted in the window have added or removed
        // objects even when the article itself is left as it was.
        EditArticle(*m_db, false, false, true, this);
        Refresh();
    });
    connect(Action_article_supprimer, &QAction::triggered, this, [this] {
        if (IsConnected() && SupprimerArticle(*m_db)) Refresh();
    });
    // The register as filtered now, printed: the preview shows page 1 while the rest is laid out.
    connect(Action_imprimer_doc_filtrer, &QAction::triggered, this, [this] {
        if (!IsConnected()) return;
        // A null run means nothing is previewed; the run is kept alive for the whole preview call
        // because the generator, pages and report it holds are used by it.
        if (const std::unique_ptr<TReportRun> run = ImprimerFiltre(*m_db))
            Previsualiser(*run->generator, *run->pages, run->report->title, this);
    });
}

// The hooks capture the given data module pointer, so they stay bound to it until SetDataModule is
// called again and replaces them. Each add hook returns the code of the new reference item, or 0
// when the editor returns none.
void TFTolvane::SetDataModule(Tfdb* db)
{
    m_db = db;
    // The object editor's add buttons open the reference editors on this data module.
    TInventaireAddHooks& hooks = InventaireAddHooks();
    hooks.AddAffectation = [db](QWidget* p) {
        const TAffectation* item = AddAffectation(*db, p);
        return item ? item->code : 0;
    };
    hooks.AddEtat = [db](QWidget* p) {
        const TEtat* item = AddEtat(*db, p);
        return item ? item->code : 0;
    };
    hooks.AddArticle = [db](QWidget* p) { return EditArticle(*db, true, true, false, p); };
    // The article window's sheets page opens the register's sheet windows.
    TFicheHooks& fiches = FicheHooks();
    // The sheet hooks capture nothing and work on whatever data module the article window passes
    // them.
    fiches.EditFiche = [](Tfdb& d, bool addMode, QWidget* p) { return EditFicheInventaire(d, addMode, p); };
    fiches.AskDeleteFiche = [](Tfdb& d, QWidget* p) { return AskDeleteFiche(d, p); };
    hooks.AddProvenance = [db](QWidget* p) {
        const TProvenance* item = AddProvenance(*db, p);
        return item ? item->code : 0;
    };
    // The pages are bound after the hooks are set, and Refresh then shows the commands for the new
    // module.
    m_tree->Bind(*db);
    m_register->Bind(*db);
    m_history->Bind(*db);
    Refresh();
}

// Asks for a connection shortly after the call, through the action rather than Connect directly.
// The action is enabled again just before trigger because a disabled action ignores trigger, and a
// Refresh in the 100 ms wait may have disabled it.
void TFTolvane::StartTimerConnect()
{
    Action_connect->setEnabled(true);
    QTimer::singleShot(100, this, [this] {
        Action_connect->setEnabled(true);
        Action_connect->trigger();
    });
}

// Connected means a dossier is open, not merely that a data module was given.
bool TFTolvane::IsConnected() const { return DossierOpen(m_db); }

void TFTolvane::Connect()
{
    // Without a data module, or with a dossier already open, Connect does nothing.
    if (!m_db || IsConnected()) return;
    m_db->OpenAtTreeRoot = true;
    // The ConnectUi member is copied, so the defaults filled in below never overwrite it and any
    // hooks a caller set there take precedence; only the opened step is always the window's own.
    TConnectUi ui = ConnectUi;
    if (!ui.createDossier) ui.createDossier = [](const QString& t) { return CreateDossierFromTemplate(t); };
    if (!ui.chooseFile)
        ui.chooseFile = [this](const QString& folder) {
            // The filter matches both lower- and upper-case .mdb files.
            return QFileDialog::getOpenFileName(this, QStringLiteral("Ouvrir un dossier"), folder,
                                                QStringLiteral("*.mdb (*.mdb *.MDB)"));
        };
    ui.opened = [this] { Opened(); };
    // The organisation label is shown before the steps run and hidden again when they do not open
    // a dossier.
    m_organisation->show();
    if (!m_connect.Run(*m_db, ui)) m_organisation->hide();
    Refresh();
}

// Runs once a dossier has opened: the title gains the dossier path, the label shows the
// organisation in the dossier's language and is hidden when that text is empty, and the tabs are
// relabelled. The tree is told last, after Refresh has shown the pages.
void TFTolvane::Opened()
{
    setWindowTitle(QStringLiteral("Tolvane version ") + CaptionVersion() + QStringLiteral(" - ") + m_db->DossierPath);
    m_organisation->setText(ReadOrganisation(m_db->Database1).Etablissement(m_db->Langue));
    m_organisation->setVisible(!m_organisation->text().isEmpty());
    UpdateTabCaptions();
    Refresh();
    m_tree->Opened();
}

void TFTolvane::Disconnect()
{
    if (!m_db) return;
    // The tree is told before the dossier is closed, while its data is still open.
    m_tree->Closed();
    DisconnectDossier(*m_db);
    m_organisation->hide();
    setWindowTitle(kIdleTitle);
    Refresh();
}

// The disconnection runs through the action first; m_closing is then set so closeEvent does not
// run it a second time.
void TFTolvane::Exit()
{
    Action_disconnect->trigger();
    m_closing = true;
    close();
}

// The close is always accepted; no dialog can keep the window open.
void TFTolvane::closeEvent(QCloseEvent* event)
{
    // Leaving by the window's close box also passes through the disconnection.
    if (!m_closing && IsConnected()) Disconnect();
    event->accept();
}

// Every language-dependent display is redone after the switch: the two grids, the tree, the
// organisation label and the tab captions.
void TFTolvane::ChangeLangue()
{
    if (!IsConnected()) return;
    ToggleLangue(*m_db);
    m_register->RepaintGrid();
    m_history->RepaintGrid();
    m_tree->LanguageChanged();
    m_organisation->setText(ReadOrganisation(m_db->Database1).Etablissement(m_db->Langue));
    Refresh();
    UpdateTabCaptions();
}

// Without a data module the captions fall back to French. The loop covers the three tabs made in
// CreatePages.
void TFTolvane::UpdateTabCaptions()
{
    const QString langue = m_db ? m_db->Langue : QStringLiteral("FR");
    for (int i = 0; i < 3; ++i) m_pages->setTabText(i, TabCaption(i, langue));
    m_pages->tabBar()->update();
}

// Counts and the last number stay 0 when no dossier is open. Each command gets its availability
// from the state; a command for which CommandAvailable returns no value keeps its current state.
void TFTolvane::Refresh()
{
    const bool connected = IsConnected();
    int nArt = 0, nObj = 0, last = 0;
    if (connected) {
        nArt = m_db->db_articles.RecordCount();
        nObj = m_db->db_inventaire.RecordCount();
        last = m_db->DernierNumInv;
    }
    const TCommandState state{m_db != nullptr, connected, nArt, nObj, m_pages->currentIndex(),
                              m_register->SectionLine(), m_register->SectionCount()};
    for (const auto& [command, action] : CommandActions())
        if (const std::optional<bool> available = CommandAvailable(command, state)) action->setEnabled(*available);
    // With no dossier the pages are hidden and the counters, path and filter are left as they
    // were.
    m_pages->setVisible(connected);
    if (!connected) return;
    // The history tab is shown only when the dossier enables history.
    m_pages->setTabVisible(2, m_db->HistoriqueEnabled);
    m_register->ShowCounters(nArt, nObj, last);
    m_tree->ShowRubriquePath();
    // Without a user filter an empty description is shown.
    const QString description = m_db->UserFilter ? m_db->UserFilter->Description() : QString();
    m_register->ShowFilter(description);
}

// Pending events are processed before the shared query is closed and again before Refresh, so the
// tab switch is handled first. Only the register and history pages have work to do when shown; the
// tree page, index 0, has none.
void TFTolvane::PageChanged()
{
    if (!IsConnected()) return;
    QCoreApplication::processEvents();
    m_db->Query1.Close();
    switch (m_pages->currentIndex()) {
    case 1:
        m_register->Shown();
        break;
    case 2:
        m_history->Shown();
        break;
    default:
        break;
    }
    QCoreApplication::processEvents();
    Refresh();
}

// A null action stands for a separator.
void TFTolvane::PMenuAdd(QMenu* menu, QAction* action)
{
    if (action) menu->addAction(action);
    else menu->addSeparator();
}

// The tree and the register each add their own commands only when the given focus widget belongs
// to them, then a fixed tail follows: replace, find and print, Options, and the calculator, split
// by separators.
QMenu* TFTolvane::BuildContextMenu(QWidget* focus)
{
    auto* menu = new QMenu(this);
    // The page whose control has the focus offers its own commands first.
    QList<QAction*> items = m_tree->ContextActions(focus) + m_register->ContextActions(focus);
    items += {nullptr, Action_replace_data, nullptr, Action_find, Action_imprimer, nullptr, Action_Options, nullptr,
              Action_calc};
    for (QAction* a : items) PMenuAdd(menu, a);
    return menu;
}

// The items follow the widget holding the keyboard focus, while the menu opens at the point given
// in the clicked control's coordinates. The menu is parented to the window and deletes itself once
// closed, so each right click builds a new one.
void TFTolvane::ShowContextMenu(QWidget* control, const QPoint& pos)
{
    QMenu* menu = BuildContextMenu(QApplication::focusWidget());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(control->mapToGlobal(pos));
}

// Only the rubrique commands are recomputed, from the chosen rubrique's level and whether a cut is
// waiting to be pasted; all other actions keep their state.
void TFTolvane::ApplyRubriqueAvailability(int level, bool cutPending)
{
    for (const auto& [command, action] : CommandActions())
        if (IsRubriqueCommand(command)) action->setEnabled(RubriqueCommandAvailable(command, level, cutPending));
}

// At most the first 8 characters of the time text are shown; a longer text is cut to its first 8.
void TFTolvane::TickClock() { m_clock->SetText(TimeToText(QTime::currentTime()).left(8)); }
