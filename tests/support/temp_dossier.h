#pragma once
// Throw-away dossiers for tests: a fresh copy of the built template in a
// temporary folder that disappears with the object.

#include <QString>
#include <QTemporaryDir>

class TTempDossier {
public:
    // A copy of the template named fileName inside a new temporary folder.
    explicit TTempDossier(const QString& fileName = QStringLiteral("TOLV-2010-2020-001.MDB"));
    const QString& path() const { return m_path; }
    QString dir() const { return m_dir.path(); }
    // Runs SQLite's own SQL on the file (outside any connection of the program).
    void native(const QString& sql) const;

private:
    QTemporaryDir m_dir;
    QString m_path;
};

QString TemplatePath();
