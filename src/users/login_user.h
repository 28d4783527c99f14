#pragma once
// The login step of a dossier connection: who may open the dossier, and with
// which priority. The two prompts are asked through TLoginPrompts, which the
// desktop program answers with its dialogs and tests answer from a script.

#include "users/accounts.h"

#include <QString>
#include <QStringList>

class TDatabase;

class TLoginPrompts {
public:
    virtual ~TLoginPrompts() = default;
    // The single-user prompt; false when the user chose "Annuler".
    virtual bool AskPassword(QString& password) = 0;
    // The login dialog: index of the recognised user, -2 when it was
    // cancelled or closed after the last failed attempt.
    virtual int AskLogin(const QStringList& names, const QStringList& passwords, int width) = 0;
};

// Identifies the user against the dossier's `users` table and sets the
// current user. True when a user was recognised or when the table holds no
// user (an unreadable table counts as empty, after showing why).
bool LoginUser(TDatabase& db, TLoginPrompts& prompts);

// A login handler that runs LoginUser with the given prompts.
class TPromptLogin final : public TLoginHandler {
public:
    explicit TPromptLogin(TLoginPrompts& prompts) : m_prompts(prompts) {}
    bool LoginUser(TDatabase& db) override { return ::LoginUser(db, m_prompts); }

private:
    TLoginPrompts& m_prompts;
};
