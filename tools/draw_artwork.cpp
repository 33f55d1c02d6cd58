// Draws assets/vantro-solmek.png, the maker's mark the banner shows.
// Usage: draw-artwork OUTPUT.png
//
// The banner takes the square at (395, 292), 318 x 315 pixels, of this image and shows it at
// 78 x 78, so the mark is drawn there with shapes bold enough to read at that size.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2)
        return 2;
    QImage image(713, 607, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(395, 292);
    const QColor orange("#f05a0a");
    const QColor deep("#bb4509");
    const QColor ink("#18243b");

    // A rounded tile in the brand orange, shaded to the deeper orange at its foot.
    QLinearGradient tile(0, 0, 0, 315);
    tile.setColorAt(0, orange);
    tile.setColorAt(1, deep);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tile);
    painter.drawRoundedRect(QRectF(6, 6, 306, 303), 64, 64);

    // Two sheets fanned apart at the top...
    painter.setBrush(QColor("#ffd9bf"));
    painter.save();
    painter.translate(128, 150);
    painter.rotate(-14);
    painter.drawRoundedRect(QRectF(-62, -92, 124, 164), 16, 16);
    painter.restore();
    painter.setBrush(Qt::white);
    painter.save();
    painter.translate(190, 150);
    painter.rotate(14);
    painter.drawRoundedRect(QRectF(-62, -92, 124, 164), 16, 16);
    painter.restore();

    // ...joined by an ink band: many pages, one tidy file.
    painter.setBrush(ink);
    QPainterPath band;
    band.addRoundedRect(QRectF(70, 196, 178, 62), 22, 22);
    painter.drawPath(band);
    painter.setPen(QPen(Qt::white, 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QPointF(108, 227), QPointF(196, 227));
    painter.drawPolyline(QPolygonF({QPointF(176, 208), QPointF(200, 227), QPointF(176, 246)}));
    painter.end();
    return image.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
