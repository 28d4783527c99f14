#pragma once
// What the program says about itself: its version as built, the versions of
// the libraries it runs on, and the text of the "A propos de ..." box.

#include <QString>

// The program's version, as the build names it ("1.0").
QString ProgramVersion();
// A version as the window captions show it: the major number, a point and the
// minor number on two digits ("1.0" shows as "1.00", "2.5" as "2.05").
QString CaptionVersion(const QString& version = ProgramVersion());
// The database engine's name and version as the running library reports it ("SQLite 3.40.1").
QString EngineVersion();
// The about box's text: program, version, Qt and engine versions, and the
// dossier open (dossierPath empty when none is).
QString AboutText(const QString& dossierPath);
