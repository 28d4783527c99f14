#pragma once
// How reports print codes: as the labels of the reference caches in the
// report's language, or both labels joined. A code that is in no cache (or
// a print without caches) prints as an empty text.

#include <QString>

class TListInfo;

class TCodeTexts {
public:
    TCodeTexts(const TListInfo* caches, QString langue) : m_caches(caches), m_langue(std::move(langue)) {}

    const QString& Langue() const { return m_langue; }
    bool Arabic() const { return m_langue == QLatin1String("AR"); }

    // The label in the report's language.
    QString Article(qint64 code) const { return label(Kind::Article, code, m_langue); }
    QString Provenance(qint64 code) const { return label(Kind::Provenance, code, m_langue); }
    QString Affectation(qint64 code) const { return label(Kind::Affectation, code, m_langue); }
    QString Etat(qint64 code) const { return label(Kind::Etat, code, m_langue); }
    // One language's label, whatever the report's ("FR" or "AR").
    QString EtatIn(qint64 code, const QString& langue) const { return label(Kind::Etat, code, langue); }
    // French and Arabic joined by " / " (one of them when the other is
    // empty or they are equal).
    QString EtatBoth(qint64 code) const { return label(Kind::Etat, code, QStringLiteral("*")); }

private:
    enum class Kind { Article, Provenance, Affectation, Etat };
    QString label(Kind kind, qint64 code, const QString& selector) const;

    const TListInfo* m_caches;
    QString m_langue;
};
