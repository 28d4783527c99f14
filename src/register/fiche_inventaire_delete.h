#pragma once
// Deleting the current inventory sheet of db_articles_fiche_inventaire,
// alone or together with the objects numbered within its run.

class QString;
class Tfdb;
class TTable;

// The answers of the deletion window.
enum TAskDeleteFiche { DeleteFicheNo = 0, DeleteFicheOnly = 1, DeleteFicheCascade = 2 };

// "Voulez-vous confirmer la suppression ..." naming the current sheet's number.
QString AskDeleteFicheText(const TTable& sheets);

// Acts on the deletion window's answer. Cascade deletes every object whose
// number lies within the sheet's run, whichever sheet or article it belongs
// to, then the sheet, in one transaction; a refusal is shown with the
// engine's message and leaves both as they were. True when something was
// deleted.
bool SupprimerFiche(Tfdb& db, int answer);
