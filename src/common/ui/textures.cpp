/*
 * Paints the main window's pictures in code: a grained 64×64 tile, a 120×24 tab background with a
 * vertical gradient (gold when selected, grey-blue otherwise) and a 400×28 header band with a
 * left-to-right blue gradient. Each call builds and returns a new pixmap, and no state is kept
 * between calls.
 */
#include "common/ui/textures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

QPixmap TextureTile()
{
    // A quiet, slightly grained blue-grey, the same at every start.
    QPixmap pm(64, 64);
    pm.fill(QColor(214, 222, 232));
    QPainter p(&pm);
    QRandomGenerator grain(1899);
    for (int i = 0; i < 700; ++i) {
        // bounded(30) yields 0 to 29, so shade runs from 200 to 229. A shade of 210 draws the
        // point in (202, 210, 220), a little bluer than grey.
        const int shade = 200 + int(grain.bounded(30));
        p.setPen(QColor(shade - 8, shade, shade + 10));
        p.drawPoint(int(grain.bounded(64)), int(grain.bounded(64)));
    }
    return pm;
}

QPixmap TabPicture(bool selected)
{
    QPixmap pm(120, 24);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, 24);
    if (selected) {
        g.setColorAt(0, QColor(255, 244, 196));
        g.setColorAt(1, QColor(236, 196, 84));
    } else {
        g.setColorAt(0, QColor(226, 232, 240));
        g.setColorAt(1, QColor(170, 184, 204));
    }
    p.fillRect(pm.rect(), g);
    p.setPen(QColor(110, 120, 140));
    // The rectangle is shrunk by one pixel because a pen outline is drawn one pixel wider and
    // taller than its rect, and the border must stay inside the 120×24 pixmap.
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    return pm;
}

QPixmap HeaderPicture()
{
    QPixmap pm(400, 28);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 400, 0);
    g.setColorAt(0, QColor(24, 58, 112));
    g.setColorAt(1, QColor(86, 132, 190));
    p.fillRect(pm.rect(), g);
    return pm;
}
