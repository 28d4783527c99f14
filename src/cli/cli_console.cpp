/*
 * Connects the core's messages and login prompts to the command-line tool's streams.
 * TInteractionScope swaps in a console interaction that writes each message, tidied for a
 * terminal, to err, and puts the previous interaction back when it is destroyed. TCliPrompts
 * answers password questions and the login dialog from lines of the input stream, with the name
 * given at construction. TCliLogin runs the shared login with those prompts, then refuses the
 * session when the dossier has users and the logged-in name is not the one asked for.
 */
#include "cli/cli_console.h"

#include "users/accounts.h"

namespace {

// Number of lines AskLogin checks against the given name before the login is refused.
constexpr int kDialogTries = 3;

}  // namespace

// SetInteraction hands back the interaction it replaces; it is kept so the destructor can restore
// it, so nested scopes restore correctly only when they end in reverse order of creation.
TInteractionScope::TInteractionScope(QTextStream& err)
    : m_previous(SetInteraction(std::make_unique<TConsoleInteraction>([&err](const QString& text, const QString&) {
          // Message boxes' texts carry blanks and \r\n for the window; a terminal wants neither.
          QStringList lines = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n');
          // The second argument, the caption, is not written. Example: " Erreur \r\n  détail "
          // becomes the lines " Erreur " and "  détail ", trimmed to "Erreur" and "détail".
          for (QString& line : lines) line = line.trimmed();
          err << lines.join(u'\n').trimmed() << Qt::endl;
      })))
{
}

TInteractionScope::~TInteractionScope() { SetInteraction(std::move(m_previous)); }

TCliPrompts::TCliPrompts(QString user, QTextStream& in, QTextStream& err)
    : m_user(std::move(user)), m_in(in), m_err(err)
{
}

bool TCliPrompts::AskPassword(QString& password)
{
    // readLine gives a null string at end of input, which is taken as no answer (false); an empty
    // line is an empty password.
    const QString line = m_in.readLine();
    if (line.isNull()) return false;
    password = line;
    return true;
}

int TCliPrompts::AskLogin(const QStringList& names, const QStringList& passwords, int width)
{
    // Without --user there is no name to check, so the login fails without reading any input.
    if (m_user.isEmpty()) {
        m_err << "Ce dossier a des utilisateurs : indiquez --user NOM (mot de passe sur l'entrée standard)."
              << Qt::endl;
        return -2;
    }
    // The dialog's lists go into a TUserAccounts so that Check compares name and password the same
    // way as for saved accounts.
    TUserAccounts accounts;
    accounts.names = names;
    accounts.passwords = passwords;
    accounts.passwordWidth = width;
    // As in the login dialog: three attempts for the name.
    for (int attempt = 0; attempt < kDialogTries; ++attempt) {
        const QString line = m_in.readLine();
        // Nothing on standard input is an empty password, once, as "Ok" on an empty field.
        if (line.isNull() && attempt > 0) break;
        // Check gives the matching account's index, which becomes the dialog's answer; a negative
        // index means no match and the next line is read.
        if (const int index = accounts.Check(m_user, line); index >= 0) return index;
    }
    m_err << "Mot de Passe incorrect" << Qt::endl;
    return -2;
}

TCliLogin::TCliLogin(const QString& user, QTextStream& in, QTextStream& err)
    : m_user(user), m_prompts(user, in, err), m_err(err)
{
}

bool TCliLogin::LoginUser(TDatabase& db)
{
    // A dossier without users takes any --user, so the name check below applies only when there
    // are users.
    const bool hasUsers = LoadUserAccounts(db).count() > 0;
    if (!::LoginUser(db, m_prompts)) return false;
    // The --user text is trimmed and upper-cased before the comparison, so " dupont " is checked
    // as "DUPONT".
    const QString wanted = m_user.trimmed().toUpper();
    if (hasUsers && !wanted.isEmpty() && CurrentUserName != wanted) {
        m_err << QStringLiteral("L'utilisateur de ce dossier n'est pas %1.").arg(wanted) << Qt::endl;
        // The session is reset so that a refused name leaves nobody logged in.
        ResetCurrentUser();
        return false;
    }
    return true;
}
