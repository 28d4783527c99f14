// The general register and the list of the objects in one state, printed
// from a dossier: rows and pages, what each cell prints, the Arabic
// variants, the "NEANT" message and the header's identity texts.

#include "dossier/print_commands.h"
#include "reports/common_page.h"
#include "reports/organisation_identity.h"
#include "reports/print_operations.h"
#include "reports/register_reports.h"

#include "reflists/list_info.h"
#include "search/user_filter.h"

#include "reports/recording_device.h"
#include "support/open_dossier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// A4 landscape leaves 190 mm between the margins; the page header (26 mm),
// the column captions (11 mm) and the footer (8 mm) leave 145 mm: 29 rows
// of 5 mm.
constexpr int kRowsPerPage = 29;

const QStringList kFrenchCaptions = {"No INV", "Date d'entré", "Désignation de l'Article", "Provenance",
                                     "valeur", "affectation", "Date sortie", "Observation"};
const QStringList kArabicCaptions = {"رقم الجرد", "تـاريخ التكفـل", "تعيـن الشيئ المجـرود", "مصدره",
                                     "قيمتـه", "تخصيصـه", "خـروجـه", "مـلاحظـات"};

// n objects numbered from 1 in SQLite's own SQL: article 1 + i % 3, state
// 2, assignment 1 + i % 2, value i × 1234.5, no remark.
QString objects(int n)
{
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                          "INSERT INTO inventaire (num_inv, code_art, code_rub, date_entree, date_sortie, "
                          "code_provenance, valeur, code_affectation, num_serie, obs, code_etat) "
                          "SELECT i, 1 + i % 3, 1, '2010-06-25', NULL, 1, i * 1234.5, 1 + i % 2, '', '', 2 FROM n;")
        .arg(n);
}

QString number(int n)
{
    return QStringLiteral("%1").arg(n, 7, 10, QLatin1Char('0'));
}

std::vector<TRecordedPage> generateAll(TReportRun& run)
{
    run.GenerateAll();
    std::vector<TRecordedPage> pages;
    for (int p = 1; p <= run.pages->Count(); ++p) pages.push_back(RecordPage(*run.pages, p));
    return pages;
}

// The cells of the object's row, by the French caption of their column;
// a column whose cell prints nothing is missing.
std::map<QString, const TRecordedText*> rowOf(const TRecordedPage& page, int num)
{
    std::map<QString, const TRecordedText*> cells;
    const TRecordedText* first = page.Find(number(num));
    if (!first) return cells;
    for (const QString& caption : kFrenchCaptions) {
        const TRecordedText* head = page.Find(caption);
        if (!head) continue;
        const QRectF column = page.columnOf(*head);
        for (const TRecordedText& t : page.texts) {
            const QRectF cell = page.columnOf(t);
            if (std::abs(t.baseline - first->baseline) < 0.5 && std::abs(cell.left() - column.left()) < 0.01 &&
                std::abs(cell.right() - column.right()) < 0.01)
                cells[caption] = &t;
        }
    }
    return cells;
}

QStringList textsOf(const std::map<QString, const TRecordedText*>& row)
{
    QStringList out;
    for (const QString& caption : kFrenchCaptions) out << (row.count(caption) ? row.at(caption)->text : QString());
    return out;
}

}  // namespace

// Every object once, in order, the pages full but the last; each page has
// the identity, the title, the bilingual captions, its number and the footer.
TEST(RegisterReports, RowsPerPageAndPageCount)
{
    for (const int n : {1, kRowsPerPage, kRowsPerPage + 1, 2 * kRowsPerPage + 1}) {
        SCOPED_TRACE(n);
        TOpenDossier d(objects(n));
        ASSERT_EQ(d.result, 0);
        auto run = ImprimerRegistre(d.db);
        ASSERT_TRUE(run);
        const std::vector<TRecordedPage> pages = generateAll(*run);
        ASSERT_EQ(int(pages.size()), (n + kRowsPerPage - 1) / kRowsPerPage);
        int next = 1;
        for (int p = 1; p <= int(pages.size()); ++p) {
            const TRecordedPage& page = pages[size_t(p - 1)];
            const QStringList numbers = page.Under(QStringLiteral("No INV"));
            ASSERT_EQ(numbers.size(), std::min(kRowsPerPage, n - (p - 1) * kRowsPerPage)) << "page " << p;
            for (const QString& shown : numbers) EXPECT_EQ(shown, number(next++));
            for (const QString& text : kFrenchCaptions + kArabicCaptions) EXPECT_EQ(page.Count(text), 1) << text.toStdString();
            for (const QString& text : {QStringLiteral("MINISTERE DE L'EDUCATION NATIONALE"),
                                        QStringLiteral("REGISTRE D'INVENTAIRE GENERAL"), QStringLiteral("سجـل الجـرد العـام"),
                                        QStringLiteral("Page : %1").arg(p)})
                EXPECT_TRUE(page.Has(text)) << text.toStdString() << " page " << p;
            // The establishment heads the page and closes it under the rule.
            EXPECT_EQ(page.Count(QStringLiteral("LYCEE EMIR ABDELKADER")), 2);
        }
    }
}

namespace {

// Objects that show each rule of the cells: a full row, remarks with and
// without text, codes in no cache, a provenance with apostrophes.
const char* kCellObjects =
    "INSERT INTO provenances (code_provenance, lib_fr, lib_ar) VALUES (7, 'L''ETAT D''ABORD', 'الدولة');"
    "INSERT INTO inventaire VALUES (1, 1, 1, '2010-06-25', '2022-03-15', 1, 1234567.5, 1, '', '', 2);"
    "INSERT INTO inventaire VALUES (2, 2, 1, '2011-01-02', NULL, 7, 75, 3, '', '  PIED CASSE  ', 2);"
    "INSERT INTO inventaire VALUES (3, 3, 1, '2011-01-02', NULL, 2, 0, 3, '', '   ', 4);"
    "INSERT INTO inventaire VALUES (4, 99999, 1, '2012-12-31', NULL, 77, 0.5, 88, '', '', 66);";

}  // namespace

TEST(RegisterReports, CellsPrintMasksLabelsAndTheObservationOrTheState)
{
    TOpenDossier d(QString::fromUtf8(kCellObjects));
    ASSERT_EQ(d.result, 0);
    auto run = ImprimerRegistre(d.db);
    ASSERT_TRUE(run);
    const TRecordedPage page = generateAll(*run).at(0);
    const QStringList expected[] = {
        {"0000001", "25/06/2010", "BUREAU DE DIRECTION", "BUDGET DE FONCTIONNEMENT", "1 234 567.50", "DIRECTION", "15/03/2022", "BON ETAT"},
        {"0000002", "02/01/2011", "BUREAU SIMPLE", "L'ETAT D'ABORD", "75.00", "ECONOMAT", "", "PIED CASSE"},
        {"0000003", "02/01/2011", "BUREAU INFORMATIQUE", "BUDGET D'EQUIPEMENT", "0.00", "ECONOMAT", "", "EN PANNE"},
        // Article, provenance, assignment and state in no cache: empty cells.
        {"0000004", "31/12/2012", "", "", "0.50", "", "", ""},
    };
    for (int num = 1; num <= 4; ++num) EXPECT_EQ(textsOf(rowOf(page, num)), expected[num - 1]) << "object " << num;
    // Amounts end at their frame's right edge, texts start at its left.
    const auto row = rowOf(page, 1);
    EXPECT_NEAR(row.at("valeur")->box.right(), page.columnOf(*row.at("valeur")).right() - 0.5, 0.3);
    EXPECT_NEAR(row.at("Provenance")->box.left(), page.columnOf(*row.at("Provenance")).left() + 0.5, 0.3);
}

// The Arabic register: captions and cells in mirrored order, texts read
// from the right edge of their frame, Arabic labels and identity.
TEST(RegisterReports, ArabicRegisterIsMirroredAndRightAligned)
{
    TOpenDossier d(QString::fromUtf8(kCellObjects));
    ASSERT_EQ(d.result, 0);
    d.db.Langue = QStringLiteral("AR");
    auto run = ImprimerRegistre(d.db);
    ASSERT_TRUE(run);
    const TRecordedPage page = generateAll(*run).at(0);

    std::vector<std::pair<double, QString>> byPosition;
    for (const QString& caption : kFrenchCaptions) {
        const TRecordedText* head = page.Find(caption);
        ASSERT_TRUE(head) << caption.toStdString();
        byPosition.push_back({page.columnOf(*head).left(), caption});
    }
    std::sort(byPosition.begin(), byPosition.end());
    QStringList rightToLeft;
    for (auto it = byPosition.rbegin(); it != byPosition.rend(); ++it) rightToLeft << it->second;
    EXPECT_EQ(rightToLeft, kFrenchCaptions);
    // The table spans the printable width, from the right margin.
    EXPECT_NEAR(page.columnOf(*page.Find(QStringLiteral("No INV"))).right(), 287, 0.01);
    EXPECT_NEAR(page.columnOf(*page.Find(QStringLiteral("Observation"))).left(), 10, 0.01);

    const auto row = rowOf(page, 2);
    EXPECT_EQ(textsOf(row), (QStringList{"0000002", "02/01/2011", "مكتب عادي", "الدولة", "75.00", "المقتصدية", "", "PIED CASSE"}));
    for (const char* caption : {"No INV", "Désignation de l'Article", "valeur", "Observation"})
        EXPECT_NEAR(row.at(caption)->box.right(), page.columnOf(*row.at(caption)).right() - 0.5, 0.3) << caption;
    EXPECT_EQ(textsOf(rowOf(page, 3)).last(), QStringLiteral("معطل"));

    for (const QString& text : {QStringLiteral("سجـــــل الجـــــرد العــــــام"), QStringLiteral("وزارة التربية الوطنية"),
                                QStringLiteral("المــؤسســة"), QStringLiteral("ثانوية الأمير عبد القادر")})
        EXPECT_TRUE(page.Has(text)) << text.toStdString();
    EXPECT_FALSE(page.Has(QStringLiteral("REGISTRE D'INVENTAIRE GENERAL")));
    // The page number at the top left, after its caption.
    const auto number = std::find_if(page.texts.begin(), page.texts.end(),
                                     [](const TRecordedText& t) { return t.text.contains(QStringLiteral("صفحــة")); });
    ASSERT_NE(number, page.texts.end());
    EXPECT_LT(number->box.right(), 60);
    const bool numberOnItsLeft = std::any_of(page.texts.begin(), page.texts.end(), [&](const TRecordedText& t) {
        return t.text == u"1" && std::abs(t.baseline - number->baseline) < 0.5 && t.box.right() <= number->box.left() + 0.1;
    });
    EXPECT_TRUE(numberOnItsLeft);
}

// A remark of 50 Arabic letters prints whole, in smaller type, inside its frame.
TEST(RegisterReports, LongRemarkPrintsWholeInItsCell)
{
    const QString remark = QStringLiteral("ملاحظة ").repeated(8).left(50);
    ASSERT_EQ(remark.size(), 50);
    TOpenDossier d(QStringLiteral("INSERT INTO inventaire VALUES (1, 1, 1, '2010-06-25', NULL, 1, 10, 1, '', '%1', 2);"
                                  "INSERT INTO inventaire VALUES (2, 1, 1, '2010-06-25', NULL, 1, 10, 1, '', 'COURT', 2);")
                       .arg(remark));
    ASSERT_EQ(d.result, 0);
    for (const QString& langue : {QStringLiteral("FR"), QStringLiteral("AR")}) {
        SCOPED_TRACE(langue.toStdString());
        d.db.Langue = langue;
        auto run = ImprimerRegistre(d.db);
        ASSERT_TRUE(run);
        const TRecordedPage page = generateAll(*run).at(0);
        const TRecordedText* longOne = rowOf(page, 1).at("Observation");
        const TRecordedText* shortOne = rowOf(page, 2).at("Observation");
        EXPECT_EQ(longOne->text, remark.trimmed());
        const QRectF frame = page.columnOf(*longOne);
        EXPECT_GE(longOne->box.left(), frame.left());
        EXPECT_LE(longOne->box.right(), frame.right());
        EXPECT_LT(longOne->font.pixelSize(), shortOne->font.pixelSize());
    }
}

// No object to print: the "NEANT" message and nothing to show.
TEST(RegisterReports, NothingToPrintSaysNeant)
{
    TOpenDossier d(objects(3));
    ASSERT_EQ(d.result, 0);
    d.db.PrintFilter->Data.code_affectation = 9;
    EXPECT_FALSE(ImprimerRegistre(d.db));
    EXPECT_FALSE(ImprimerListeObjets(d.db, 5));
    TOpenDossier empty;
    EXPECT_FALSE(ImprimerRegistre(empty.db));
    ASSERT_EQ(d.rec->messages.size(), 2);
    ASSERT_EQ(empty.rec->messages.size(), 1);
    for (const TRecordedMessage& m : d.rec->messages + empty.rec->messages) {
        EXPECT_EQ(m.text, QStringLiteral("Aucun objet n'a été affecté à ce service !   "));
        EXPECT_EQ(m.caption, QStringLiteral("NEANT"));
        EXPECT_EQ(m.icon, TMsgIcon::Warning);
    }
}

// A query the engine refuses shows the engine's message and prints nothing.
TEST(RegisterReports, RefusedQueryShowsTheEngineMessage)
{
    TOpenDossier d(objects(2));
    ASSERT_EQ(d.result, 0);
    EXPECT_FALSE(StartReport(std::make_unique<TFprn>(PrintInputOf(d.db)), register_reports::kRegistreFr,
                             QStringLiteral(" SELECT * FROM inventaire_absent ORDER BY num_inv")));
    ASSERT_EQ(d.rec->messages.size(), 1);
    EXPECT_TRUE(d.rec->messages[0].text.contains(QStringLiteral("inventaire_absent"))) << d.rec->messages[0].text.toStdString();
}

// The list of one state holds its objects only, under a title naming it.
TEST(RegisterReports, ListOfObjectsInOneState)
{
    TOpenDossier d(objects(4) + QStringLiteral("UPDATE inventaire SET code_etat = 5 WHERE num_inv IN (2, 4);"));
    ASSERT_EQ(d.result, 0);
    const std::pair<QString, QString> titles[] = {{"FR", "LISTE DES OBJETS ( HORS SERVICE )"},
                                                  {"AR", "قــائمة الأشياء المجرودة - خارج الخدمة"}};
    for (const auto& [langue, title] : titles) {
        d.db.Langue = langue;
        auto run = ImprimerListeObjets(d.db, 5);
        ASSERT_TRUE(run);
        EXPECT_EQ(run->pages->Title(), title);
        const TRecordedPage page = generateAll(*run).at(0);
        EXPECT_TRUE(page.Has(title)) << page.AllTexts().join(" | ").toStdString();
        EXPECT_EQ(page.Under(QStringLiteral("No INV")), (QStringList{number(2), number(4)}));
    }
}

// "Imprimer Filtre" prints with the register's own filter.
TEST(RegisterReports, ImprimerFiltreTakesTheRegisterFilter)
{
    TOpenDossier d(objects(6));
    ASSERT_EQ(d.result, 0);
    d.db.UserFilter->Data.code_affectation = 2;
    auto run = ImprimerFiltre(d.db);
    ASSERT_TRUE(run);
    EXPECT_EQ(d.db.PrintFilter->Data.code_affectation, 2);
    EXPECT_EQ(generateAll(*run).at(0).Under(QStringLiteral("No INV")), (QStringList{number(1), number(3), number(5)}));
}

TEST(RegisterReports, MinistryShortFormPrintsTheFullName)
{
    struct TCase {
        const char* fr;
        const char* ar;
        const char* langue;
        const char* printed;
    } cases[] = {
        {"DIVIV-ERER", "", "FR", "MINISTERE DE L'ENSEIGNEMENT SUPPERIEUR"},
        {"DIVIV-ERER", "", "AR", "وزارة التعليم العالي"},
        {"X", "DIVIV-ERER", "AR", "وزارة التعليم العالي"},
        {"DIVIV-ERER", "وزارة الصحة", "AR", "وزارة الصحة"},
        {"divIV-ERER", "", "FR", "divIV-ERER"},  // only the exact text
        {" DIVIV-ERER", "", "FR", " DIVIV-ERER"},
        {"", "", "FR", ""},
    };
    for (const TCase& c : cases) {
        TOrganisationIdentity org;
        org.ministere_fr = QString::fromUtf8(c.fr);
        org.ministere_ar = QString::fromUtf8(c.ar);
        EXPECT_EQ(org.Ministry(QString::fromUtf8(c.langue)), QString::fromUtf8(c.printed))
            << c.fr << " / " << c.ar << " in " << c.langue;
    }
}

// The header filling hook: identity in the report's language on every
// page, and the date line of the reports that have one.
TEST(RegisterReports, HeaderFillingAndDateLine)
{
    TOrganisationIdentity org;
    org.ministere_fr = QStringLiteral("DIVIV-ERER");
    org.direction_fr = QStringLiteral("DIRECTION");
    org.etablissement_fr = QStringLiteral("LYCEE");
    org.etablissement_ar = QStringLiteral("ثانوية");
    org.wilaya_fr = QStringLiteral("Blida");
    org.wilaya_ar = QStringLiteral("البليدة");
    const QDate day(2026, 3, 5);
    for (const bool arabic : {false, true}) {
        TReportDefinition report = CommonReport(TPaper::A4Portrait, arabic, QStringLiteral("T"));
        report.pageHeader->Add(TElement::Label(common_page::kDateLine, QRectF(0, 20, 100, 5), QString()));
        const QString langue = arabic ? QStringLiteral("AR") : QStringLiteral("FR");
        FillHeader(report, org, langue, day);
        EXPECT_EQ(report.Element(common_page::kDateLine)->text,
                  arabic ? QStringLiteral("البليدة, في 05/03/2026") : QStringLiteral("BLIDA, Le 05/03/2026"));
        EXPECT_EQ(report.Element(common_page::kMinistry)->text,
                  arabic ? QStringLiteral("وزارة التعليم العالي") : QStringLiteral("MINISTERE DE L'ENSEIGNEMENT SUPPERIEUR"));
        EXPECT_EQ(report.Element(common_page::kFooterEstablishment)->text, arabic ? QStringLiteral("ثانوية") : QStringLiteral("LYCEE"));
        EXPECT_EQ(report.Element(common_page::kDirection)->text, arabic ? QString() : QStringLiteral("DIRECTION"));
    }
}
