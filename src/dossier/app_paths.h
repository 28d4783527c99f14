#pragma once
// Where the program finds and keeps its files: beside the executable, as an
// installed program has them; when that folder cannot be written, the
// dossiers and the profile go to the user's data folder instead.

#include <QString>

QString ApplicationFolder();
QString TemplateFile();        // "tolvane.new" beside the program
QString DatabasesFolder();     // "databases" beside the program, or in the user's data folder
QString ProfileFile();         // "Profile.txt" beside the program, or in the user's data folder
QString MarkerFileName();      // "Créer un nouveau Dossier.mdb"
// Overrides the application folder (tests and tools); empty restores the default.
void SetApplicationFolder(const QString& folder);
