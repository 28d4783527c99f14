#pragma once
// Putting a prepared file in place of another so that, whatever happens in
// between (a crash, a kill, a power cut), the target's name always designates
// either the whole old file or the whole new one.

#include <QString>

// Keeps the file at target as backup when backup is not empty and target
// exists (a hard link, or a copy where links are not possible), then renames
// prepared onto target in one step. A regular file already at backup is
// replaced; anything else there makes it fail. False with the reason in
// *error when it failed; target is then as it was.
bool ReplaceFile(const QString& prepared, const QString& target, const QString& backup, QString* error = nullptr);
