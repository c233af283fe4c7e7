/*
 * Paints the access point in memory, so no image file is needed. Positions and lamp radii are
 * fractions of the requested size, while pen width and corner radius are fixed pixels.
 */
#include "devices/access_point/access_point_picture.h"

#include <QPainter>

QPixmap AccessPointPicture(const QSize& size) {
    QPixmap pixmap(size);
    // A new pixmap holds undefined pixels until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    const QColor deepBlue(0x1F, 0x3A, 0x68);
    p.setPen(QPen(deepBlue, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(w * 0.25, h * 0.55), QPointF(w * 0.18, h * 0.1));
    p.drawLine(QPointF(w * 0.75, h * 0.55), QPointF(w * 0.82, h * 0.1));
    p.setBrush(QColor(0xC8, 0xD8, 0xF0));
    p.drawRoundedRect(QRectF(w * 0.08, h * 0.55, w * 0.84, h * 0.3), 6, 6);
    p.setBrush(QColor(0x3C, 0xB0, 0x4A));
    p.setPen(Qt::NoPen);
    // At a width of 92 the lamp centres fall at 27.6, 46 and 64.4.
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(w * (0.3 + 0.2 * i), h * 0.7), w * 0.035, w * 0.035);
    return pixmap;
}
