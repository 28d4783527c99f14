#pragma once
// What the register page's commands do to the data, without their windows:
// the delete question with the sheet the object belongs to, deleting every
// listed object, going to a number, and the days that have movements.

#include <QDate>
#include <QString>

class Tfdb;

// "Voulez-vous confirmer la suppression de l'Objet inventorié n° N ?    ",
// followed, when an inventory sheet covers N, by the sheet's sentence.
QString DeleteObjectQuestion(Tfdb& db, int num_inv);
// "delete from inventaire where " + the register's current filter; a refusal
// (no filter at all) deletes nothing. The register and the highest number follow.
void DeleteListedObjects(Tfdb& db);
// The rubrique of object N, 0 when there is no such object.
int RubriqueOfObject(Tfdb& db, int num_inv);
// The next (step +1) or previous (step -1) day with movements after or
// before day; a null date when there is none.
QDate MovementDay(Tfdb& db, const QDate& day, int step);
