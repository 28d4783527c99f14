#pragma once
// Adding or modifying one object of the register through the object editor.

class QWidget;
class Tfdb;

// Opens the object editor on db_inventaire: addMode appends a new row (its
// number and defaults come from the record rules), otherwise the current
// row is edited; allArticles lists every article, otherwise only those of
// the rubrique selected in the tree. True when the row was stored. After a
// stored new object with "Nombre de fois" above 1 the object is copied onto
// the following numbers; after a stored change of assignment or state the
// day's movement row is written when the history option is on. Modifying
// an empty register shows nothing and returns false. db_inventaire is back
// in browse state when it returns.
bool EditInventaire(Tfdb& db, bool addMode, bool allArticles, QWidget* parent = nullptr);
