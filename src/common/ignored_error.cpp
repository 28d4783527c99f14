/*
 * Each dropped error becomes a debug line of a category that is enabled only from info level, so
 * nothing shows by default.
 */
#include "common/ignored_error.h"

Q_LOGGING_CATEGORY(lcIgnoredError, "tolvane.ignored", QtInfoMsg)

void IgnoreError(const std::exception& error, const char* where)
{
    qCDebug(lcIgnoredError, "%s: ignored: %s", where, error.what());
}

void IgnoreError(const char* where) { qCDebug(lcIgnoredError, "%s: ignored: unknown error", where); }
