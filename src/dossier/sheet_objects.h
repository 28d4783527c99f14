#pragma once
// Turning lots of identical objects into register rows: an object stored
// once is copied onto the inventory numbers that follow it, and a stored
// inventory sheet gets the objects of its run.

#include <QString>

class Tfdb;

// Copies object num_inv onto num_inv + 1 ... num_inv + count - 1, every
// column but the number kept. Refuses (false, no message, nothing copied)
// when count is 1 or less or when any number of that range is already
// used. Each copy statement the database refuses is shown with its text and
// the engine's message, and the others go on. True when the copies were run.
bool DupliquerInventaire(Tfdb& db, int num_inv, int count);

// True when the numbers num_inv + 1 ... num_inv + count - 1 are all free
// and within the 32-bit range of inventory numbers (a count of 1 or less
// needs none), so that DupliquerInventaire would copy.
bool DuplicationRangeFree(Tfdb& db, int num_inv, int count);

// What creating the objects of a sheet did.
struct TSheetObjectsResult {
    bool found = false;  // the sheet exists, its article is cached, its first number and count are not 0
    int created = 0;     // objects inserted
    int existing = 0;    // numbers of the run already used: skipped, their objects untouched
    QString error;       // the engine's message when the run was undone; empty otherwise
};

// Creates the objects of the sheet (code_art, num_ficheinv): one object per
// number of its run that is still free, with the sheet's entry date,
// provenance, value and assignment, the article's rubrique, state 1 and no
// exit date. Numbers already used are skipped and keep their objects. The
// inserts run in one transaction: a failure part-way undoes the whole run
// and is shown with the engine's message. The progress window shows for
// runs of more than 100 objects. A missing sheet, an article missing from
// the cache, a first number or a count of 0 create nothing, silently; so
// does a run that would pass the largest inventory number.
TSheetObjectsResult AutoInsertObjets(Tfdb& db, int code_art, int num_ficheinv);
