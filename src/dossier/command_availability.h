#pragma once
// Which commands of the main window can be run, as a plain function of what
// the window shows: whether a dossier is open, how many articles and objects
// its lists hold, the page shown, the section selected, and for the rubrique
// commands the level of the rubrique selected in the tree.

#include <optional>

enum class TCommand {
    Connect,
    Disconnect,
    SaveDatabase,
    RestoreDatabase,
    Options,
    Langue,
    Utilisateur,
    ArticleAjouter,
    ArticleModifier,
    ArticleSupprimer,
    ArticleSupprimerTous,
    ArticleFicheInventaire,
    InventaireAjouter,
    InventaireModifier,
    InventaireSupprimer,
    InventaireSupprimerTous,
    ImprimerDocFiltrer,
    Filtrer,
    ReplaceData,
    SectionPrecedente,
    SectionSuivante,
    HistoriquePrecedent,
    HistoriqueSuivant,
    RubriqueAjouter,
    RubriqueModifier,
    RubriqueSupprimer,
    RubriqueCouper,
    RubriqueColler,
};

struct TCommandState {
    bool hasDataModule = false;
    bool connected = false;
    int articles = 0;       // rows of the article list
    int objects = 0;        // rows of the register, as filtered
    int page = 0;           // 0 nomenclature, 1 register, 2 history
    int sectionIndex = -1;  // line of the section selector; -1 for none
    int sectionCount = 0;
};

// Whether the command can be run in that state. The rubrique commands follow
// the tree's selection while a dossier is open: the state decides them only
// without one (none can run), and gives nullopt with one.
std::optional<bool> CommandAvailable(TCommand command, const TCommandState& state);

// The commands on the rubrique selected in the tree.
bool IsRubriqueCommand(TCommand command);

// Whether a rubrique command can be run on the rubrique selected at that
// level (0 the top element, 1 a catalogue, 2 a section); somethingCut tells
// whether a rubrique waits to be pasted. Other commands: false.
bool RubriqueCommandAvailable(TCommand command, int level, bool somethingCut);
