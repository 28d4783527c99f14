/*
 * Builds the general inventory register and the list of objects in one state, each in French and
 * Arabic, from one shared A4 landscape table layout. registerLayout asks CommonReport for the
 * page, lays out eight bilingual columns with AddColumns, and attaches hooks to the detail cells
 * by their element names. In the Arabic variants it mirrors both bands, and it finally installs
 * ShrinkToFit on the long text columns. AddRegisterReports registers the four definitions under
 * the header's names and gives the French register a second, Arabic title beside its own.
 * ListeObjetsTitle supplies the lists' titles at print time.
 */
#include "reports/register_reports.h"

#include "reports/common_page.h"
#include "reports/fit_text.h"
#include "reports/fprn.h"
#include "reports/report_columns.h"

using namespace register_reports;

namespace {

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// The register's columns, left to right as the French variant prints them,
// across the whole printable width of A4 landscape (277 mm).
std::vector<TColumnSpec> registerColumns()
{
    // No column sets a name, so each detail cell is named after its field; attachCodeHooks and
    // ShrinkToFit find the cells by exactly these field names.
    return {
        {15.9, {QStringLiteral("No INV"), QStringLiteral("رقم الجرد")}, QStringLiteral("num_inv"), QStringLiteral("0000000")},
        {20.4, {QStringLiteral("Date d'entré"), QStringLiteral("تـاريخ التكفـل")}, QStringLiteral("date_entree")},
        {59.0, {QStringLiteral("Désignation de l'Article"), QStringLiteral("تعيـن الشيئ المجـرود")}, QStringLiteral("code_art")},
        {43.9, {QStringLiteral("Provenance"), QStringLiteral("مصدره")}, QStringLiteral("code_provenance")},
        {22.2, {QStringLiteral("valeur"), QStringLiteral("قيمتـه")}, QStringLiteral("valeur"), QStringLiteral("### ### ##0.00"), kRight},
        {43.9, {QStringLiteral("affectation"), QStringLiteral("تخصيصـه")}, QStringLiteral("code_affectation")},
        {20.4, {QStringLiteral("Date sortie"), QStringLiteral("خـروجـه")}, QStringLiteral("date_sortie")},
        {51.3, {QStringLiteral("Observation"), QStringLiteral("مـلاحظـات")}, QStringLiteral("obs")},
    };
}

// Codes print as their labels; the observation, when blank, as the state.
void attachCodeHooks(TBand& detail, const TCodeTexts& codes)
{
    using Label = QString (TCodeTexts::*)(qint64) const;
    // A table of member-function pointers lets one loop install all three code-to-label hooks.
    const std::pair<const char*, Label> labels[] = {
        {"code_art", &TCodeTexts::Article},
        {"code_provenance", &TCodeTexts::Provenance},
        {"code_affectation", &TCodeTexts::Affectation},
    };
    for (const auto& [field, label] : labels) {
        const QString name = QString::fromLatin1(field);
        // name is captured by value because the loop's local dies. codes is captured by reference,
        // so the object passed in must outlive every print of the band. Int yields 0 for a missing
        // or non-numeric code, and that 0 is what gets looked up.
        detail.Element(name)->onPrint = [&codes, name, label](const TPrintContext& c, QString& text) {
            text = (codes.*label)(c.row.Int(name));
        };
    }
    detail.Element(QStringLiteral("obs"))->onPrint = [&codes](const TPrintContext& c, QString& text) {
        // Trimming makes a remark made only of spaces count as blank, so the state is printed
        // instead.
        text = c.row.Text(QStringLiteral("obs")).trimmed();
        if (text.isEmpty()) text = codes.Etat(c.row.Int(QStringLiteral("code_etat")));
    };
}

// The hooks must be attached after AddColumns, since Element returns null until the cells exist.
TReportDefinition registerLayout(const TFprn& fprn, bool arabic, const QString& title)
{
    TReportDefinition report = CommonReport(TPaper::A4Landscape, arabic, title);
    TBand columns{TBandKind::ColumnHeader, QStringLiteral("colonnes"), kColumnHeaderHeight};
    TBand detail{TBandKind::Detail, QStringLiteral("detail"), kRowHeight};
    // Captions are printed at 8 pt bold and cells at 7.5 pt.
    AddColumns(columns, 0, kColumnHeaderHeight, detail, registerColumns(), TColumnStyle{8, true, 7.5});
    attachCodeHooks(detail, fprn.Codes());
    if (arabic) {
        MirrorForArabic(columns, report.page);
        MirrorForArabic(detail, report.page);
        // Every cell reads from the right on an Arabic register, amounts included.
        for (TElement& cell : detail.elements) cell.alignment = kRight;
    }
    // Labels and remarks of any length print whole, in smaller type when needed.
    detail.beforePrint = ShrinkToFit({QStringLiteral("code_art"), QStringLiteral("code_provenance"),
                                      QStringLiteral("code_affectation"), QStringLiteral("obs")},
                                     report.page);
    report.columnHeader = std::move(columns);
    report.detail = std::move(detail);
    return report;
}

}  // namespace

void AddRegisterReports(TFprn& fprn)
{
    TReportDefinition registreFr = registerLayout(fprn, false, QStringLiteral("REGISTRE D'INVENTAIRE GENERAL"));
    // The French title leaves room on its right for the Arabic one beside it.
    TElement* title = registreFr.Element(common_page::kTitle);
    // With 277 mm printable, the French title takes 171.74 mm (62 %) and ends there. The Arabic
    // one starts 6 mm later, at 177.74 mm, and is 99.26 mm wide, so together they span the full
    // width.
    const double width = registreFr.page.PrintableWidthMm();
    title->rect.setWidth(width * 0.62);
    // Right-aligned, the French text sits against the gap, facing the left-aligned Arabic title.
    title->alignment = kRight;
    // The copy keeps the title's font, frame, top and height, so both titles print alike.
    TElement beside = *title;
    beside.name = kTitleBeside;
    beside.text = QStringLiteral("سجـل الجـرد العـام");
    beside.rect = QRectF(width * 0.62 + 6, title->rect.top(), width * 0.38 - 6, title->rect.height());
    beside.alignment = kLeft;
    registreFr.pageHeader->Add(beside);
    fprn.Add(kRegistreFr, std::move(registreFr));
    fprn.Add(kRegistreAr, registerLayout(fprn, true, QStringLiteral("سجـــــل الجـــــرد العــــــام")));
    // The lists' titles name the state: ImprimerListeObjets sets them.
    fprn.Add(kListeObjetsFr, registerLayout(fprn, false, QString()));
    fprn.Add(kListeObjetsAr, registerLayout(fprn, true, QString()));
}

// The language follows fprn.Arabic(), not the report being printed. The state's label is looked up
// with the matching language code.
QString ListeObjetsTitle(const TFprn& fprn, int codeEtat)
{
    if (fprn.Arabic())
        return QStringLiteral("قــائمة الأشياء المجرودة - ") + fprn.Codes().EtatIn(codeEtat, QStringLiteral("AR"));
    return QStringLiteral("LISTE DES OBJETS ( ") + fprn.Codes().EtatIn(codeEtat, QStringLiteral("FR")) + QStringLiteral(" )");
}
