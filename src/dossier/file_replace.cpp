/*
 * Puts a prepared copy in place of a file by renaming it, after optionally keeping the old file
 * under a backup name. ReplaceFile checks that the prepared copy is a regular file, calls
 * keepBackup only when a backup name is given and the target exists, and renames last, so a
 * failure before the rename leaves the target as it was.
 */
#include "dossier/file_replace.h"

#include <QFile>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// QFile::encodeName gives the name in the local file-name encoding that std::filesystem reads from
// a narrow string.
fs::path pathOf(const QString& file) { return fs::path(QFile::encodeName(file).toStdString()); }

bool fail(QString* error, const QString& reason)
{
    if (error) *error = reason;
    return false;
}

QString reasonOf(const std::error_code& ec) { return QString::fromLocal8Bit(ec.message().c_str()); }

// The file at target, kept under backup before it is replaced.
bool keepBackup(const fs::path& target, const fs::path& backup, QString* error)
{
    std::error_code ec;
    // symlink_status examines the backup name itself, so a link found there is removed rather than
    // followed.
    const fs::file_status old = fs::symlink_status(backup, ec);
    if (fs::exists(old)) {
        if (!fs::is_regular_file(old) && !fs::is_symlink(old))
            return fail(error, QStringLiteral("« %1 » n'est pas un fichier").arg(QString::fromStdString(backup.string())));
        if (!fs::remove(backup, ec)) return fail(error, reasonOf(ec));
    }
    // A hard link keeps the old data without copying it; when linking fails, a full copy is made
    // instead.
    fs::create_hard_link(target, backup, ec);
    if (!ec) return true;
    ec.clear();
    if (!fs::copy_file(target, backup, ec)) {
        fs::remove(backup, ec);
        return fail(error, reasonOf(ec));
    }
    return true;
}

}  // namespace

bool ReplaceFile(const QString& prepared, const QString& target, const QString& backup, QString* error)
{
    const fs::path from = pathOf(prepared), to = pathOf(target);
    std::error_code ec;
    if (!fs::is_regular_file(from, ec)) return fail(error, QStringLiteral("la copie préparée n'existe pas"));
    if (!backup.isEmpty() && fs::exists(to, ec) && !keepBackup(to, pathOf(backup), error)) return false;
    // rename(2) replaces the target in one step; removing it first would leave a moment without it.
    fs::rename(from, to, ec);
    if (ec) return fail(error, reasonOf(ec));
    return true;
}
