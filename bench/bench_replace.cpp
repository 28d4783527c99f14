// tolvane-bench-replace FILE [--runs R]: bulk replace over every object of a
// large dossier, on a scratch copy so that the file given stays as it is.
// Each run is what "Accepter" does once the question is answered: the one
// update statement, then both inventaire datasets read again. Timed apart:
// the statement alone, and the two refreshes alone.

#include "bench/bench_timing.h"
#include "dossier/connection.h"
#include "dossier/fdb.h"
#include "register/bulk_replace.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

qint64 scalar(Tfdb& db, const QString& sql)
{
    auto c = db.Database1.Engine().query(sql);
    return c->next() ? c->intValue(0) : 0;
}

// The replacement of step k: a state (and, for all columns, values) that differ from step k - 1's.
TBulkReplace replacement(int last, int run, bool allColumns)
{
    TBulkReplace r;
    r.du = 1;
    r.au = last;
    r.etat = 1 + run % 6;
    if (!allColumns) return r;
    r.provenance = 1 + run % 6;
    r.valeur = 1000.0 + run;
    r.affectation = 1 + run % 11;
    r.dateEntree = QStringLiteral("%1/02/2020").arg(1 + run % 28, 2, 10, QLatin1Char('0'));
    r.dateSortie = QStringLiteral("31/12/2021");
    r.obs = QStringLiteral("L'ARMOIRE %1").arg(run);
    return r;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        out << "usage: tolvane-bench-replace FILE [--runs R]\n";
        return 2;
    }
    const int runs = args.size() > 3 && args[2] == QLatin1String("--runs") ? args[3].toInt() : 10;
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("COPY.MDB"));
    if (!QFile::copy(QFileInfo(args[1]).absoluteFilePath(), copy)) {
        out << "cannot copy " << args[1] << "\n";
        return 1;
    }
    Tfdb db;
    if (ConnectDossier(&db, kAlias, copy, kAcceptedVersion, true, false) != CONNECT_OK) {
        out << "cannot open " << args[1] << "\n";
        return 1;
    }
    FinishOpening(db, copy, {});
    const int last = int(scalar(db, QStringLiteral("select max(num_inv) from inventaire")));
    out << "objects: " << scalar(db, QStringLiteral("select count(*) from inventaire")) << ", range 1 to " << last
        << "\n";

    for (bool allColumns : {false, true}) {
        TFigures whole, statement, refresh;
        int changed = 0;
        for (int run = 0; run < runs; ++run) {
            // Every statement writes values the rows do not hold yet: SQLite
            // skips writing a row whose new content equals the old one.
            whole.add(timed([&] { changed = ExecuteReplace(db, replacement(last, 2 * run, allColumns)); }));
            statement.add(
                timed([&] { db.Database1.Execute(ReplaceStatement(replacement(last, 2 * run + 1, allColumns))); }));
            refresh.add(timed([&] {
                db.db_inventaire.Refresh();
                db.db_inventaire2.Refresh();
            }));
        }
        out << (allColumns ? "seven columns" : "state only   ") << " (" << changed << " objects changed)\n"
            << "  replace (statement + both datasets): " << whole.text() << "\n"
            << "  statement alone:                     " << statement.text() << "\n"
            << "  both datasets read again:            " << refresh.text() << "\n";
    }
    DisconnectDossier(db);
    return 0;
}
