#pragma once
// Adding, modifying and deleting rows of the three reference tables
// (assignments, states, provenances) while keeping their caches in step.
// The editor that lets the user type the labels is handed in, so that the
// same steps serve the desktop window and the tests.
//
//   TCodeLabel* added = AddReferenceRow(db, TReferenceKind::Etat, editor);
//   if (added) list->addRow(added->code, ...);

#include "reflists/list_entry.h"
#include "reflists/reference_items.h"

#include <QString>

#include <functional>

class Tfdb;
class TTable;

enum class TReferenceKind { Affectation, Etat, Provenance };

// What tells the three tables apart: where the rows live and the texts of
// their editor and of their page of the "Options" window.
struct TReferenceVariant {
    TReferenceKind kind;
    TTable Tfdb::*table;
    QString codeColumn;
    // The editor.
    QString windowCaption;
    QString pageCaption;
    QString addHeading;     // followed directly by the new code
    QString modifyHeading;  // followed directly by the code
    // The page of the "Options" window.
    QString optionsPage;
    QString listTitle;
    QString labelColumn;     // caption of the list column beside "Code"
    QString deleteQuestion;  // followed by the row's label and " ?    "
};

const TReferenceVariant& ReferenceVariant(TReferenceKind kind);

// Shows the editor on the current row of the variant's table, which is in
// insert or edit state; the heading names the row. True when the user accepted.
using TReferenceEditor = std::function<bool(const QString& heading)>;

// Appends a row (the new-record rule gives it the next code and empty
// labels), lets the editor fill it, and posts it when accepted. The stored
// row is appended to the cache, labels as stored; that item is returned.
// None when the row was not stored: cancelled, refused by the database (its
// message shown), or not even begun because the append failed (its message
// shown, no editor opened, since nothing could be stored).
TCodeLabel* AddReferenceRow(Tfdb& db, TReferenceKind kind, const TReferenceEditor& edit);

// Lets the editor change the row of the item's code and, when stored,
// overwrites the item's labels with the stored ones. False, showing nothing,
// when the table has no row with that code; false when not stored.
bool ModifyReferenceRow(Tfdb& db, TReferenceKind kind, TCodeLabel& item, const TReferenceEditor& edit);

// Deletes the row of a cached code from the table, then the cache item.
// When the database refuses the deletion its message is shown and the row
// and the item both stay, so the list never hides a row that is still
// stored. A cached code whose row is already gone loses its item. False when
// the code is not cached or the deletion was refused. Objects still using
// the code keep it and show an empty label.
bool DeleteReferenceRow(Tfdb& db, TReferenceKind kind, int code);

// The cache's item of a code; none when it is not cached or no dossier is open.
TCodeLabel* FindReference(Tfdb& db, TReferenceKind kind, int code);
// The cache's lines in list order; empty without an open dossier.
QList<TListEntry> ReferenceEntries(Tfdb& db, TReferenceKind kind);

// The question asked before deleting a row shown with that label.
QString DeleteQuestion(TReferenceKind kind, const QString& rowLabel);

// The row to select after the row at deletedRow went from a list that now
// holds rowsLeft rows: the one that took its place, or the new last row;
// -1 when the list is empty.
int RowAfterDelete(int deletedRow, int rowsLeft);
