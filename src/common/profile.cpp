#include "common/profile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString kLineBreak = QStringLiteral("\r\n");
const QString kLineBreakMark = QStringLiteral("$");

}  // namespace

void TOVProfile::Load(const QString& path)
{
    m_fileName = path;
    m_lines.clear();
    m_fileExisted = QFileInfo::exists(path);
    if (!m_fileExisted) return;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);  // a byte order mark left by a Windows editor

    // Files copied from Windows end their lines with CR LF; both forms are read.
    text.replace(kLineBreak, QStringLiteral("\n"));
    m_lines = text.split(u'\n');
    // The newline that ends the last line does not start another one.
    if (!m_lines.isEmpty() && m_lines.last().isEmpty()) m_lines.removeLast();
}

void TOVProfile::Save()
{
    if (m_fileName.isEmpty()) return;
    if (m_lines.isEmpty() && !m_fileExisted) return;

    QString text;
    for (const QString& line : m_lines) text += line + u'\n';

    // Written aside and renamed, so that a failed write never leaves half a profile.
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(text.toUtf8());
    if (file.commit()) m_fileExisted = true;
}

qsizetype TOVProfile::indexOfName(const QString& name) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const qsizetype eq = m_lines[i].indexOf(u'=');
        // A line without "=" carries no name and is only kept as it stands.
        if (eq < 0) continue;
        if (QStringView(m_lines[i]).left(eq).compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

QString TOVProfile::GetValue(const QString& name) const
{
    const qsizetype i = indexOfName(name);
    if (i < 0) return QString();
    const QString& line = m_lines[i];
    QString value = line.mid(line.indexOf(u'=') + 1).trimmed();
    value.replace(kLineBreakMark, kLineBreak);
    return value;
}

void TOVProfile::SetValue(const QString& name, const QString& value)
{
    // CR LF is the line break the values are read back with; a lone LF or CR
    // (what Qt's text fields give) would cut the line in the file just the
    // same, so it is marked too.
    QString stored = value;
    stored.replace(kLineBreak, kLineBreakMark);
    stored.replace(u'\n', kLineBreakMark);
    stored.replace(u'\r', kLineBreakMark);

    const qsizetype i = indexOfName(name);
    if (stored.isEmpty()) {
        if (i >= 0) m_lines.removeAt(i);
        return;
    }
    const QString line = name + u'=' + stored;
    if (i >= 0)
        m_lines[i] = line;
    else
        m_lines.append(line);
}

TOVProfile& Profile()
{
    static TOVProfile instance;
    return instance;
}
