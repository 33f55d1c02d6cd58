/*
 * Draws the icon in code: a rounded square with two overlapping sheets, the front one carrying two
 * lines.
 */
#include "app/app_icon.h"

#include <QPainter>

QPixmap app_icon_pixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const qreal scale = static_cast<qreal>(size) / 64.0;
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    painter.setBrush(QColor("#bb4509"));
    painter.drawRoundedRect(QRectF(0, 0, 64, 64), 16, 16, Qt::AbsoluteSize);
    painter.setBrush(QColor("#ffc499"));
    painter.drawRoundedRect(QRectF(17, 12, 26, 34), 4, 4, Qt::AbsoluteSize);
    painter.setBrush(QColor("white"));
    painter.drawRoundedRect(QRectF(23, 19, 26, 34), 4, 4, Qt::AbsoluteSize);

    painter.setPen(QPen(QColor("#bb4509"), 3));
    painter.drawLine(QPointF(29, 31), QPointF(42, 31));
    painter.drawLine(QPointF(29, 38), QPointF(42, 38));
    // Painting ends before the pixmap is handed out, while the painter is still in scope.
    painter.end();
    return pixmap;
}

QIcon app_icon(int size) {
    return QIcon(app_icon_pixmap(size));
}
