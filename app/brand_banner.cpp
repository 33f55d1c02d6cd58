/*
 * Paints the banner from one image file and two lines of text. The constructor loads the image
 * once, and set_compact changes the scale and the widget's size together. paintEvent then draws in
 * fixed 260 by 88 coordinates, which the scale maps onto the widget.
 */
#include "app/brand_banner.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>

QString artwork_path() {
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    return QFileInfo(program).absolutePath() + QStringLiteral("/assets/vantro-solmek.png");
}

// A font sized in points reports a pixel size of -1, so it comes back unchanged.
QFont fit_wordmark(QFont font, int width) {
    const QString word = QStringLiteral("VantroSolmek");
    // Stop at 1 px: no font is that wide, but a broken one must not loop forever.
    while (QFontMetrics(font).horizontalAdvance(word) > width && font.pixelSize() > 1)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

BrandBanner::BrandBanner(QWidget* parent) : QWidget(parent) {
    art.load(artwork_path());
    setFixedSize(260, 88);
    setAccessibleName(QStringLiteral("Vantro Solmek \u2014 Karv, Desso, Tulm"));
}

void BrandBanner::set_compact(bool compact) {
    // Compact gives 156 by 53 pixels: 260 * 0.6 is 156, and 88 * 0.6 is 52.8, rounded to 53.
    scale_ = compact ? 0.6 : 1.0;
    setFixedSize(qRound(260 * scale_), qRound(88 * scale_));
    update();
}

void BrandBanner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.scale(scale_, scale_);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    // A failed load leaves the pixmap null; the text is then painted without the mark.
    if (!art.isNull())
        painter.drawPixmap(QRectF(0, 5, 78, 78), art, QRectF(395, 292, 318, 315));

    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(26);
    font.setWeight(QFont::Black);
    painter.setFont(font);
    // The text starts at 86, so a width of at most 172 ends it by 258, inside the 260.
    font = fit_wordmark(font, 172);
    painter.setFont(font);

    painter.setPen(QColor("#f05a0a"));
    painter.drawText(QPoint(86, 41), QStringLiteral("Vantro"));
    const int advance = painter.fontMetrics().horizontalAdvance(QStringLiteral("Vantro"));
    painter.setPen(QColor("#18243b"));
    painter.drawText(QPoint(86 + advance, 41), QStringLiteral("Solmek"));

    font.setPixelSize(10);
    font.setWeight(QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    painter.setFont(font);
    painter.drawText(QPoint(87, 60), QStringLiteral("KARV \u2022 DESSO \u2022 TULM"));
}
