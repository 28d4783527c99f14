#pragma once
// tolvane-cli: the headless companion of the desktop program, for
// administrators and scripts. Runs in-process so that tests can drive it.

#include <QStringList>
#include <QTextStream>

// Runs one command line (without the program name); returns the exit code.
int RunCli(const QStringList& args, QTextStream& out, QTextStream& err, QTextStream& in);
