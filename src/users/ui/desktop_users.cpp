/*
 * Adapts the shared users command to the desktop dialogs, opening each of them over the given
 * parent.
 */
#include "users/ui/desktop_users.h"

#include "users/ui/fchangepassword.h"
#include "users/ui/fuserlist.h"
#include "users/users_command.h"

namespace {

class TDesktopUserDialogs final : public TUserDialogs {
public:
    explicit TDesktopUserDialogs(QWidget* parent) : m_parent(parent) {}
    bool EditPassword(QString& password, const QString& userName, int width) override
    {
        return ::EditPassword(password, userName, width, m_parent);
    }
    bool EditUserList(TDatabase& db) override { return ::EditUserList(m_parent, db); }

private:
    QWidget* m_parent;
};

}  // namespace

void RunUsersCommand(QWidget* parent, TDatabase& db)
{
    // The dialogs object is local, so it exists only for the length of this call.
    TDesktopUserDialogs dialogs(parent);
    RunUsersCommand(db, dialogs);
}
