#include "reports/organisation_identity.h"

namespace {

bool arabic(const QString& langue)
{
    return langue == QLatin1String("AR");
}

QString pick(const QString& langue, const QString& fr, const QString& ar)
{
    return arabic(langue) ? ar : fr;
}

}  // namespace

QString TOrganisationIdentity::Ministry(const QString& langue) const
{
    QString text = pick(langue, m_texts.ministere_fr, m_texts.ministere_ar);
    if (arabic(langue) && text.trimmed().isEmpty() && m_texts.ministere_fr == QLatin1String(kMinistryShortForm))
        text = m_texts.ministere_fr;
    if (text != QLatin1String(kMinistryShortForm)) return text;
    return arabic(langue) ? QStringLiteral("وزارة التعليم العالي") : QStringLiteral("MINISTERE DE L'ENSEIGNEMENT SUPPERIEUR");
}

QString TOrganisationIdentity::Direction(const QString& langue) const
{
    return pick(langue, m_texts.direction_fr, m_texts.direction_ar);
}

QString TOrganisationIdentity::Establishment(const QString& langue) const
{
    return pick(langue, m_texts.etablissement_fr, m_texts.etablissement_ar);
}

QString TOrganisationIdentity::Wilaya(const QString& langue) const
{
    return pick(langue, m_texts.wilaya_fr, m_texts.wilaya_ar);
}
