/*
 * Runs a dossier connection's login. It clears the current user, reads the accounts and chooses a
 * prompt by their number: none needs no login, one asks only for a password, and several open the
 * login dialog. Whatever index the prompt returns is made current through Accept.
 */
#include "users/login_user.h"

#include "common/interaction.h"
#include "common/profile.h"

namespace {

constexpr int kPromptTries = 3;

// The only user of the dossier: no list to choose from, only his password.
int LoginSingleUser(const TUserAccounts& accounts, TLoginPrompts& prompts)
{
    // A sole user whose stored password is blank is let in without any prompt.
    if (accounts.passwords[0].trimmed().isEmpty()) return 0;
    for (int attempt = 0; attempt < kPromptTries; ++attempt) {
        QString typed;
        if (!prompts.AskPassword(typed)) return -1;
        const int index = accounts.CheckPasswordOnly(typed);
        if (index >= 0) return index;
    }
    return -1;
}

int LoginThroughDialog(const TUserAccounts& accounts, TLoginPrompts& prompts)
{
    const int index = prompts.AskLogin(accounts.names, accounts.passwords, accounts.passwordWidth);
    // The dialog's -2 for cancel, or any index out of range, refuses the login.
    if (index < 0 || index >= accounts.count()) return -1;
    // The next login preselects whoever logged in last on this workstation.
    Profile().SetValue(QStringLiteral("LAST_USERNAME"), accounts.names[index]);
    return index;
}

}  // namespace

bool LoginUser(TDatabase& db, TLoginPrompts& prompts)
{
    ResetCurrentUser();
    const TUserAccounts accounts = LoadUserAccounts(db);
    if (!accounts.readable) ShowMessage(accounts.error);
    if (accounts.count() == 0) return true;

    const int index = accounts.count() == 1 ? LoginSingleUser(accounts, prompts) : LoginThroughDialog(accounts, prompts);
    if (index < 0) return false;
    accounts.Accept(index);
    return true;
}
