#include "cli/cli_commands.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <memory>

namespace {

// Printing measures text, which needs a graphical application; it runs on
// the offscreen platform so that no screen is needed or touched. (Any
// argument "print" counts: a graphical application costs the other commands
// nothing but a little start-up.)
bool printing(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]).toLower() == "print") return true;
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    std::unique_ptr<QCoreApplication> app;
    if (printing(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QStringList args = app->arguments();
    args.removeFirst();
    QTextStream out(stdout), err(stderr), in(stdin);
    const int rc = RunCli(args, out, err, in);
    out.flush();
    err.flush();
    return rc;
}
