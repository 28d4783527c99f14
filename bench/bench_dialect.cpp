// tolvane-bench-dialect [--runs R]: the time the dialect translator takes for
// a statement with an IN list of 1,000 to 32,000 dates (it must grow with the
// length, not with its square), and for a short filter statement.

#include "data/sqlite_dialect.h"

#include "bench/bench_timing.h"

#include <QCoreApplication>
#include <QSet>
#include <QTextStream>

namespace {

TDialectSchema schema()
{
    static const QSet<QString> dates = {"DATE_ENTREE", "DATE_SORTIE"};
    return TDialectSchema{[](const QString& c) { return dates.contains(c.toUpper()); },
                          [](const QString&) { return QStringList(); }};
}

QString inList(int items)
{
    QStringList dates;
    for (int i = 0; i < items; ++i)
        dates << QStringLiteral("'%1/%2/%3'").arg(1 + i % 28).arg(1 + (i / 28) % 12).arg(2000 + i / 336);
    return QStringLiteral("select num_inv from inventaire where date_entree in (") + dates.join(u',') + u')';
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    const int runs = args.size() > 2 && args[1] == QLatin1String("--runs") ? args[2].toInt() : 5;
    const TSqliteDialect dialect(schema());
    for (int items : {1000, 8000, 32000}) {
        const QString sql = inList(items);
        TFigures figures;
        for (int r = 0; r < runs; ++r) figures.add(timed([&] { (void)dialect.translate(sql); }));
        out << "IN list of " << items << " dates: " << figures.text() << "\n";
    }
    const QString filter = QStringLiteral(
        " SELECT * FROM inventaire where (code_affectation=3)and(date_entree>='01/02/2020')and((code_rub>=10 and "
        "code_rub<=13)) ORDER BY num_inv");
    TFigures figures;
    for (int r = 0; r < runs; ++r)
        figures.add(timed([&] {
            for (int i = 0; i < 1000; ++i) (void)dialect.translate(filter);
        }));
    out << "register filter statement, 1,000 translations: " << figures.text() << "\n";
    return 0;
}
