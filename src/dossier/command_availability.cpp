/*
 * Maps a command and a snapshot of the main window's state to whether the command can run, using
 * plain switch statements and no shared state. CommandAvailable decides every command except the
 * rubrique ones while a dossier is open. For those, the caller spots them with IsRubriqueCommand
 * and asks RubriqueCommandAvailable with the level selected in the tree.
 */
#include "dossier/command_availability.h"

std::optional<bool> CommandAvailable(TCommand command, const TCommandState& s)
{
    switch (command) {
    case TCommand::Connect:
        return s.hasDataModule && !s.connected;
    case TCommand::Disconnect:
    case TCommand::SaveDatabase:
    case TCommand::RestoreDatabase:
    case TCommand::Options:
    case TCommand::Langue:
    case TCommand::Utilisateur:
    case TCommand::ReplaceData:
    case TCommand::ArticleAjouter:
    case TCommand::InventaireAjouter:
    case TCommand::HistoriquePrecedent:
    case TCommand::HistoriqueSuivant:
        return s.connected;
    case TCommand::ArticleModifier:
    case TCommand::ArticleSupprimer:
    case TCommand::ArticleSupprimerTous:
    case TCommand::ArticleFicheInventaire:
        // Commands acting on the current article need at least one row in the article list.
        return s.connected && s.articles > 0;
    case TCommand::InventaireModifier:
    case TCommand::InventaireSupprimer:
    case TCommand::InventaireSupprimerTous:
    case TCommand::ImprimerDocFiltrer:
        return s.connected && s.objects > 0;
    case TCommand::Filtrer:
        // Filtering applies only to the register page.
        return s.connected && s.page == 1;
    case TCommand::SectionPrecedente:
        return s.connected && s.sectionIndex > 0;
    case TCommand::SectionSuivante:
        // Stepping stops at the ends: with 5 sections, index 0 disables Précédente and index 4
        // disables Suivante. With index -1 only Suivante is offered, and only if at least one
        // section exists (-1 < 4 holds, -1 < -1 does not).
        return s.connected && s.sectionIndex < s.sectionCount - 1;
    case TCommand::RubriqueAjouter:
    case TCommand::RubriqueModifier:
    case TCommand::RubriqueSupprimer:
    case TCommand::RubriqueCouper:
    case TCommand::RubriqueColler:
        // There is no tree without a dossier; with one, the tree's selection decides.
        if (s.connected) return std::nullopt;
        return false;
    }
    // Reached only for a value outside the enumeration, since every listed command returns inside
    // the switch.
    return false;
}

bool IsRubriqueCommand(TCommand command)
{
    switch (command) {
    case TCommand::RubriqueAjouter:
    case TCommand::RubriqueModifier:
    case TCommand::RubriqueSupprimer:
    case TCommand::RubriqueCouper:
    case TCommand::RubriqueColler:
        return true;
    default:
        return false;
    }
}

bool RubriqueCommandAvailable(TCommand command, int level, bool somethingCut)
{
    switch (command) {
    case TCommand::RubriqueAjouter:
        // Adding is offered under a catalogue or a section but never on the top element.
        // Modifying, deleting and cutting apply only to a section, and pasting also needs a
        // rubrique waiting to be pasted.
        return level == 1 || level == 2;
    case TCommand::RubriqueModifier:
    case TCommand::RubriqueSupprimer:
    case TCommand::RubriqueCouper:
        return level == 2;
    case TCommand::RubriqueColler:
        return (level == 1 || level == 2) && somethingCut;
    default:
        return false;
    }
}
