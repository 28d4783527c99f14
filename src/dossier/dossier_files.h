#pragma once
// Files of the dossiers folder: the marker that stands for "new dossier" in
// the open dialog, the numbering of new dossiers, the copy of the template,
// and what a new dossier keeps of the template's content.

#include "dossier/connection.h"

#include <QString>

#include <functional>

class Tfdb;

// Writes the one-line marker file "Créer un nouveau Dossier.mdb" into the folder.
void WriteMarkerFile(const QString& folder);
// The first "TOLV-2010-2020-nnn.MDB" of the folder that names no file, upper-cased;
// empty when 001 to 999 are all taken.
QString NextDossierPath(const QString& folder);
// Copies the template onto a path where no file is; false when the copy failed,
// with the reason in *error when given. A failed copy leaves no file at path.
bool CopyTemplate(const QString& templateFile, const QString& path, QString* error = nullptr);
// Removes what the new-dossier choice leaves out: "0?" the sections, "?0" the articles.
void ApplyNewDossierChoice(Tfdb& db, const QString& choice);

// Asks the user about a new dossier of that path: the two-character choice,
// empty when cancelled.
using TAskNewDossier = std::function<QString(const QString& path)>;

// The new-dossier procedure, without its window: numbers the new file in the
// dossiers folder, asks, copies the template. A missing template returns an
// empty path without a word (the installation has no template to offer);
// a folder that cannot be made, no free number or a failed copy are reported
// and also return an empty path, with no file left behind.
TNewDossier CreateDossierFromTemplate(const QString& templateFile, const TAskNewDossier& askNewDossier);
