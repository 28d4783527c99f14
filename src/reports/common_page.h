#pragma once
// What every printed document shares: the page setup, the page header with
// the organisation's identity, the title and the page number, the page
// footer with a rule and the establishment's name, and the hook that fills
// the identity texts in before generation.

#include "reports/report_definition.h"

#include <QDate>

class TOrganisationIdentity;

// Names of the elements the header filling hook fills.
namespace common_page {
inline const QString kMinistry = QStringLiteral("ministere");
inline const QString kDirection = QStringLiteral("direction");
inline const QString kEstablishment = QStringLiteral("etablissement");
inline const QString kFooterEstablishment = QStringLiteral("etablissement_pied");
inline const QString kTitle = QStringLiteral("titre");
inline const QString kPage = QStringLiteral("page");
// Reports that carry a date line add a label of this name.
inline const QString kDateLine = QStringLiteral("ligne_date");
inline constexpr double kHeaderHeight = 26;
inline constexpr double kFooterHeight = 8;
}  // namespace common_page

// Millimetres, one column, 10 mm margins, Arial; right to left for Arabic.
TPageSetup CommonPageSetup(TPaper paper, bool arabic);

// A report with the common page setup, page header and page footer.
TReportDefinition CommonReport(TPaper paper, bool arabic, const QString& title);

// Identity lines at the top left (top right in Arabic, the establishment
// after its caption), the page number at the other corner, the title
// centred in large bold type under them.
TBand CommonPageHeader(const TPageSetup& page, bool arabic, const QString& title);
TBand CommonPageFooter(const TPageSetup& page, bool arabic);

// Lays a left-to-right band out for an Arabic page: mirrored across the
// printable width, left and right alignments swapped.
void MirrorForArabic(TBand& band, const TPageSetup& page);

// The header filling hook: the identity texts in the report's language go
// into every page header, the establishment into the page footer, and a
// date line, where there is one, becomes the upper-cased wilaya followed by
// ", Le " and the day (", في " on an Arabic page).
void FillHeader(TReportDefinition& report, const TOrganisationIdentity& identity, const QString& langue, QDate today);
