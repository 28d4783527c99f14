/*
 * Turns the replace command's option values into a TBulkReplace, refusing texts the window would
 * read as 0. ReplaceFromOptions requires --from and --to, reads them as whole numbers and checks
 * the range, then reads the optional codes, the amount and the texts. The first failure ends it
 * with a message in error and no result. Dates and the remark are copied as given.
 * ReplaceOptionNames lists the options that take a value.
 */
#include "cli/cli_replace.h"

#include "common/montant.h"

const char* const kHelpReplace =
    "Usage : tolvane-cli replace PATH --from N --to M [--provenance CODE]\n"
    "          [--value MONTANT] [--assignment CODE] [--state CODE]\n"
    "          [--entry-date JJ/MM/AAAA] [--exit-date JJ/MM/AAAA] [--remark TEXTE]\n"
    "          [--user NOM]\n"
    "Remplace, comme la fenêtre « Remplacer », les colonnes données de chaque\n"
    "objet dont le n°inv. va de N à M, en une seule instruction ; les numéros\n"
    "sans objet sont ignorés. Le filtre du registre n'intervient pas et aucune\n"
    "ligne d'historique des mouvements n'est écrite. Rien n'est demandé ; le\n"
    "nombre d'objets modifiés est affiché.\n"
    "  --provenance CODE   code de la provenance/fournisseur\n"
    "  --value MONTANT     valeur de l'objet, point « . » décimal (1500.50)\n"
    "  --assignment CODE   code de l'affectation\n"
    "  --state CODE        code de l'état\n"
    "  --entry-date DATE   date d'entrée, jj/mm/aaaa\n"
    "  --exit-date DATE    date de sortie, jj/mm/aaaa\n"
    "  --remark TEXTE      observation, 50 caractères au plus\n"
    "Une option illisible termine avec le code 2 ; une date invalide, un code\n"
    "absent du dossier ou une instruction refusée par le dossier, avec le code 1 ;\n"
    "dans les deux cas rien n'est modifié.\n";

namespace {

// A whole number given with the option, or the reason it is not one.
std::optional<int> number(const QMap<QString, QString>& values, const QString& name, QString& error)
{
    bool ok = false;
    // Trimmed first, so " 12 " reads as 12; an absent option is an empty text, which fails.
    const int n = values.value(name).trimmed().toInt(&ok);
    if (ok) return n;
    error = QStringLiteral("--%1 demande un nombre entier (« %2 »).").arg(name, values.value(name));
    return std::nullopt;
}

bool readCode(const QMap<QString, QString>& values, const QString& name, std::optional<int>& code, QString& error)
{
    // An absent option leaves code empty and is no error; a present one that is not a number
    // returns false with the reason in error.
    if (!values.contains(name)) return true;
    code = number(values, name, error);
    return code.has_value();
}

void readText(const QMap<QString, QString>& values, const QString& name, std::optional<QString>& text)
{
    // An option given with an empty value still sets text, to an empty string.
    if (values.contains(name)) text = values.value(name);
}

}  // namespace

const QStringList& ReplaceOptionNames()
{
    // Built once; holds every name ReplaceFromOptions reads.
    static const QStringList names = {"from",  "to",          "provenance",  "value", "assignment",
                                      "state",  "entry-date", "exit-date", "remark"};
    return names;
}

std::optional<TBulkReplace> ReplaceFromOptions(const QMap<QString, QString>& values, QString& error)
{
    // Both must be present before either is read.
    if (!values.contains("from") || !values.contains("to")) {
        error = QStringLiteral("--from et --to sont obligatoires.");
        return std::nullopt;
    }
    TBulkReplace r;
    const auto from = number(values, "from", error);
    // to is read only when from is a number, so error keeps from's reason; a bad from leaves to
    // empty and ends on the next line.
    const auto to = from ? number(values, "to", error) : std::nullopt;
    if (!to) return std::nullopt;
    r.du = *from;
    r.au = *to;
    // The message shows the range as read, e.g. --from 5 --to 3 is reported as "(5 à 3)".
    if (!r.RangeValid()) {
        error = QStringLiteral("Intervalle de n°inv. vide : --from doit être au moins 1 et --to au moins --from (%1 à %2).")
                    .arg(r.du)
                    .arg(r.au);
        return std::nullopt;
    }
    // The first bad code stops the reading; codes after it are not looked at.
    if (!readCode(values, "provenance", r.provenance, error) || !readCode(values, "assignment", r.affectation, error) ||
        !readCode(values, "state", r.etat, error))
        return std::nullopt;
    if (values.contains("value")) {
        bool ok = false;
        // ParseMontant reports through ok whether the text is an amount; a text it refuses ends
        // the reading.
        r.valeur = ParseMontant(values.value("value"), &ok);
        if (!ok) {
            error = QStringLiteral("--value demande un montant avec le point « . » comme séparateur décimal (« %1 »).")
                        .arg(values.value("value"));
            return std::nullopt;
        }
    }
    // Dates go in as the text given; nothing here checks their format.
    readText(values, "entry-date", r.dateEntree);
    readText(values, "exit-date", r.dateSortie);
    readText(values, "remark", r.obs);
    // --from and --to alone describe no change, so at least one column option is required.
    if (!r.AnyColumn()) {
        error = QStringLiteral("Rien à remplacer : donnez au moins une des options --provenance, --value, "
                               "--assignment, --state, --entry-date, --exit-date, --remark.");
        return std::nullopt;
    }
    return r;
}
