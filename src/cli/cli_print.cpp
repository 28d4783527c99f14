/*
 * Implements the print command: checks the options into a print choice, opens the dossier through
 * the caller's open function, builds the chosen report run, lays its pages out and writes them as
 * PDF or as a report file. Option errors end with code 2 and the help text before the dossier is
 * opened; a missing graphical application, a report with nothing to print, or a query or file
 * error end with code 1. The run is released before the dossier is disconnected.
 */
#include "cli/cli_print.h"

#include "common/date_text.h"
#include "dossier/connection.h"
#include "dossier/fdb.h"
#include "dossier/print_commands.h"
#include "reports/page_output.h"
#include "search/user_filter.h"

#include <QGuiApplication>

#include <cstdio>
#include <unistd.h>

const char* const kHelpPrint =
    "Usage : tolvane-cli print DOSSIER register|objects-in-state [options]\n"
    "                          (--pdf FICHIER.pdf | --qrp FICHIER.QRP)\n"
    "Imprime un état du dossier sans écran, dans un fichier PDF (--pdf) ou un\n"
    "fichier d'état .QRP que l'aperçu du programme sait ouvrir (--qrp).\n"
    "  register          registre d'inventaire général, filtré par les options\n"
    "                    ci-dessous\n"
    "  objects-in-state  liste des objets dans un état (--state obligatoire)\n"
    "Options :\n"
    "  --language FR|AR    langue de l'état (par défaut celle du dossier)\n"
    "  --state CODE        code de l'état (filtre du registre, ou état de la liste)\n"
    "  --assignment CODE   code de l'affectation (registre)\n"
    "  --provenance CODE   code de la provenance (registre)\n"
    "  --entry-from JJ/MM/AAAA, --entry-to JJ/MM/AAAA\n"
    "                      bornes de la date d'entrée (registre)\n"
    "  --exit-from JJ/MM/AAAA, --exit-to JJ/MM/AAAA\n"
    "                      bornes de la date de sortie (registre)\n"
    "  --user NOM          utilisateur du dossier (mot de passe sur l'entrée standard)\n"
    "Sans aucun objet à imprimer, le message « NEANT » est affiché, aucun fichier\n"
    "n'est écrit et le code de sortie est 1. Une ligne de progression s'affiche\n"
    "sur la sortie d'erreur quand c'est un terminal.\n";

// Every option read from request.values in this file appears here, without its leading dashes.
QStringList PrintValueOptions()
{
    return {QStringLiteral("language"),   QStringLiteral("state"),     QStringLiteral("assignment"),
            QStringLiteral("provenance"), QStringLiteral("entry-from"), QStringLiteral("entry-to"),
            QStringLiteral("exit-from"),  QStringLiteral("exit-to"),   QStringLiteral("pdf"),
            QStringLiteral("qrp")};
}

namespace {

// The options once checked; state is both the register's filter and the list's state.
struct TPrintChoice {
    bool objectsInState = false;
    QString langue;  // empty: the dossier's
    // 0 when --state is not given.
    int state = 0;
    TUserFilterData filter;
    QString pdf, qrp;
};

// Reads a positive code; 0 with a reason when the text is not one.
int codeOption(const TPrintRequest& r, const QString& name, QString& error)
{
    // An absent option gives 0, the same value as no code.
    if (!r.values.contains(name)) return 0;
    bool ok = false;
    const int code = r.values[name].toInt(&ok);
    // error is never cleared, and each bad option overwrites it, so with --state x --provenance 0
    // only the provenance message is reported.
    if (!ok || code <= 0) error = QStringLiteral("--%1 demande un code positif : « %2 ».").arg(name, r.values[name]);
    return ok && code > 0 ? code : 0;
}

QDate dateOption(const TPrintRequest& r, const QString& name, QString& error)
{
    if (!r.values.contains(name)) return {};
    // A date that is not valid still sets error; the invalid QDate is returned but readChoice
    // gives up before using it.
    const QDate date = TextToDate(r.values[name]);
    if (!date.isValid()) error = QStringLiteral("--%1 demande une date JJ/MM/AAAA : « %2 ».").arg(name, r.values[name]);
    return date;
}

QString readChoice(const TPrintRequest& r, TPrintChoice& c)
{
    // positional[0] is the dossier, positional[1] the report name, compared case-insensitively.
    if (r.positional.size() != 2) return QStringLiteral("print demande un dossier et le nom d'un état.");
    const QString report = r.positional[1].toLower();
    if (report != QLatin1String("register") && report != QLatin1String("objects-in-state"))
        return QStringLiteral("État inconnu : « %1 » (register ou objects-in-state).").arg(r.positional[1]);
    c.objectsInState = report == QLatin1String("objects-in-state");
    if (r.values.contains(QStringLiteral("language"))) {
        // Upper-cased first, so "fr" and "ar" are accepted.
        c.langue = r.values[QStringLiteral("language")].toUpper();
        if (c.langue != QLatin1String("FR") && c.langue != QLatin1String("AR"))
            return QStringLiteral("--language demande FR ou AR.");
    }
    // All codes and dates are read before any error is returned, sharing one error string.
    QString error;
    c.state = codeOption(r, QStringLiteral("state"), error);
    // The state code is copied into the register's filter too, so --state also filters the
    // register.
    c.filter.code_etat = c.state;
    c.filter.code_affectation = codeOption(r, QStringLiteral("assignment"), error);
    c.filter.code_provenance = codeOption(r, QStringLiteral("provenance"), error);
    c.filter.date_entree_du = dateOption(r, QStringLiteral("entry-from"), error);
    c.filter.date_entree_au = dateOption(r, QStringLiteral("entry-to"), error);
    c.filter.date_sortie_du = dateOption(r, QStringLiteral("exit-from"), error);
    c.filter.date_sortie_au = dateOption(r, QStringLiteral("exit-to"), error);
    if (!error.isEmpty()) return error;
    // The list takes only --state; register filters are refused here even when well formed.
    if (c.objectsInState) {
        if (c.state == 0) return QStringLiteral("objects-in-state demande --state CODE.");
        for (const char* name : {"assignment", "provenance", "entry-from", "entry-to", "exit-from", "exit-to"})
            if (r.values.contains(QLatin1String(name)))
                return QStringLiteral("--%1 ne s'applique qu'au registre (register).").arg(QLatin1String(name));
    }
    c.pdf = r.values.value(QStringLiteral("pdf"));
    c.qrp = r.values.value(QStringLiteral("qrp"));
    // Exactly one output is required: both absent and both given fail alike, and a --pdf with an
    // empty value counts as absent.
    if (c.pdf.isEmpty() == c.qrp.isEmpty()) return QStringLiteral("Indiquez un seul fichier de sortie : --pdf ou --qrp.");
    return {};
}

// Lays every page out, with a progress line on a terminal.
void generate(TReportRun& run, QTextStream& err)
{
    // The progress line is shown only when the process's standard error is a terminal; a pipe or a
    // file gets none of the \r lines.
    const bool progress = isatty(fileno(stderr)) == 1;
    while (run.generator->GenerateSlice(16))
        if (progress) {
            // \r returns to the start of the line so each count overwrites the previous one; the
            // flush shows it at once.
            err << QStringLiteral("\rMise en page : %1 pages").arg(run.pages->Count());
            err.flush();
        }
    // The last progress line ends with a newline so later messages start on a fresh line.
    if (progress) err << QStringLiteral("\rMise en page : %1 pages, terminée.").arg(run.pages->Count()) << Qt::endl;
}

}  // namespace

int CommandPrint(const TPrintRequest& request, const std::function<int(Tfdb&, const QString&)>& open, QTextStream& out,
                 QTextStream& err)
{
    TPrintChoice choice;
    // Usage errors come before the dossier is opened and are followed by the help text.
    if (const QString error = readChoice(request, choice); !error.isEmpty()) {
        err << error << Qt::endl << kHelpPrint;
        return 2;
    }
    // main creates a QGuiApplication only when an argument is "print"; a call made in-process
    // under a plain QCoreApplication stops here.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        err << QStringLiteral("L'impression demande une application graphique (plate-forme offscreen).") << Qt::endl;
        return 1;
    }
    Tfdb db;
    // open has already said why it failed; its non-zero code is returned as it is.
    if (int rc = open(db, request.positional[0])) return rc;
    TPrintInput input = PrintInputOf(db);
    // Without --language the dossier's own language stays.
    if (!choice.langue.isEmpty()) input.langue = choice.langue;
    TUserFilter filter(db.ListInfo.get());
    filter.Data = choice.filter;
    std::unique_ptr<TReportRun> run =
        choice.objectsInState ? ImprimerListeObjets(input, choice.state) : ImprimerRegistre(input, filter);
    int rc = 1;
    if (run) {
        try {
            generate(*run, err);
            const QString file = choice.pdf.isEmpty() ? choice.qrp : choice.pdf;
            // No --pdf means --qrp was given, since readChoice demands exactly one of them.
            if (choice.pdf.isEmpty()) run->pages->Save(file);
            else WritePdf(*run->pages, file);
            out << QStringLiteral("%1 (%2 pages)").arg(file).arg(run->pages->Count()) << Qt::endl;
            rc = 0;
        } catch (const SqlError& e) {
            err << e.message() << Qt::endl;
        } catch (const ReportFileError& e) {
            err << e.message() << Qt::endl;
        }
    }
    // The run is released before the dossier is disconnected, in the reverse order of their
    // creation.
    run.reset();
    DisconnectDossier(db);
    return rc;
}
