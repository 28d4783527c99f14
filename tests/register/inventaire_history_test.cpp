// The movement history the object editor keeps: the day's row written when
// an accepted change moves an object, the history list, and its erasure.

#include "register/inventaire_history.h"

#include "register/register_rows.h"

#include <gtest/gtest.h>

namespace {

const QDate kDay(2024, 5, 14);

// Object 100 of article 1 in assignment 2 and state 1.
const QString kObject100 =
    QStringLiteral("INSERT INTO inventaire VALUES (100, 1, 10, '2020-03-01', NULL, 1, 250, 2, '', '', 1);");

struct TStep {
    int affectation, etat;
    int dayOffset = 0;   // days after kDay on which the editor is opened
    bool erase = false;  // "Effacer l'historique" before accepting
    double valeur = 250;
};

struct TCase {
    const char* name;
    QList<TStep> steps;
    QStringList rows;  // the object's history afterwards
    bool historyOn = true;
    QString prepare = {};  // SQL run on the dossier before the first step
};

// One opening of the object editor on object 100 that stores the step's values.
void editObject(TOpenDossier& d, const TStep& step)
{
    TInventaireHistory history(d.db);
    const QDate today = kDay.addDays(step.dayOffset);
    history.Today = [today] { return today; };
    if (d.db.HistoriqueEnabled) {
        history.Begin(TInventaireHistory::StoredPair(d.db, 100));
        history.LoadHistoriques(100);
    }
    if (step.erase) history.Effacer(100);
    d.exec(QStringLiteral("update inventaire set code_affectation=%1, code_etat=%2, valeur=%3 where num_inv=100")
               .arg(step.affectation)
               .arg(step.etat)
               .arg(step.valeur));
    history.WriteMovement(100);
}

}  // namespace

TEST(MovementRow, IsWrittenOncePerDayFromTheDaysFirstPositionToItsLast)
{
    const TCase cases[] = {
        {"assignment 2 to 5", {{5, 1}}, {"14/05/2024:2,1,5,1"}},
        {"then to 7 the same day", {{5, 1}, {7, 1}}, {"14/05/2024:2,1,7,1"}},
        // Back where it stood in the morning: over the day it did not move.
        {"then back to 2 the same day", {{5, 1}, {7, 1}, {2, 1}}, {}},
        {"back by way of the state", {{2, 4}, {2, 1}}, {}},
        {"back, then away again the same day", {{5, 1}, {2, 1}, {7, 1}}, {"14/05/2024:2,1,7,1"}},
        {"back to the second day's start keeps the first day", {{5, 1}, {7, 1, 1}, {5, 1, 1}}, {"14/05/2024:2,1,5,1"}},
        {"back in assignment but not in state", {{5, 1}, {2, 3}}, {"14/05/2024:2,1,2,3"}},
        {"state only", {{2, 4}}, {"14/05/2024:2,1,2,4"}},
        {"value only", {{2, 1, 0, false, 999}}, {}},
        {"a new day starts a new row", {{5, 1}, {7, 1, 1}}, {"14/05/2024:2,1,5,1", "15/05/2024:5,1,7,1"}},
        {"erased history, then a change in the same opening", {{5, 1}, {7, 1, 0, true}}, {}},
        {"history option off", {{5, 1}}, {}, false},
        {"stored assignment 0", {{5, 1}}, {}, true, "UPDATE inventaire SET code_affectation = 0;"},
        {"stored state 0", {{5, 3}}, {}, true, "UPDATE inventaire SET code_etat = 0;"},
    };
    for (const TCase& c : cases) {
        TOpenDossier d(kObject100 + c.prepare);
        d.db.HistoriqueEnabled = c.historyOn;
        for (const TStep& step : c.steps) editObject(d, step);
        EXPECT_EQ(historyRows(d, 100), c.rows) << c.name;
    }
}

TEST(MovementRow, TheHistoryOfAnotherObjectIsLeftAlone)
{
    TOpenDossier d(kObject100 + QStringLiteral("INSERT INTO inventaire_hist VALUES (101, '2024-05-14', 1, 1, 3, 1);"));
    editObject(d, {5, 1});
    editObject(d, {7, 1});
    EXPECT_EQ(historyRows(d, 101), QStringList{"14/05/2024:1,1,3,1"});
    EXPECT_EQ(historyRows(d, 100), QStringList{"14/05/2024:2,1,7,1"});
}

TEST(MovementRow, NothingIsWrittenForAnObjectThatCannotBeReadBack)
{
    // The editor stored the object under another number than the one it was told.
    TOpenDossier d(kObject100);
    TInventaireHistory history(d.db);
    history.Today = [] { return kDay; };
    history.Begin({2, 1});
    history.WriteMovement(555);
    EXPECT_EQ(d.scalar("select count(*) from inventaire_hist"), 0);
}

class HistoriquesTest : public ::testing::Test {
protected:
    // Rows out of date order; the oldest predates the two "new" columns.
    TOpenDossier d{kObject100 + QStringLiteral(
                                    "INSERT INTO inventaire_hist VALUES (100, '2024-05-10', 2, 1, 5, 1);"
                                    "INSERT INTO inventaire_hist VALUES (100, '2024-05-14', 5, 1, 5, 4);"
                                    "INSERT INTO inventaire_hist VALUES (100, '2024-05-01', 1, 1, NULL, NULL);"
                                    "INSERT INTO inventaire_hist VALUES (101, '2024-05-02', 3, 3, 4, 4);")};
    TInventaireHistory history{d.db};

    void SetUp() override
    {
        ASSERT_EQ(d.result, 0);
        history.Today = [] { return kDay; };
        history.Begin({5, 4});
    }

    QStringList lines(int num_inv)
    {
        QStringList out;
        for (const THistoryLine& l : history.LoadHistoriques(num_inv))
            out << l.date + u'|' + l.affectation + u'|' + l.etat;
        return out;
    }
};

TEST_F(HistoriquesTest, ListsTheObjectsRowsByDateWithArrowsWhereACodeChanged)
{
    EXPECT_EQ(lines(100), (QStringList{"01/05/2024|DIRECTION-->|NEUF-->",
                                       "10/05/2024|SECRETARIAT-->BIBLIOTHEQUE|NEUF",
                                       "14/05/2024|BIBLIOTHEQUE|NEUF-->EN PANNE"}));
    // Today's row gives the reference pair its "before" codes.
    EXPECT_EQ(history.Reference(), (TCodePair{5, 1}));
}

TEST_F(HistoriquesTest, WithoutARowDatedTodayTheReferencePairStays)
{
    history.Today = [] { return kDay.addDays(1); };
    EXPECT_EQ(lines(100).size(), 3);
    EXPECT_EQ(history.Reference(), (TCodePair{5, 4}));
}

TEST_F(HistoriquesTest, LabelsFollowTheDossierLanguage)
{
    d.db.Langue = QStringLiteral("AR");
    EXPECT_EQ(lines(101), QStringList{QStringLiteral("02/05/2024|المقتصدية-->قاعة الأساتذة|مستعمل-->معطل")});
}

TEST_F(HistoriquesTest, NumberZeroOrAnObjectWithoutRowsGivesNothing)
{
    EXPECT_TRUE(lines(0).isEmpty());
    EXPECT_TRUE(lines(555).isEmpty());
    EXPECT_EQ(history.Reference(), (TCodePair{5, 4}));
}

TEST_F(HistoriquesTest, EffacerDeletesOnlyThisObjectsRowsAndClearsTheReferencePair)
{
    history.Effacer(100);
    EXPECT_TRUE(historyRows(d, 100).isEmpty());
    EXPECT_EQ(historyRows(d, 101).size(), 1);
    EXPECT_EQ(history.Reference(), TCodePair{});
}
