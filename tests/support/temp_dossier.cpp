/*
 * Makes each throw-away dossier a copy of the template, found at the path fixed by the build,
 * inside a temporary folder, and runs native SQL on that copy when asked.
 */
#include "support/temp_dossier.h"

#include "data/sqlite_engine.h"

#include <QFile>

#include <stdexcept>

QString TemplatePath() { return QStringLiteral(TOLVANE_TEMPLATE_PATH); }

TTempDossier::TTempDossier(const QString& fileName)
{
    m_path = m_dir.filePath(fileName);
    if (!QFile::copy(TemplatePath(), m_path)) throw std::runtime_error("cannot copy the template dossier");
    // Sets read and write for the owner and read only for everyone else, so the program can write
    // to the copy.
    QFile(m_path).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

void TTempDossier::native(const QString& sql) const
{
    TSqliteEngine engine;
    engine.open(m_path);
    // Uses a separate engine that is opened only for this call.
    engine.executeNative(sql);
}
