// Builds the template dossier from its SQL scripts: tolvane-mktemplate OUT SCRIPT...
#include "data/sqlite_engine.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() < 3) {
        err << "usage: tolvane-mktemplate OUT.new SCRIPT.sql...\n";
        return 2;
    }
    const QString out = args[1];
    // The dossier is built under a side name so that a failed build does not leave a partial OUT;
    // a leftover from an earlier run is removed first.
    const QString temp = out + QStringLiteral(".building");
    QFile::remove(temp);
    try {
        TSqliteEngine::createEmpty(temp);
        TSqliteEngine engine;
        engine.open(temp);
        // All scripts run in one transaction, committed only when every one of them succeeded.
        engine.executeNative(QStringLiteral("begin"));
        for (int i = 2; i < args.size(); ++i) {
            QFile f(args[i]);
            if (!f.open(QIODevice::ReadOnly)) throw SqlError(QStringLiteral("cannot read ") + args[i]);
            try {
                engine.executeNative(QString::fromUtf8(f.readAll()));
            } catch (const SqlError& e) {
                // The failing script's path is put in front of the engine's message.
                throw SqlError(args[i] + QStringLiteral(": ") + e.message());
            }
        }
        engine.executeNative(QStringLiteral("commit"));
        // Run after the commit, since SQLite cannot vacuum inside a transaction.
        engine.executeNative(QStringLiteral("vacuum"));
        engine.close();
    } catch (const SqlError& e) {
        err << e.message() << "\n";
        QFile::remove(temp);
        return 1;
    }
    // The old OUT is removed first because QFile::rename does not overwrite an existing file.
    QFile::remove(out);
    if (!QFile::rename(temp, out)) {
        err << "cannot write " << out << "\n";
        return 1;
    }
    return 0;
}
