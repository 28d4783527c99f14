// Replacing a file by a prepared one: one rename onto the target, so the
// target's name never goes missing, and the replaced file kept as a backup of
// its own.

#include "dossier/file_replace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

void write(const QString& path, const QByteArray& content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

ino_t inodeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

TEST(ReplaceFile, TheTargetIsRenamedOverAndTheBackupIsItsOwnFile)
{
    struct Case {
        const char* what;
        const char* target;    // content before, nullptr when absent
        const char* atBackup;  // a file already at the backup's name, nullptr when none
        bool backup;
        const char* backupAfter;
    } cases[] = {
        {"replaced, backup kept", "OLD", nullptr, true, "OLD"},
        {"an older backup is replaced", "OLD", "OLDER", true, "OLD"},
        {"no backup asked", "OLD", nullptr, false, "<none>"},
        {"nothing to replace, nothing to back up", nullptr, nullptr, true, "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString target = dir.filePath("D.MDB"), prepared = dir.filePath("D.MDB.tmp"),
                      backup = dir.filePath("D.MDB.bak");
        if (c.target) write(target, c.target);
        if (c.atBackup) write(backup, c.atBackup);
        write(prepared, "NEW");
        const ino_t preparedInode = inodeOf(prepared), oldInode = inodeOf(target);

        QString error;
        ASSERT_TRUE(ReplaceFile(prepared, target, c.backup ? backup : QString(), &error)) << error.toStdString();
        EXPECT_EQ(read(target), "NEW");
        // The prepared file itself took the target's name: one rename, no copy in between.
        EXPECT_EQ(inodeOf(target), preparedInode);
        EXPECT_FALSE(QFile::exists(prepared));
        EXPECT_EQ(read(backup), c.backupAfter);
        if (c.target && c.backup) {
            EXPECT_EQ(inodeOf(backup), oldInode);  // the old file, not a new one
        }
    }
}

TEST(ReplaceFile, AFailureLeavesTheTargetAsItWas)
{
    struct Case {
        const char* what;
        bool preparedExists;
        bool folderAtBackup;
        bool folderAtTarget;
    } cases[] = {
        {"no prepared file", false, false, false},
        {"a folder where the backup goes", true, true, false},
        {"a folder under the target's name", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString target = dir.filePath("D.MDB"), prepared = dir.filePath("D.MDB.tmp"),
                      backup = dir.filePath("D.MDB.bak");
        if (c.folderAtTarget) QDir().mkpath(target + "/inside");
        else write(target, "OLD");
        if (c.folderAtBackup) QDir().mkpath(backup);
        if (c.preparedExists) write(prepared, "NEW");

        QString error;
        EXPECT_FALSE(ReplaceFile(prepared, target, backup, &error));
        EXPECT_FALSE(error.isEmpty());
        if (c.folderAtTarget) EXPECT_TRUE(QFileInfo(target).isDir());
        else EXPECT_EQ(read(target), "OLD");
        if (c.folderAtBackup) {
            EXPECT_TRUE(QFileInfo(backup).isDir());
        }
    }
}
