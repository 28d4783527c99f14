#pragma once
// tolvane-cli print: a report of the dossier written as PDF or as a report
// file, without a screen.

#include <QMap>
#include <QStringList>
#include <QTextStream>

#include <functional>

class Tfdb;

extern const char* const kHelpPrint;

// The options print takes a value for, without their leading "--".
QStringList PrintValueOptions();

struct TPrintRequest {
    QStringList positional;  // DOSSIER and the report's name
    QMap<QString, QString> values;  // option name (without "--") → value
};

// open connects the data module to the dossier file and answers 0, or an
// exit code after saying why it could not.
int CommandPrint(const TPrintRequest& request, const std::function<int(Tfdb&, const QString&)>& open, QTextStream& out,
                 QTextStream& err);
