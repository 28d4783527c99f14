/*
 * Turns a command line into one operation on a dossier file and returns its exit code. RunCli
 * parses the arguments into a TOptions, lowercases the command and dispatches to a command
 * function. Each command first checks its positional count, printing its help and returning 2 on a
 * mismatch. It then opens the dossier through connect or openDossier, which read the password
 * through the tool's login, does its work and closes the dossier before reporting. Codes are 0 for
 * success, 1 for a failed operation, 2 for usage errors or a missing file, 3 for a refused
 * connection, 4 for check problems and 5 for refused rights.
 */
#include "cli/cli_commands.h"

#include "cli/cli_console.h"
#include "cli/cli_replace.h"
#include "cli/cli_print.h"
#include "cli/sql_access.h"
#include "common/date_text.h"
#include "common/interaction.h"
#include "dossier/app_paths.h"
#include "dossier/connection.h"
#include "dossier/dossier_files.h"
#include "dossier/fdb.h"
#include "register/bulk_replace.h"
#include "dossier/sheet_objects.h"
#include "users/accounts.h"
#include "users/priority.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace {

// Written to out with exit 0 for a bare --help, to err with exit 2 when no command is given, and
// after the message for an unknown command.
const char* kUsage =
    "Usage : tolvane-cli COMMANDE [options]\n"
    "\n"
    "Commandes :\n"
    "  new PATH [--without-sections] [--without-articles]\n"
    "                 crée un dossier à partir du modèle\n"
    "  sql PATH INSTRUCTION...\n"
    "                 exécute chaque instruction SQL sur le dossier (lecture pour\n"
    "                 tout utilisateur, le reste pour la priorité A)\n"
    "  check PATH     vérifie, sans rien y changer, que le dossier s'ouvre et que\n"
    "                 le fichier est sain\n"
    "  replace PATH --from N --to M [--state CODE] [--remark TEXTE] ...\n"
    "                 remplace des colonnes des objets n°inv. N à M\n"
    "  sheet-objects PATH ARTICLE FICHE\n"
    "                 crée les objets manquants d'une fiche d'inventaire\n"
    "  print PATH register|objects-in-state [options] (--pdf OUT.pdf | --qrp OUT.QRP)\n"
    "                 imprime le registre ou la liste des objets d'un état dans un\n"
    "                 fichier PDF ou un fichier d'état\n"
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
    "affiche le message du moteur et termine avec le code 1.\n"
    "\n"
    "Droits : tout utilisateur connecté peut lire (une seule instruction SELECT,\n"
    "ou WITH ... SELECT), sauf la table users. Les instructions qui modifient\n"
    "le dossier ou sa structure, et toute instruction qui nomme la table users,\n"
    "sont réservées à la priorité A (l'administrateur des utilisateurs). Un\n"
    "dossier sans utilisateur est ouvert avec la priorité A. Les droits de toutes\n"
    "les instructions sont vérifiés avant d'en exécuter aucune ; un refus termine\n"
    "avec le code 5.\n";

const char* kHelpCheck =
    "Usage : tolvane-cli check PATH [--user NOM]\n"
    "Ouvre le dossier en lecture seule comme le programme (version, utilisateurs,\n"
    "tables) et vérifie l'intégrité du fichier, sans rien y écrire. Indique ce que\n"
    "le programme ajouterait ou changerait en ouvrant ce dossier, puis affiche OK\n"
    "et termine avec le code 0, ou la raison et un code non nul.\n";

const char* kHelpSheetObjects =
    "Usage : tolvane-cli sheet-objects PATH ARTICLE FICHE [--user NOM]\n"
    "Crée, comme le bouton « Accepter » de la fiche d'inventaire, les objets de\n"
    "la fiche FICHE de l'article ARTICLE qui n'existent pas encore : un objet par\n"
    "numéro d'inventaire de la fiche, avec sa date d'entrée, sa provenance, son\n"
    "prix unitaire et son affectation, à l'état 1. Les numéros déjà utilisés\n"
    "gardent leur objet. Tout est créé en une transaction : en cas d'erreur,\n"
    "aucun objet n'est créé. Affiche le nombre d'objets créés et le nombre de\n"
    "numéros déjà utilisés. Termine avec le code 1 quand la fiche n'existe pas,\n"
    "que son article n'existe plus, que son premier numéro ou son nombre\n"
    "d'objets est nul, ou que le dossier refuse un objet.\n";

// Maps a ConnectDossier result to a user message; any code not listed is shown with its number, so
// a result of 7 gives "(code 7)".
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

// Filled by parse in one pass over the arguments; a non-empty error makes RunCli stop with code 2
// before any command runs.
struct TOptions {
    QString command;
    QStringList positional;
    QString user;
    bool help = false;
    bool withoutSections = false;
    bool withoutArticles = false;
    QMap<QString, QString> values;  // options that take a value, by name without "--"
    // Holds only the last error met, since each later error overwrites it.
    QString error;
};

// An option that takes a value ("--name value" or "--name=value"): those of
// the replace and print commands.
bool valueOption(const QString& arg)
{
    // Only the double-dash form counts; for "--from=3" the name tested is "from", checked against
    // the replace and print option lists.
    if (!arg.startsWith(QLatin1String("--"))) return false;
    const QString name = arg.mid(2).section(u'=', 0, 0);
    return ReplaceOptionNames().contains(name) || PrintValueOptions().contains(name);
}

// Tests run in order, so --help, -h and --user are taken before valueOption. The first word that
// matches no test becomes the command and every later one a positional, including unknown "--"
// words. Example: replace f.db --from 3 --to=5 gives command "replace", positional [f.db] and
// values {from: 3, to: 5}.
TOptions parse(const QStringList& args)
{
    TOptions o;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) o.help = true;
        else if (a == QLatin1String("--user")) {
            // A missing value only records the error; the loop goes on, so later arguments are
            // still parsed.
            if (i + 1 >= args.size()) o.error = QStringLiteral("--user demande un nom d'utilisateur.");
            else o.user = args[++i];
        } else if (a.startsWith(QLatin1String("--user="))) o.user = a.mid(7);
        else if (a == QLatin1String("--without-sections")) o.withoutSections = true;
        else if (a == QLatin1String("--without-articles")) o.withoutArticles = true;
        else if (valueOption(a)) {
            const QString name = a.mid(2).section(u'=', 0, 0);
            // section from field 1 keeps everything after the first '=', so "--remark=a=b" stores
            // "a=b".
            if (a.contains(u'=')) o.values[name] = a.section(u'=', 1);
            else if (i + 1 >= args.size()) o.error = QStringLiteral("%1 demande une valeur.").arg(a);
            else o.values[name] = args[++i];
        }
        else if (o.command.isEmpty()) o.command = a;
        else o.positional << a;
    }
    return o;
}

// Work completes the opening as the connect command does; Inspect opens read-only and only records
// the path.
enum class TOpenMode { Work, Inspect };

// What a statement needs of a dossier: the engine, opened after the version
// check and the login. No table dataset is opened, so that a statement on a
// large register does not wait for its key list.
class TStatementDossier final : public TDossierOwner {
public:
    TDatabase Database;
    // Members are built in declaration order, so Database exists before Session takes its address.
    TSession Session{&Database};
    TSession* FindSession() override { return &Session; }
    TDatabase* FindDatabase() override { return &Database; }
    // An empty member list is what keeps table datasets from being opened for a statement.
    QList<TOwnerMember> Members() override { return {}; }
};

// The connection routine with the tool's login; the absolute path, empty on failure (rc set).
QString connect(TDossierOwner& owner, const QString& path, const TOptions& o, QTextStream& in, QTextStream& err,
                bool readOnly, int& rc)
{
    // Callers test rc, not the returned string, to know whether the connection failed.
    rc = 0;
    // A missing file is reported with code 2 before the login is created, so no password is read
    // for it.
    if (!QFileInfo(path).isFile()) {
        err << QStringLiteral("Le fichier « %1 » n'existe pas.").arg(path) << Qt::endl;
        rc = 2;
        return {};
    }
    const QString file = QFileInfo(path).absoluteFilePath();
    TCliLogin login(o.user, in, err);
    // The login and its scope last until this function returns, so ConnectDossier runs while both
    // exist.
    TLoginScope scope(&login);
    const int result = ConnectDossier(&owner, kAlias, file, kAcceptedVersion, true, false, readOnly);
    // Any result other than CONNECT_OK gives code 3 and the reason text from reasonOf.
    if (result != CONNECT_OK) {
        err << reasonOf(result) << Qt::endl;
        rc = 3;
        return {};
    }
    return file;
}

// Opens the dossier as the connect command does, without windows. Inspect
// opens it read-only and leaves out the connect command's own additions.
int openDossier(Tfdb& db, const QString& path, const TOptions& o, QTextStream& in, QTextStream& err,
                TOpenMode mode = TOpenMode::Work)
{
    int rc = 0;
    const QString file = connect(db, path, o, in, err, mode == TOpenMode::Inspect, rc);
    if (rc) return rc;
    // An empty choice string is passed here, unlike commandNew, which passes the two-digit section
    // and article choice.
    if (mode == TOpenMode::Work) FinishOpening(db, file, QString());
    else db.DossierPath = file;
    return 0;
}

// Formats one cell for tab-separated output: null or invalid gives empty text, a date goes through
// DateToText, and a double uses 15 significant digits, so 0.1 prints as "0.1". Tabs and line
// breaks become spaces so that a record stays on one line with its columns intact.
QString cellText(const QVariant& v)
{
    if (v.isNull() || !v.isValid()) return {};
    if (v.typeId() == QMetaType::QDate) return DateToText(v.toDate());
    if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
    QString s = v.toString();
    return s.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
}

// Refuses an existing path or a missing template with code 1, copies the template into place,
// creating parent folders, then connects and finishes opening with the choice string.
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
    // First digit for sections, second for articles, '0' meaning left out: --without-sections
    // alone gives "01".
    const QString choice = QString(o.withoutSections ? u'0' : u'1') + QString(o.withoutArticles ? u'0' : u'1');
    const int result = ConnectDossier(&db, kAlias, path, kAcceptedVersion, true, false);
    // On a failed connection the copied file is removed after the session is closed, so a second
    // attempt does not stop at "already exists".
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

// Every statement's right is checked before any runs: a refused one must not
// leave the ones before it done.
bool mayRunAll(const QStringList& statements, QTextStream& err)
{
    // The priority is checked once and applies to every statement in the list.
    const bool administrator = CheckPriority(QStringLiteral("A"), false);
    for (const QString& sql : statements) {
        if (MayRunStatement(ClassifyStatement(sql), administrator)) continue;
        // The first refused statement ends the check; an empty priority is shown as "vide".
        err << QStringLiteral("Instruction refusée : réservée à la priorité A (seule la lecture, hors table users, "
                              "est permise à la priorité %1) : %2")
                   .arg(CurrentUserPriority.isEmpty() ? QStringLiteral("vide") : CurrentUserPriority, sql.trimmed())
            << Qt::endl;
        return false;
    }
    return true;
}

// The header line is written even when the cursor returns no row.
void printRows(TCursor& c, QTextStream& out)
{
    QStringList header;
    for (const auto& f : c.fields()) header << f.name;
    out << header.join(u'\t') << '\n';
    while (c.next()) {
        QStringList cells;
        for (int col = 0; col < c.columnCount(); ++col) cells << cellText(c.value(col));
        out << cells.join(u'\t') << '\n';
    }
}

// The first positional is the path, every later one a statement. Rights for all statements are
// checked before any runs, giving 5 on a refusal.
int commandSql(const TOptions& o, QTextStream& in, QTextStream& out, QTextStream& err)
{
    if (o.positional.size() < 2) {
        err << kHelpSql;
        return 2;
    }
    TStatementDossier dossier;
    int rc = 0;
    const QString file = connect(dossier, o.positional[0], o, in, err, false, rc);
    if (rc) return rc;
    // The connect command's schema touch-up, which statements may rely on.
    AddHistoryColumns(dossier.Database);
    const QStringList statements = o.positional.mid(1);
    rc = mayRunAll(statements, err) ? 0 : 5;
    // The loop stops at the first failing statement with code 1; statements before it have already
    // been executed and those after it are not run.
    for (int i = 0; i < statements.size() && rc == 0; ++i) {
        const QString& sql = statements[i];
        try {
            // givesRows decides between printing the rows of a query and executing without output.
            if (ClassifyStatement(sql).givesRows) printRows(*dossier.Database.Engine().query(sql), out);
            else dossier.Database.Execute(sql);
        } catch (const SqlError& e) {
            // A busy error is replaced by the message naming the dossier file; other errors show
            // the engine's text.
            err << (e.isBusy() ? DossierInUseMessage(file, e) : e.message()) << Qt::endl;
            rc = 1;
        }
    }
    // Output is flushed before the session is closed.
    out.flush();
    dossier.Session.SetActive(false);
    return rc;
}

// Opens in Inspect mode so nothing is written, gathers unreadable tables and integrity messages as
// problems, and lists pending touch-ups only when there is no problem.
int commandCheck(const TOptions& o, QTextStream& in, QTextStream& out, QTextStream& err)
{
    if (o.positional.size() != 1) {
        err << kHelpCheck;
        return 2;
    }
    Tfdb db;
    if (int rc = openDossier(db, o.positional[0], o, in, err, TOpenMode::Inspect)) return rc;
    // Tables that do not open are reported by the connection; collect them as the reason.
    QStringList problems;
    for (const TOwnerMember& m : db.Members())
        if (m.table && !m.table->Active()) problems << QStringLiteral("table %1 illisible").arg(m.table->TableName());
    try {
        const QString integrity = db.Database1.Engine().integrityCheck();
        if (!integrity.isEmpty()) problems << integrity;
    } catch (const SqlError& e) {
        problems << (e.isBusy() ? DossierInUseMessage(db.DossierPath, e) : e.message());
    }
    // Collected before DisconnectDossier, since it reads from the open database.
    const QStringList touchUps = PendingTouchUps(db.Database1, db.DossierPath);
    DisconnectDossier(db);
    // Any problem gives code 4, and the touch-up list is then not printed.
    if (!problems.isEmpty()) {
        err << problems.join(u'\n') << Qt::endl;
        return 4;
    }
    if (!touchUps.isEmpty())
        out << "En ouvrant ce dossier, le programme le modifierait :\n  - " << touchUps.join(QLatin1String("\n  - "))
            << '\n';
    out << "OK" << Qt::endl;
    return 0;
}

// Options are turned into a TBulkReplace and rejected with code 2 before the dossier is opened.
int commandReplace(const TOptions& o, QTextStream& in, QTextStream& out, QTextStream& err)
{
    if (o.positional.size() != 1) {
        err << kHelpReplace;
        return 2;
    }
    QString error;
    const std::optional<TBulkReplace> r = ReplaceFromOptions(o.values, error);
    if (!r) {
        err << error << Qt::endl;
        return 2;
    }
    Tfdb db;
    if (int rc = openDossier(db, o.positional[0], o, in, err)) return rc;
    int rc = 0;
    // A refusal from CheckReplace gives code 1 without running the replace; the dossier is closed
    // on every path after opening.
    if (const auto refusal = CheckReplace(*r, db.ListInfo.get())) {
        err << refusal->message.trimmed() << Qt::endl;
        rc = 1;
    } else {
        try {
            out << ReplacedMessage(ExecuteReplace(db, *r), r->du, r->au).trimmed() << Qt::endl;
        } catch (const SqlError& e) {
            err << (e.isBusy() ? DossierInUseMessage(db.DossierPath, e) : e.message()) << Qt::endl;
            rc = 1;
        }
    }
    DisconnectDossier(db);
    return rc;
}

// A positive 32-bit number given on the command line; 0 when it is not one.
int positiveNumber(const QString& text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok && n > 0 ? n : 0;
}

// Both numbers are validated before opening; the dossier is closed before any result is reported.
int commandSheetObjects(const TOptions& o, QTextStream& in, QTextStream& out, QTextStream& err)
{
    if (o.positional.size() != 3) {
        err << kHelpSheetObjects;
        return 2;
    }
    const int article = positiveNumber(o.positional[1]);
    const int fiche = positiveNumber(o.positional[2]);
    if (!article || !fiche) {
        err << QStringLiteral("ARTICLE et FICHE sont des nombres entiers positifs : « %1 » « %2 ».")
                   .arg(o.positional[1], o.positional[2])
            << Qt::endl;
        return 2;
    }
    Tfdb db;
    if (int rc = openDossier(db, o.positional[0], o, in, err)) return rc;
    const TSheetObjectsResult r = AutoInsertObjets(db, article, fiche);
    DisconnectDossier(db);
    // found false gives code 1 with the list of causes, before the error and count are looked at.
    if (!r.found) {
        err << QStringLiteral("La fiche d'inventaire %1 de l'article %2 ne donne aucun objet : elle n'existe pas, son "
                              "article n'existe plus, ou son premier numéro ou son nombre d'objets est nul.")
                   .arg(fiche)
                   .arg(article)
            << Qt::endl;
        return 1;
    }
    // The engine's message was written by the interaction.
    if (!r.error.isEmpty()) return 1;
    out << QStringLiteral("%1 objet(s) créé(s), %2 numéro(s) déjà utilisé(s).").arg(r.created).arg(r.existing)
        << Qt::endl;
    return 0;
}

}  // namespace

int RunCli(const QStringList& args, QTextStream& out, QTextStream& err, QTextStream& in)
{
    // Interaction messages go to err for the whole run, including those of the commands.
    TInteractionScope interaction(err);
    const TOptions o = parse(args);
    if (!o.error.isEmpty()) {
        err << o.error << Qt::endl;
        return 2;
    }
    if (o.command.isEmpty()) {
        (o.help ? out : err) << kUsage;
        return o.help ? 0 : 2;
    }
    // Lowercased, so "SQL" and "sql" choose the same command, while the unknown-command message
    // shows the text as typed.
    const QString cmd = o.command.toLower();
    // --help with a command prints its help and exits 0 without opening anything; an unknown
    // command gets the general usage.
    if (o.help) {
        if (cmd == QLatin1String("new")) out << kHelpNew;
        else if (cmd == QLatin1String("sql")) out << kHelpSql;
        else if (cmd == QLatin1String("check")) out << kHelpCheck;
        else if (cmd == QLatin1String("replace")) out << kHelpReplace;
        else if (cmd == QLatin1String("sheet-objects")) out << kHelpSheetObjects;
        else if (cmd == QLatin1String("print")) out << kHelpPrint;
        else out << kUsage;
        return 0;
    }
    if (cmd == QLatin1String("new")) return commandNew(o, out, err);
    if (cmd == QLatin1String("sql")) return commandSql(o, in, out, err);
    if (cmd == QLatin1String("check")) return commandCheck(o, in, out, err);
    if (cmd == QLatin1String("replace")) return commandReplace(o, in, out, err);
    if (cmd == QLatin1String("sheet-objects")) return commandSheetObjects(o, in, out, err);
    // The print command receives openDossier in Work mode as its way to open the dossier it names.
    if (cmd == QLatin1String("print"))
        return CommandPrint({o.positional, o.values},
                            [&](Tfdb& db, const QString& path) { return openDossier(db, path, o, in, err); }, out, err);
    // An unrecognised command gives code 2.
    err << QStringLiteral("Commande inconnue : %1").arg(o.command) << Qt::endl << kUsage;
    return 2;
}
