#pragma once
// Files of the dossiers folder: the marker that stands for "new dossier" in
// the open dialog, the numbering of new dossiers, the copy of the template,
// and what a new dossier keeps of the template's content.

#include <QString>

class Tfdb;

// Writes the one-line marker file "Créer un nouveau Dossier.mdb" into the folder.
void WriteMarkerFile(const QString& folder);
// The first "TOLV-2010-2020-nnn.MDB" of the folder that names no file, upper-cased;
// empty when 001 to 999 are all taken.
QString NextDossierPath(const QString& folder);
// Copies the template onto a path where no file is; false when the copy failed.
bool CopyTemplate(const QString& templateFile, const QString& path);
// Removes what the new-dossier choice leaves out: "0?" the sections, "?0" the articles.
void ApplyNewDossierChoice(Tfdb& db, const QString& choice);
