// tolvane-bench-reports [--rows N]: a register-like report of N rows (default
// 100,000) laid out, saved, loaded and written as PDF, each step timed.
// Rows come from memory, so the figures are the engine's own.

#include "bench/bench_timing.h"

#include "reports/page_output.h"
#include "reports/page_set.h"
#include "reports/report_generator.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <sys/resource.h>

#include <cstdio>

namespace {

struct TColumn {
    double width;
    const char* french;
    const char* arabic;
    const char* field;
    const char* mask;
    Qt::Alignment alignment;
};

// The general register's columns on A4 landscape.
const TColumn kColumns[] = {
    {15.9, "No INV", "رقم الجرد", "num_inv", "0000000", Qt::AlignLeft},
    {20.4, "Date d'entré", "تـاريخ التكفـل", "date_entree", "", Qt::AlignLeft},
    {59.0, "Désignation de l'Article", "تعيـن الشيئ المجـرود", "article", "", Qt::AlignLeft},
    {43.9, "Provenance", "مصدره", "provenance", "", Qt::AlignLeft},
    {22.2, "valeur", "قيمتـه", "valeur", "### ### ##0.00", Qt::AlignRight},
    {43.9, "affectation", "تخصيصـه", "affectation", "", Qt::AlignLeft},
    {20.4, "Date sortie", "خـروجـه", "date_sortie", "", Qt::AlignLeft},
    {51.3, "Observation", "مـلاحظـات", "obs", "", Qt::AlignLeft},
};

TReportDefinition registerDefinition()
{
    TReportDefinition def;
    def.page.paper = TPaper::A4Landscape;
    TBand header{TBandKind::PageHeader, QStringLiteral("header"), 24};
    TElement title = TElement::Label(QStringLiteral("title"), QRectF(60, 8, 157, 8), QStringLiteral("REGISTRE D'INVENTAIRE GENERAL"), Qt::AlignCenter);
    title.font.size = 16;
    title.font.bold = true;
    header.Add(TElement::Label(QStringLiteral("ministry"), QRectF(0, 0, 120, 5), QStringLiteral("MINISTERE DE L'ENSEIGNEMENT SUPPERIEUR")))
        .Add(title)
        .Add(TElement::Label(QStringLiteral("title_ar"), QRectF(60, 16, 157, 7), QStringLiteral("سجـل الجـرد العـام"), Qt::AlignCenter))
        .Add(TElement::PageNumber(QStringLiteral("page"), QRectF(237, 0, 40, 5), QStringLiteral("Page : ")));
    def.pageHeader = header;
    TBand columns{TBandKind::ColumnHeader, QStringLiteral("columns"), 10};
    TBand detail{TBandKind::Detail, QStringLiteral("detail"), 5};
    double x = 0;
    for (const TColumn& c : kColumns) {
        columns.Add(TElement::Box(QRectF(x, 0, c.width, 10)))
            .Add(TElement::Label({}, QRectF(x, 0, c.width, 5), QString::fromUtf8(c.french), Qt::AlignCenter))
            .Add(TElement::Label({}, QRectF(x, 5, c.width, 5), QString::fromUtf8(c.arabic), Qt::AlignCenter));
        TElement cell = TElement::Field({}, QRectF(x, 0, c.width, 5), QString::fromUtf8(c.field), QString::fromUtf8(c.mask), c.alignment | Qt::AlignVCenter);
        cell.frame = true;
        cell.font.size = 7;
        detail.Add(cell);
        x += c.width;
    }
    def.columnHeader = columns;
    def.detail = detail;
    TBand footer{TBandKind::PageFooter, QStringLiteral("footer"), 8};
    footer.Add(TElement::Rule(QPointF(0, 1), QPointF(277, 1))).Add(TElement::Label({}, QRectF(0, 2, 277, 5), QStringLiteral("LYCEE MOHAMED BOUDIAF")));
    def.pageFooter = footer;
    return def;
}

std::unique_ptr<TRowSource> rows(int n)
{
    const QStringList names = {QStringLiteral("num_inv"), QStringLiteral("date_entree"), QStringLiteral("article"), QStringLiteral("provenance"),
                               QStringLiteral("valeur"), QStringLiteral("affectation"), QStringLiteral("date_sortie"), QStringLiteral("obs")};
    const QStringList articles = {QStringLiteral("TABLE D'ELEVE BIPLACE"), QStringLiteral("CHAISE EN BOIS"), QStringLiteral("خزانة حديدية"),
                                  QStringLiteral("MICRO-ORDINATEUR DE BUREAU"), QStringLiteral("TABLEAU MURAL")};
    std::vector<QVariantList> out;
    out.reserve(size_t(n));
    for (int i = 1; i <= n; ++i)
        out.push_back({i, QDate(1995, 1, 1).addDays(i / 30), articles[i % articles.size()], QStringLiteral("BUDGET DE L'ETAT"),
                       1500.0 + (i % 977) * 13.25, QStringLiteral("SALLE %1").arg(i % 40 + 1), QVariant(), i % 9 ? QString() : QStringLiteral("BON ETAT")});
    return std::make_unique<TMemoryRowSource>(names, std::move(out));
}

long peakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    int n = 100000;
    const QStringList args = app.arguments();
    if (const qsizetype i = args.indexOf(QStringLiteral("--rows")); i > 0 && i + 1 < args.size()) n = args[i + 1].toInt();

    TReportDefinition def = registerDefinition();
    TPageSet pages;
    double firstPage = 0;
    const double all = timed([&] {
        TReportGenerator generator(def, rows(n), pages);
        firstPage = timed([&] { generator.GenerateSlice(1); });
        while (generator.GenerateSlice(4)) {}
    });
    const long generatedKb = peakKb();

    const QString qrp = QDir::temp().filePath(QStringLiteral("tolvane-bench.QRP"));
    const QString pdf = QDir::temp().filePath(QStringLiteral("tolvane-bench.pdf"));
    const double save = timed([&] { pages.Save(qrp); });
    TPageSet loaded;
    const double load = timed([&] { loaded.Load(qrp); });
    const double writePdf = timed([&] { WritePdf(loaded, pdf); });

    std::printf("rows %d, pages %d, page 2 recorded in %.1f KiB\n", n, pages.Count(), pages.PageData(2).size() / 1024.0);
    std::printf("first page       %9.1f ms (rows set up included in all pages)\n", firstPage);
    std::printf("all pages        %9.1f ms\n", all);
    std::printf("save .QRP        %9.1f ms  (%.1f MiB)\n", save, QFileInfo(qrp).size() / 1048576.0);
    std::printf("load .QRP        %9.1f ms\n", load);
    std::printf("PDF, all pages   %9.1f ms  (%.1f MiB)\n", writePdf, QFileInfo(pdf).size() / 1048576.0);
    std::printf("peak memory      %9.1f MiB after generation, %.1f MiB at the end\n", generatedKb / 1024.0, peakKb() / 1024.0);
    QFile::remove(qrp);
    QFile::remove(pdf);
    return 0;
}
