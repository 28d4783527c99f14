/*
 * Handles dossier files in the databases folder: the marker file offered in the file chooser, the
 * next free numbered dossier name, copying the template, and trimming a new dossier's data
 * according to a two-character choice.
 */
#include "data/dossier_files.h"

#include "data/app_paths.h"
#include "data/fdb.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

void WriteMarkerFile(const QString& folder)
{
    QSaveFile f(folder + u'/' + MarkerFileName());
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write(MarkerFileName().toUtf8() + "\r\n");
    f.commit();
}

QString NextDossierPath(const QString& folder)
{
    // Names run from 001 to 999, and the first free one is returned, for example
    // "TOLV-2010-2020-001.MDB". When all are taken the result is empty.
    for (int n = 1; n <= 999; ++n) {
        const QString name = QStringLiteral("TOLV-2010-2020-%1.MDB").arg(n, 3, 10, QLatin1Char('0'));
        // Only the file name is upper-cased: the folder keeps the case the file system gives it.
        const QString path = QDir(folder).filePath(name.toUpper());
        if (!QFile::exists(path)) return path;
    }
    return {};
}

bool CopyTemplate(const QString& templateFile, const QString& path)
{
    // An existing dossier is never overwritten, and a missing template fails at once.
    if (!QFile::exists(templateFile) || QFile::exists(path)) return false;
    if (!QFile::copy(templateFile, path)) return false;
    QFile(path).setPermissions(QFile(path).permissions() | QFile::WriteOwner | QFile::ReadOwner);
    return true;
}

void ApplyNewDossierChoice(Tfdb& db, const QString& choice)
{
    const auto run = [&db](const char* sql) {
        try {
            db.Database1.Execute(QString::fromLatin1(sql));
        } catch (const SqlError&) {
        }
    };
    // A '0' first removes every rubrique whose parent is not 0. A '0' second empties the articles.
    // Failures are ignored, and both tables are refreshed afterwards so they show the result.
    if (choice.startsWith(u'0')) run("delete from rubriques where code_rub_parent<>0");
    if (choice.size() > 1 && choice[1] == u'0') run("delete from articles");
    for (TTable* t : {&db.db_rubriques, &db.db_articles}) {
        try {
            t->Refresh();
        } catch (...) {
        }
    }
}
