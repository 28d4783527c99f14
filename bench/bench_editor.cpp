// tolvane-bench-editor FILE [--runs R]: on a large dossier, the time to open
// the object editor: the window built and filled for an existing object (its
// four lists, its fields, its history) and for a new one, then its first
// paint; and, on a scratch copy of the dossier, a run of 1,000 copies of a
// new object. Run it under QT_QPA_PLATFORM=offscreen.

#include "dossier/connection.h"
#include "dossier/fdb.h"
#include "dossier/sheet_objects.h"
#include "nomenclature/nomenclature.h"
#include "register/ui/edit_inventaire.h"
#include "register/ui/finventaire.h"
#include "register/inventaire_history.h"

#include <QApplication>
#include "bench/bench_timing.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {


qint64 scalar(Tfdb& db, const QString& sql)
{
    auto c = db.Database1.Engine().query(sql);
    return c->next() ? c->intValue(0) : 0;
}

bool open(Tfdb& db, const QString& file)
{
    if (ConnectDossier(&db, kAlias, file, kAcceptedVersion, true, false) != CONNECT_OK) return false;
    FinishOpening(db, file, {});
    return true;
}

// What EditInventaire does before the window runs modally: edit or append
// the row, build the window, take the history, evaluate "Accepter".
std::unique_ptr<TFInventaire> openEditor(Tfdb& db, TInventaireHistory& history, bool addMode)
{
    if (addMode) db.db_inventaire.Append();
    else db.db_inventaire.Edit();
    auto w = std::make_unique<TFInventaire>(db, addMode, false, history);
    if (!addMode) {
        history.Begin(TInventaireHistory::RowPair(db.db_inventaire));
        w->LoadHistoriques();
    }
    w->Refresh();
    return w;
}

// 1,000 copies of a new object, on a copy of the dossier so that the file given stays as it is.
double duplicationRun(const QString& file)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("COPY.MDB"));
    if (!QFile::copy(file, copy)) return -1;
    Tfdb db;
    if (!open(db, copy)) return -1;
    const int n = db.DernierNumInv + 1;
    db.Database1.Execute(QStringLiteral("insert into inventaire values(") + QString::number(n) +
                         QStringLiteral(",1,10,'01/02/2020',NULL,1,100.00,1,'','',1)"));
    const double ms = timed([&] { DupliquerInventaire(db, n, 1000); });
    const bool complete = scalar(db, QStringLiteral("select count(*) from inventaire where num_inv>=%1").arg(n)) == 1000;
    DisconnectDossier(db);
    return complete ? ms : -1;
}

struct TCloseFigures {
    TFigures accept, cancel;
};

// The object editor run as the register runs it (EditInventaire), closed by
// "Accepter" after a change of its remark, or by "Annuler": the time from the
// click to the register being back in browse state. On a copy of the dossier.
TCloseFigures closeRuns(const QString& file, int num, int runs)
{
    TCloseFigures figures;
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("COPY.MDB"));
    if (!QFile::copy(file, copy)) return figures;
    Tfdb db;
    if (!open(db, copy)) return figures;
    QElapsedTimer clock;
    for (int r = 0; r < runs; ++r) {
        for (bool accept : {true, false}) {
            db.db_inventaire.FindKey({num});
            QTimer::singleShot(0, [&, accept] {
                auto* w = qobject_cast<TFInventaire*>(QApplication::activeModalWidget());
                if (!w) return;
                w->EObs->setText(QStringLiteral("passage %1").arg(r));
                clock.start();
                (accept ? w->BAccepter : w->BAnnuler)->click();
            });
            EditInventaire(db, false, true);
            (accept ? figures.accept : figures.cancel).add(double(clock.nsecsElapsed()) / 1e6);
        }
    }
    DisconnectDossier(db);
    return figures;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        out << "usage: tolvane-bench-editor FILE [--runs R]\n";
        return 2;
    }
    const QString file = QFileInfo(args[1]).absoluteFilePath();
    const int runs = args.size() > 3 && args[2] == QLatin1String("--runs") ? args[3].toInt() : 20;
    Tfdb db;
    if (!open(db, file)) {
        out << "cannot open " << file << "\n";
        return 1;
    }
    TTable& t = db.db_inventaire;
    // The object with the longest history, in the rubrique the tree would have selected.
    const int num = int(scalar(db, QStringLiteral("select num_inv from inventaire_hist where num_inv in (select num_inv "
                                                  "from inventaire) group by num_inv order by count(*) desc, num_inv")));
    const int rub = int(scalar(db, QStringLiteral("select code_rub from inventaire where num_inv=%1").arg(num)));
    db.Nomenclature->Current = db.Nomenclature->FindElement(rub);
    out << "objects: " << t.RecordCount() << "  object " << num << " with "
        << scalar(db, QStringLiteral("select count(*) from inventaire_hist where num_inv=%1").arg(num))
        << " history rows, rubrique " << rub << " with "
        << scalar(db, QStringLiteral("select count(*) from articles where code_rub=%1").arg(rub)) << " articles\n";

    TFigures modify, add, paint;
    double first = 0;
    for (int r = 0; r <= runs; ++r) {
        t.FindKey({num});
        TInventaireHistory history(db);
        std::unique_ptr<TFInventaire> w;
        const double ms = timed([&] { w = openEditor(db, history, false); });
        if (r == 0) first = ms;
        else modify.add(ms);
        paint.add(timed([&] {
            w->show();
            QApplication::processEvents();
        }));
        w.reset();
        t.Cancel();

        TInventaireHistory none(db);
        add.add(timed([&] { w = openEditor(db, none, true); }));
        w.reset();
        t.Cancel();
    }
    out << "modify: window built and filled, first run: " << QString::number(first, 'f', 2) << " ms\n";
    out << "modify: window built and filled:  " << modify.text() << "\n";
    out << "add:    row appended, window built and filled: " << add.text() << "\n";
    out << "show and first paint:             " << paint.text() << "\n";
    DisconnectDossier(db);

    const TCloseFigures close = closeRuns(file, num, runs);
    if (!close.accept.ms.empty()) {
        out << "\"Accepter\" (a remark changed) to browse: " << close.accept.text() << "\n";
        out << "\"Annuler\" to browse:                   " << close.cancel.text() << "\n";
    }

    const double dup = duplicationRun(file);
    out << "DupliquerInventaire, 1,000 copies: " << (dup < 0 ? QStringLiteral("failed") : QString::number(dup, 'f', 1) + " ms")
        << "\n";
    return 0;
}
