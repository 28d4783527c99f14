#pragma once
// The organisation's identity as report headers print it: ministry,
// directorate, establishment and wilaya, each in French and in Arabic. The
// dossier gives the texts; reports only print them.

#include <QString>

inline constexpr const char* kMinistryShortForm = "DIVIV-ERER";

struct TOrganisationIdentity {
    QString ministere_fr, ministere_ar;
    QString direction_fr, direction_ar;
    QString etablissement_fr, etablissement_ar;
    QString wilaya_fr, wilaya_ar;

    // "DIVIV-ERER" is the short form establishments type for the ministry of
    // higher education: it prints as the ministry's full name. An Arabic
    // report falls back on the French text when the Arabic one is blank, so
    // the short form typed once serves both languages.
    QString Ministry(const QString& langue) const;
    QString Direction(const QString& langue) const;
    QString Establishment(const QString& langue) const;
    QString Wilaya(const QString& langue) const;
};
