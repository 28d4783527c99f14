// How a table's key list is read: the plan chosen for a condition, the
// estimated share it keeps, and the change stamp that tells when a key list
// read earlier is still the one a new reading would give.

#include "data/key_list_plan.h"
#include "data/sqlite_engine.h"
#include "support/open_dossier.h"

#include <gtest/gtest.h>

namespace {

// 2,000 objects: numbers 1-2000 with a hole at 1001-1100 (200 left out to
// have gaps), rubrique 10 for 90 %, 12 and 13 for 5 % each, articles 1-20.
const char* kRegister = R"sql(
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2100)
INSERT INTO inventaire (num_inv, code_art, code_rub, date_entree, code_provenance, valeur, code_affectation,
                        num_serie, obs, code_etat)
SELECT i, 1 + i % 20, CASE WHEN i % 20 = 0 THEN 12 WHEN i % 20 = 1 THEN 13 ELSE 10 END, '2010-01-01', 1, 1.0, 1,
       '', '', 1
FROM n WHERE i NOT BETWEEN 1001 AND 1100;
)sql";

QList<qint64> keys(TTable& t)
{
    QList<qint64> out;
    for (t.First(); !t.Eof(); t.Next()) out << t.AsInteger(t.IndexFields().front());
    return out;
}

QList<qint64> expectedKeys(TOpenDossier& d, const QString& condition)
{
    QList<qint64> out;
    auto c = d.db.Database1.Engine().query(QStringLiteral("select num_inv from inventaire where ") + condition +
                                           QStringLiteral(" order by num_inv"));
    while (c->next()) out << c->intValue(0);
    return out;
}

class KeyList : public ::testing::Test {
protected:
    TOpenDossier d{QString::fromUtf8(kRegister)};
    TEngine& engine() { return d.db.Database1.Engine(); }
};

}  // namespace

// A range that keeps most rows would be sorted after an index read: the table
// is walked in key order instead. Equalities (already in order through their
// index), narrow ranges, composite keys and the master-detail link keep
// SQLite's own plan. Whatever the plan, the filtered keys are the same.
TEST_F(KeyList, WalksInKeyOrderOnlyForAWideSortedRange)
{
    const struct {
        const char* condition;
        bool walk;
    } cases[] = {
        {"((code_rub>=10 and code_rub<=36))", true},
        {"(code_rub>0)", false},  // SQLite already walks the table for it
        {"(code_rub>=12 and code_rub<=13)", false},
        {"(code_rub=10)", false},
        {"(code_art=5)", false},
        {"(code_rub>=10 and code_rub<=36) and (code_art=5)", false},
    };
    TTable& inv = d.db.db_inventaire;
    inv.SetFiltered(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        const QString sql = KeyListStatement(engine(), {"inventaire", {"num_inv"}, c.condition, {}});
        EXPECT_EQ(sql.contains(QLatin1String("not indexed")), c.walk) << sql.toStdString();
        if (c.walk) EXPECT_FALSE(PlanSorts(engine(), sql)) << "the walk needs no sort";
        inv.SetFilter(c.condition);
        EXPECT_EQ(keys(inv), expectedKeys(d, c.condition));
    }
    // Two key columns: the table is not stored in their order, so it is never walked.
    const QString sheets = KeyListStatement(
        engine(), {"articles_fiche_inventaire", {"code_art", "num_ficheinv"}, "(code_art>=0 and code_art<=999)", {}});
    EXPECT_FALSE(sheets.contains(QLatin1String("not indexed"))) << sheets.toStdString();
    // The detail's link is a bound equality: SQLite's index plan, and the master's rows.
    EXPECT_EQ(KeyListStatement(engine(), {"inventaire", {"num_inv"}, "code_art=?", {5}}),
              "select num_inv from inventaire where code_art=? order by num_inv");
}

TEST_F(KeyList, SampledShareEstimatesWhatTheConditionKeeps)
{
    const struct {
        const char* condition;
        double share;
    } cases[] = {
        {"(code_rub=10)", 0.90}, {"(code_rub=12)", 0.05}, {"(code_rub>=10 and code_rub<=36)", 1.0}, {"(code_rub=99)", 0.0}};
    for (const auto& c : cases) {
        const std::optional<double> share = SampledShare(engine(), {"inventaire", {"num_inv"}, c.condition, {}});
        ASSERT_TRUE(share) << c.condition;
        EXPECT_NEAR(*share, c.share, 0.04) << c.condition;
    }
    // Bound values are taken in order, as in the key query.
    const std::optional<double> bound = SampledShare(engine(), {"inventaire", {"num_inv"}, "code_rub=?", {13}});
    ASSERT_TRUE(bound);
    EXPECT_NEAR(*bound, 0.05, 0.04);
    // Too few rows to tell, no condition, or a composite key: no estimate.
    d.exec("delete from inventaire where num_inv>20");
    EXPECT_FALSE(SampledShare(engine(), {"inventaire", {"num_inv"}, "(code_rub=10)", {}}));
    EXPECT_FALSE(SampledShare(engine(), {"inventaire", {"num_inv"}, {}, {}}));
    EXPECT_FALSE(SampledShare(engine(), {"articles_fiche_inventaire", {"code_art", "num_ficheinv"}, "(nombre>0)", {}}));
}

// The stamp moves with every change another reading could see, and only then.
TEST_F(KeyList, ChangeStampMovesWithEveryWriteAndOnlyThen)
{
    TEngine& e = engine();
    TChangeStamp stamp = e.changeStamp();
    const auto moved = [&] {
        const TChangeStamp now = e.changeStamp();
        const bool changed = !(now == stamp);
        stamp = now;
        return changed;
    };
    (void)e.query("select count(*) from inventaire")->next();
    EXPECT_FALSE(moved()) << "a read";
    EXPECT_THROW(e.execute("insert into inventaire (num_inv) values (1)"), SqlError);
    EXPECT_FALSE(moved()) << "a refused statement";
    EXPECT_THROW(e.execute("alter table inventaire_hist add column code_etat_new byte, autre int"), SqlError);
    EXPECT_FALSE(moved()) << "a refused statement the dialect made two of";
    e.execute("update inventaire set obs='x' where num_inv=1");
    EXPECT_TRUE(moved()) << "an update";
    e.execute("update inventaire set obs='x' where num_inv=-1");
    EXPECT_TRUE(moved()) << "a statement that happened to change no row";
    e.beginTransaction();
    e.execute("delete from inventaire where num_inv=2");
    EXPECT_TRUE(moved()) << "a delete in a transaction";
    e.rollback();
    EXPECT_TRUE(moved()) << "its rollback";
    TSqliteEngine other;
    other.open(d.file.path());
    EXPECT_FALSE(moved()) << "another connection opening";
    other.execute("delete from inventaire where num_inv=3");
    EXPECT_TRUE(moved()) << "another connection's commit";
}

// Refresh reads the keys again whenever the stamp or the condition moved, so
// that nothing written by any means is missed; a post or a delete of the table
// itself is carried into the list without a reading.
TEST_F(KeyList, RefreshSeesEveryChangeAndTheTablesOwnPostsNeedNoReading)
{
    TTable& inv = d.db.db_inventaire;
    inv.SetFilter("(code_rub=12)");
    inv.SetFiltered(true);
    const QList<qint64> twelve = expectedKeys(d, "(code_rub=12)");
    ASSERT_EQ(keys(inv), twelve);

    TSqliteEngine other;
    other.open(d.file.path());
    other.execute("update inventaire set code_rub=12 where num_inv=2001");
    inv.Refresh();
    EXPECT_EQ(keys(inv), expectedKeys(d, "(code_rub=12)")) << "another program's change";

    d.db.Database1.Engine().beginTransaction();
    d.exec("update inventaire set code_rub=12 where num_inv=2002");
    inv.Refresh();
    EXPECT_TRUE(keys(inv).contains(2002));
    d.db.Database1.Engine().rollback();
    inv.Refresh();
    EXPECT_FALSE(keys(inv).contains(2002)) << "a change rolled back after a reading";

    ASSERT_TRUE(inv.FindKey({20}));
    inv.Edit();
    inv.SetValue("code_rub", 10);
    inv.Post();
    EXPECT_FALSE(keys(inv).contains(20)) << "a post that leaves the filter";
    inv.Refresh();
    EXPECT_EQ(keys(inv), expectedKeys(d, "(code_rub=12)"));
}
