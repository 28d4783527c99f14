// Lots of objects: creating the objects of a stored sheet, writing numbers
// back as compact ranges, and finding an article's entry lots again.

#include "dossier/comptacted_inventaire.h"
#include "dossier/invent_grouper.h"
#include "dossier/sheet_objects.h"
#include "register/register_rows.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

// Sheet 1 of article 1 (rubrique 10): objects 121 to 123, entered 25/06/2010 from provenance 2 at 75 for assignment 3.
QString sheet(qint64 first, qint64 nombre, int code_art = 1, int fiche = 1)
{
    // With the defaults this is article 1, sheet 1. The date, provenance 2, value 75 and
    // assignment 3 are the values kExpected's object 900 carries, so a created object must read
    // back exactly like 900.
    return QStringLiteral("INSERT INTO articles_fiche_inventaire VALUES (%1, %2, '2010-06-25', %3, %4, 'CHAISE', 2, 75, 3);")
        .arg(code_art)
        .arg(fiche)
        .arg(first)
        .arg(nombre);
}

// What a created object must hold, as object 900 holds it.
const QString kExpected =
    QStringLiteral("INSERT INTO inventaire VALUES (900, 1, 10, '2010-06-25', NULL, 2, 75.0, 3, '', '', 1);");

QString object(int num, int code_art = 9)
{
    // Every column differs from kExpected (article 9, rubrique 11, an exit date, provenance 1,
    // value 9, assignment 1, serial, observation, state 4), so an object overwritten by the sheet
    // would show in the comparison.
    return QStringLiteral("INSERT INTO inventaire VALUES (%1, %2, 11, '2021-01-01', '2022-01-01', 1, 9, 1, 'SN', 'ANCIEN', 4);")
        .arg(num)
        .arg(code_art);
}

}  // namespace

TEST(AutoInsertObjets, CreatesTheFreeNumbersOfTheRunAndLeavesUsedOnesAsTheyWere)
{
    struct {
        const char* name;
        QList<int> present;
        int created, existing;
    } cases[] = {{"empty run", {}, 3, 0}, {"122 used", {122}, 2, 1}, {"all used", {121, 122, 123}, 0, 3}};
    for (const auto& c : cases) {
        QString prepare = sheet(121, 3) + kExpected;
        for (int n : c.present) prepare += object(n);
        TOpenDossier d(prepare);
        QMap<int, QString> before;
        for (int n : c.present) before[n] = objectRow(d, n);

        const TSheetObjectsResult r = AutoInsertObjets(d.db, 1, 1);

        EXPECT_TRUE(r.found) << c.name;
        EXPECT_EQ(r.created, c.created) << c.name;
        EXPECT_EQ(r.existing, c.existing) << c.name;
        for (int n : {121, 122, 123})
            EXPECT_EQ(objectRow(d, n), before.value(n, objectRow(d, 900))) << c.name << " " << n;
        // 124 lies just past the run of 121 to 123 and must not be created.
        EXPECT_EQ(objectRow(d, 124), QString()) << c.name;
        EXPECT_TRUE(d.rec->messages.isEmpty()) << c.name;
        // DernierNumInv is expected to be 900, the largest number in the table, since 900 is above
        // every number in the run.
        EXPECT_EQ(d.db.DernierNumInv, 900) << c.name;
    }
}

TEST(AutoInsertObjets, CreatesNothingForASheetThatCannotGiveObjects)
{
    struct {
        const char* name;
        QString prepare;
    } cases[] = {
        {"count 0", sheet(121, 0)},
        {"first number 0", sheet(0, 3)},
        {"article deleted", sheet(121, 3) + QStringLiteral("DELETE FROM articles WHERE code_art=1;")},
        {"no such sheet", sheet(121, 3, 1, 2)},
        {"run past the largest number", sheet(2147483646, 3)},
    };
    for (const auto& c : cases) {
        TOpenDossier d(c.prepare);
        const TSheetObjectsResult r = AutoInsertObjets(d.db, 1, 1);
        EXPECT_FALSE(r.found) << c.name;
        EXPECT_EQ(objectCount(d), 0) << c.name;
        EXPECT_TRUE(d.rec->messages.isEmpty()) << c.name;
    }
}

TEST(AutoInsertObjets, ShowsTheProgressWindowAboveAHundredObjectsOnly)
{
    // 100 and 101 sit on either side of the threshold. The progress window opens only when the
    // count is above 100, and then it advances once per created object.
    for (int nombre : {100, 101}) {
        TOpenDossier d(sheet(1, nombre));
        EXPECT_EQ(AutoInsertObjets(d.db, 1, 1).created, nombre);
        const bool shown = nombre > 100;
        EXPECT_EQ(d.rec->progressOpens, shown ? 1 : 0) << nombre;
        EXPECT_EQ(d.rec->progressCloses, shown ? 1 : 0) << nombre;
        EXPECT_EQ(d.rec->progressSteps, shown ? nombre : 0) << nombre;
        if (shown) {
            EXPECT_EQ(d.rec->progressMaximum, nombre);
            EXPECT_EQ(d.rec->progressText, QStringLiteral("Ajout des objets inventorié en cours ... "));
        }
    }
}

TEST(AutoInsertObjets, AFailurePartWayLeavesNoHalfLotAndSaysWhy)
{
    // The run is 140 to 160, and the trigger aborts the insert of 150, midway through. Object 10
    // is the only row that existed before.
    TOpenDossier d(sheet(140, 21) + object(10) +
                   QStringLiteral("CREATE TRIGGER no150 BEFORE INSERT ON inventaire WHEN NEW.num_inv = 150 "
                                  "BEGIN SELECT RAISE(ABORT, 'numero 150 reserve'); END;"));

    const TSheetObjectsResult r = AutoInsertObjets(d.db, 1, 1);

    EXPECT_EQ(r.created, 0);
    EXPECT_TRUE(r.error.contains(QStringLiteral("numero 150 reserve")));
    // Only object 10 remains, so the ten objects inserted before 150 must have been undone along
    // with the failed one.
    EXPECT_EQ(objectCount(d), 1);
    ASSERT_EQ(d.rec->messages.size(), 1);
    EXPECT_TRUE(d.rec->messages[0].text.contains(QStringLiteral("numero 150 reserve")));
}

namespace {

QString objectOf(int num, int code_art, int etat, const char* date = "2020-01-01", int affectation = 1)
{
    // A null date pointer writes SQL NULL for the entry date. The placeholders are filled in
    // order, so %4 takes the assignment and %5 the state.
    return QStringLiteral("INSERT INTO inventaire VALUES (%1, %2, 10, %3, NULL, 1, 10, %4, '', '', %5);")
        .arg(num)
        .arg(code_art)
        .arg(date ? QStringLiteral("'%1'").arg(QLatin1String(date)) : QStringLiteral("NULL"))
        .arg(affectation)
        .arg(etat);
}

}  // namespace

TEST(ComptactedInventaire, WritesEachKeysNumbersAsRunsInIncreasingOrder)
{
    // Objects of other keys in between do not break a run.
    TOpenDossier d(objectOf(1, 7, 1) + objectOf(2, 7, 1) + objectOf(3, 7, 1) + objectOf(4, 8, 1) + objectOf(5, 7, 1) +
                   objectOf(7, 9, 2) + objectOf(8, 9, 2) + objectOf(10, 9, 2) + objectOf(12, 9, 2) + objectOf(13, 9, 2));
    // Keys join the listed fields' values with '$'. Ranges list numbers in increasing order,
    // separated by ';', with 'a-b' for consecutive numbers.
    TComptactedInventaire c(d.db, QStringLiteral("code_art;code_etat"));

    struct {
        const char* key;
        const char* ranges;
    } cases[] = {{"7$1", "1-3;5"}, {"8$1", "4"}, {"9$2", "7-8;10;12-13"}, {"7$2", ""}, {"", ""}};
    for (const auto& k : cases) EXPECT_EQ(c.Ranges(QLatin1String(k.key)), QLatin1String(k.ranges)) << k.key;
    EXPECT_EQ(c.Keys(), QStringList({"7$1", "8$1", "9$2"}));
}

TEST(ComptactedInventaire, ReadsTheFieldsAsGivenAndTheConditionOnlyKeepsItsObjects)
{
    TOpenDossier d(objectOf(1, 7, 1, "2020-03-05") + objectOf(2, 7, 1, nullptr) + objectOf(3, 7, 1, "2020-03-05") +
                   objectOf(4, 8, 3, "2020-03-05"));

    // Blanks and case do not matter; an unknown name is left out; an empty date is day 0.
    TComptactedInventaire dated(d.db, QStringLiteral(" Date_Entree ; code_art ;nothing"));
    // The date appears in the key as dd/mm/yyyy and comes first because the fields are read in the
    // given order.
    EXPECT_EQ(dated.Ranges(QStringLiteral("05/03/2020$7")), QStringLiteral("1;3"));
    // Object 2 has a NULL entry date, which appears in its key as 30/12/1899.
    EXPECT_EQ(dated.Ranges(QStringLiteral("30/12/1899$7")), QStringLiteral("2"));

    // The condition keeps only article 8, so object 4 with state 3 is the only object counted.
    TComptactedInventaire filtered(d.db, QStringLiteral("code_etat"), QStringLiteral("code_art=8"));
    EXPECT_EQ(filtered.Keys(), QStringList({"3"}));
    EXPECT_EQ(filtered.Ranges(QStringLiteral("3")), QStringLiteral("4"));

    // A condition naming an unknown column gives no keys, and every key's ranges come back as a
    // null text.
    TComptactedInventaire refused(d.db, QStringLiteral("code_art"), QStringLiteral("no_such_column=1"));
    EXPECT_TRUE(refused.Keys().isEmpty());
    EXPECT_EQ(refused.Ranges(QStringLiteral("7")), QString());
}

TEST(InventGrouper, ALotIsOneDayProvenanceAndAssignmentUnderConsecutiveNumbers)
{
    // 10-12 one lot; 13 another assignment starts a lot; 14 is back on the
    // first assignment but that lot expects 13: a third lot. Another article's
    // object and another day's object do not join.
    TOpenDossier d(objectOf(10, 7, 1, "2020-01-01", 1) + objectOf(11, 7, 1, "2020-01-01", 1) +
                   objectOf(12, 7, 1, "2020-01-01", 1) + objectOf(13, 7, 1, "2020-01-01", 2) +
                   objectOf(14, 7, 1, "2020-01-01", 1) + objectOf(15, 8, 1, "2020-01-01", 1) +
                   objectOf(9, 7, 1, "2019-12-31", 1));
    // Lots are expected in order of date, then first number. Object 15 belongs to article 8 and is
    // never part of article 7's lots.
    TInventGrouper g(d.db, 7);

    struct {
        const char* date;
        qint64 first;
        int count, affectation;
    } lots[] = {{"31/12/2019", 9, 1, 1}, {"01/01/2020", 10, 3, 1}, {"01/01/2020", 13, 1, 2}, {"01/01/2020", 14, 1, 1}};
    ASSERT_EQ(g.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        const TInventLot* lot = g.Item(i);
        ASSERT_NE(lot, nullptr);
        EXPECT_EQ(DateToText(lot->date_entree), QLatin1String(lots[i].date)) << i;
        EXPECT_EQ(lot->num_inv, lots[i].first) << i;
        EXPECT_EQ(lot->count, lots[i].count) << i;
        EXPECT_EQ(lot->code_affectation, lots[i].affectation) << i;
        EXPECT_EQ(lot->code_provenance, 1) << i;
        // Each object is valued at 10, so a lot's total is 10 times its count; for example, the
        // lot starting at 10 has a total of 30.
        EXPECT_DOUBLE_EQ(lot->total, 10.0 * lots[i].count) << i;
    }
    // An index outside 0 to Count() - 1 gives nullptr rather than a lot.
    EXPECT_EQ(g.Item(4), nullptr);
    EXPECT_EQ(g.Item(-1), nullptr);
    EXPECT_EQ(TInventGrouper(d.db, 99).Count(), 0);
}
