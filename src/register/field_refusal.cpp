/*
 * Turns a column's rejection of typed text into a sentence for the user. ColumnTextRefusal first
 * asks the table to coerce the text. On SqlError it looks up the column's type, and
 * FieldRefusalText picks wording by that type, falling back to the engine's message. Once coercion
 * succeeds, the text's length is compared with the declared width.
 */
#include "register/field_refusal.h"

#include "common/montant.h"
#include "data/declared_width.h"
#include "data/table.h"

QString FieldRefusalText(TFieldType type, const QString& label, const QString& text, const QString& engineMessage)
{
    switch (type) {
    case TFieldType::Integer:
        return QStringLiteral("« %1 » n'est pas un nombre entier : le champ « %2 » n'accepte que des chiffres.")
            .arg(text, label);
    case TFieldType::Float: {
        // A comma is taken as a meant decimal separator. For example, "12,50" gets the hint to
        // write "12.50" when the pointed text parses; otherwise no hint is added.
        if (text.contains(u',')) {
            QString pointed = text;
            pointed.replace(u',', u'.');
            bool ok = false;
            ParseMontant(pointed, &ok);
            const QString hint = ok ? QStringLiteral(" : écrivez « %1 »").arg(pointed.trimmed()) : QString();
            return QStringLiteral("« %1 » n'est pas un montant valide pour le champ « %2 » : le séparateur décimal "
                                  "est le point « . », pas la virgule%3.")
                .arg(text, label, hint);
        }
        return QStringLiteral("« %1 » n'est pas un montant valide pour le champ « %2 » : des chiffres, avec le "
                              "point « . » comme séparateur décimal.")
            .arg(text, label);
    }
    case TFieldType::Date:
        return QStringLiteral("« %1 » n'est pas une date valide pour le champ « %2 » : une date du calendrier, "
                              "écrite jj/mm/aaaa.")
            .arg(text, label);
    default:
        return engineMessage;
    }
}

QString FieldTooLongText(const QString& label, int width, int length)
{
    return QStringLiteral("Le champ « %1 » tient au plus %2 caractères ; le texte tapé en a %3.")
        .arg(label)
        .arg(width)
        .arg(length);
}

std::optional<QString> ColumnTextRefusal(const TTable& table, const QString& column, const QString& label,
                                         const QString& text)
{
    try {
        table.Coerced(column, text);
    } catch (const SqlError& e) {
        const int i = table.FieldIndex(column);
        // A column the table does not know gets Unknown, and so the engine's message.
        const TFieldType type = i < 0 ? TFieldType::Unknown : table.Fields()[i].type;
        return FieldRefusalText(type, label, text, e.message());
    }
    // The column's width is the dossier's limit; said here rather than by the post.
    if (const int width = DeclaredWidth(table.Fields(), column); width > 0 && text.size() > width)
        return FieldTooLongText(label, width, int(text.size()));
    return std::nullopt;
}
