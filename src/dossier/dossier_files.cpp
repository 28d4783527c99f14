/*
 * Manages the files of the dossiers folder that the new-dossier procedure uses.
 * CreateDossierFromTemplate makes sure the folder exists and takes the first free numbered name
 * from NextDossierPath. It then asks for the two-character choice and only after that copies the
 * template with CopyTemplate, so a cancelled request leaves no file. The choice goes back with the
 * path, and ApplyNewDossierChoice applies it to the opened copy. WriteMarkerFile puts the marker
 * file in the folder so the open dialog can offer it.
 */
#include "dossier/dossier_files.h"
#include "common/ignored_error.h"

#include "common/interaction.h"
#include "dossier/app_paths.h"
#include "dossier/fdb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

void WriteMarkerFile(const QString& folder)
{
    // QSaveFile writes to a temporary file and renames it on commit; a failure to open returns
    // silently.
    QSaveFile f(folder + u'/' + MarkerFileName());
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write(MarkerFileName().toUtf8() + "\r\n");
    f.commit();
}

QString NextDossierPath(const QString& folder)
{
    for (int n = 1; n <= 999; ++n) {
        // With n equal to 7, the name is "TOLV-2010-2020-007.MDB". Numbers are tried in rising
        // order, so the lowest number with no file is taken first.
        const QString name = QStringLiteral("TOLV-2010-2020-%1.MDB").arg(n, 3, 10, QLatin1Char('0'));
        // Only the file name is upper-cased: the folder keeps the case the file system gives it.
        const QString path = QDir(folder).filePath(name.toUpper());
        if (!QFile::exists(path)) return path;
    }
    return {};
}

bool CopyTemplate(const QString& templateFile, const QString& path, QString* error)
{
    const auto fail = [error](const QString& reason) {
        if (error) *error = reason;
        return false;
    };
    // Both checks come before the copy, so an existing file at path is never touched or removed.
    if (!QFile::exists(templateFile)) return fail(QStringLiteral("le modèle n'existe pas"));
    if (QFile::exists(path)) return fail(QStringLiteral("un fichier de ce nom existe déjà"));
    QFile source(templateFile);
    if (!source.copy(path)) {
        // Nothing was at path before: whatever is there now is a partial copy of ours.
        QFile::remove(path);
        return fail(source.errorString());
    }
    // The owner gets read and write rights, since a template copied from a read-only medium could
    // keep its read-only permissions.
    QFile(path).setPermissions(QFile(path).permissions() | QFile::WriteOwner | QFile::ReadOwner);
    return true;
}

void ApplyNewDossierChoice(Tfdb& db, const QString& choice)
{
    const auto run = [&db](const char* sql) {
        try {
            db.Database1.Execute(QString::fromLatin1(sql));
        } catch (const SqlError& e) {
            IgnoreError(e, TOLVANE_WHERE);
        }
    };
    // A first character '0' keeps only sections whose code_rub_parent is 0, and a second character
    // '0' empties the articles; any other character keeps them. Failures are ignored.
    if (choice.startsWith(u'0')) run("delete from rubriques where code_rub_parent<>0");
    if (choice.size() > 1 && choice[1] == u'0') run("delete from articles");
    // Both tables are refreshed so that open views show the deletions.
    for (TTable* t : {&db.db_rubriques, &db.db_articles}) {
        try {
            t->Refresh();
        } catch (...) {
            IgnoreError(TOLVANE_WHERE);
        }
    }
}

namespace {

void reportNewDossierFailure(const QString& text)
{
    MessageBox(text, QStringLiteral("Nouveau Dossier"), TMsgIcon::Error);
}

}  // namespace

TNewDossier CreateDossierFromTemplate(const QString& templateFile, const TAskNewDossier& askNewDossier)
{
    if (!QFileInfo::exists(templateFile)) return {};
    const QString folder = DatabasesFolder();
    if (!QDir().mkpath(folder)) {
        reportNewDossierFailure(QStringLiteral(" Impossible de créer le dossier des bases de données :\r\n ") +
                                QDir::toNativeSeparators(folder));
        return {};
    }
    const QString path = NextDossierPath(folder);
    if (path.isEmpty()) {
        reportNewDossierFailure(
            QStringLiteral(" Tous les numéros de dossier, de 001 à 999, sont déjà pris dans :\r\n ") +
            QDir::toNativeSeparators(folder));
        return {};
    }
    const QString choice = askNewDossier ? askNewDossier(path) : QString();
    // An empty answer means the user cancelled, and nothing has been copied at that point.
    if (choice.isEmpty()) return {};
    QString reason;
    if (!CopyTemplate(templateFile, path, &reason)) {
        reportNewDossierFailure(QStringLiteral(" Le nouveau dossier n'a pas pu être créé :\r\n ") +
                                QDir::toNativeSeparators(path) + QStringLiteral("\r\n ") + reason);
        return {};
    }
    return {path, choice};
}
