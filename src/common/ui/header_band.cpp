/*
 * Paints a fixed-height band: the header picture stretched over it and a bold white caption inset
 * 8 pixels from the left.
 */
#include "common/ui/header_band.h"

#include "common/ui/textures.h"

#include <QPainter>

THeaderBand::THeaderBand(const QString& caption, QWidget* parent) : QWidget(parent), m_caption(caption)
{
    setFixedHeight(fontMetrics().height() + 12);
}

void THeaderBand::paintEvent(QPaintEvent*)
{
    // Built once per process, at the first paint of any band.
    static const QPixmap picture = HeaderPicture();
    QPainter p(this);
    p.drawPixmap(rect(), picture);
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(rect().adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, m_caption);
}
