#pragma once
// The options of tolvane-cli replace, read into the same description of a
// bulk replacement as the window "Remplacer" gives. A script wants to be told
// when an option is wrong: where the window reads a text that is no number
// as 0, the tool refuses it.

#include "register/bulk_replace.h"

#include <QMap>
#include <QString>
#include <QStringList>

extern const char* const kHelpReplace;

// The names of the options that take a value ("from", "to", "etat", ...), without "--".
const QStringList& ReplaceOptionNames();

// The replacement the options describe; empty with the reason in error when
// a number, a code or the value is not one, the range is empty or reversed,
// or no column is given.
std::optional<TBulkReplace> ReplaceFromOptions(const QMap<QString, QString>& values, QString& error);
