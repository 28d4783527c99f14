/*
 * Picks each identity text in French or Arabic by the report's language, and turns the ministry's
 * short form into the ministry's full name.
 */
#include "reports/organisation_identity.h"

namespace {

bool arabic(const QString& langue)
{
    // Only the exact text "AR" counts as Arabic; "ar", an empty language or any other value picks
    // French.
    return langue == QLatin1String("AR");
}

QString pick(const QString& langue, const QString& fr, const QString& ar)
{
    return arabic(langue) ? ar : fr;
}

}  // namespace

QString TOrganisationIdentity::Ministry(const QString& langue) const
{
    QString text = pick(langue, ministere_fr, ministere_ar);
    // The French short form stands in for a blank Arabic text only when it is that short form; any
    // other French text leaves the blank Arabic one.
    if (arabic(langue) && text.trimmed().isEmpty() && ministere_fr == QLatin1String(kMinistryShortForm))
        text = ministere_fr;
    if (text != QLatin1String(kMinistryShortForm)) return text;
    return arabic(langue) ? QStringLiteral("وزارة التعليم العالي") : QStringLiteral("MINISTERE DE L'ENSEIGNEMENT SUPPERIEUR");
}

QString TOrganisationIdentity::Direction(const QString& langue) const
{
    return pick(langue, direction_fr, direction_ar);
}

QString TOrganisationIdentity::Establishment(const QString& langue) const
{
    return pick(langue, etablissement_fr, etablissement_ar);
}

QString TOrganisationIdentity::Wilaya(const QString& langue) const
{
    return pick(langue, wilaya_fr, wilaya_ar);
}
