#pragma once
// Re-applies the register's filters to db_inventaire: the user filter and the
// data module's section filter (RubriqueFilter).

class Tfdb;
class TUserFilter;

// The filter becomes FilterText "and" RubriqueFilter (only between non-empty
// parts), filtering is on exactly when it is not empty, and the register
// moves to its first row.
void Refresh_inventaire(Tfdb& db, const TUserFilter& filter);
