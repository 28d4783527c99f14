#pragma once
// Re-applies the register's filters to the register's table (db_inventaire):
// the user filter and the section filter of the data module (RubriqueFilter).

#include <QString>

class TTable;
class TUserFilter;

// The filter becomes FilterText "and" RubriqueFilter (only between non-empty
// parts), filtering is on exactly when it is not empty, and the register
// moves to its first row.
void Refresh_inventaire(TTable& table, const QString& rubriqueFilter, const TUserFilter& filter);
