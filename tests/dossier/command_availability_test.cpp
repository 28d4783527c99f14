/*
 * Checks CommandAvailable and RubriqueCommandAvailable. CommandAvailable answers a TCommand, given
 * a TCommandState, with true, false or no answer. RubriqueCommandAvailable decides the rubrique
 * commands from a tree level and a flag. openDossier builds the state of a connected dossier, and
 * each test changes one field or count and compares the answers. An empty optional marks the
 * commands that IsRubriqueCommand picks out, so a caller must ask RubriqueCommandAvailable for
 * those.
 */
#include "dossier/command_availability.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// These are the five commands for which CommandAvailable gives nullopt. The last test checks each
// of them against the tree rules.
constexpr TCommand kRubriqueCommands[] = {TCommand::RubriqueAjouter, TCommand::RubriqueModifier,
                                          TCommand::RubriqueSupprimer, TCommand::RubriqueCouper,
                                          TCommand::RubriqueColler};

// Page 1 with section 1 of 3 keeps Filtrer and both section steps open, so a case that tests a
// list count is not disturbed by them.
TCommandState openDossier(int articles, int objects)
{
    TCommandState s;
    s.hasDataModule = true;
    s.connected = true;
    s.articles = articles;
    s.objects = objects;
    s.page = 1;
    s.sectionIndex = 1;
    s.sectionCount = 3;
    return s;
}

}  // namespace

// connected is never set, and the expectations treat that as no open dossier: the counts and
// section fields left from before change nothing. The integer loop covers every enumerator valued
// from Connect to RubriqueColler. Each one, rubrique commands included, must give a definite
// answer, and that answer is true for Connect alone.
TEST(CommandAvailability, WithoutADossierOnlyConnectRuns)
{
    TCommandState closed;
    closed.hasDataModule = true;
    closed.articles = 5;  // left over from the dossier just closed
    closed.objects = 5;
    closed.page = 1;
    closed.sectionIndex = 1;
    closed.sectionCount = 3;
    for (int c = int(TCommand::Connect); c <= int(TCommand::RubriqueColler); ++c)
        EXPECT_EQ(CommandAvailable(TCommand(c), closed), std::optional<bool>(c == int(TCommand::Connect)))
            << "command " << c;
    // Even Connect needs the data module.
    closed.hasDataModule = false;
    EXPECT_EQ(CommandAvailable(TCommand::Connect, closed), std::optional<bool>(false));
}

TEST(CommandAvailability, ListsThatAreEmptyDisableTheirCommands)
{
    struct Case {
        TCommand command;
        int articles, objects;
        bool available;
    };
    // Adding needs no rows. Modifying an article needs an article, and an inventory command needs
    // an object, so {ArticleModifier, 1, 0} is open while {InventaireModifier, 3, 0} is closed.
    // Connect is closed once a dossier is connected.
    const std::vector<Case> cases = {
        {TCommand::Disconnect, 0, 0, true},          {TCommand::ArticleAjouter, 0, 0, true},
        {TCommand::InventaireAjouter, 0, 0, true},   {TCommand::ArticleModifier, 0, 3, false},
        {TCommand::ArticleModifier, 1, 0, true},     {TCommand::ArticleFicheInventaire, 0, 3, false},
        {TCommand::InventaireModifier, 3, 0, false}, {TCommand::InventaireSupprimerTous, 0, 1, true},
        {TCommand::ImprimerDocFiltrer, 3, 0, false}, {TCommand::Connect, 3, 3, false},
        {TCommand::ReplaceData, 0, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommandAvailable(c.command, openDossier(c.articles, c.objects)), std::optional<bool>(c.available))
            << "command " << int(c.command) << " with " << c.articles << " articles, " << c.objects << " objects";
}

TEST(CommandAvailability, FilterOnTheRegisterPageAndSectionStepsWithinTheList)
{
    TCommandState s = openDossier(1, 1);
    EXPECT_EQ(CommandAvailable(TCommand::Filtrer, s), std::optional<bool>(true));
    // Leaving page 1 turns Filtrer off even though the lists are not empty.
    s.page = 0;
    EXPECT_EQ(CommandAvailable(TCommand::Filtrer, s), std::optional<bool>(false));

    struct Case {
        int index, count;
        bool previous, next;
    };
    // Previous needs an index above 0, and next needs index + 1 below count. For {-1, 2}, 0 < 2,
    // so next opens; for {0, 1}, 1 < 1 fails, so next stays shut.
    for (const Case& c : {Case{0, 3, false, true}, Case{2, 3, true, false}, Case{-1, 0, false, false},
                          Case{0, 1, false, false}, Case{-1, 2, false, true}}) {
        s.sectionIndex = c.index;
        s.sectionCount = c.count;
        EXPECT_EQ(CommandAvailable(TCommand::SectionPrecedente, s), std::optional<bool>(c.previous)) << c.index;
        EXPECT_EQ(CommandAvailable(TCommand::SectionSuivante, s), std::optional<bool>(c.next)) << c.index;
    }
}

TEST(CommandAvailability, RubriqueCommandsFollowTheSelectedLevel)
{
    for (TCommand c : kRubriqueCommands) {
        EXPECT_TRUE(IsRubriqueCommand(c));
        EXPECT_EQ(CommandAvailable(c, openDossier(1, 1)), std::nullopt) << "the tree decides";
        EXPECT_FALSE(RubriqueCommandAvailable(c, 0, true)) << "nothing on the top element";
        EXPECT_FALSE(RubriqueCommandAvailable(c, 3, true)) << "nothing below the sections";
    }
    EXPECT_FALSE(IsRubriqueCommand(TCommand::ArticleAjouter));
    // At level 1 with the flag set, Modifier is refused while Coller is accepted. At level 2 with
    // the flag clear, Couper is accepted and Coller refused.
    EXPECT_TRUE(RubriqueCommandAvailable(TCommand::RubriqueAjouter, 1, false));
    EXPECT_FALSE(RubriqueCommandAvailable(TCommand::RubriqueModifier, 1, true));
    EXPECT_TRUE(RubriqueCommandAvailable(TCommand::RubriqueCouper, 2, false));
    EXPECT_FALSE(RubriqueCommandAvailable(TCommand::RubriqueColler, 2, false));
    EXPECT_TRUE(RubriqueCommandAvailable(TCommand::RubriqueColler, 1, true));
}
