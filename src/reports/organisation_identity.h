#pragma once
// The organisation's identity as report headers print it: ministry,
// directorate, establishment and wilaya in the report's language.

#include "dossier/organisation.h"

#include <QString>

class TOrganisationIdentity {
public:
    TOrganisationIdentity() = default;
    explicit TOrganisationIdentity(TOrganisation texts) : m_texts(std::move(texts)) {}

    // "DIVIV-ERER" is the short form establishments type for the ministry of
    // higher education: it prints as the ministry's full name. An Arabic
    // report falls back on the French text when the Arabic one is blank, so
    // the short form typed once serves both languages.
    QString Ministry(const QString& langue) const;
    QString Direction(const QString& langue) const;
    QString Establishment(const QString& langue) const;
    QString Wilaya(const QString& langue) const;

    const TOrganisation& Texts() const { return m_texts; }

private:
    TOrganisation m_texts;
};

inline constexpr const char* kMinistryShortForm = "DIVIV-ERER";
