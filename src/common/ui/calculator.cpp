/*
 * Tries the names in order and starts the first one found, detached, so it keeps running after the
 * caller.
 */
#include "common/ui/calculator.h"

#include <QProcess>
#include <QStandardPaths>

void RunCalculator()
{
    for (const char* name : {"gnome-calculator", "galculator", "kcalc", "xcalc"}) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (program.isEmpty()) continue;
        QProcess::startDetached(program, {});
        return;
    }
}
