#pragma once
// Running tolvane-cli in tests: in-process through RunCli, or the built
// program itself in a process of its own.

#include "cli/cli_commands.h"

#include <QProcess>
#include <QString>

struct TRun {
    int rc;
    QString out;
    QString err;
};

inline TRun cli(const QStringList& args, const QString& input = {})
{
    QString out, err, in = input;
    QTextStream o(&out), e(&err), i(&in);
    const int rc = RunCli(args, o, e, i);
    o.flush();
    e.flush();
    return {rc, out, err};
}

inline TRun program(const QStringList& args, const QByteArray& input = {})
{
    QProcess p;
    p.start(QStringLiteral(TOLVANE_BIN_DIR) + "/tolvane-cli", args);
    if (!p.waitForStarted()) return {-1, {}, "not started"};
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000)) return {-1, {}, "timed out"};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}
