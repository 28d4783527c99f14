// Reading the users table into the administration's list and writing the
// list back: values as read, list order, and a rewrite that changes all or
// nothing.

#include "data/engine.h"
#include "users/user_list_store.h"
#include "users_dossier.h"

#include <gtest/gtest.h>

// Rows go in as omar, ALI, BADR, yet the list comes back as ALI, BADR, "omar ", so the load orders
// by name rather than by storage order.
TEST(UserListStore, ReadsTheRowsAsTheyStandInNameOrder)
{
    TUsersDossier d;
    d.add(QStringLiteral("omar "), QStringLiteral("pw"), QStringLiteral("B"));
    d.add(QStringLiteral("ALI"), QStringLiteral(""), QStringLiteral("C"));
    // Only the name is given, so password and priority are left to the table's defaults; the
    // expected "BADR||" shows that they read back as empty strings.
    d.exec(QStringLiteral("insert into users (username) values('BADR')"));
    const std::optional<TUserListModel> list = LoadUserList(d.db.Database1);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 3);
    const QList<TUserEntry>& e = list->Entries();
    EXPECT_EQ(e[0].name + '|' + e[0].password + '|' + e[0].priority, QStringLiteral("ALI||C"));
    // Missing values: no password and no priority letter (never an administrator by default).
    EXPECT_EQ(e[1].name + '|' + e[1].password + '|' + e[1].priority, QStringLiteral("BADR||"));
    // Not trimmed, not in capitals.
    EXPECT_EQ(e[2].name + '|' + e[2].password + '|' + e[2].priority, QStringLiteral("omar |pw|B"));
    // After a load, the first entry is the selected one.
    EXPECT_EQ(list->Selected(), 0);
    // A load that succeeds records no message.
    EXPECT_TRUE(d.rec->messages.isEmpty());
}

TEST(UserListStore, AnUnreadableTableGivesNoListAndSaysWhy)
{
    TUsersDossier d;
    d.exec(QStringLiteral("drop table users"));
    // With the table gone, the query fails: the load yields an empty optional and records exactly
    // one message with text.
    EXPECT_FALSE(LoadUserList(d.db.Database1));
    ASSERT_EQ(d.rec->messages.size(), 1);
    EXPECT_FALSE(d.rec->messages[0].text.isEmpty());
}

TEST(UserListStore, WritesTheWholeListInItsOrder)
{
    TUsersDossier d;
    d.add(QStringLiteral("GONE"), QStringLiteral("X"), QStringLiteral("A"));
    // The list is deliberately not in name order, and its names and passwords hold quotes; rows()
    // reads by rowid, so the expected rows show that the save writes the list's own order and
    // stores the quotes intact, and that the earlier GONE row is dropped.
    TUserListModel list({{"ZOHRA", "", "A"}, {"O'NEIL", "S'1", "B"}, {"ALI", "S1", "C"}});
    EXPECT_TRUE(SaveUserList(d.db.Database1, list));
    EXPECT_EQ(d.rows(), (QStringList{"ZOHRA||A", "O'NEIL|S'1|B", "ALI|S1|C"}));
    EXPECT_TRUE(d.rec->messages.isEmpty());

    // Saving an empty model clears the table and still counts as success.
    EXPECT_TRUE(SaveUserList(d.db.Database1, TUserListModel()));
    EXPECT_TRUE(d.rows().isEmpty());
}

// Each case mixes acceptable rows with one refused row, so a partial write would show up as
// changed rows.
TEST(UserListStore, ARefusedRowLeavesTheTableAsItWasAndSaysWhy)
{
    struct Case {
        const char* what;
        QList<TUserEntry> entries;
    } cases[] = {
        {"a name longer than the column", {{"NEW", "", "A"}, {QString(31, u'N'), "", "B"}}},
        {"the same name twice", {{"NEW", "", "A"}, {"new", "", "B"}}},
        {"a password longer than the column", {{"NEW", "123456789", "A"}}},
    };
    // Each case starts from a fresh dossier with the same two rows.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TUsersDossier d;
        d.add(QStringLiteral("ALI"), QStringLiteral("S1"), QStringLiteral("A"));
        d.add(QStringLiteral("OMAR"), QStringLiteral(""), QStringLiteral("B"));
        const QStringList before = d.rows();
        // Names that differ only in case count as the same name here, so "NEW" and "new" are
        // refused.
        EXPECT_FALSE(SaveUserList(d.db.Database1, TUserListModel(c.entries)));
        EXPECT_EQ(d.rows(), before);
        // A refused save must not leave a transaction open on the connection.
        EXPECT_FALSE(d.db.Database1.Engine().inTransaction());
        ASSERT_EQ(d.rec->messages.size(), 1);
        EXPECT_FALSE(d.rec->messages[0].text.trimmed().isEmpty());
        // The next save works on a connection left clean.
        EXPECT_TRUE(SaveUserList(d.db.Database1, TUserListModel({{"ALI", "", "A"}})));
        EXPECT_EQ(d.rows(), QStringList{"ALI||A"});
    }
}
