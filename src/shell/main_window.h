#pragma once
// The main window: the program's only top-level window. It holds the whole
// command set (menus, tool bar, context menu), the three page objects, which
// build their pages and bind their buttons to the commands, and the clock. It
// opens the last dossier one tick after it shows, switches pages and keeps
// every command's availability and the counters in step through Refresh.

#include "dossier/command_availability.h"
#include "dossier/connection.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QTimer;
class Tfdb;
class TOVDIGIT;
class TPageHistorique;
class TPageNomenclature;
class TPageRegistre;
class THistoryPage;
class TRegisterPage;
class TTreePage;

class TFTolvane : public QMainWindow {
    Q_OBJECT
public:
    explicit TFTolvane(QWidget* parent = nullptr);
    ~TFTolvane() override;

    // Binds the window to the data module, created by the program right after the window.
    void SetDataModule(Tfdb* db);
    // Enables the connect command and starts the one-shot timer that runs it.
    void StartTimerConnect();

    QAction *Action_connect, *Action_disconnect, *Action_save_database, *Action_restore_database,
        *Action_nouvelle_gestion, *Action_exit;
    QAction *Action_rubrique_ajouter, *Action_rubrique_modifier, *Action_rubrique_supprimer, *Action_rubrique_couper,
        *Action_rubrique_coller;
    QAction *Action_article_ajouter, *Action_article_modifier, *Action_article_supprimer,
        *Action_article_supprimer_tous, *Action_article_fiche_inventaire;
    QAction *Action_inventaire_ajouter, *Action_inventaire_modifier, *Action_inventaire_supprimer,
        *Action_inventaire_supprimer_tous, *Action_imprimer_doc_filtrer;
    QAction *Action_section_precedente, *Action_section_suivante, *Action_historique_precedent,
        *Action_historique_suivant;
    QAction *Action_Options, *Action_imprimer, *Action_find, *Action_filtrer, *Action_replace_data,
        *Action_utilisateur, *Action_calc, *Action_langue, *Action_aide, *Action_apropos;

    // Re-evaluates availability, pages, labels, counters and the filter display.
    void Refresh();
    // Commands of the window itself.
    void Connect();
    void Disconnect();
    void Exit();
    void ChangeLangue();
    void PageChanged();
    // "A propos de ...": program, versions and the dossier open.
    void ShowAbout();

    // The pages' widgets, as the page objects built them.
    TPageNomenclature* Page0() const;
    TPageRegistre* Page1() const;
    TPageHistorique* Page2() const;
    TRegisterPage* RegisterPage() const { return m_register; }
    QTabWidget* Pages() const { return m_pages; }
    QLabel* OrganisationLabel() const { return m_organisation; }
    // The context menu as it is built for the control that has the focus.
    QMenu* BuildContextMenu(QWidget* focus);
    // What the connect command asks through windows; the program replaces parts of it.
    TConnectUi ConnectUi;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    QWidget* CreateBanner();
    void CreatePages();
    // The commands the page objects carry out, and those that open an editor.
    void BindPageCommands();
    void BindEditorCommands();
    void ShowContextMenu(QWidget* control, const QPoint& pos);
    void PMenuAdd(QMenu* menu, QAction* action);
    void UpdateTabCaptions();
    void TickClock();
    void ApplyRubriqueAvailability(int level, bool cutPending);
    void Opened();
    bool IsConnected() const;
    // Commands shown but not available yet, whatever the dossier.
    QList<QAction*> NotYetAvailable() const;
    // The action of each command whose availability follows the state.
    QList<std::pair<TCommand, QAction*>> CommandActions() const;

    Tfdb* m_db = nullptr;
    TConnectCommand m_connect;
    QTabWidget* m_pages = nullptr;
    TTreePage* m_tree = nullptr;
    TRegisterPage* m_register = nullptr;
    THistoryPage* m_history = nullptr;
    QLabel* m_organisation = nullptr;
    TOVDIGIT* m_clock = nullptr;
    QTimer* m_clockTimer = nullptr;
    bool m_closing = false;
};
