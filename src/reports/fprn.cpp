/*
 * Holds the named report definitions that AddRegisterReports registers at construction, and looks
 * them up by name.
 */
#include "reports/fprn.h"

#include "reports/common_page.h"
#include "reports/register_reports.h"

TFprn::TFprn(TPrintInput input) : m_input(std::move(input)), m_codes(m_input.caches, m_input.langue)
{
    AddRegisterReports(*this);
}

void TFprn::Add(const QString& name, TReportDefinition report, bool headerFilling)
{
    if (headerFilling) {
        auto own = std::move(report.beforeGenerate);
        // The header is filled first, then any hook the report already had runs, so that hook sees
        // the filled texts. The hook captures this, so it must not outlive the object.
        report.beforeGenerate = [this, own = std::move(own)](TReportDefinition& def) {
            FillHeader(def, m_input.identity, m_input.langue, m_input.today);
            if (own) own(def);
        };
    }
    // Adding an existing name replaces the earlier definition.
    m_reports.insert_or_assign(name, std::move(report));
}

TReportDefinition* TFprn::Report(const QString& name)
{
    const auto it = m_reports.find(name);
    return it == m_reports.end() ? nullptr : &it->second;
}

QStringList TFprn::Names() const
{
    QStringList names;
    for (const auto& [name, report] : m_reports) names << name;
    return names;
}
