#pragma once
// How many characters a column holds, as its table declares it: edit fields
// stop there so that the database never refuses a text after the window closed.

#include "data/engine.h"

#include <QList>
#include <QString>

// The declared width of a text column (the n of "varchar(n)"), found without
// regard to case; 0 when the column is absent or declares none.
int DeclaredWidth(const QList<TFieldDef>& fields, const QString& column);
