// The report file (.QRP): a versioned format of this program.
//
//   8 bytes   magic "TOLVQRP\n"
//   quint32   format version
//   then, as a QDataStream of version Qt 6.0, big-endian:
//   QString   title
//   double    page width, page height (mm)
//   quint32   report units per millimetre
//   quint32   page count
//   page count × (quint64 offset from the start of the file, quint32 length)
//   the pages, each the bytes of a QPicture (which carry their own format)
//   compressed by qCompress (a 4-byte length, then a zlib stream)

#include "reports/page_set.h"

#include "reports/report_units.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr char kMagic[8] = {'T', 'O', 'L', 'V', 'Q', 'R', 'P', '\n'};
constexpr quint32 kFormatVersion = 1;
constexpr auto kStreamVersion = QDataStream::Qt_6_0;
// A page is a compressed QPicture: its uncompressed length, then a zlib
// stream, whose first byte says "deflate".
bool looksLikePage(const QByteArray& page)
{
    return page.size() > 6 && (uchar(page[4]) & 0x0f) == 8;
}

QString shownName(const QString& fileName)
{
    return QFileInfo(fileName).fileName().isEmpty() ? fileName : QFileInfo(fileName).fileName();
}

[[noreturn]] void refuse(const QString& fileName, const QString& why)
{
    throw ReportFileError(QStringLiteral("Le fichier « %1 » ne peut pas être ouvert : %2").arg(shownName(fileName), why));
}

struct TIndexEntry {
    quint64 offset = 0;
    quint32 length = 0;
};

}  // namespace

void TPageSet::Save(const QString& fileName) const
{
    const auto fail = [&](const QString& why) {
        throw ReportFileError(QStringLiteral("Le fichier « %1 » ne peut pas être enregistré : %2").arg(fileName, why));
    };
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) fail(file.errorString());

    QByteArray header;
    {
        QDataStream s(&header, QIODevice::WriteOnly);
        s.setVersion(kStreamVersion);
        s.writeRawData(kMagic, sizeof kMagic);
        s << kFormatVersion << m_title << double(m_pageSizeMm.width()) << double(m_pageSizeMm.height())
          << quint32(kUnitsPerMm) << quint32(m_pages.size());
        quint64 offset = quint64(header.size()) + quint64(m_pages.size()) * (sizeof(quint64) + sizeof(quint32));
        for (const QByteArray& page : m_pages) {
            s << offset << quint32(page.size());
            offset += quint64(page.size());
        }
    }
    bool written = file.write(header) == header.size();
    for (size_t i = 0; written && i < m_pages.size(); ++i)
        written = file.write(m_pages[i]) == m_pages[i].size();
    if (!written) {
        const QString why = file.errorString();
        file.cancelWriting();
        fail(why);
    }
    if (!file.commit()) fail(file.errorString());
}

void TPageSet::Load(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) refuse(fileName, file.errorString());
    const qint64 fileSize = file.size();
    if (fileSize == 0) refuse(fileName, QStringLiteral("il est vide."));

    const QString notOurs = QStringLiteral("ce n'est pas un fichier d'état de ce programme.");
    const QString damaged = QStringLiteral("il est incomplet ou endommagé.");
    char magic[sizeof kMagic] = {};
    if (file.read(magic, sizeof magic) != qint64(sizeof magic) || memcmp(magic, kMagic, sizeof kMagic) != 0)
        refuse(fileName, notOurs);

    QDataStream s(&file);
    s.setVersion(kStreamVersion);
    quint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok) refuse(fileName, damaged);
    if (version != kFormatVersion)
        refuse(fileName, QStringLiteral("il est de la version %1 du format, ce programme lit la version %2.")
                             .arg(version)
                             .arg(kFormatVersion));

    QString title;
    double width = 0, height = 0;
    quint32 units = 0, count = 0;
    s >> title >> width >> height >> units >> count;
    if (s.status() != QDataStream::Ok || units != quint32(kUnitsPerMm) || !(width > 0) || !(height > 0))
        refuse(fileName, damaged);
    // Each page takes at least its index entry: a count beyond that is damage,
    // not a reason to reserve memory.
    const qint64 entrySize = sizeof(quint64) + sizeof(quint32);
    if (qint64(count) > (fileSize - file.pos()) / entrySize) refuse(fileName, damaged);

    std::vector<TIndexEntry> index(count);
    for (TIndexEntry& e : index) s >> e.offset >> e.length;
    if (s.status() != QDataStream::Ok) refuse(fileName, damaged);

    std::vector<QByteArray> pages;
    pages.reserve(count);
    for (const TIndexEntry& e : index) {
        if (e.offset > quint64(fileSize) || e.length > quint64(fileSize) - e.offset || !file.seek(qint64(e.offset)))
            refuse(fileName, damaged);
        QByteArray page = file.read(qint64(e.length));
        // Inflating checks the page's own checksum: a damaged page is refused
        // now rather than printed blank later.
        if (page.size() != qsizetype(e.length) || !looksLikePage(page) || !qUncompress(page).startsWith("QPIC"))
            refuse(fileName, damaged);
        pages.push_back(std::move(page));
    }

    m_title = title;
    m_pageSizeMm = QSizeF(width, height);
    m_pages = std::move(pages);
    m_finished = true;
    emit pageAvailable(Count());
    emit finished();
}
