// tolvane-bench-register-print FILE.MDB [--language FR|AR] [--no-fit]: the
// general register of a dossier printed as the program prints it (the print
// operation, its query, code texts and hooks): first page, every page, save
// and load of the report file and the PDF, each timed. --no-fit leaves out
// the shrinking of long texts, to show what it costs.

#include "bench/bench_timing.h"

#include "dossier/connection.h"
#include "dossier/fdb.h"
#include "dossier/print_commands.h"
#include "reports/page_output.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <sys/resource.h>
#include <time.h>

#include <cstdio>

namespace {

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct TStep {
    double wall = 0, cpu = 0;
};

TStep measured(const std::function<void()>& fn)
{
    const double before = cpuMs();
    TStep s;
    s.wall = timed(fn);
    s.cpu = cpuMs() - before;
    return s;
}

long peakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void line(const char* what, const TStep& s, const QString& extra = {})
{
    std::printf("%-16s %9.1f ms wall %9.1f ms cpu %s\n", what, s.wall, s.cpu, qPrintable(extra));
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: tolvane-bench-register-print FILE.MDB [--language FR|AR] [--no-fit]\n");
        return 2;
    }
    Tfdb db;
    const QString file = QFileInfo(args[1]).absoluteFilePath();
    if (ConnectDossier(&db, kAlias, file, kAcceptedVersion, true, false) != CONNECT_OK) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(file));
        return 1;
    }
    FinishOpening(db, file, QString());
    // The language of this print only: the dossier's own is left as it is.
    TPrintInput input = PrintInputOf(db);
    if (const qsizetype i = args.indexOf(QStringLiteral("--language")); i > 0 && i + 1 < args.size()) input.langue = args[i + 1];
    const bool fit = !args.contains(QStringLiteral("--no-fit"));

    std::unique_ptr<TReportRun> run;
    TStep firstPage = measured([&] {
        run = ImprimerRegistre(input, *db.PrintFilter);
        if (run && !fit) run->report->detail->beforePrint = {};
        if (run) run->generator->GenerateSlice(1);
    });
    if (!run) return 1;
    const TStep rest = measured([&] { run->GenerateAll(); });
    const long generatedKb = peakKb();
    TPageSet& pages = *run->pages;

    const QString qrp = QDir::temp().filePath(QStringLiteral("tolvane-bench-register.QRP"));
    const QString pdf = QDir::temp().filePath(QStringLiteral("tolvane-bench-register.pdf"));
    const TStep save = measured([&] { pages.Save(qrp); });
    TPageSet loaded;
    const TStep load = measured([&] { loaded.Load(qrp); });
    const TStep writePdf = measured([&] { WritePdf(loaded, pdf); });

    std::printf("pages %d%s\n", pages.Count(), fit ? "" : " (long texts cut, not shrunk)");
    line("first page", firstPage, QStringLiteral("(query opened, page 1 laid out)"));
    line("all pages", TStep{firstPage.wall + rest.wall, firstPage.cpu + rest.cpu});
    line("save .QRP", save, QStringLiteral("(%1 MiB)").arg(QFileInfo(qrp).size() / 1048576.0, 0, 'f', 1));
    line("load .QRP", load);
    line("PDF, all pages", writePdf, QStringLiteral("(%1 MiB)").arg(QFileInfo(pdf).size() / 1048576.0, 0, 'f', 1));
    std::printf("peak memory      %9.1f MiB after generation, %.1f MiB at the end\n", generatedKb / 1024.0,
                peakKb() / 1024.0);
    run.reset();
    DisconnectDossier(db);
    QFile::remove(qrp);
    QFile::remove(pdf);
    return 0;
}
