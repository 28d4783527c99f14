#include "cli/cli_commands.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    QTextStream out(stdout), err(stderr), in(stdin);
    const int rc = RunCli(args, out, err, in);
    out.flush();
    err.flush();
    return rc;
}
