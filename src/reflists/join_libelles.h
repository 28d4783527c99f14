#pragma once
// The display text of a French/Arabic label pair, as lists and descriptions show it.

#include <QString>

// fr when both texts are equal (case-sensitive), the non-empty one when the
// other is empty, otherwise fr + " / " + ar.
QString JoinLibelles(const QString& fr, const QString& ar);
