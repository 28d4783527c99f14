#pragma once
// A throw-away application folder for the dossier file tests: its
// "databases" folder is the program's dossiers folder while the object lives.

#include "dossier/app_paths.h"
#include "common/profile.h"
#include "data/sqlite_engine.h"
#include "support/temp_dossier.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <string>

class TDossierFolder {
public:
    TDossierFolder()
    {
        SetApplicationFolder(m_app.path());
        QDir().mkpath(databases());
    }
    ~TDossierFolder()
    {
        SetApplicationFolder(QString());
        Profile().SetValue(QStringLiteral("DATABASENAME"), QString());
    }
    QString app() const { return m_app.path(); }
    QString databases() const { return m_app.filePath(QStringLiteral("databases")); }
    QString inDatabases(const QString& name) const { return databases() + u'/' + name; }

private:
    QTemporaryDir m_app;
};

// A copy of the template at path, changed by SQLite's own SQL when given.
inline QString MakeDossier(const QString& path, const QString& prepare = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::copy(TemplatePath(), path);
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (!prepare.isEmpty()) {
        TSqliteEngine engine;
        engine.open(path);
        engine.executeNative(prepare);
    }
    return path;
}

// Content and modification time: equal fingerprints mean the file was not touched.
inline QByteArray Fingerprint(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "missing";
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1) +
           QByteArray::number(QFileInfo(path).lastModified().toMSecsSinceEpoch());
}

// The French label of a state, read straight from a dossier file; "?" when it cannot be read.
inline QString EtatLabel(const QString& path, int code)
{
    try {
        TSqliteEngine engine;
        engine.open(path, true);
        auto c = engine.query(QStringLiteral("select lib_fr from etats where code_etat=%1").arg(code));
        return c->next() ? c->value(0).toString() : QString();
    } catch (const SqlError&) {
        return QStringLiteral("?");
    }
}

// The names in a folder, sorted, joined by "|" (readable in a failure report).
inline std::string FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name).join(u'|').toStdString();
}
