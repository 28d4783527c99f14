#pragma once
// Turning lots of identical objects into register rows: an object stored
// once is copied onto the inventory numbers that follow it.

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
