/*
 * Loads the users table into a TUserListModel and writes such a list back. Loading finds the
 * username, password and priorite columns by name, ignoring case, and reads each row, in username
 * order, into one entry. Saving deletes every row and then inserts the list's entries, all inside
 * one InTransaction call. Both catch SqlError, show its message and report failure: loading with
 * nullopt, saving with false.
 */
#include "users/user_list_store.h"

#include "common/interaction.h"
#include "common/sql_text.h"
#include "data/database.h"

namespace {

// Returns -1 when no column has the name; textOr then gives its fallback on every row, so a
// missing column reads as empty.
int columnNamed(const TCursor& c, const char* name)
{
    for (int i = 0; i < c.columnCount(); ++i)
        if (c.fields()[i].name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString textOr(const TCursor& c, int column, const QString& fallback)
{
    return column < 0 || c.isNull(column) ? fallback : c.value(column).toString();
}

QList<TUserEntry> readEntries(TDatabase& db)
{
    auto c = db.Engine().query(QStringLiteral("select * from users order by username"));
    const int name = columnNamed(*c, "username");
    const int password = columnNamed(*c, "password");
    const int priority = columnNamed(*c, "priorite");
    QList<TUserEntry> entries;
    while (c->next())
        entries.append({textOr(*c, name, QString()), textOr(*c, password, QString()),
                        textOr(*c, priority, QString())});
    return entries;
}

QString insertStatement(const TUserEntry& e)
{
    // The values go in the table's column order, name, password and priority, each one passed
    // through SqlQuote.
    return QStringLiteral(" insert into users values(") + SqlQuote(e.name) + u',' + SqlQuote(e.password) + u',' +
           SqlQuote(e.priority) + u')';
}

}  // namespace

std::optional<TUserListModel> LoadUserList(TDatabase& db)
{
    try {
        return TUserListModel(readEntries(db));
    } catch (const SqlError& e) {
        ShowMessage(e.message());
        return std::nullopt;
    }
}

bool SaveUserList(TDatabase& db, const TUserListModel& list)
{
    try {
        InTransaction(db.Engine(), [&] {
            // The delete and the inserts run in the same InTransaction call, so a failed insert
            // cannot leave the table emptied.
            db.Execute(QStringLiteral("delete from users"));
            for (const TUserEntry& e : list.Entries()) db.Execute(insertStatement(e));
        });
        return true;
    } catch (const SqlError& e) {
        ShowMessage(e.message());
        return false;
    }
}
