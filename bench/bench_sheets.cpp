// tolvane-bench-sheets FILE [--runs R]: on a scratch copy of a large
// dossier, a sheet of 10,000 objects created by AutoInsertObjets against a
// bare SQLite transaction inserting the same rows (same process, alternating
// runs), then TComptactedInventaire over every object with six key fields and
// TInventGrouper for the article with the most objects.

#include "bench/bench_timing.h"
#include "dossier/comptacted_inventaire.h"
#include "dossier/connection.h"
#include "dossier/fdb.h"
#include "dossier/invent_grouper.h"
#include "dossier/sheet_objects.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <sqlite3.h>

#include <algorithm>

namespace {

// Size of the sheet: the count written in the sheet row, the count AutoInsertObjets must report,
// and the number of rows bareInsert writes.
constexpr int kSheetObjects = 10000;

// First column of the first row, or 0 when the query returns no row.
qint64 scalar(Tfdb& db, const QString& sql)
{
    auto c = db.Database1.Engine().query(sql);
    return c->next() ? c->intValue(0) : 0;
}

// The same rows inserted the plainest way SQLite allows: one transaction, one prepared statement.
double bareInsert(const QString& file, int first, int code_art, int code_rub)
{
    // Opens its own connection to the same file, beside the dossier's. Only the transaction and
    // the loop are timed, not opening or closing. Returns -1 when the file cannot be opened.
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(file).constData(), &db) != SQLITE_OK) return -1;
    sqlite3_stmt* st = nullptr;
    const double ms = timed([&] {
        sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db,
                           "insert into inventaire (num_inv,code_art,code_rub,date_entree,date_sortie,code_provenance,"
                           "valeur,code_affectation,num_serie,obs,code_etat) values (?,?,?,'2020-06-25',NULL,1,75.0,3,'','',1)",
                           -1, &st, nullptr);
        // Numbers first to first + 9,999 get the same article and section; the other columns are
        // the statement's constants. reset lets the single prepared statement run again with new
        // bindings.
        for (int n = first; n < first + kSheetObjects; ++n) {
            sqlite3_bind_int(st, 1, n);
            sqlite3_bind_int(st, 2, code_art);
            sqlite3_bind_int(st, 3, code_rub);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
    });
    sqlite3_close(db);
    return ms;
}

// Deletes every object numbered first or more. This removes only the run's rows because first lies
// past the last object.
void removeRun(Tfdb& db, int first)
{
    db.Database1.Execute(QStringLiteral("delete from inventaire where num_inv>=%1").arg(first));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        out << "usage: tolvane-bench-sheets FILE [--runs R]\n";
        return 2;
    }
    // --runs is read only as the second and third arguments; otherwise there are 10 runs.
    const int runs = args.size() > 3 && args[2] == QLatin1String("--runs") ? args[3].toInt() : 10;
    // The copy lives in a temporary directory that is removed with dir when main returns, so the
    // given file is never written.
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("COPY.MDB"));
    if (!QFile::copy(QFileInfo(args[1]).absoluteFilePath(), copy)) {
        out << "cannot copy " << args[1] << "\n";
        return 1;
    }
    Tfdb db;
    if (ConnectDossier(&db, kAlias, copy, kAcceptedVersion, true, false) != CONNECT_OK) {
        out << "cannot open " << copy << "\n";
        return 1;
    }
    FinishOpening(db, copy, {});

    // The article with the most objects, the smallest code among ties. It is used both for the
    // sheet and for TInventGrouper.
    const int article = int(scalar(db, QStringLiteral("select code_art from inventaire group by code_art "
                                                      "order by count(*) desc, code_art")));
    const int rub = int(scalar(db, QStringLiteral("select code_rub from articles where code_art=%1").arg(article)));
    // The sheet's numbers start right after the last object, so they meet no existing object.
    const int first = db.DernierNumInv + 1;
    // Next sheet number of this article: the largest so far plus one.
    const int fiche = int(scalar(db, QStringLiteral("select max(num_ficheinv) from articles_fiche_inventaire "
                                                    "where code_art=%1").arg(article))) + 1;
    // The sheet row is written once, before every run. removeRun deletes only objects, so the same
    // sheet serves each AutoInsertObjets call.
    db.Database1.Execute(QStringLiteral("insert into articles_fiche_inventaire values (%1, %2, '25/06/2020', %3, %4, "
                                        "'', 1, 75, 3)")
                             .arg(article)
                             .arg(fiche)
                             .arg(first)
                             .arg(kSheetObjects));
    out << "objects: " << scalar(db, QStringLiteral("select count(*) from inventaire")) << ", article " << article
        << " with " << scalar(db, QStringLiteral("select count(*) from inventaire where code_art=%1").arg(article))
        << " objects; sheet " << first << "-" << first + kSheetObjects - 1 << "\n";

    TFigures sheet, bare;
    for (int r = 0; r < runs; ++r) {
        int created = 0;
        sheet.add(timed([&] { created = AutoInsertObjets(db, article, fiche).created; }));
        // Any other count stops the program, since the two methods would then not have written the
        // same rows.
        if (created != kSheetObjects) {
            out << "AutoInsertObjets created " << created << " objects\n";
            return 1;
        }
        // After each method the rows are removed so both start from the same table. Alternating
        // them within a run spreads any drift of the machine over both.
        removeRun(db, first);
        bare.add(bareInsert(copy, first, article, rub));
        removeRun(db, first);
    }
    // Takes its copy by value, so sorting leaves the figures as they were added. For an even count
    // it takes the upper middle value, as TFigures::text does.
    auto median = [](TFigures f) {
        std::sort(f.ms.begin(), f.ms.end());
        return f.ms[f.ms.size() / 2];
    };
    out << "AutoInsertObjets, 10,000 objects:  " << sheet.text() << "\n";
    out << "bare SQLite, the same 10,000 rows: " << bare.text() << "\n";
    out << "ratio of the medians: " << QString::number(median(sheet) / median(bare), 'f', 2) << "\n";

    TFigures compact, group;
    int keys = 0, lots = 0;
    // Each construction is timed whole. keys and lots keep the last run's counts for the summary.
    for (int r = 0; r < runs; ++r) {
        compact.add(timed([&] {
            TComptactedInventaire c(db, QStringLiteral("code_art;code_rub;date_entree;code_provenance;"
                                                       "code_affectation;code_etat"));
            keys = int(c.Keys().size());
        }));
        group.add(timed([&] { lots = TInventGrouper(db, article).Count(); }));
    }
    out << "TComptactedInventaire, every object, six key fields (" << keys << " keys): " << compact.text() << "\n";
    out << "TInventGrouper, article " << article << " (" << lots << " lots): " << group.text() << "\n";
    DisconnectDossier(db);
    return 0;
}
