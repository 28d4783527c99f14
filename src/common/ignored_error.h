#pragma once
// Errors the program deliberately leaves unreported (a close that fails after
// the work is done, a cache that stays empty, a row that cannot be read) go
// through here, so that they can be seen when looking for a fault: nothing is
// shown or written unless the logging category "tolvane.ignored" is enabled,
// e.g. QT_LOGGING_RULES="tolvane.ignored.debug=true".

#include <QLoggingCategory>

#include <exception>

Q_DECLARE_LOGGING_CATEGORY(lcIgnoredError)

// Notes an error caught and dropped at the place named (file:line).
void IgnoreError(const std::exception& error, const char* where);
// Notes an error of unknown type caught and dropped.
void IgnoreError(const char* where);

#define TOLVANE_WHERE __FILE__ ":" TOLVANE_STRINGIFY(__LINE__)
#define TOLVANE_STRINGIFY(x) TOLVANE_STRINGIFY2(x)
#define TOLVANE_STRINGIFY2(x) #x
