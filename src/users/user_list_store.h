#pragma once
// Reading the `users` table into the administration's working list, and
// writing the list back in one go.

#include "users/user_list_model.h"

#include <optional>

class TDatabase;

// The rows of "select * from users order by username", values as read (a
// password or a priority that cannot be read is empty: nobody gains a letter
// that the table does not give him). When the
// table cannot be read, the engine's message is shown and there is no list:
// a list that was never read must not be written over the table.
std::optional<TUserListModel> LoadUserList(TDatabase& db);

// Replaces the whole table by the list, in list order, in one transaction:
// either every user is written or the table stays exactly as it was, the
// engine's message is shown and the result is false.
bool SaveUserList(TDatabase& db, const TUserListModel& list);
