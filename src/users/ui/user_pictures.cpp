/*
 * Draws the pictures of the user windows with QPainter on transparent pixmaps. personPixmap draws
 * a person on a 16-unit grid scaled to the size asked for, so the 16- and 32-pixel versions share
 * one drawing. UserIcon holds both sizes, so the icon can pick one by size. KeyPicture draws a
 * fixed 40×40 key: a ring, a shaft, two teeth and a white hole.
 */
#include "users/ui/user_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QPixmap personPixmap(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // For 32 pixels the factor is 2, so the head ellipse from 4.8 to 11.2 covers 9.6 to 22.4.
    p.scale(size / 16.0, size / 16.0);
    p.setPen(QPen(QColor(40, 70, 120), 0.8));
    p.setBrush(QColor(90, 140, 210));
    QPainterPath body;
    body.moveTo(2, 15.5);
    body.cubicTo(2, 10, 5, 9, 8, 9);
    body.cubicTo(11, 9, 14, 10, 14, 15.5);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(QColor(245, 205, 160));
    p.drawEllipse(QRectF(4.8, 1.2, 6.4, 6.8));
    return pm;
}

}  // namespace

QIcon UserIcon()
{
    QIcon icon;
    icon.addPixmap(personPixmap(16));
    icon.addPixmap(personPixmap(32));
    return icon;
}

QPixmap KeyPicture()
{
    QPixmap pm(40, 40);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 90, 20), 1.5));
    p.setBrush(QColor(235, 190, 60));
    p.drawEllipse(QRectF(3, 12, 16, 16));
    p.drawRect(QRectF(17, 17.5, 19, 5));
    p.drawRect(QRectF(29, 22, 3.5, 6));
    p.drawRect(QRectF(23, 22, 3.5, 4.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(7.5, 16.5, 7, 7));
    return pm;
}
