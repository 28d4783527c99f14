// tolvane-bench-reports [--rows N | --dossier FILE.MDB]: a register-like
// report laid out, saved, loaded and written as PDF, each step timed. Its rows
// come from memory (N, default 100,000: the engine's own figures) or from the
// objects of a dossier read through a query, as the register report reads them.

#include "bench/bench_timing.h"

#include "data/sqlite_engine.h"
#include "reports/page_output.h"
#include "reports/page_set.h"
#include "reports/report_generator.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <sys/resource.h>
#include <time.h>

#include <cstdio>

namespace {

// One column of the register: its width, the French and Arabic header texts, the field its detail
// cell shows, a display mask (empty for none) and the cell's horizontal alignment. The eight
// widths add up to 277, the same width the footer's rule and label span.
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

// Fills the header, column header, detail and footer bands first and only then assigns each one to
// def, so any element added after its assignment would not reach the definition.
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
    // Left edge of the current column. After the loop it equals the sum of the widths, 277.
    double x = 0;
    for (const TColumn& c : kColumns) {
        // Each column header is a box 10 high, with the French text in its top half (y 0 to 5) and
        // the Arabic text in its bottom half (y 5 to 10).
        columns.Add(TElement::Box(QRectF(x, 0, c.width, 10)))
            .Add(TElement::Label({}, QRectF(x, 0, c.width, 5), QString::fromUtf8(c.french), Qt::AlignCenter))
            .Add(TElement::Label({}, QRectF(x, 5, c.width, 5), QString::fromUtf8(c.arabic), Qt::AlignCenter));
        // The cell takes the column's x and width so it lines up under its header. Vertical
        // centring is added to the column's own horizontal alignment.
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

// Builds n rows numbered 1 to n, their values in the order of names. The values cycle so texts and
// numbers vary: articles through five labels, rooms through 40, values through 977 steps of 13.25,
// and the date moves on one day every 30 rows. Example: row 9 gives TABLEAU MURAL, value 1500 + 9
// × 13.25 = 1619.25, SALLE 10 and obs BON ETAT, since 9 % 9 is 0. date_sortie is always null.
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

// Processor time of the process, in milliseconds: on a machine shared with
// other work it varies much less than the wall clock.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct TStep {
    double wall = 0, cpu = 0;
};

// Runs fn once. It returns its wall time from timed and the processor time the whole process used
// meanwhile, every thread included.
TStep measured(const std::function<void()>& fn)
{
    const double before = cpuMs();
    TStep s;
    s.wall = timed(fn);
    s.cpu = cpuMs() - before;
    return s;
}

// Largest resident size the process has reached so far, which getrusage gives in kilobytes on
// Linux. It never decreases, so a later reading is at least an earlier one.
long peakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv)
{
    // A platform set in the environment is kept; without one the offscreen platform is used, so no
    // display is needed.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    int n = 100000;
    const QStringList args = app.arguments();
    // indexOf above 0 skips the program name. A --rows given last, with no value, is ignored, and
    // a value that is not a number gives 0 rows.
    if (const qsizetype i = args.indexOf(QStringLiteral("--rows")); i > 0 && i + 1 < args.size()) n = args[i + 1].toInt();

    TReportDefinition def = registerDefinition();
    TPageSet pages;
    std::unique_ptr<TRowSource> source;  // set up outside the clock
    TSqliteEngine engine;
    if (const qsizetype i = args.indexOf(QStringLiteral("--dossier")); i > 0 && i + 1 < args.size()) {
        engine.open(args[i + 1], true);
        {
            const auto count = engine.query(QStringLiteral("select count(*) from inventaire"));
            n = count->next() ? int(count->intValue(0)) : 0;
        }
        // The aliases make the column names match the detail cells' field names. article,
        // provenance and affectation carry the codes, not their texts. The rows come in num_inv
        // order.
        source = std::make_unique<TCursorRowSource>(engine.query(QStringLiteral(
            "select num_inv, date_entree, code_art as article, code_provenance as provenance, valeur, "
            "code_affectation as affectation, date_sortie, obs from inventaire order by num_inv")));
    } else {
        source = rows(n);
    }
    TStep firstPage;
    // The total covers building the generator, the first page and every later slice, so it
    // includes firstPage. Slices of 4 follow until GenerateSlice returns false. source is moved
    // into the generator here, so it is empty after this call.
    const TStep all = measured([&] {
        TReportGenerator generator(def, std::move(source), pages);
        firstPage = measured([&] { generator.GenerateSlice(1); });
        while (generator.GenerateSlice(4)) {}
    });
    // Read before saving, loading and the PDF can raise the peak, so the first figure shows the
    // cost of generation alone.
    const long generatedKb = peakKb();

    const QString qrp = QDir::temp().filePath(QStringLiteral("tolvane-bench.QRP"));
    const QString pdf = QDir::temp().filePath(QStringLiteral("tolvane-bench.pdf"));
    const TStep save = measured([&] { pages.Save(qrp); });
    TPageSet loaded;
    const TStep load = measured([&] { loaded.Load(qrp); });
    const TStep writePdf = measured([&] { WritePdf(loaded, pdf); });

    const auto line = [](const char* what, const TStep& s, const QString& extra = {}) {
        std::printf("%-16s %9.1f ms wall %9.1f ms cpu %s\n", what, s.wall, s.cpu, qPrintable(extra));
    };
    std::printf("rows %d, pages %d, page 2 recorded in %.1f KiB\n", n, pages.Count(), pages.PageData(2).size() / 1024.0);
    line("first page", firstPage);
    line("all pages", all);
    line("save .QRP", save, QStringLiteral("(%1 MiB)").arg(QFileInfo(qrp).size() / 1048576.0, 0, 'f', 1));
    line("load .QRP", load);
    line("PDF, all pages", writePdf, QStringLiteral("(%1 MiB)").arg(QFileInfo(pdf).size() / 1048576.0, 0, 'f', 1));
    std::printf("peak memory      %9.1f MiB after generation, %.1f MiB at the end\n",
                generatedKb / 1024.0, peakKb() / 1024.0);
    // The file names are fixed, so each run overwrites the files of the last one and then removes
    // them.
    QFile::remove(qrp);
    QFile::remove(pdf);
    return 0;
}
