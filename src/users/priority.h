#pragma once
// The privilege check of the commands that need a priority letter.

#include <QString>

// True when the current user's priority occurs in letters ("A", "AB"); an
// empty priority is never accepted. When refused and warn is set, the
// "Priorité insuffisante" warning is shown.
bool CheckPriority(const QString& letters, bool warn);
