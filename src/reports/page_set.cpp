#include "reports/page_set.h"

#include "reports/report_units.h"

#include <QPainter>
#include <QPicture>

TPageSet::TPageSet(QObject* parent) : QObject(parent) {}

TPageSet::~TPageSet() = default;

void TPageSet::AddPage(const QPicture& page)
{
    // A page repeats its fonts, pens and cell frames: compressed it takes a
    // tenth of the memory, which a register of 3,000 pages needs.
    QByteArray compressed = qCompress(reinterpret_cast<const uchar*>(page.data()), int(page.size()), 1);
    compressed.squeeze();  // qCompress keeps room for the uncompressed size
    m_pages.push_back(std::move(compressed));
    emit pageAvailable(Count());
}

void TPageSet::Clear()
{
    m_pages.clear();
    m_finished = false;
}

void TPageSet::SetFinished()
{
    m_finished = true;
    emit finished();
}

void TPageSet::PaintPage(int n, QPainter& painter, qreal dotsPerMm) const
{
    if (n < 1 || n > Count()) return;
    QPicture picture;
    const QByteArray bytes = PageData(n);
    if (bytes.isEmpty()) return;
    picture.setData(bytes.constData(), uint(bytes.size()));
    painter.save();
    // Replaying, a picture scales itself from the resolution of the screen to
    // that of the device: that scaling is undone, the pages being in report
    // units whatever the screen.
    const QPaintDevice* device = painter.device();
    const qreal sx = device ? qreal(picture.logicalDpiX()) / device->logicalDpiX() : 1.0;
    const qreal sy = device ? qreal(picture.logicalDpiY()) / device->logicalDpiY() : 1.0;
    painter.scale(sx * dotsPerMm / kUnitsPerMm, sy * dotsPerMm / kUnitsPerMm);
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

QByteArray TPageSet::PageData(int n) const
{
    if (n < 1 || n > Count()) return QByteArray();
    return qUncompress(m_pages[size_t(n - 1)]);
}

qreal DotsPerMm(const QPaintDevice& device)
{
    return device.logicalDpiX() / 25.4;
}
