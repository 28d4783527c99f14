#pragma once
// What the program says about itself: its version as built, the versions of
// the libraries it runs on, and the text of the "A propos de ..." box.

#include <QString>

// The program's version, as the build names it ("1.0").
QString ProgramVersion();
// The database engine's name and version as the running library reports it ("SQLite 3.40.1").
QString EngineVersion();
// The about box's text: program, version, Qt and engine versions, and the
// dossier open (dossierPath empty when none is).
QString AboutText(const QString& dossierPath);
