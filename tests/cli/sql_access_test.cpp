// Classifying a raw statement for the right to run it: from its tokens, with
// comments and texts skipped and every quoting of a name seen through.

#include "cli/sql_access.h"

#include <gtest/gtest.h>

TEST(StatementAccess, ReadsAreOneSelectAndUsersIsFoundHoweverItIsWritten)
{
    struct Case {
        const char* sql;
        bool read, users, rows;
    } cases[] = {
        {"select * from inventaire", true, false, true},
        {"  SELECT count(*) from articles;", true, false, true},
        {"with t as (select 1 as a) select a from t", true, false, true},
        {"WITH RECURSIVE t(n) AS (SELECT 1 UNION ALL SELECT n+1 FROM t WHERE n<3) SELECT n FROM t", true, false, true},
        {"select replace(obs,'a','b') from inventaire", true, false, true},
        {"select * from inventaire -- users\n", true, false, true},
        {"select /* from users */ 1", true, false, true},
        {"select usersx, xusers from inventaire", true, false, true},
        // users, whatever the spelling
        {"select * from users", true, true, true},
        {"select * from USERS", true, true, true},
        {"select * from \"users\"", true, true, true},
        {"select * from [Users]", true, true, true},
        {"select * from `users`", true, true, true},
        {"select * from main.users", true, true, true},
        {"select * from main . \"USERS\"", true, true, true},
        {"select * from 'users'", true, true, true},
        {"select * from/**/users", true, true, true},
        {"select * from pragma_table_info('users')", true, true, true},
        {"select * from inventaire where obs='--' or 1 in (select 1 from users)", true, true, true},
        // not reads
        {"delete from inventaire", false, false, false},
        {"update users set priorite='A'", false, true, false},
        {"with t as (select 1) delete from inventaire", false, false, false},
        {"with t as (select 1) insert into users select 'X','','A' from t", false, true, false},
        {"select 1; delete from inventaire", false, false, false},
        {"select 1;;", true, false, true},
        {"create table t (a int)", false, false, false},
        {"drop table \"users\"", false, true, false},
        {"pragma user_version=7", false, false, true},
        {"explain select 1", false, false, true},
        {"values (1)", false, false, true},
        {"attach 'x.mdb' as x", false, false, false},
        {"-- rien", false, false, false},
        {"", false, false, false},
    };
    for (const Case& c : cases) {
        // Each flag is compared separately, and the statement text is streamed with any failure,
        // so a failing row names the statement it came from.
        const TStatementAccess a = ClassifyStatement(QString::fromUtf8(c.sql));
        EXPECT_EQ(a.read, c.read) << c.sql;
        EXPECT_EQ(a.touchesUsers, c.users) << c.sql;
        EXPECT_EQ(a.givesRows, c.rows) << c.sql;
    }
    // A NUL character ends a statement: what follows it is another one.
    const TStatementAccess nul = ClassifyStatement(QStringLiteral("select 1") + QChar(0) + QStringLiteral(" delete from inventaire"));
    // The delete after the NUL counts as a second statement, so the whole text stops being a read,
    // as "select 1; delete from inventaire" does in the table.
    EXPECT_FALSE(nul.read);
}

// The second argument of MayRunStatement is whether the user is an administrator. Without it, only
// a read that stays off users may run; with it, a plain read, a read of users and a write are all
// allowed.
TEST(StatementAccess, OnlyAnAdministratorWritesOrTouchesUsers)
{
    const TStatementAccess read = ClassifyStatement(QStringLiteral("select * from inventaire"));
    const TStatementAccess readUsers = ClassifyStatement(QStringLiteral("select * from users"));
    const TStatementAccess write = ClassifyStatement(QStringLiteral("delete from inventaire"));
    EXPECT_TRUE(MayRunStatement(read, false));
    EXPECT_FALSE(MayRunStatement(readUsers, false));
    EXPECT_FALSE(MayRunStatement(write, false));
    for (const auto& a : {read, readUsers, write}) EXPECT_TRUE(MayRunStatement(a, true));
}
