/*
 * Builds the page setup, page header and page footer that every printed report shares, and fills
 * their identity texts before generation. CommonReport combines the three; the header and footer
 * are laid out left to right, then mirrored for an Arabic page. FillHeader later finds elements by
 * the names in common_page and overwrites their text in every band, so an element keeps receiving
 * its text only while it keeps that name.
 */
#include "reports/common_page.h"

#include "common/date_text.h"
#include "reports/organisation_identity.h"

using namespace common_page;

TPageSetup CommonPageSetup(TPaper paper, bool arabic)
{
    TPageSetup page;
    page.paper = paper;
    // All four margins are 10 mm.
    page.marginLeft = page.marginTop = page.marginRight = page.marginBottom = 10;
    page.fontFamily = QStringLiteral("Arial");
    page.fontSize = 10;
    page.rightToLeft = arabic;
    return page;
}

TReportDefinition CommonReport(TPaper paper, bool arabic, const QString& title)
{
    TReportDefinition report;
    report.title = title;
    report.page = CommonPageSetup(paper, arabic);
    // The setup is built first because the header and footer take their width from its printable
    // width.
    report.pageHeader = CommonPageHeader(report.page, arabic, title);
    report.pageFooter = CommonPageFooter(report.page, arabic);
    return report;
}

void MirrorForArabic(TBand& band, const TPageSetup& page)
{
    band = MirrorBand(band, page.PrintableWidthMm());
}

namespace {

TElement identityLine(const QString& name, QRectF rect, bool bold)
{
    // Created with an empty text, which FillHeader supplies later by name.
    TElement line = TElement::Label(name, rect, QString());
    line.font.size = 9;
    line.font.bold = bold;
    return line;
}

}  // namespace

TBand CommonPageHeader(const TPageSetup& page, bool arabic, const QString& title)
{
    const double width = page.PrintableWidthMm();
    // With a printable width of 190 mm, the identity lines are 95 mm wide and the page number
    // spans 150 to 190 mm.
    const double identityWidth = width * 0.5;
    TBand header{TBandKind::PageHeader, QStringLiteral("entete"), kHeaderHeight};
    header.Add(identityLine(kMinistry, QRectF(0, 0, identityWidth, 5), true))
        .Add(identityLine(kDirection, QRectF(0, 5, identityWidth, 5), false));
    if (arabic) {
        // In Arabic, a fixed 20 mm caption comes before the establishment name. The name's width
        // shrinks by the same 20 mm, so the line still ends at half the width.
        const double caption = 20;
        TElement fixed = identityLine(QStringLiteral("etablissement_titre"), QRectF(0, 10, caption, 5), false);
        fixed.text = QStringLiteral("المــؤسســة");
        header.Add(fixed).Add(identityLine(kEstablishment, QRectF(caption, 10, identityWidth - caption, 5), false));
    } else {
        header.Add(identityLine(kEstablishment, QRectF(0, 10, identityWidth, 5), false));
    }
    TElement number = TElement::PageNumber(kPage, QRectF(width - 40, 0, 40, 5),
                                           arabic ? QStringLiteral("صفحــة ") : QStringLiteral("Page : "));
    number.font.size = 9;
    header.Add(number);
    // The title starts at 16 mm, below the three 5 mm identity lines, and its 9 mm height ends at
    // 25 mm, inside the 26 mm header.
    TElement heading = TElement::Label(kTitle, QRectF(0, 16, width, 9), title, Qt::AlignCenter);
    heading.font.size = 14;
    heading.font.bold = true;
    header.Add(heading);
    // Mirroring comes last, so every element, the Arabic caption included, is placed before the
    // positions are flipped.
    if (arabic) MirrorForArabic(header, page);
    return header;
}

TBand CommonPageFooter(const TPageSetup& page, bool arabic)
{
    const double width = page.PrintableWidthMm();
    TBand footer{TBandKind::PageFooter, QStringLiteral("pied"), kFooterHeight};
    TElement name = TElement::Label(kFooterEstablishment, QRectF(0, 2, width, 5), QString());
    name.font.size = 8;
    // A full-width rule 1 mm from the top, with the establishment name just below it.
    footer.Add(TElement::Rule(QPointF(0, 1), QPointF(width, 1))).Add(name);
    if (arabic) MirrorForArabic(footer, page);
    return footer;
}

namespace {

void setText(TReportDefinition& report, const QString& name, const QString& text)
{
    // Every band of the report, page header and footer alike, may carry it.
    report.ForEachBand([&](TBand& band) {
        for (TElement& e : band.elements)
            if (e.name == name) e.text = text;
    });
}

}  // namespace

void FillHeader(TReportDefinition& report, const TOrganisationIdentity& identity, const QString& langue, QDate today)
{
    setText(report, kMinistry, identity.Ministry(langue));
    setText(report, kDirection, identity.Direction(langue));
    setText(report, kEstablishment, identity.Establishment(langue));
    setText(report, kFooterEstablishment, identity.Establishment(langue));
    // Reports without a date line skip the wilaya lookup.
    if (!report.Element(kDateLine)) return;
    const bool arabic = report.page.rightToLeft;
    // The wilaya's language follows the page direction rather than the langue argument used for
    // the other texts.
    const QString wilaya = identity.Wilaya(arabic ? QStringLiteral("AR") : QStringLiteral("FR")).toUpper();
    setText(report, kDateLine, wilaya + (arabic ? QStringLiteral(", في ") : QStringLiteral(", Le ")) + DateToText(today));
}
