#pragma once
// The profile: a small name=value text file kept with the installation. It
// remembers, from one run to the next, the dossier to open and the last user
// name. It is loaded once at start, read and changed in memory while the
// program runs, and written back once at the end.

#include <QString>
#include <QStringList>

class TOVProfile {
public:
    // Reads the file when it exists. A file that cannot be read leaves the
    // profile empty; no error is shown.
    void Load(const QString& path);

    // Writes the lines back to the file named at Load, unless the profile
    // is empty and there was no file to begin with (a run that remembered
    // nothing leaves no file behind). Errors are ignored.
    void Save();

    // The value of the first line whose name matches (case ignored),
    // trimmed, each "$" turned into a CR LF line break; empty when absent.
    QString GetValue(const QString& name) const;

    // Replaces the first line of that name in place, or appends one; an
    // empty value removes the line. Line breaks are stored as "$", so that
    // every value stays on its line. Only memory changes.
    void SetValue(const QString& name, const QString& value);

    // The file named at Load.
    QString FileName() const { return m_fileName; }

private:
    qsizetype indexOfName(const QString& name) const;

    QString m_fileName;
    QStringList m_lines;
    bool m_fileExisted = false;
};

// The process-wide profile.
TOVProfile& Profile();
