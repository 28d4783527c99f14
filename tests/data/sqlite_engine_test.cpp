// The SQLite engine on a real dossier file: statements with comments, empty
// statements and unparsed tails, schema changes seen by the date translation,
// and a second connection that holds the file (busy open, busy commit).

#include "data/sqlite_engine.h"

#include "support/temp_dossier.h"

#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Three objects entered on 01/01/2010, 01/06/2011 and 01/03/2012.
const char* const kObjects = R"sql(
INSERT INTO inventaire VALUES
  (1, 1, 10, '2010-01-01', NULL, 1, 100.0, 1, '', '', 1),
  (2, 1, 10, '2011-06-01', NULL, 1, 100.0, 1, '', '', 1),
  (3, 1, 10, '2012-03-01', NULL, 1, 100.0, 1, '', '', 1);
)sql";

class SqliteEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        dossier.native(QString::fromUtf8(kObjects));
        // Setting the busy timeout before open means the open itself already waits up to 150 ms on
        // a lock held elsewhere, which OpenWaitsForAnExclusiveLockThenReportsBusy checks for a
        // second engine.
        db.setBusyTimeout(150);
        db.open(dossier.path());
    }

    // One column of a query, rows joined by ";".
    QString Rows(TSqliteEngine& engine, const QString& sql)
    {
        QStringList rows;
        // Only column 0 is read, and a value that is empty or NULL adds an empty item, so three
        // empty remarks join to ";;".
        auto c = engine.query(sql);
        while (c->next()) rows << c->value(0).toString();
        return rows.join(u';');
    }
    // Reads through the fixture's connection db, so "1;2;3" means no statement has removed
    // anything.
    QString Objects() { return Rows(db, QStringLiteral("select num_inv from inventaire order by num_inv")); }
    QString Remarks(TSqliteEngine& engine)
    {
        return Rows(engine, QStringLiteral("select obs from inventaire order by num_inv"));
    }

    // A second connection to the same file, as another program would hold it.
    std::unique_ptr<TSqliteEngine> Other()
    {
        // Only the file is shared: this engine gets no busy timeout call here, and it has its own
        // transactions and locks.
        auto other = std::make_unique<TSqliteEngine>();
        other->open(dossier.path());
        return other;
    }

    TTempDossier dossier;
    TSqliteEngine db;
};

TEST_F(SqliteEngine, CommentsDoNotChangeWhatAStatementDeletes)
{
    // Each case gives a statement, the count execute must return and the objects left after it.
    const struct {
        const char* sql;
        int deleted;
        const char* left;
    } cases[] = {
        {"delete from inventaire -- l'ancien inventaire\nwhere date_entree > '01/01/2012' -- c'est tout", 1, "1;2"},
        {"delete from inventaire where date_entree >= /* min */ '01/01/2011'", 2, "1"},
        {"delete from inventaire /* l'objet 2 */ where num_inv=2; -- fin", 1, "1;3"},
    };
    // Every case starts from a fresh dossier, since a deletion in one case would change the counts
    // of the next.
    for (const auto& c : cases) {
        TTempDossier fresh;
        fresh.native(QString::fromUtf8(kObjects));
        TSqliteEngine engine;
        engine.open(fresh.path());
        // In the first case the comments hold apostrophes; if one opened a string, the where
        // clause would be lost and all three rows would go. '01/01/2012' is compared with the
        // stored dates, so only object 3 (2012-03-01) is later and "1;2" remains.
        EXPECT_EQ(engine.execute(QString::fromUtf8(c.sql)), c.deleted) << c.sql;
        EXPECT_EQ(Rows(engine, QStringLiteral("select num_inv from inventaire order by num_inv")).toStdString(), c.left)
            << c.sql;
    }
}

TEST_F(SqliteEngine, StatementOfCommentsOnlyDoesNothing)
{
    // None of these four texts holds a statement: execute reports 0 rows, while query has no
    // cursor to give and throws.
    for (const char* sql : {"-- rien", "/* x */", "  \n", ";"}) {
        EXPECT_EQ(db.execute(QString::fromUtf8(sql)), 0) << sql;
        EXPECT_THROW(db.query(QString::fromUtf8(sql)), SqlError) << sql;
    }
    EXPECT_EQ(Objects(), QStringLiteral("1;2;3"));
}

// SQLite compiles the text up to its first NUL: what follows must never be dropped in silence.
TEST_F(SqliteEngine, NulCharacterRefusedWhereverItComes)
{
    const QString nul(QChar(u'\0'));
    // The NUL sits before the where clause, so compiling only up to it would delete all three
    // objects.
    const QString deleteOne = QStringLiteral("delete from inventaire") + nul + QStringLiteral(" where num_inv=1");
    try {
        db.execute(deleteOne);
        ADD_FAILURE() << "accepted";
    } catch (const SqlError& e) {
        EXPECT_TRUE(e.message().contains(QLatin1String("nul"))) << e.message().toStdString();
    }
    EXPECT_THROW(db.query(QStringLiteral("select num_inv from inventaire") + nul + QStringLiteral(" where num_inv=1")),
                 SqlError);
    EXPECT_THROW(db.executeNative(deleteOne), SqlError);
    EXPECT_EQ(Objects(), QStringLiteral("1;2;3"));
}

TEST_F(SqliteEngine, TrailingBlanksSemicolonsAndCommentsAccepted)
{
    // The tail after the statement holds only semicolons, blanks and comments, so it is accepted
    // and exactly one row goes.
    EXPECT_EQ(db.execute(QStringLiteral("delete from inventaire where num_inv=1 ;; \n-- fin\n/* fin */ ")), 1);
    EXPECT_EQ(Objects(), QStringLiteral("2;3"));
}

// A schema statement must refresh the date columns the translator knows, however it is written.
TEST_F(SqliteEngine, SchemaStatementWithAnyBlankRefreshesDateColumns)
{
    const struct {
        const char* schema;
        const char* insert;
        const char* probe;
    } cases[] = {
        {"create\ttable jours (jour date)", "insert into jours values('25/06/2010')", "select jour from jours"},
        {"create\ntable jours (jour date)", "insert into jours values('25/06/2010')", "select jour from jours"},
        {"-- table des jours\n/* x */ create table jours (jour date)", "insert into jours values('25/06/2010')",
         "select jour from jours"},
        {"alter\ttable inventaire add column jour_revision date",
         "update inventaire set jour_revision='25/06/2010' where num_inv=1",
         "select jour_revision from inventaire where num_inv=1"},
    };
    for (const auto& c : cases) {
        TTempDossier fresh;
        fresh.native(QString::fromUtf8(kObjects));
        TSqliteEngine engine;
        engine.open(fresh.path());
        // Running a date comparison first makes the engine read its date columns before the schema
        // changes, so the new column is found only if that list is refreshed.
        Rows(engine, QStringLiteral("select count(*) from inventaire where date_entree > '01/01/2000'"));  // schema read
        engine.execute(QString::fromUtf8(c.schema));
        engine.execute(QString::fromUtf8(c.insert));
        // '25/06/2010' must be stored as "2010-06-25", which happens only if jour or jour_revision
        // is known as a date column after the schema statement.
        EXPECT_EQ(Rows(engine, QString::fromUtf8(c.probe)).toStdString(), "2010-06-25") << c.schema;
    }
}

TEST_F(SqliteEngine, OpenWaitsForAnExclusiveLockThenReportsBusy)
{
    auto other = Other();
    other->executeNative(QStringLiteral("begin exclusive"));
    TSqliteEngine second;
    second.setBusyTimeout(200);
    QElapsedTimer waited;
    waited.start();
    try {
        second.open(dossier.path());
        ADD_FAILURE() << "opened a file another connection holds exclusively";
    } catch (const SqlError& e) {
        EXPECT_TRUE(e.isBusy()) << e.message().toStdString();
        EXPECT_FALSE(e.message().contains(QLatin1String("n'est pas une base"))) << e.message().toStdString();
    }
    // 150 ms is below the 200 ms timeout, which leaves a margin for timer precision while still
    // showing the open waited.
    EXPECT_GE(waited.elapsed(), 150) << "the busy timeout must be set before the first read";
    other->executeNative(QStringLiteral("rollback"));
    // The same engine can open the file once the lock is released, so the failed open left nothing
    // behind that blocks a retry.
    EXPECT_NO_THROW(second.open(dossier.path()));
}

TEST_F(SqliteEngine, StatementsOnALockedFileReportBusy)
{
    // This read happens before the lock is taken, so the busy errors below come from the
    // statements and not from a first schema read.
    Rows(db, QStringLiteral("select count(*) from inventaire"));
    auto other = Other();
    other->executeNative(QStringLiteral("begin exclusive"));
    try {
        Rows(db, QStringLiteral("select num_inv from inventaire"));
        ADD_FAILURE() << "read a file another connection holds exclusively";
    } catch (const SqlError& e) {
        EXPECT_TRUE(e.isBusy()) << e.message().toStdString();
    }
    try {
        db.execute(QStringLiteral("update inventaire set obs='A'"));
        ADD_FAILURE() << "wrote a file another connection holds exclusively";
    } catch (const SqlError& e) {
        EXPECT_TRUE(e.isBusy()) << e.message().toStdString();
    }
    // Nor is a lock reported as damage by the integrity check.
    try {
        const QString report = db.integrityCheck();
        ADD_FAILURE() << "checked a file another connection holds exclusively: " << report.toStdString();
    } catch (const SqlError& e) {
        EXPECT_TRUE(e.isBusy()) << e.message().toStdString();
    }
    other->executeNative(QStringLiteral("rollback"));
    // An empty report is what a check finds when the file has no damage.
    EXPECT_EQ(db.integrityCheck(), QString());
}

TEST_F(SqliteEngine, FileThatIsNoDatabaseIsNotBusy)
{
    QFile f(dossier.dir() + QStringLiteral("/texte.MDB"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 4096 bytes of text give the file a size, so the open fails because of its content rather
    // than because the file is empty.
    f.write(QByteArray(4096, 'x'));
    f.close();
    TSqliteEngine engine;
    try {
        engine.open(f.fileName());
        ADD_FAILURE() << "opened a text file";
    } catch (const SqlError& e) {
        EXPECT_FALSE(e.isBusy());
        EXPECT_TRUE(e.message().contains(QLatin1String("n'est pas une base"))) << e.message().toStdString();
    }
}

// A reader in another connection makes COMMIT busy: the transaction is undone, said so, and closed.
class BusyCommit : public SqliteEngine {
protected:
    // The select inside the reader's open transaction keeps a read lock on the file until
    // ReleaseReadLock rolls it back.
    void HoldReadLock()
    {
        reader = Other();
        reader->beginTransaction();
        Rows(*reader, QStringLiteral("select count(*) from inventaire"));
    }
    void ReleaseReadLock() { reader->rollback(); }
    std::unique_ptr<TSqliteEngine> reader;
};

TEST_F(BusyCommit, RollsBackReportsAndLeavesNoTransaction)
{
    HoldReadLock();
    db.beginTransaction();
    db.execute(QStringLiteral("update inventaire set obs='PERDU'"));
    try {
        // The update itself succeeded; only the commit meets the reader's lock.
        db.commit();
        ADD_FAILURE() << "commit accepted while another connection reads";
    } catch (const SqlError& e) {
        EXPECT_TRUE(e.isBusy()) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QLatin1String("locked"))) << e.message().toStdString();
    }
    // After the busy commit the connection is back in autocommit, so later statements are not left
    // inside an unfinished transaction.
    EXPECT_FALSE(db.inTransaction());
    ReleaseReadLock();

    // A later, unrelated update stands on its own and survives the close.
    EXPECT_EQ(db.execute(QStringLiteral("update inventaire set obs='GARDE' where num_inv=2")), 1);
    db.close();
    TSqliteEngine again;
    again.open(dossier.path());
    // The 'PERDU' update was undone and only object 2 changed, so the three remarks read "",
    // "GARDE", "".
    EXPECT_EQ(Remarks(again), QStringLiteral(";GARDE;"));
}

TEST_F(BusyCommit, NestedWorkJoinsTheOuterTransactionAndIsUndoneWithIt)
{
    HoldReadLock();
    try {
        // The inner InTransaction runs inside the outer one, and only the outer commit can fail
        // busy.
        InTransaction(db, [&] {
            db.execute(QStringLiteral("update inventaire set obs='EXTERNE' where num_inv=1"));
            InTransaction(db, [&] {
                db.execute(QStringLiteral("update inventaire set obs='INTERNE' where num_inv=2"));
            });
            EXPECT_TRUE(db.inTransaction()) << "the inner block must not commit on its own";
        });
        ADD_FAILURE() << "commit accepted while another connection reads";
    } catch (const SqlError& e) {
        EXPECT_TRUE(e.isBusy()) << e.message().toStdString();
    }
    EXPECT_FALSE(db.inTransaction());
    // Both the outer and the inner update are gone, so all three remarks are empty again.
    EXPECT_EQ(Remarks(db), QStringLiteral(";;"));
    ReleaseReadLock();

    InTransaction(db, [&] {
        db.execute(QStringLiteral("update inventaire set obs='EXTERNE' where num_inv=1"));
        InTransaction(db, [&] { db.execute(QStringLiteral("update inventaire set obs='INTERNE' where num_inv=2")); });
    });
    EXPECT_FALSE(db.inTransaction());
    // A new connection sees only committed data, so both updates must have been written by the
    // single outer commit.
    EXPECT_EQ(Remarks(*Other()), QStringLiteral("EXTERNE;INTERNE;"));
}

TEST_F(SqliteEngine, FailureInsideNestedWorkUndoesTheWhole)
{
    EXPECT_THROW(InTransaction(db,
                               [&] {
                                   db.execute(QStringLiteral("update inventaire set obs='A' where num_inv=1"));
                                   InTransaction(db, [&] {
                                       // 31/02/2020 is no real date, so the inner statement
                                       // throws, and the outer block must undo object 1's 'A' as
                                       // well.
                                       db.execute(QStringLiteral("update inventaire set date_entree='31/02/2020'"));
                                   });
                               }),
                 SqlError);
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(Remarks(db), QStringLiteral(";;"));
}

// A date key compared with a number gives the rows it gave when computed on
// every row (the "+0" keeps the computed form), NULL dates included, and the
// rewritten comparison is answered through the date index.
TEST_F(SqliteEngine, DateKeyComparisonsKeepTheirRowsAndUseTheIndex)
{
    // Object 2 gets the only date_sortie; the others keep NULL, which must stay out of every
    // comparison.
    db.execute(QStringLiteral("update inventaire set date_sortie='2012-12-31' where num_inv=2"));
    // Builds a yyyymmdd number: for 2011-06-01 it gives 2011*10000 + 6*100 + 1 = 20110601.
    const QString key = QStringLiteral("(year(%1)*10000+month(%1)*100+day(%1))");
    const char* const ops[] = {"=", "<>", "<", "<=", ">", ">="};
    // The days lie around object 2's entry 20110601 and its exit 20121231, plus two bounds outside
    // all dates, to test each edge of each operator.
    const int days[] = {20100101, 20110531, 20110601, 20110602, 20121231, 20300101};
    for (const char* column : {"date_entree", "date_sortie"})
        for (const char* op : ops)
            for (int day : days) {
                const QString k = key.arg(QLatin1String(column));
                const QString where = QStringLiteral(" %1 %2").arg(QLatin1String(op)).arg(day);
                const QString select = QStringLiteral("select num_inv from inventaire where ");
                SCOPED_TRACE(QString(k + where).toStdString());
                // The translation must rewrite the key comparison as a plain date comparison,
                // leaving no year( call.
                ASSERT_FALSE(db.translate(select + k + where).join(u' ').contains(QLatin1String("year(")));
                EXPECT_EQ(Rows(db, select + k + where + QStringLiteral(" order by num_inv")),
                          Rows(db, select + k + QStringLiteral("+0") + where + QStringLiteral(" order by num_inv")));
            }
    QStringList plan;
    auto c = db.query(QStringLiteral("explain query plan select num_inv from inventaire_hist where ") +
                      key.arg(QLatin1String("date_mvt")) + QStringLiteral("=20210315"));
    while (c->next()) plan << c->value(c->columnCount() - 1).toString();
    EXPECT_TRUE(plan.join(u' ').contains(QLatin1String("inventaire_hist_date_mvt"))) << plan.join(u' ').toStdString();
}

}  // namespace
