// Copying a new object onto the inventory numbers that follow it.

#include "dossier/sheet_objects.h"
#include "register/register_rows.h"

#include <gtest/gtest.h>

namespace {

// Each column holds a distinct value, including a doubled quote for the apostrophe in the
// observation, so a faulty copy of any column would show.
const QString kObject50 = QStringLiteral(
    "INSERT INTO inventaire VALUES (50, 7, 10, '2020-03-01', NULL, 2, 1500.5, 3, 'SN-1', 'L''ANGLE NORD', 4);");

}  // namespace

TEST(DupliquerInventaire, CopiesEveryColumnOntoTheFreeNumbersThatFollow)
{
    // 54 is the first number after the run: it does not block the copy and keeps its content.
    TOpenDossier d(kObject50 + QStringLiteral("INSERT INTO inventaire VALUES (54, 9, 11, '2021-01-01', '2022-01-01', 1, 9, 1, '', '', 1);"));
    const QString source = objectRow(d, 50);
    const QString other = objectRow(d, 54);

    // A count of 4 covers the source and three copies, 51 to 53. Number 54 lies outside that run.
    EXPECT_TRUE(DupliquerInventaire(d.db, 50, 4));

    for (int n : {51, 52, 53}) EXPECT_EQ(objectRow(d, n), source) << n;
    EXPECT_EQ(objectRow(d, 54), other);
    EXPECT_EQ(objectCount(d), 5);
    EXPECT_TRUE(d.rec->messages.isEmpty());
    // DernierNumInv is expected to be 54, the largest number in the table after the copy.
    EXPECT_EQ(d.db.DernierNumInv, 54);
}

TEST(DupliquerInventaire, AnOccupiedNumberRefusesTheWholeRunSilently)
{
    TOpenDossier d(kObject50 + QStringLiteral("INSERT INTO inventaire VALUES (52, 9, 11, '2021-01-01', NULL, 1, 9, 1, '', '', 1);"));
    const QString kept = objectRow(d, 52);

    // Because 52 is taken, the result is false, no copy is made, and no message is shown.
    EXPECT_FALSE(DupliquerInventaire(d.db, 50, 4));

    EXPECT_EQ(objectRow(d, 51), QString());
    EXPECT_EQ(objectRow(d, 53), QString());
    EXPECT_EQ(objectRow(d, 52), kept);
    EXPECT_TRUE(d.rec->messages.isEmpty());
}

TEST(DupliquerInventaire, ACountBelowTwoCopiesNothing)
{
    TOpenDossier d(kObject50);
    for (int count : {1, 0, -3}) {
        EXPECT_FALSE(DupliquerInventaire(d.db, 50, count)) << count;
        EXPECT_EQ(objectCount(d), 1) << count;
    }
}

TEST(DupliquerInventaire, ARefusedCopyIsShownWithItsStatementAndTheOthersStillLand)
{
    TOpenDossier d(kObject50 + QStringLiteral(
                                   "CREATE TRIGGER no52 BEFORE INSERT ON inventaire WHEN NEW.num_inv = 52 "
                                   "BEGIN SELECT RAISE(ABORT, 'numero 52 reserve'); END;"));

    // The result is still true even though one copy fails. The copies to 51 and 53 are kept.
    EXPECT_TRUE(DupliquerInventaire(d.db, 50, 4));

    EXPECT_FALSE(objectRow(d, 51).isEmpty());
    EXPECT_TRUE(objectRow(d, 52).isEmpty());
    EXPECT_FALSE(objectRow(d, 53).isEmpty());
    ASSERT_EQ(d.rec->messages.size(), 1);
    const QString statement = QStringLiteral(
        " insert into inventaire  select v.num_inv+2 as num_inv,v.code_art,v.code_rub,v.date_entree,v.date_sortie,"
        "v.code_provenance,v.valeur,v.code_affectation,v.num_serie,v.obs,v.code_etat from inventaire v where v.num_inv=50");
    // The message starts with the failed statement, which takes the source's number plus 2 as the
    // new number, then a CRLF, then the database's error text.
    EXPECT_TRUE(d.rec->messages[0].text.startsWith(statement + QStringLiteral("\r\n"))) << d.rec->messages[0].text.toStdString();
    EXPECT_TRUE(d.rec->messages[0].text.contains(QStringLiteral("numero 52 reserve")));
}

TEST(DupliquerInventaire, ARunPastTheLargestInventoryNumberIsRefused)
{
    TOpenDossier d(QStringLiteral("INSERT INTO inventaire VALUES (2147483646, 7, 10, '2020-03-01', NULL, 2, 1, 3, '', '', 1);"));
    // Copies would run to 2147483648, one past the largest 32-bit int, so the call returns false
    // and nothing is added.
    EXPECT_FALSE(DupliquerInventaire(d.db, 2147483646, 3));
    EXPECT_EQ(objectCount(d), 1);
}
