// Bulk replace without its window: reading and normalising what was typed,
// the statement and question it builds, and what one replacement does to
// the dossier: the range, the ignored register filter, no movement row, the
// refusals before anything is asked and the dossier's own refusals.

#include "register/bulk_replace.h"

#include "register/register_rows.h"

#include <gtest/gtest.h>

namespace {

// Objects 1 to 12 in assignment 1, state 1, valued 100; object 50 and 100 in assignment 3.
QString objects()
{
    QString sql;
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})
        sql += QStringLiteral("insert into inventaire values(%1,1,10,'2015-06-01',NULL,1,100,1,'SN%1','',1);").arg(n);
    sql += "insert into inventaire values(50,2,10,'2016-01-04',NULL,2,70,3,'','',2);"
           "insert into inventaire values(100,2,10,'2016-01-04',NULL,2,70,3,'','',2);";
    return sql;
}

// Returns a replacement over du to au with no column chosen, so each test turns on only the
// columns it sets; AnyColumn on the bare range is false.
TBulkReplace range(int du, int au)
{
    TBulkReplace r;
    r.du = du;
    r.au = au;
    return r;
}

// Every object's row, keyed by number: what a refused or empty replacement must leave as it was.
QStringList everyRow(TOpenDossier& d)
{
    QStringList rows;
    // Queries the engine directly, ordered by number, so two snapshots taken before and after a
    // call compare line by line.
    auto c = d.db.Database1.Engine().query("select num_inv from inventaire order by num_inv");
    QList<int> numbers;
    while (c->next()) numbers << int(c->intValue(0));
    // Each line is the number, a colon and objectRow's rendering of that object, so comparing two
    // lists compares every object in the dossier.
    for (int n : numbers) rows << QString::number(n) + u':' + objectRow(d, n);
    return rows;
}

class BulkReplaceTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so every test opens its own dossier from the
    // objects script and sees no change made by another.
    TOpenDossier d{objects()};
    // A non-zero result means opening or running the script failed; a fatal assertion in SetUp
    // stops the test before its body runs.
    void SetUp() override { ASSERT_EQ(d.result, 0); }
    QString column(const char* name, int num_inv)
    {
        auto c = d.db.Database1.Engine().query(
            QStringLiteral("select %1 from inventaire where num_inv=%2").arg(QLatin1String(name)).arg(num_inv));
        // Gives "NULL" for a null value and "none" when no object has that number, so an assertion
        // can tell an empty text, a null and a missing row apart.
        return c->next() ? (c->isNull(0) ? QStringLiteral("NULL") : c->value(0).toString()) : QStringLiteral("none");
    }
};

}  // namespace

TEST(BulkReplaceText, FieldsAreNormalisedOnLeaving)
{
    // Each case is typed DU and AU, then what both fields hold after leaving them: an AU that is
    // empty, below DU or too large takes DU's value, non-numeric DU becomes 0, spaces are trimmed
    // and negatives pass through.
    const struct {
        const char *du, *au, *duOut, *auOut;
    } ranges[] = {
        {"100", "50", "100", "100"}, {" 7 ", "", "7", "7"},  {"ABC", "5", "0", "5"},
        {"1", "10", "1", "10"},      {"-3", "2", "-3", "2"}, {"12", "99999999999", "12", "12"},
    };
    for (const auto& c : ranges) {
        const TReplaceRangeText out = NormaliseRange(c.du, c.au);
        EXPECT_EQ(out.du, c.duOut) << c.du << " / " << c.au;
        EXPECT_EQ(out.au, c.auOut) << c.du << " / " << c.au;
    }
    const struct {
        // A dot is the decimal separator and spaces before it are dropped; a comma, an empty text
        // or letters all give 0.00; results always have two decimals, and 0.005 rounds up to 0.01.
        const char *in, *out;
    } values[] = {
        {"1 500,5", "0.00"}, {"1500.5", "1500.50"}, {"1 500.5", "1500.50"}, {"", "0.00"},
        {"12", "12.00"},     {"ABC", "0.00"},       {"0.005", "0.01"},
    };
    for (const auto& c : values) EXPECT_EQ(NormaliseValeur(c.in), c.out) << c.in;
}

TEST(BulkReplaceText, AssignmentsFollowTheFixedOrderWithApostrophesDoubled)
{
    // The columns are set here in the reverse of the order the statement writes them, to show that
    // the order of the assignments does not follow the order they were set in.
    TBulkReplace r = range(1, 10);
    r.obs = "L'ARMOIRE";
    r.dateSortie = "31/12/2021";
    r.dateEntree = "01/02/2020";
    r.etat = 2;
    r.affectation = 4;
    // ReplaceValeur follows the same comma rule as NormaliseValeur, so "1 500,5" reaches the
    // statement as valeur=0.00.
    r.valeur = ReplaceValeur("1 500,5");
    r.provenance = 3;
    // The statement starts with a space, keeps the dates quoted as typed in dd/mm/yyyy, doubles
    // the apostrophe in L'ARMOIRE and turns the range into two inclusive bounds on num_inv.
    EXPECT_EQ(ReplaceStatement(r),
              " update inventaire set code_provenance=3,valeur=0.00,code_affectation=4,code_etat=2,"
              "date_entree='01/02/2020',date_sortie='31/12/2021',obs='L''ARMOIRE' where num_inv>=1 and num_inv<=10");
    TBulkReplace one = range(100, 100);
    one.etat = 2;
    // With only the state chosen, the list holds that single assignment and no separating comma.
    EXPECT_EQ(ReplaceAssignments(one), "code_etat=2");
    EXPECT_FALSE(range(1, 10).AnyColumn());
    // The spacing inside the question is part of the expected text; the dossier test compares the
    // first message with this same call.
    EXPECT_EQ(ReplaceQuestion(1, 10),
              " Voulez-vous confirmer le remplacement des données concernant les objets inventoriés n°inv. ayant du 1 "
              "au 10  ?   ");
}

TEST_F(BulkReplaceTest, StateOnARangeIgnoresTheRegisterFilterAndWritesNoHistory)
{
    ASSERT_TRUE(d.db.HistoriqueEnabled);
    // The register shows only assignment 3: the replacement still covers 1 to 10.
    d.db.db_inventaire.SetFilter("(code_affectation=3)");
    d.db.db_inventaire.SetFiltered(true);
    ASSERT_EQ(d.db.db_inventaire.RecordCount(), 2);

    TBulkReplace r = range(1, 10);
    r.etat = 2;
    // The recorded answers feed the confirmation in order; without this Ok the question would take
    // its default Cancel and nothing would change.
    d.rec->answers.push_back(TAnswer::Ok);
    const TReplaceResult result = RunReplace(d.db, r);
    EXPECT_EQ(result.outcome, TReplaceOutcome::Done);
    // The count is the number of rows the update touched: objects 1 to 10, all of them in
    // assignment 1.
    EXPECT_EQ(result.changed, 10);
    EXPECT_EQ(d.scalar("select count(*) from inventaire where code_etat=2 and num_inv between 1 and 10"), 10);
    // Object 11 lies just past AU and keeps state 1; object 50 is outside the range, so its 2
    // comes from its insert.
    EXPECT_EQ(column("code_etat", 11), "1");
    EXPECT_EQ(column("code_etat", 50), "2");
    // History is enabled in the dossier, yet a bulk replacement writes no row to inventaire_hist.
    EXPECT_EQ(d.scalar("select count(*) from inventaire_hist"), 0);
    // Asked with Cancel as the default, then told the count.
    ASSERT_EQ(d.rec->messages.size(), 2);
    EXPECT_EQ(d.rec->messages[0].text, ReplaceQuestion(1, 10));
    EXPECT_EQ(d.rec->messages[0].caption, "Remplacer");
    EXPECT_EQ(d.rec->messages[0].icon, TMsgIcon::Question);
    // The second message is built from result.changed, here 10.
    EXPECT_EQ(d.rec->messages[1].text, " 10 objets inventoriés ont été modifiés.   ");
}

TEST_F(BulkReplaceTest, ValuesReachTheDossierAsTypedAndTheRegisterShowsThem)
{
    TTable& inv = d.db.db_inventaire;
    ASSERT_TRUE(inv.FindKey({2}));
    // Reading obs now loads object 2's row into the dataset, so the later check can show that the
    // dataset was read again rather than left as it was.
    ASSERT_EQ(inv.Value("obs").toString(), "");  // read into the dataset before the replacement

    // DU 100, AU 50: leaving AU makes it 100, and only object 100 changes.
    const TReplaceRangeText typed = NormaliseRange("100", "50");
    // NormaliseRange has already raised AU 50 to 100, so ReplaceNumber gives the bounds 100 and
    // 100 and only object 100 is touched.
    TBulkReplace r = range(ReplaceNumber(typed.du), ReplaceNumber(typed.au));
    r.obs = "L'ARMOIRE";
    r.valeur = ReplaceValeur("1 500,5");
    r.dateEntree = "01/02/2020";
    r.dateSortie = "1/3/2021";
    // ExecuteReplace is called with no answer queued and returns the number of rows changed.
    EXPECT_EQ(ExecuteReplace(d.db, r), 1);
    EXPECT_EQ(column("obs", 100), "L'ARMOIRE");
    // The comma in "1 500,5" makes the value 0.00, which the column reads back as 0.
    EXPECT_EQ(column("valeur", 100), "0");
    EXPECT_EQ(column("date_entree", 100), "2020-02-01");
    // Single-digit days and months are accepted, and both dates read back in year-month-day form.
    EXPECT_EQ(column("date_sortie", 100), "2021-03-01");
    EXPECT_EQ(column("obs", 50), "");

    r = range(1, 3);
    r.obs = "L'ARMOIRE";
    // The range 1 to 3 includes object 2, the row the register dataset was left on.
    EXPECT_EQ(ExecuteReplace(d.db, r), 3);
    // Both datasets were read again: the register shows the new text on the row it was on.
    EXPECT_EQ(inv.Value("num_inv").toInt(), 2);
    EXPECT_EQ(inv.Value("obs").toString(), "L'ARMOIRE");
}

TEST_F(BulkReplaceTest, NothingIsAskedOrChangedWithoutARangeOrABox)
{
    const QStringList before = everyRow(d);
    // A DU of 0 is refused even though a column is chosen.
    TBulkReplace ticked = range(0, 10);
    ticked.etat = 2;
    // RunReplace gets AU below DU directly here, without the normalisation that leaving the fields
    // would apply.
    TBulkReplace backwards = range(10, 5);
    backwards.etat = 2;
    // A range with no column, a DU of 0 and a backwards range are all ignored before any question,
    // which is why no message is recorded.
    for (const TBulkReplace& r : {range(1, 10), ticked, backwards})
        EXPECT_EQ(RunReplace(d.db, r).outcome, TReplaceOutcome::Ignored) << r.du << "-" << r.au;
    EXPECT_TRUE(d.rec->messages.isEmpty());

    // Cancel changes nothing either.
    TBulkReplace r = range(1, 10);
    r.etat = 2;
    // No answer is queued, so the question is answered with Cancel and the update never runs.
    EXPECT_EQ(RunReplace(d.db, r).outcome, TReplaceOutcome::Cancelled);  // Cancel is the default answer
    EXPECT_EQ(everyRow(d), before);
}

TEST_F(BulkReplaceTest, ARangeWithoutObjectsCreatesNone)
{
    TBulkReplace r = range(200, 300);
    r.affectation = 2;
    d.rec->answers.push_back(TAnswer::Ok);
    const TReplaceResult result = RunReplace(d.db, r);
    EXPECT_EQ(result.outcome, TReplaceOutcome::Done);
    EXPECT_EQ(result.changed, 0);
    // The dossier holds 12 plus 2 objects; an update over an empty range adds none.
    EXPECT_EQ(objectCount(d), 14);
    // When no row changed, the closing message names the range instead of giving a count.
    EXPECT_EQ(d.rec->messages.last().text,
              " Aucun objet inventorié n'a un n°inv. du 200 au 300 : rien n'a été modifié.   ");
}

TEST_F(BulkReplaceTest, RefusedBeforeTheQuestionNamingTheFieldAndTheText)
{
    const QStringList before = everyRow(d);
    // Each case changes one column to a faulty value; the result must name that column and the
    // single message must match the text exactly.
    const struct {
        std::function<void(TBulkReplace&)> set;
        TReplaceColumn column;
        QString message;
    } cases[] = {
        {[](TBulkReplace& r) { r.dateEntree = "31/02/2020"; }, TReplaceColumn::DateEntree,
         "La date d'entrée « 31/02/2020 » n'est pas une date valide (jj/mm/aaaa) : rien n'a été remplacé."},
        {[](TBulkReplace& r) { r.dateSortie = ""; }, TReplaceColumn::DateSortie,
         "La date de sortie «  » n'est pas une date valide (jj/mm/aaaa) : rien n'a été remplacé."},
        {[](TBulkReplace& r) { r.dateSortie = "01/02/20"; }, TReplaceColumn::DateSortie,
         "La date de sortie « 01/02/20 » n'est pas une date valide (jj/mm/aaaa) : rien n'a été remplacé."},
        // An apostrophe in a date never reaches the statement.
        {[](TBulkReplace& r) { r.dateEntree = "01/02/20'0"; }, TReplaceColumn::DateEntree,
         "La date d'entrée « 01/02/20'0 » n'est pas une date valide (jj/mm/aaaa) : rien n'a été remplacé."},
        {[](TBulkReplace& r) { r.etat = 9; }, TReplaceColumn::Etat,
         "Le code d'état 9 n'existe pas dans le dossier : rien n'a été remplacé."},
        {[](TBulkReplace& r) { r.provenance = 0; }, TReplaceColumn::Provenance,
         "Aucun code de provenance n'est choisi : rien n'a été remplacé."},
        {[](TBulkReplace& r) { r.obs = QString(51, u'A'); }, TReplaceColumn::Obs,
         "L'observation « " + QString(51, u'A') + " » dépasse 50 caractères : rien n'a été remplacé."},
    };
    for (const auto& c : cases) {
        TBulkReplace r = range(1, 10);
        r.affectation = 2;  // a valid column beside the faulty one
        c.set(r);
        // The messages are cleared and an Ok is queued for every case, so if the question were
        // asked it would be accepted; one message proves the refusal came first.
        d.rec->messages.clear();
        d.rec->answers = {TAnswer::Ok};
        const TReplaceResult result = RunReplace(d.db, r);
        EXPECT_EQ(result.outcome, TReplaceOutcome::Refused) << c.message.toStdString();
        EXPECT_EQ(result.column, c.column) << c.message.toStdString();
        ASSERT_EQ(d.rec->messages.size(), 1);  // no question
        EXPECT_EQ(d.rec->messages[0].text, c.message);
        EXPECT_EQ(d.rec->messages[0].caption, "Remplacer");
    }
    // None of the seven refusals changed any object.
    EXPECT_EQ(everyRow(d), before);
}

TEST(BulkReplace, AStatementTheDossierRefusesIsShownWithItsMessage)
{
    // The trigger aborts every update on inventaire with its own text; the doubled apostrophe is
    // SQL quoting, so the message holds a single one.
    TOpenDossier d(objects() + "create trigger no_update before update on inventaire "
                               "begin select raise(abort, 'registre verrouillé par l''inventaire annuel'); end;");
    ASSERT_EQ(d.result, 0);
    const QStringList before = everyRow(d);
    TBulkReplace r = range(1, 10);
    r.etat = 2;
    r.obs = "L'ARMOIRE";
    d.rec->answers.push_back(TAnswer::Ok);
    // The question was answered Ok, so the failure comes from the dossier and not from a refusal.
    EXPECT_EQ(RunReplace(d.db, r).outcome, TReplaceOutcome::Failed);
    ASSERT_EQ(d.rec->messages.size(), 2);
    // The error message starts with " --- :" and carries the dossier's text, shown with an error
    // icon.
    EXPECT_TRUE(d.rec->messages[1].text.startsWith(" --- :")) << d.rec->messages[1].text.toStdString();
    EXPECT_TRUE(d.rec->messages[1].text.contains("registre verrouillé par l'inventaire annuel"));
    EXPECT_EQ(d.rec->messages[1].icon, TMsgIcon::Error);
    // The aborted statement leaves every object as it was.
    EXPECT_EQ(everyRow(d), before);
}
