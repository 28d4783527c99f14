// tolvane-bench-filters FILE [--runs R]: on a large dossier, the time to build
// the nomenclature and the reference caches, to re-apply the register filter
// after a tree selection (catalogue, section, top), and what one grid cell's
// calculated text costs once its row is read.

#include "dossier/connection.h"
#include "dossier/fdb.h"
#include "nomenclature/nomenclature.h"
#include "reflists/list_info.h"
#include "search/user_filter.h"

#include "bench/bench_timing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

namespace {


// What selecting a rubrique in the tree does to the data.
void selectRubrique(Tfdb& db, TRubrique_Element* e)
{
    db.Nomenclature->Current = e;
    db.RubriqueFilter = db.Nomenclature->GetFilter(e);
    db.db_articles.SetFilter(db.RubriqueFilter);
    db.db_articles.SetFiltered(true);
    db.db_articles.First();
    db.Refresh_inventaire();
    (void)db.db_inventaire.RecordCount();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        out << "usage: tolvane-bench-filters FILE [--runs R]\n";
        return 2;
    }
    const QString file = QFileInfo(args[1]).absoluteFilePath();
    const int runs = args.size() > 3 && args[2] == QLatin1String("--runs") ? args[3].toInt() : 10;
    Tfdb db;
    if (ConnectDossier(&db, kAlias, file, kAcceptedVersion, true, false) != CONNECT_OK) {
        out << "cannot open " << file << "\n";
        return 1;
    }
    FinishOpening(db, file, {});
    out << "objects: " << db.db_inventaire.RecordCount() << "\n";

    TFigures nomenclature, caches, catalogue, section, top, cells;
    TRubrique_Element* cat = db.Nomenclature->FindElement(1);
    TRubrique_Element* sec = db.Nomenclature->FindElement(20);
    for (int r = 0; r < runs; ++r) {
        nomenclature.add(timed([&] { db.BuildNomenclature(); }));
        caches.add(timed([&] { db.ListInfo = std::make_unique<TListInfo>(db.ReferenceSource()); }));
        db.UserFilter = std::make_unique<TUserFilter>(db.ListInfo.get());
        cat = db.Nomenclature->FindElement(1);
        sec = db.Nomenclature->FindElement(20);
        catalogue.add(timed([&] { selectRubrique(db, cat); }));
        section.add(timed([&] { selectRubrique(db, sec); }));
        top.add(timed([&] { selectRubrique(db, db.Nomenclature->Root()); }));
        // 40 rows × 4 label columns, the rows already read: only the caches are asked.
        for (int i = 0; i < 40; ++i) (void)db.db_inventaire.ValueAt(i, QStringLiteral("num_inv"));
        cells.add(timed([&] {
            for (int i = 0; i < 40; ++i)
                for (const char* c : {"article", "affectation", "lib_etat", "lib_provenance"})
                    (void)db.db_inventaire.ValueAt(i, QString::fromLatin1(c));
        }));
    }
    out << "nomenclature build:            " << nomenclature.text() << "\n";
    out << "reference caches build:        " << caches.text() << "\n";
    out << "select catalogue (filter+count): " << catalogue.text() << "  -> " << db.db_inventaire.RecordCount() << "\n";
    out << "select section (filter+count):   " << section.text() << "\n";
    out << "select top (filter+count):       " << top.text() << "\n";
    out << "160 label cells of read rows:    " << cells.text() << "\n";
    DisconnectDossier(db);
    return 0;
}
