#include "cli/cli_commands.h"

#include "common/date_text.h"
#include "common/interaction.h"
#include "data/app_paths.h"
#include "data/connection.h"
#include "data/dossier_files.h"
#include "data/fdb.h"
#include "users/accounts.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const char* kUsage =
    "Usage : tolvane-cli COMMANDE [options]\n"
    "\n"
    "Commandes :\n"
    "  new PATH [--without-sections] [--without-articles]\n"
    "                 crée un dossier à partir du modèle\n"
    "  sql PATH INSTRUCTION...\n"
    "                 exécute chaque instruction SQL sur le dossier\n"
    "  check PATH     vérifie que le dossier s'ouvre et que le fichier est sain\n"
    "\n"
    "Options communes :\n"
    "  --user NOM     utilisateur du dossier ; le mot de passe est lu sur la\n"
    "                 première ligne de l'entrée standard\n"
    "  --help         affiche l'aide de la commande\n";

const char* kHelpNew =
    "Usage : tolvane-cli new PATH [--without-sections] [--without-articles]\n"
    "Crée le dossier PATH (un fichier qui n'existe pas encore) à partir du modèle\n"
    "tolvane.new livré avec le programme, comme la commande « Nouveau Dossier ».\n"
    "  --without-sections  ne garde que les catalogues prédéfinis\n"
    "  --without-articles  n'importe pas les articles prédéfinis\n";

const char* kHelpSql =
    "Usage : tolvane-cli sql PATH INSTRUCTION... [--user NOM]\n"
    "Exécute chaque instruction dans le dialecte SQL du programme (dates\n"
    "'jj/mm/aaaa', iif, year()...). Une requête SELECT affiche une ligne d'en-tête\n"
    "puis une ligne par enregistrement, séparées par des tabulations ; les dates\n"
    "sont écrites jj/mm/aaaa et NULL comme un texte vide. Une instruction refusée\n"
    "affiche le message du moteur et termine avec le code 1.\n";

const char* kHelpCheck =
    "Usage : tolvane-cli check PATH [--user NOM]\n"
    "Ouvre le dossier comme le programme (version, tables) et vérifie l'intégrité\n"
    "du fichier. Affiche OK et termine avec le code 0, ou la raison et un code\n"
    "non nul.\n";

// The desktop program's login rules, with the name from --user and the
// password from the first line of standard input.
class TCliLogin final : public TLoginHandler {
public:
    TCliLogin(QString user, QTextStream& in, QTextStream& err) : m_user(std::move(user)), m_in(in), m_err(err) {}

    bool LoginUser(TDatabase& db) override
    {
        ResetCurrentUser();
        const TUserAccounts accounts = LoadUserAccounts(db);
        if (!accounts.readable) m_err << accounts.error << Qt::endl;
        if (accounts.count() == 0) return true;
        if (m_user.isEmpty()) {
            m_err << "Ce dossier a des utilisateurs : indiquez --user NOM (mot de passe sur l'entrée standard)."
                  << Qt::endl;
            return false;
        }
        // A single user without password is let in without a prompt, as in the desktop program.
        if (accounts.count() == 1 && accounts.passwords[0].trimmed().isEmpty() &&
            accounts.names[0] == m_user.trimmed().toUpper()) {
            accounts.Accept(0);
            return true;
        }
        const QString password = m_in.readLine();
        const int index = accounts.Check(m_user, password);
        if (index < 0) {
            m_err << "Mot de Passe incorrect" << Qt::endl;
            return false;
        }
        accounts.Accept(index);
        return true;
    }

private:
    QString m_user;
    QTextStream& m_in;
    QTextStream& m_err;
};

class TLoginScope {
public:
    explicit TLoginScope(TLoginHandler* h) { SetLoginHandler(h); }
    ~TLoginScope() { SetLoginHandler(nullptr); }
};

QString reasonOf(int result)
{
    switch (result) {
    case CONNECT_LOGIN_REFUSED: return QStringLiteral("Connexion refusée : utilisateur ou mot de passe incorrect.");
    case CONNECT_BAD_VERSION:
        return QStringLiteral("Ce fichier n'est pas un dossier de cette version (version attendue %1).")
            .arg(kAcceptedVersion);
    case CONNECT_FAILED: return QStringLiteral("Le dossier n'a pas pu être ouvert.");
    case CONNECT_BAD_NAME: return QStringLiteral("Nom du fichier de base de données incorrect.");
    default: return QStringLiteral("Le dossier n'a pas pu être ouvert (code %1).").arg(result);
    }
}

struct TOptions {
    QString command;
    QStringList positional;
    QString user;
    bool help = false;
    bool withoutSections = false;
    bool withoutArticles = false;
    QString error;
};

TOptions parse(const QStringList& args)
{
    TOptions o;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) o.help = true;
        else if (a == QLatin1String("--user")) {
            if (i + 1 >= args.size()) o.error = QStringLiteral("--user demande un nom d'utilisateur.");
            else o.user = args[++i];
        } else if (a.startsWith(QLatin1String("--user="))) o.user = a.mid(7);
        else if (a == QLatin1String("--without-sections")) o.withoutSections = true;
        else if (a == QLatin1String("--without-articles")) o.withoutArticles = true;
        else if (o.command.isEmpty()) o.command = a;
        else o.positional << a;
    }
    return o;
}

// Opens the dossier as the connect command does, without windows.
int openDossier(Tfdb& db, const QString& path, const TOptions& o, QTextStream& in, QTextStream& err)
{
    if (!QFileInfo(path).isFile()) {
        err << QStringLiteral("Le fichier « %1 » n'existe pas.").arg(path) << Qt::endl;
        return 2;
    }
    TCliLogin login(o.user, in, err);
    TLoginScope scope(&login);
    const int result = ConnectDossier(&db, kAlias, QFileInfo(path).absoluteFilePath(), kAcceptedVersion, true, false);
    if (result != CONNECT_OK) {
        err << reasonOf(result) << Qt::endl;
        return 3;
    }
    FinishOpening(db, QFileInfo(path).absoluteFilePath(), QString());
    return 0;
}

QString cellText(const QVariant& v)
{
    if (v.isNull() || !v.isValid()) return {};
    if (v.typeId() == QMetaType::QDate) return DateToText(v.toDate());
    if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
    QString s = v.toString();
    return s.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
}

bool isSelect(const QString& sql)
{
    const QString head = sql.trimmed().section(QRegularExpression(QStringLiteral("\\s|\\(")), 0, 0).toUpper();
    return head == QLatin1String("SELECT") || head == QLatin1String("PRAGMA") || head == QLatin1String("WITH");
}

int commandNew(const TOptions& o, QTextStream& out, QTextStream& err)
{
    if (o.positional.size() != 1) {
        err << kHelpNew;
        return 2;
    }
    const QString path = QFileInfo(o.positional[0]).absoluteFilePath();
    if (QFileInfo::exists(path)) {
        err << QStringLiteral("Le fichier « %1 » existe déjà : rien n'a été créé.").arg(path) << Qt::endl;
        return 1;
    }
    if (!QFileInfo::exists(TemplateFile())) {
        err << QStringLiteral("Modèle de dossier introuvable : %1").arg(TemplateFile()) << Qt::endl;
        return 1;
    }
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !CopyTemplate(TemplateFile(), path)) {
        err << QStringLiteral("Impossible de créer « %1 ».").arg(path) << Qt::endl;
        return 1;
    }
    Tfdb db;
    const QString choice = QString(o.withoutSections ? u'0' : u'1') + QString(o.withoutArticles ? u'0' : u'1');
    const int result = ConnectDossier(&db, kAlias, path, kAcceptedVersion, true, false);
    if (result != CONNECT_OK) {
        err << reasonOf(result) << Qt::endl;
        db.Session1.SetActive(false);
        QFile::remove(path);
        return 1;
    }
    FinishOpening(db, path, choice);
    DisconnectDossier(db);
    out << path << Qt::endl;
    return 0;
}

int commandSql(const TOptions& o, QTextStream& in, QTextStream& out, QTextStream& err)
{
    if (o.positional.size() < 2) {
        err << kHelpSql;
        return 2;
    }
    Tfdb db;
    if (int rc = openDossier(db, o.positional[0], o, in, err)) return rc;
    int rc = 0;
    for (int i = 1; i < o.positional.size() && rc == 0; ++i) {
        const QString& sql = o.positional[i];
        try {
            if (isSelect(sql)) {
                auto c = db.Database1.Engine().query(sql);
                QStringList header;
                for (const auto& f : c->fields()) header << f.name;
                out << header.join(u'\t') << '\n';
                while (c->next()) {
                    QStringList cells;
                    for (int col = 0; col < c->columnCount(); ++col) cells << cellText(c->value(col));
                    out << cells.join(u'\t') << '\n';
                }
            } else {
                db.Database1.Execute(sql);
            }
        } catch (const SqlError& e) {
            err << e.message() << Qt::endl;
            rc = 1;
        }
    }
    out.flush();
    DisconnectDossier(db);
    return rc;
}

int commandCheck(const TOptions& o, QTextStream& in, QTextStream& out, QTextStream& err)
{
    if (o.positional.size() != 1) {
        err << kHelpCheck;
        return 2;
    }
    // Tables that do not open are reported by the connection; collect them as the reason.
    Tfdb db;
    if (int rc = openDossier(db, o.positional[0], o, in, err)) return rc;
    QStringList problems;
    for (const TOwnerMember& m : db.Members())
        if (m.table && !m.table->Active()) problems << QStringLiteral("table %1 illisible").arg(m.table->TableName());
    const QString integrity = db.Database1.Engine().integrityCheck();
    if (!integrity.isEmpty()) problems << integrity;
    DisconnectDossier(db);
    if (!problems.isEmpty()) {
        err << problems.join(u'\n') << Qt::endl;
        return 4;
    }
    out << "OK" << Qt::endl;
    return 0;
}

}  // namespace

int RunCli(const QStringList& args, QTextStream& out, QTextStream& err, QTextStream& in)
{
    const TOptions o = parse(args);
    if (!o.error.isEmpty()) {
        err << o.error << Qt::endl;
        return 2;
    }
    if (o.command.isEmpty()) {
        (o.help ? out : err) << kUsage;
        return o.help ? 0 : 2;
    }
    const QString cmd = o.command.toLower();
    if (o.help) {
        if (cmd == QLatin1String("new")) out << kHelpNew;
        else if (cmd == QLatin1String("sql")) out << kHelpSql;
        else if (cmd == QLatin1String("check")) out << kHelpCheck;
        else out << kUsage;
        return 0;
    }
    if (cmd == QLatin1String("new")) return commandNew(o, out, err);
    if (cmd == QLatin1String("sql")) return commandSql(o, in, out, err);
    if (cmd == QLatin1String("check")) return commandCheck(o, in, out, err);
    err << QStringLiteral("Commande inconnue : %1").arg(o.command) << Qt::endl << kUsage;
    return 2;
}
