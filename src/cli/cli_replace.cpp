#include "cli/cli_replace.h"

#include "common/montant.h"

const char* const kHelpReplace =
    "Usage : tolvane-cli replace PATH --from N --to M [--provenance CODE]\n"
    "          [--valeur MONTANT] [--affectation CODE] [--etat CODE]\n"
    "          [--date-entree JJ/MM/AAAA] [--date-sortie JJ/MM/AAAA] [--obs TEXTE]\n"
    "          [--user NOM]\n"
    "Remplace, comme la fenêtre « Remplacer », les colonnes données de chaque\n"
    "objet dont le n°inv. va de N à M, en une seule instruction ; les numéros\n"
    "sans objet sont ignorés. Le filtre du registre n'intervient pas et aucune\n"
    "ligne d'historique des mouvements n'est écrite. Rien n'est demandé ; le\n"
    "nombre d'objets modifiés est affiché.\n"
    "  --provenance CODE   code de la provenance/fournisseur\n"
    "  --valeur MONTANT    valeur de l'objet, point « . » décimal (1500.50)\n"
    "  --affectation CODE  code de l'affectation\n"
    "  --etat CODE         code de l'état\n"
    "  --date-entree DATE  date d'entrée, jj/mm/aaaa\n"
    "  --date-sortie DATE  date de sortie, jj/mm/aaaa\n"
    "  --obs TEXTE         observation, 50 caractères au plus\n"
    "Une option illisible termine avec le code 2 ; une date invalide, un code\n"
    "absent du dossier ou une instruction refusée par le dossier, avec le code 1 ;\n"
    "dans les deux cas rien n'est modifié.\n";

namespace {

// A whole number given with the option, or the reason it is not one.
std::optional<int> number(const QMap<QString, QString>& values, const QString& name, QString& error)
{
    bool ok = false;
    const int n = values.value(name).trimmed().toInt(&ok);
    if (ok) return n;
    error = QStringLiteral("--%1 demande un nombre entier (« %2 »).").arg(name, values.value(name));
    return std::nullopt;
}

bool readCode(const QMap<QString, QString>& values, const QString& name, std::optional<int>& code, QString& error)
{
    if (!values.contains(name)) return true;
    code = number(values, name, error);
    return code.has_value();
}

void readText(const QMap<QString, QString>& values, const QString& name, std::optional<QString>& text)
{
    if (values.contains(name)) text = values.value(name);
}

}  // namespace

const QStringList& ReplaceOptionNames()
{
    static const QStringList names = {"from",  "to",          "provenance",  "valeur", "affectation",
                                      "etat",  "date-entree", "date-sortie", "obs"};
    return names;
}

std::optional<TBulkReplace> ReplaceFromOptions(const QMap<QString, QString>& values, QString& error)
{
    if (!values.contains("from") || !values.contains("to")) {
        error = QStringLiteral("--from et --to sont obligatoires.");
        return std::nullopt;
    }
    TBulkReplace r;
    const auto from = number(values, "from", error);
    const auto to = from ? number(values, "to", error) : std::nullopt;
    if (!to) return std::nullopt;
    r.du = *from;
    r.au = *to;
    if (!r.RangeValid()) {
        error = QStringLiteral("Intervalle de n°inv. vide : --from doit être au moins 1 et --to au moins --from (%1 à %2).")
                    .arg(r.du)
                    .arg(r.au);
        return std::nullopt;
    }
    if (!readCode(values, "provenance", r.provenance, error) || !readCode(values, "affectation", r.affectation, error) ||
        !readCode(values, "etat", r.etat, error))
        return std::nullopt;
    if (values.contains("valeur")) {
        bool ok = false;
        r.valeur = ParseMontant(values.value("valeur"), &ok);
        if (!ok) {
            error = QStringLiteral("--valeur demande un montant avec le point « . » comme séparateur décimal (« %1 »).")
                        .arg(values.value("valeur"));
            return std::nullopt;
        }
    }
    readText(values, "date-entree", r.dateEntree);
    readText(values, "date-sortie", r.dateSortie);
    readText(values, "obs", r.obs);
    if (!r.AnyColumn()) {
        error = QStringLiteral("Rien à remplacer : donnez au moins une des options --provenance, --valeur, "
                               "--affectation, --etat, --date-entree, --date-sortie, --obs.");
        return std::nullopt;
    }
    return r;
}
