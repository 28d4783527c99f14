#include "common/profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path() const { return dir.filePath("Profile.txt"); }

    void writeFile(const QByteArray& bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray readFile() const
    {
        QFile file(path());
        if (!file.open(QIODevice::ReadOnly)) return QByteArray();
        return file.readAll();
    }

    // A profile as the program has it after start-up.
    TOVProfile loaded(const QByteArray& content) const
    {
        writeFile(content);
        TOVProfile profile;
        profile.Load(path());
        return profile;
    }

    QTemporaryDir dir;
};

TEST_F(ProfileTest, NamesIgnoreCaseAndTheFirstLineWins)
{
    TOVProfile p = loaded("databasename=/data/TOLV-2010-2020-001.MDB\n"
                          "DATABASENAME=/data/other.MDB\n"
                          "Last_UserName=ADMIN\n");
    EXPECT_EQ(p.GetValue("DATABASENAME"), "/data/TOLV-2010-2020-001.MDB");
    EXPECT_EQ(p.GetValue("LAST_USERNAME"), "ADMIN");
    EXPECT_EQ(p.GetValue("absent"), "");

    // Setting replaces the first line in place; the later duplicate stays
    // behind it and shows again once the first is removed.
    p.SetValue("DataBaseName", "/data/new.MDB");
    EXPECT_EQ(p.GetValue("DATABASENAME"), "/data/new.MDB");
    p.Save();
    const QList<QByteArray> lines = readFile().split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].toLower() == "databasename=/data/new.mdb") << lines[0].toStdString();
    EXPECT_EQ(lines[1], "DATABASENAME=/data/other.MDB");
    EXPECT_EQ(lines[2], "Last_UserName=ADMIN");

    p.SetValue("DATABASENAME", "");
    EXPECT_EQ(p.GetValue("DATABASENAME"), "/data/other.MDB");
}

TEST_F(ProfileTest, FirstEqualsSignSeparatesAndValuesAreTrimmed)
{
    TOVProfile p = loaded("FILTER=valeur>=100 and x=1\n"
                          "LAST_USERNAME=   SAÏD  \t\n"
                          "EMPTY=\n"
                          "no equals sign on this line\n"
                          "=orphan value\n");
    EXPECT_EQ(p.GetValue("FILTER"), "valeur>=100 and x=1");
    EXPECT_EQ(p.GetValue("LAST_USERNAME"), QString::fromUtf8("SAÏD"));
    EXPECT_EQ(p.GetValue("EMPTY"), "");
    EXPECT_EQ(p.GetValue("no equals sign on this line"), "");
    EXPECT_EQ(p.GetValue("FILTER=valeur>"), "");  // a name never holds "="

    // A value holding "=" is stored and read back whole.
    p.SetValue("PATH", "/srv/a=b/c.MDB");
    p.Save();
    TOVProfile again;
    again.Load(path());
    EXPECT_EQ(again.GetValue("PATH"), "/srv/a=b/c.MDB");
    EXPECT_EQ(again.GetValue("FILTER"), "valeur>=100 and x=1");
    // Lines that carry no name are kept as they were.
    EXPECT_TRUE(readFile().contains("\nno equals sign on this line\n"));
    EXPECT_TRUE(readFile().contains("\n=orphan value\n"));
}

TEST_F(ProfileTest, LineBreaksTravelAsDollarSigns)
{
    TOVProfile p;
    p.Load(path());
    p.SetValue("NOTE", "première ligne\r\nseconde ligne");
    p.SetValue("LF", "un\ndeux");  // what Qt's text fields give
    p.Save();
    EXPECT_EQ(readFile(), QString::fromUtf8("NOTE=première ligne$seconde ligne\nLF=un$deux\n").toUtf8());

    TOVProfile again;
    again.Load(path());
    EXPECT_EQ(again.GetValue("NOTE"), QString::fromUtf8("première ligne\r\nseconde ligne"));
    EXPECT_EQ(again.GetValue("LF"), "un\r\ndeux");

    // A "$" typed into the file comes back as a line break; the value is
    // trimmed before, so blanks around it stay.
    TOVProfile typed = loaded("PRICE=  10$ or 12$  \n");
    EXPECT_EQ(typed.GetValue("PRICE"), "10\r\n or 12\r\n");
}

TEST_F(ProfileTest, NothingIsWrittenBeforeSave)
{
    TOVProfile p = loaded("A=1\n");
    p.SetValue("A", "2");
    p.SetValue("B", "3");
    EXPECT_EQ(readFile(), "A=1\n");
    p.Save();
    EXPECT_EQ(readFile(), "A=2\nB=3\n");
}

TEST_F(ProfileTest, NoFileIsCreatedForAnEmptyProfile)
{
    TOVProfile p;
    p.Load(path());
    EXPECT_EQ(p.FileName(), path());
    p.SetValue("DATABASENAME", "/data/x.MDB");
    p.SetValue("databasename", "");  // removes it again
    EXPECT_EQ(p.GetValue("DATABASENAME"), "");
    p.Save();
    EXPECT_FALSE(QFileInfo::exists(path()));

    // Setting an empty value for an absent key adds nothing either.
    p.SetValue("LAST_USERNAME", "");
    p.Save();
    EXPECT_FALSE(QFileInfo::exists(path()));
}

TEST_F(ProfileTest, AnExistingFileIsEmptiedWhenItsLastLineGoes)
{
    TOVProfile p = loaded("LAST_USERNAME=ADMIN\n");
    p.SetValue("last_username", "");
    p.Save();
    ASSERT_TRUE(QFileInfo::exists(path()));
    EXPECT_EQ(readFile(), "");
}

TEST_F(ProfileTest, AFirstSaveCreatesTheFile)
{
    TOVProfile p;
    p.Load(path());
    p.SetValue("DATABASENAME", QString::fromUtf8("/home/مستخدم/Créer un nouveau Dossier.mdb"));
    p.Save();
    EXPECT_EQ(readFile(), QString::fromUtf8("DATABASENAME=/home/مستخدم/Créer un nouveau Dossier.mdb\n").toUtf8());
    TOVProfile again;
    again.Load(path());
    EXPECT_EQ(again.GetValue("DATABASENAME"), QString::fromUtf8("/home/مستخدم/Créer un nouveau Dossier.mdb"));
}

TEST_F(ProfileTest, WindowsLineEndsAndByteOrderMarkAreRead)
{
    TOVProfile p = loaded("\xEF\xBB\xBF" "DATABASENAME=C:\\TOLVANE\\databases\\TOLV-2010-2020-001.MDB\r\n"
                          "LAST_USERNAME=ADMIN\r\n");
    EXPECT_EQ(p.GetValue("DATABASENAME"), "C:\\TOLVANE\\databases\\TOLV-2010-2020-001.MDB");
    p.SetValue("LAST_USERNAME", "USER1");
    p.Save();
    EXPECT_EQ(readFile(), "DATABASENAME=C:\\TOLVANE\\databases\\TOLV-2010-2020-001.MDB\nLAST_USERNAME=USER1\n");
}

TEST_F(ProfileTest, UnreadableOrUnwritableFilesAreIgnored)
{
    // A folder where the file should be cannot be read: the profile starts
    // empty, and the save that follows fails without a word.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Profile.txt"));
    TOVProfile p;
    p.Load(path());
    EXPECT_EQ(p.GetValue("DATABASENAME"), "");
    p.SetValue("DATABASENAME", "/data/x.MDB");
    p.Save();
    EXPECT_TRUE(QFileInfo(path()).isDir());
    EXPECT_EQ(p.GetValue("DATABASENAME"), "/data/x.MDB");

    // A folder that does not exist: nothing is written, nothing breaks.
    TOVProfile nowhere;
    nowhere.Load(dir.filePath("missing/Profile.txt"));
    nowhere.SetValue("A", "1");
    nowhere.Save();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing")));
}

TEST_F(ProfileTest, LoadStartsAfresh)
{
    TOVProfile p = loaded("A=1\n");
    p.SetValue("B", "2");
    p.Load(dir.filePath("other.txt"));
    EXPECT_EQ(p.GetValue("A"), "");
    EXPECT_EQ(p.GetValue("B"), "");
    p.Save();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("other.txt")));
}

}  // namespace
