/*
 * Connects the shared login rules to the desktop dialogs. Each prompt opens its dialog over
 * whichever window is active at the moment it is asked.
 */
#include "users/ui/desktop_login.h"

#include "users/ui/fcheckpwd.h"
#include "users/ui/fpwd.h"
#include "users/login_user.h"

#include <QApplication>

namespace {

class TDesktopLoginPrompts final : public TLoginPrompts {
public:
    bool AskPassword(QString& password) override { return ::AskPassword(password, QApplication::activeWindow()); }
    int AskLogin(const QStringList& names, const QStringList& passwords, int width) override
    {
        return ::AskLogin(names, passwords, width, QApplication::activeWindow());
    }
};

}  // namespace

void InstallDesktopLogin()
{
    // Both objects are static, so they outlive every connection that reaches them through
    // SetLoginHandler. Calling again only reinstalls the same handler.
    static TDesktopLoginPrompts prompts;
    static TPromptLogin handler(prompts);
    SetLoginHandler(&handler);
}
