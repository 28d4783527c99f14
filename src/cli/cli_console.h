#pragma once
// The command-line tool's side of what the core shows and asks: messages go
// to the tool's error stream, and the login's prompts are answered from the
// command line (the name from --user, passwords from standard input).

#include "common/interaction.h"
#include "users/login_user.h"

#include <QTextStream>

#include <memory>

// Installs an interaction that writes the core's messages to err for its lifetime.
class TInteractionScope {
public:
    explicit TInteractionScope(QTextStream& err);
    ~TInteractionScope();

private:
    std::unique_ptr<TInteraction> m_previous;
};

// The desktop program's prompts: each password is a line of standard input;
// the login dialog's name is the one given with --user.
class TCliPrompts final : public TLoginPrompts {
public:
    TCliPrompts(QString user, QTextStream& in, QTextStream& err);
    bool AskPassword(QString& password) override;
    int AskLogin(const QStringList& names, const QStringList& passwords, int width) override;

private:
    QString m_user;
    QTextStream& m_in;
    QTextStream& m_err;
};

// The desktop program's login, with one more rule of the tool's own: a
// --user that names somebody other than the dossier's only user is refused
// rather than silently ignored.
class TCliLogin final : public TLoginHandler {
public:
    TCliLogin(const QString& user, QTextStream& in, QTextStream& err);
    bool LoginUser(TDatabase& db) override;

private:
    QString m_user;
    TCliPrompts m_prompts;
    QTextStream& m_err;
};

// Installs a login handler for its lifetime.
class TLoginScope {
public:
    explicit TLoginScope(TLoginHandler* h) { SetLoginHandler(h); }
    ~TLoginScope() { SetLoginHandler(nullptr); }
};
