#pragma once
// The report container: one object per print, holding the definitions of
// the printed documents and the print-time hooks they share (code texts,
// the organisation's identity, the header filling). It is made for one
// print and destroyed after it; nothing of it survives between two prints.

#include "reports/code_texts.h"
#include "reports/organisation_identity.h"
#include "reports/report_definition.h"

#include <QDate>

#include <map>

class TDatabase;
class TListInfo;

// What a print reads from the open dossier.
struct TPrintInput {
    TDatabase* db = nullptr;
    const TListInfo* caches = nullptr;  // labels of the codes; none prints every code empty
    QString langue = QStringLiteral("FR");  // "FR" or "AR": chooses the variant and the labels
    TOrganisationIdentity identity;
    QDate today = QDate::currentDate();
};

class TFprn {
public:
    explicit TFprn(TPrintInput input);
    TFprn(const TFprn&) = delete;
    TFprn& operator=(const TFprn&) = delete;

    const TPrintInput& Input() const { return m_input; }
    bool Arabic() const { return m_codes.Arabic(); }
    const TCodeTexts& Codes() const { return m_codes; }

    // Adds a definition under its component name. With the header filling,
    // the identity texts are filled in before generation, ahead of the
    // report's own beforeGenerate hook.
    void Add(const QString& name, TReportDefinition report, bool headerFilling = true);
    // The definition of that name, or null.
    TReportDefinition* Report(const QString& name);
    QStringList Names() const;

private:
    TPrintInput m_input;
    TCodeTexts m_codes;
    std::map<QString, TReportDefinition> m_reports;
};
