// How long a dossier takes to open, and what opening reads:
//   tolvane-bench-connect FILE [--runs R]
// Connect-to-ready is what the connect command does before the user can work:
// the connection routine (engine, version, login, every table dataset opened),
// the after-connect steps, and the counts the main window shows. The register
// dataset is then timed alone (open, count, filter, first screen of rows), and
// a last pass counts the rows SQLite really handed over in each step, to show
// that opening, counting and filtering read keys, not rows. Last, the
// command-line tool's `sql FILE "select 1"` is timed in-process.

#include "sqlite_step_counter.h"

#include "cli/cli_commands.h"
#include "data/key_list_plan.h"
#include "dossier/connection.h"
#include "dossier/fdb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// One stream on standard output, shared by every report line and by printStatements.
QTextStream out(stdout);

// A filter in the dataset's own syntax, set on the register both in the timed pass and in the
// counting pass, so that the two show the same work.
const QString kFilter = QStringLiteral("(code_affectation=3)and(date_entree>='01/02/2010')");
// Rows in one screen of the grid. The counting pass labels its steps "first 40 rows" as fixed
// text, so a change here also needs a change to those labels.
constexpr int kScreenRows = 40;

// Uses nanoseconds turned into milliseconds, so that steps far below one millisecond still show a
// value.
double msSince(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

struct Summary {
    double min = 0, median = 0, max = 0;
};

// Takes the vector by value, so the caller's order is kept while the copy is sorted. An even count
// takes the mean of the two middle values: {4,1,3,2} sorts to 1,2,3,4 and gives median (2+3)/2 =
// 2.5. An empty vector gives all zeros.
Summary summarize(std::vector<double> v)
{
    if (v.empty()) return {};
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {v.front(), median, v.back()};
}

// Gives two decimals below 10 ms and one decimal above: 3.456 prints as "3.46" and 12.34 as
// "12.3".
QString fmt(double ms) { return QString::number(ms, 'f', ms < 10 ? 2 : 1); }
QString fmt(const Summary& s)
{
    return QStringLiteral("min %1 / median %2 / max %3 ms").arg(fmt(s.min), fmt(s.median), fmt(s.max));
}

// Share of the file's pages in the page cache (0..1), -1 when it cannot be told.
double residentShare(const QString& file)
{
    // Any failure on the way (open, an empty file, mmap, mincore) leaves the result at -1, which
    // percent prints as "?".
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY);
    if (fd < 0) return -1;
    const off_t size = ::lseek(fd, 0, SEEK_END);
    double share = -1;
    if (size > 0) {
        void* map = ::mmap(nullptr, size_t(size), PROT_READ, MAP_SHARED, fd, 0);
        if (map != MAP_FAILED) {
            const long page = ::sysconf(_SC_PAGESIZE);
            // Rounds the page count up, because mincore reports a partial last page as a whole
            // page. A 10,000-byte file with 4,096-byte pages gives 3 pages.
            const size_t pages = (size_t(size) + size_t(page) - 1) / size_t(page);
            std::vector<unsigned char> in(pages);
            if (::mincore(map, size_t(size), in.data()) == 0) {
                size_t resident = 0;
                // Only the lowest bit of each mincore byte tells residency, so the other bits are
                // masked off.
                for (unsigned char c : in) resident += c & 1;
                share = double(resident) / double(pages);
            }
            ::munmap(map, size_t(size));
        }
    }
    ::close(fd);
    return share;
}

// Asks the kernel to drop the file's clean pages, so that the first run reads
// from the disk as after a reboot; needs no privilege, but is only advice.
void evictFromCache(const QString& file)
{
    // A file that cannot be opened is left as it is; the cold run is then only as cold as the
    // cache happens to be.
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY);
    if (fd < 0) return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

// Prints a share of 0.5 as "50%" and the -1 of residentShare as "?".
QString percent(double share) { return share < 0 ? QStringLiteral("?") : QString::number(share * 100, 'f', 0) + u'%'; }

// Timestamps of the steps of one connection, taken from the signals the data
// module already emits: the engine reports the connection, each table dataset
// reports the end of its opening.
class StepClock {
public:
    // Subscribes once, for the life of the data module, so every connect made later reports
    // through the same clock. Members without a table dataset are skipped. Each lambda keeps its
    // own copy of the member name.
    explicit StepClock(Tfdb& db)
    {
        // A disconnect sends false, which is ignored, so only the moment the engine comes up is
        // marked.
        QObject::connect(&db.Database1, &TDatabase::connectedChanged, [this](bool on) {
            if (on) mark(QStringLiteral("engine open, version, login"));
        });
        for (const TOwnerMember& m : db.Members())
            if (m.table)
                QObject::connect(m.table, &TDataSet::dataChanged, [this, name = m.name] { mark(name + QStringLiteral(" opened")); });
    }
    // Must come before each connect. It clears the steps of the last run, and until it is called,
    // mark does nothing.
    void start()
    {
        m_steps.clear();
        m_last = 0;
        m_running = true;
        m_clock.start();
    }
    // Each step records the time since the mark before it, not the time since start. The durations
    // therefore add up to the time of the last mark.
    void mark(const QString& what)
    {
        // Signals sent outside a timed run are dropped here. This covers the disconnects, the
        // register-alone section and the counting pass.
        if (!m_running) return;
        const double now = msSince(m_clock);
        m_steps.push_back({what, now - m_last});
        m_last = now;
    }
    // Returns the total since start, including any time after the last mark.
    double stop()
    {
        m_running = false;
        return msSince(m_clock);
    }
    const std::vector<std::pair<QString, double>>& steps() const { return m_steps; }

private:
    QElapsedTimer m_clock;
    bool m_running = false;
    double m_last = 0;
    std::vector<std::pair<QString, double>> m_steps;
};

// The two figures the main window shows after a connect. They are read here so that reading them
// is part of the timed sequence.
struct Ready {
    int objects = 0;
    int last = 0;
};

// The timed sequence: the connect command without its windows.
Ready connectToReady(Tfdb& db, const QString& file, StepClock* clock)
{
    // Any return other than CONNECT_OK is thrown as SqlError, so main reports it and exits with 1.
    const int rc = ConnectDossier(&db, kAlias, file, kAcceptedVersion, true, false);
    if (rc != CONNECT_OK) throw SqlError(QStringLiteral("ConnectDossier returned %1").arg(rc));
    // Covers the time from the last dataset's "opened" mark to the end of ConnectDossier.
    if (clock) clock->mark(QStringLiteral("rest of ConnectDossier"));
    FinishOpening(db, file, {});
    if (clock) clock->mark(QStringLiteral("FinishOpening"));
    // With a clock given, this read falls into the "counts" step.
    Ready r{db.db_inventaire.RecordCount(), db.DernierNumInv};
    if (clock) clock->mark(QStringLiteral("counts"));
    return r;
}

double readScreen(TTable& t)
{
    // The values are summed so that no read can be skipped.
    double sum = 0;
    // Reads fewer rows when the dataset, or its filtered view, has fewer than kScreenRows.
    const int rows = std::min(kScreenRows, t.RecordCount());
    for (int r = 0; r < rows; ++r) {
        t.MoveTo(r);
        for (const TFieldDef& f : t.Fields()) {
            const QVariant v = t.Value(f.name);
            // Strings add their length and every other value its number, so each field is fetched
            // and converted.
            sum += v.typeId() == QMetaType::QString ? v.toString().size() : v.toDouble();
        }
    }
    return sum;
}

void printStatements(const QString& phase, const QMap<QByteArray, TStepStats>& stats)
{
    // Rows of SQLite's internal statements are summed apart, and their runs are not counted at
    // all.
    qint64 rows = 0, statements = 0, internalRows = 0;
    for (auto it = stats.begin(); it != stats.end(); ++it) {
        if (StepCounter::IsInternal(it.key())) {
            internalRows += it->rows;
            continue;
        }
        rows += it->rows;
        statements += it->runs;
    }
    out << "  " << phase << ": " << statements << " statement runs, " << rows << " rows returned to the program";
    if (internalRows) out << " (+" << internalRows << " rows of SQLite's own schema statements)";
    out << "\n";
    for (auto it = stats.begin(); it != stats.end(); ++it) {
        // Leaves out statements that returned at most one row and scanned none, so the listing
        // shows only the reads that handed over or scanned rows.
        if (StepCounter::IsInternal(it.key()) || (it->rows <= 1 && it->scanned == 0)) continue;
        QString sql = QString::fromUtf8(it.key()).simplified();
        // Caps the text at 90 characters: 87 kept plus "...".
        if (sql.size() > 90) sql = sql.left(87) + QStringLiteral("...");
        out << QStringLiteral("    %1 rows %2 scanned  x%3  %4\n")
                   .arg(it->rows, 7)
                   .arg(it->scanned, 7)
                   .arg(it->runs)
                   .arg(sql);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    QString file;
    int runs = 10;
    bool atRoot = false;
    for (int i = 1; i < args.size(); ++i) {
        bool ok = true;
        // A value that is not a number clears ok, which then ends in the usage message.
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size()) runs = args[++i].toInt(&ok);
        else if (args[i] == QLatin1String("--at-root")) atRoot = true;
        else if (file.isEmpty() && !args[i].startsWith(QLatin1String("--"))) file = args[i];
        else ok = false;
        // Any bad argument, a second file name or fewer than two runs clears the file and stops
        // the loop. Run 0 is the cold run, so at least two runs are needed for one warm figure.
        if (!ok || runs < 2) {
            file.clear();
            break;
        }
    }
    if (file.isEmpty()) {
        err << "usage: tolvane-bench-connect FILE [--runs R] [--at-root]   (R >= 2)\n";
        return 2;
    }
    if (!QFileInfo::exists(file)) {
        err << "no such file: " << file << "\n";
        return 1;
    }
    // The absolute path is what the connect, the data source and the command-line call all
    // receive.
    file = QFileInfo(file).absoluteFilePath();

    // One data module for the whole run, connected and disconnected again and
    // again, as the desktop program keeps its own.
    Tfdb db;
    // As the desktop connects: the register opened filtered as the tree's root filters it.
    db.OpenAtTreeRoot = atRoot;
    // Built before the first connect, so its subscriptions already catch run 0.
    StepClock clock(db);
    try {
        out << "dossier " << file << " (" << QFileInfo(file).size() / 1024 << " KiB)\n\n";

        // --- connect-to-ready ---
        std::vector<double> warm;
        std::vector<std::vector<std::pair<QString, double>>> warmSteps;
        double cold = 0;
        std::vector<std::pair<QString, double>> coldSteps;
        // The cache share is measured once, around the one eviction. Only run 0 follows the
        // eviction; every later run reads a warm file.
        const double before = residentShare(file);
        evictFromCache(file);
        const double after = residentShare(file);
        // Left holding the counts of the last run, which are the ones printed.
        Ready ready;
        for (int run = 0; run < runs; ++run) {
            clock.start();
            ready = connectToReady(db, file, &clock);
            const double ms = clock.stop();
            // Runs after stop, so the time to disconnect is never part of a run.
            DisconnectDossier(db);
            if (run == 0) {
                cold = ms;
                coldSteps = clock.steps();
            } else {
                warm.push_back(ms);
                warmSteps.push_back(clock.steps());
            }
        }
        out << "connect-to-ready (ConnectDossier + FinishOpening + RecordCount, DernierNumInv): " << runs << " runs\n";
        out << "  objects " << ready.objects << ", last number " << ready.last << "\n";
        out << "  cold (first run of the process; file " << percent(before) << " -> " << percent(after)
            << " in page cache): " << fmt(cold) << " ms\n";
        out << "  warm (" << warm.size() << " runs): " << fmt(summarize(warm)) << "\n";
        out << "  where the time goes:                          cold      warm median\n";
        // Step names come from the cold run. For each step, the warm median uses only the warm
        // runs that reached that step.
        for (size_t s = 0; s < coldSteps.size(); ++s) {
            std::vector<double> v;
            for (const auto& steps : warmSteps)
                if (s < steps.size()) v.push_back(steps[s].second);
            out << QStringLiteral("    %1 %2 ms %3 ms\n")
                       .arg(coldSteps[s].first, -40)
                       .arg(fmt(coldSteps[s].second), 8)
                       .arg(fmt(summarize(v).median), 8);
        }

        // --- the register dataset alone ---
        RegisterDataSource(kAlias, file);
        // Points the engine at the file by its alias, so that Database1.Open connects without the
        // connection routine and only the dataset's own work is timed.
        db.Database1.AliasName = kAlias;
        std::vector<double> tOpen, tCount, tScreen, tFilter, tFilteredScreen;
        int count = 0, filtered = 0;
        double checksum = 0;
        for (int run = 0; run < runs; ++run) {
            db.Database1.Open();
            TTable& t = db.db_inventaire;
            QElapsedTimer c;
            c.start();
            t.Open();
            tOpen.push_back(msSince(c));
            c.start();
            count = t.RecordCount();
            tCount.push_back(msSince(c));
            c.start();
            checksum += readScreen(t);
            tScreen.push_back(msSince(c));
            c.start();
            t.SetFilter(kFilter);
            t.SetFiltered(true);
            // The filter's cost is timed together with the count it forces.
            filtered = t.RecordCount();
            tFilter.push_back(msSince(c));
            c.start();
            checksum += readScreen(t);
            tFilteredScreen.push_back(msSince(c));
            // Clears the filter so each run, and the counting pass after the loop, starts on the
            // whole register.
            t.SetFiltered(false);
            t.SetFilter({});
            db.Database1.Close();
        }
        out << "\ndb_inventaire alone (" << runs << " runs, database already connected)\n";
        out << "  Open (one key query)                " << fmt(summarize(tOpen)) << "\n";
        out << "  RecordCount = " << count << "          " << fmt(summarize(tCount)) << "\n";
        out << "  first " << kScreenRows << " rows, every column       " << fmt(summarize(tScreen)) << "\n";
        out << "  filter + RecordCount = " << filtered << "     " << fmt(summarize(tFilter)) << "\n";
        out << "  first " << kScreenRows << " filtered rows            " << fmt(summarize(tFilteredScreen)) << "\n";
        // Prints the checksum, cut to three digits, so the values read by readScreen are used.
        out << "  filter: " << kFilter << "   (checksum " << qint64(checksum) % 1000 << ")\n";

        // --- what SQLite handed over (not timed) ---
        out << "\nrows returned by SQLite, by step (separate pass, not timed)\n";
        // Start and Stop enclose each step. Stop returns the statistics of that step alone, keyed
        // by statement text.
        StepCounter::Start();
        // A null clock, so nothing is marked during this pass.
        connectToReady(db, file, nullptr);
        printStatements(QStringLiteral("connect-to-ready"), StepCounter::Stop());
        DisconnectDossier(db);
        db.Database1.Open();
        TTable& t = db.db_inventaire;
        StepCounter::Start();
        t.Open();
        (void)t.RecordCount();
        printStatements(QStringLiteral("db_inventaire Open + RecordCount"), StepCounter::Stop());
        StepCounter::Start();
        readScreen(t);
        printStatements(QStringLiteral("first 40 rows"), StepCounter::Stop());
        StepCounter::Start();
        t.SetFilter(kFilter);
        t.SetFiltered(true);
        (void)t.RecordCount();
        printStatements(QStringLiteral("filter + RecordCount"), StepCounter::Stop());
        StepCounter::Start();
        readScreen(t);
        printStatements(QStringLiteral("first 40 filtered rows"), StepCounter::Stop());
        t.SetFiltered(false);
        t.SetFilter({});
        db.Database1.Close();

        // --- the plans of a filtered key list ---
        // Each range read through SQLite's own plan (the code_rub index, then a
        // sort) and by a walk of the table in key order, alternately; the
        // plan the program chooses is marked.
        db.Database1.Open();
        out << "\nkey list of a code_rub range: index + sort / walk in key order, median of " << runs
            << " (* = chosen)\n";
        // For each range, the two plans take turns on every run, so both meet the same cache over
        // the series.
        for (const char* range : {"(code_rub>=10 and code_rub<=36)", "(code_rub>=12 and code_rub<=13)",
                                  "(code_rub>=16 and code_rub<=36)", "(code_rub>=31 and code_rub<=36)",
                                  "(code_rub>=23 and code_rub<=30)"}) {
            TEngine& engine = db.Database1.Engine();
            const TKeyListRead read{QStringLiteral("inventaire"), {QStringLiteral("num_inv")}, QString::fromLatin1(range), {}};
            const QString own = QStringLiteral("select num_inv from inventaire where %1 order by num_inv").arg(read.condition);
            const QString walk =
                QStringLiteral("select num_inv from inventaire not indexed where %1 order by num_inv").arg(read.condition);
            std::vector<double> tOwn, tWalk;
            qint64 rows = 0;
            for (int run = 0; run < runs; ++run)
                for (bool walking : {false, true}) {
                    QElapsedTimer c;
                    c.start();
                    auto cursor = engine.query(walking ? walk : own);
                    // Reset on each execution; the count printed is the one from the last walk.
                    // Only keys above zero are counted.
                    rows = 0;
                    while (cursor->next()) rows += cursor->intValue(0) > 0;
                    (walking ? tWalk : tOwn).push_back(msSince(c));
                }
            // True when the program's own statement for this read walks the table. The star then
            // goes after the walk time; otherwise it goes after the index time.
            const bool chosen = KeyListStatement(engine, read).contains(QLatin1String("not indexed"));
            // When no share is given, "?" is printed.
            const std::optional<double> share = SampledShare(engine, read);
            out << QStringLiteral("  %1 %2 rows, sampled share %3: %4%5 / %6%7 ms\n")
                       .arg(QLatin1String(range), -34)
                       .arg(rows, 7)
                       .arg(share ? QString::number(*share, 'f', 3) : QStringLiteral("?"))
                       .arg(fmt(summarize(tOwn).median), chosen ? QString() : QStringLiteral("*"))
                       .arg(fmt(summarize(tWalk).median), chosen ? QStringLiteral("*") : QString());
        }
        db.Database1.Close();

        // --- the command-line tool on one statement ---
        std::vector<double> tCli;
        int cliRc = 0;
        for (int run = 0; run < runs; ++run) {
            QString cliOut, cliErr, cliIn;
            QTextStream o(&cliOut), e(&cliErr), i(&cliIn);
            QElapsedTimer c;
            c.start();
            // Runs the tool's entry point with in-memory streams, so nothing reaches the terminal.
            // The exit code printed is the one from the last run.
            cliRc = RunCli({QStringLiteral("sql"), file, QStringLiteral("select 1")}, o, e, i);
            tCli.push_back(msSince(c));
        }
        out << "\ntolvane-cli sql FILE \"select 1\" (in-process, exit code " << cliRc << ")  " << fmt(summarize(tCli))
            << "\n";
    } catch (const SqlError& e) {
        err << e.message() << "\n";
        return 1;
    }
    return 0;
}
