// tolvane-bench-register FILE [--runs R]: the main window on a large dossier
// (run it on a copy: it adds 1,000 movements on one day). Measures the start
// (connect to the tree page ready) and the first visit of the register page,
// switching the section or the filter and painting the first screen of the
// grid, scrolling from the first to the last row, the history page for a day
// with 1,000 movements and the previous/next day steps. Needs a screen or
// QT_QPA_PLATFORM=offscreen.

#include "dossier/fdb.h"
#include "common/profile.h"
#include "register/register_commands.h"
#include "search/user_filter.h"
#include "register/ui/register_page.h"
#include "register/ui/register_pages.h"
#include "nomenclature/ui/page_nomenclature.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

QString figures(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return QStringLiteral("min %1  median %2  max %3 ms")
        .arg(ms.front(), 0, 'f', 1)
        .arg(ms[ms.size() / 2], 0, 'f', 1)
        .arg(ms.back(), 0, 'f', 1);
}

double timed(const std::function<void()>& fn)
{
    QElapsedTimer t;
    t.start();
    fn();
    return double(t.nsecsElapsed()) / 1e6;
}

// Paints the grid as the screen would, now.
void paint(QTableView* grid) { (void)grid->grab(); }

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc < 2) {
        out << "usage: tolvane-bench-register FILE [--runs R]\n";
        return 2;
    }
    const QString file = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const int runs = argc > 3 ? QString::fromLatin1(argv[3]).toInt() : 10;
    Profile().SetValue(QStringLiteral("DATABASENAME"), file);
    // The desktop program's start: its window built and shown, the dossier of
    // the profile connected, the tree page painted; a new window each run.
    std::vector<double> windowStart;
    for (int r = 0; r < runs; ++r) {
        Tfdb fresh;
        std::unique_ptr<TFTolvane> win;
        windowStart.push_back(timed([&] {
            win = std::make_unique<TFTolvane>();
            win->resize(1280, 800);
            win->show();
            win->SetDataModule(&fresh);
            win->Connect();
            app.processEvents();
            (void)win->grab();
        }));
        win->Disconnect();
    }
    TFTolvane w;
    w.resize(1280, 800);
    w.show();
    Tfdb db;
    w.SetDataModule(&db);
    // Connections after the first ask for the file: the same one each time.
    w.ConnectUi.chooseFile = [file](const QString&) { return file; };
    // The start: the connect command up to the tree page ready, then the
    // first visit of the register page ("Afficher Tout" applied).
    std::vector<double> start, firstVisit;
    for (int r = 0; r < runs; ++r) {
        if (r > 0) w.Disconnect();
        start.push_back(timed([&] {
            w.Connect();
            app.processEvents();
        }));
        if (!db.Connected()) {
            out << "cannot open " << file << "\n";
            return 1;
        }
        firstVisit.push_back(timed([&] {
            w.Pages()->setCurrentIndex(1);
            app.processEvents();
            paint(w.Page1()->Grid);
        }));
        w.Pages()->setCurrentIndex(0);
        app.processEvents();
    }
    // A thousand movements on one day, for the history page.
    db.Database1.Execute(QStringLiteral("delete from inventaire_hist where date_mvt='15/03/2021'"));
    db.Database1.Engine().beginTransaction();
    for (int n = 1; n <= 1000; ++n)
        db.Database1.Execute(QStringLiteral("insert into inventaire_hist values(%1,'15/03/2021',1,1,2,2)").arg(n * 37));
    db.Database1.Engine().commit();

    w.Pages()->setCurrentIndex(1);
    app.processEvents();
    QComboBox* sections = w.Page1()->Sections;
    QTableView* grid = w.Page1()->Grid;
    std::vector<double> section, all, filter, scroll, history;
    for (int r = 0; r < runs; ++r) {
        const int line = 1 + r % (sections->count() - 1);
        section.push_back(timed([&] {
            sections->setCurrentIndex(line);
            w.RegisterPage()->ChooseSection(line);
            paint(grid);
        }));
        all.push_back(timed([&] {
            sections->setCurrentIndex(0);
            w.RegisterPage()->ChooseSection(0);
            paint(grid);
        }));
        filter.push_back(timed([&] {
            db.UserFilter->Data.code_etat = 1 + r % 3;
            db.Refresh_inventaire();
            w.Refresh();
            paint(grid);
        }));
        w.RegisterPage()->ClearFilter();
        scroll.push_back(timed([&] {
            grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
            paint(grid);
            grid->verticalScrollBar()->setValue(0);
            paint(grid);
        }));
    }
    w.Pages()->setCurrentIndex(2);
    app.processEvents();
    for (int r = 0; r < runs; ++r) {
        history.push_back(timed([&] {
            w.Page2()->Date->setDate(QDate(2021, 3, 15 - (r % 2)));  // a change of day reloads the page
            paint(w.Page2()->Grid);
        }));
    }
    // The day's statement alone (the page's query opened again), without the grid.
    std::vector<double> dayQuery;
    for (int r = 0; r < runs; ++r)
        dayQuery.push_back(timed([&] {
            db.Query1.Close();
            db.Query1.Open();
        }));
    std::vector<double> steps;
    QDate day(2021, 3, 15);
    for (int r = 0; r < runs; ++r) {
        steps.push_back(timed([&] {
            const QDate found = MovementDay(db, day, r % 2 ? 1 : -1);
            if (found.isValid()) day = found;
        }));
    }
    w.Page2()->Date->setDate(QDate(2021, 3, 15));
    out << "start (window built, connected, tree page painted): " << figures(windowStart) << "\n";
    out << "start (connect to the tree page ready): " << figures(start) << "\n";
    out << "first visit of the register page:  " << figures(firstVisit) << "\n";
    out << "objects: " << db.db_inventaire.RecordCount() << ", history rows that day: " << db.Query1.RecordCount() << "\n";
    out << "choose a section + paint:          " << figures(section) << "\n";
    out << "\"Afficher Tout\" + paint:           " << figures(all) << "\n";
    out << "user filter + paint:               " << figures(filter) << "\n";
    out << "scroll to last row and back + paint: " << figures(scroll) << "\n";
    out << "history page, day of 1,000 moves:  " << figures(history) << "\n";
    out << "history day statement alone:       " << figures(dayQuery) << "\n";
    out << "previous/next day with movements:  " << figures(steps) << "\n";
    w.Disconnect();
    return 0;
}
