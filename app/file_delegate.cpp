/*
 * Paints the rows of the file list, and the text shown when it is empty. FileDelegate::paint reads
 * what it needs from the model index through the row helpers, then works from both ends of the
 * card: the number and picture push the name's left edge, the notes push its right edge, and the
 * name is elided into what remains. The picture comes from the thumbnail store, which is asked
 * again at each paint and answers with a state, so a row may first show a blank sheet. Painter
 * state is saved and restored around the painting of a row and of a picture.
 */
#include "app/file_delegate.h"

#include "app/file_row.h"
#include "app/thumbnails/thumbnail_store.h"
#include "core/pdf/page_choice.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

// Rows count from 0 and numbers from 1: row 0 reads "01" and row 99 reads "100".
QString row_number_text(int row) {
    return QStringLiteral("%1").arg(row + 1, 2, 10, QChar('0'));
}

QFont painted_font(const QString& family, qreal point_size, QFont::Weight weight) {
    QFont font(family);
    font.setPointSizeF(point_size);
    font.setWeight(weight);
    return font;
}

// Measures the widest digit, so the result depends only on the font and the row count and names
// line up in all rows. With 150 rows and digits 10 px wide it gives 40 + 3 * 10 + 8 = 78; with two
// digits, 68 gives way to the minimum of 76. The 40 must match the number's left inset in paint().
int name_offset(const QFontMetrics& number_metrics, int row_count) {
    int digit = 0;
    for (char c = '0'; c <= '9'; ++c)
        digit = std::max(digit, number_metrics.horizontalAdvance(QLatin1Char(c)));
    const int digits = static_cast<int>(row_number_text(std::max(row_count, 1) - 1).size());
    return std::max(76, 40 + digits * digit + 8);
}

void FileDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    const QRect card = option.rect.adjusted(3, 4, -3, -4);
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter->setBrush(QColor(selected ? "#fff2e8" : "#ffffff"));
    painter->setPen(QPen(QColor(selected ? "#efb28b" : "#e2e7ef"), 1));
    painter->drawRoundedRect(card, 10, 10, Qt::AbsoluteSize);

    // The two cards of an interleaved pair are joined at their left edge.
    painter->setPen(QPen(QColor("#efb28b"), 2));
    // Each row paints its own half of the joint: the upper one from its card down just past its
    // rectangle, the lower one from the top of its rectangle to its card.
    const int joint = card.left() + 17;
    if (row_pairing(index) != tandrel::Interleave::None)
        painter->drawLine(joint, card.bottom(), joint, option.rect.bottom() + 1);
    if (row_paired_from_before(index) != tandrel::Interleave::None)
        painter->drawLine(joint, option.rect.top(), joint, card.top());

    const QString segoe = QStringLiteral("Segoe UI");
    painter->setPen(QColor("#8994a8"));
    painter->setFont(painted_font(segoe, 11, QFont::Normal));
    painter->drawText(card.adjusted(12, 0, 0, 0), Qt::AlignVCenter, QStringLiteral("\u283F"));

    painter->setPen(QColor("#bb4509"));
    painter->setFont(painted_font(segoe, 12, QFont::Bold));
    painter->drawText(card.adjusted(40, 0, 0, 0), Qt::AlignVCenter, row_number_text(index.row()));
    // Must run while the number's font is still set on the painter, because its metrics are what
    // name_offset measures.
    const int name_left = name_offset(painter->fontMetrics(), index.model()->rowCount());

    const auto record = row_record(index);
    // A choice of pages shows at the card's right end, and the name gives way to it.
    // So does the row's place in an interleaved pair.
    int choice_width = 0;
    const QString choice = row_page_choice(index);
    QStringList notes;
    if (!choice.isEmpty())
        notes.append(page_choice_text(choice, record.pages));
    const QString pairing = pairing_note(index);
    if (!pairing.isEmpty())
        notes.append(pairing);
    if (!notes.isEmpty()) {
        painter->setPen(QColor("#bb4509"));
        painter->setFont(painted_font(segoe, 9, QFont::DemiBold));
        // The notes get at most the right half of the card, less a margin of 14, and are elided
        // beyond that.
        const QRect choice_area = card.adjusted(card.width() / 2, 0, -14, 0);
        const QString shown = painter->fontMetrics().elidedText(
            notes.join(QStringLiteral(" \u00B7 ")), Qt::ElideRight, choice_area.width());
        // Includes the right margin. A note 60 px wide gives 74, and the name area then ends 74 +
        // 18 = 92 px from the card's right edge, 18 px short of the note.
        choice_width = painter->fontMetrics().horizontalAdvance(shown) + 14;
        painter->drawText(choice_area, Qt::AlignVCenter | Qt::AlignRight, shown);
    }

    int name_start = name_left;
    if (thumbnails_) {
        const QRect box(QPoint(card.left() + name_left,
                               card.top() + (card.height() - THUMBNAIL_BOX.height()) / 2),
                        THUMBNAIL_BOX);
        // Shows the first chosen page rather than page one, so the picture agrees with the choice
        // of pages.
        paint_page_picture(*painter, box, *thumbnails_, record.path,
                           first_shown_page(choice, record.pages));
        name_start += THUMBNAIL_ROOM;
    }

    painter->setPen(QColor("#18243b"));
    painter->setFont(painted_font(segoe, 11, QFont::DemiBold));
    const QRect name_area = card.adjusted(name_start, 0, -18 - choice_width, 0);
    const QString name = QFileInfo(record.path).fileName();
    // Eliding in the middle keeps both the start of the name and its extension readable.
    const QString shown =
        painter->fontMetrics().elidedText(name, Qt::ElideMiddle, name_area.width());
    painter->drawText(name_area, Qt::AlignVCenter, shown);

    painter->restore();
}

int first_shown_page(const QString& choice, int all_pages) {
    // A page count below 1 must stop here: a negative one would turn into a huge number when cast
    // to std::size_t below.
    if (choice.isEmpty() || all_pages < 1)
        return 0;
    try {
        const auto chosen =
            tandrel::parse_page_choice(choice.toStdString(), static_cast<std::size_t>(all_pages));
        return chosen.empty() ? 0 : static_cast<int>(chosen.front());
    } catch (const std::exception&) {
        // A choice that does not parse must not throw out of a paint call, so it falls back to the
        // first page.
        return 0;
    }
}

void paint_page_picture(QPainter& painter, const QRect& box, ThumbnailStore& thumbnails,
                        const QString& path, int page) {
    // Asked for at the screen's own density, so the picture is as sharp as the text.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // At a ratio of 1.5 an 18 by 24 box asks for 27 by 36 pixels. The lower bound of 1 keeps the
    // request from being empty.
    const QSize pixels(qMax(1, qRound(box.width() * ratio)), qMax(1, qRound(box.height() * ratio)));
    const ThumbnailStore::Shown shown = thumbnails.page({path, page, pixels});
    painter.save();
    if (shown.state == ThumbnailStore::Shown::State::Ready) {
        QImage image = shown.image;
        // With the ratio set, 27 by 36 pixels at 1.5 measure 18 by 24 units. The centring below
        // needs that size, not the pixel count.
        image.setDevicePixelRatio(ratio);
        const QSizeF size = image.deviceIndependentSize();
        const QRectF target(box.left() + (box.width() - size.width()) / 2,
                            box.top() + (box.height() - size.height()) / 2, size.width(),
                            size.height());
        painter.drawImage(target, image);
        painter.setPen(QPen(QColor("#d5dbe5"), 1));
        painter.setBrush(Qt::NoBrush);
        // The pen is centred on the rectangle's edge, so moving it out by half a unit puts the
        // frame around the picture instead of over it. The blank sheet below moves in by half, to
        // stay inside the box.
        painter.drawRect(target.adjusted(-0.5, -0.5, 0.5, 0.5));
    } else {
        painter.setPen(QPen(QColor("#d5dbe5"), 1));
        painter.setBrush(QColor("#f4f6fa"));
        painter.drawRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
        if (shown.state == ThumbnailStore::Shown::State::Failed) {
            // A page that cannot be shown: a struck-through sheet.
            painter.setPen(QPen(QColor("#8994a8"), 1));
            painter.drawLine(QRectF(box).adjusted(3, 3, -3, -3).topLeft(),
                             QRectF(box).adjusted(3, 3, -3, -3).bottomRight());
        }
    }
    painter.restore();
}

QSize FileDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return {300, ROW_HEIGHT};
}

// The lines are centred in shifted areas, and moving one edge shifts the centre by half as much:
// -75 on top raises the plus by about 37 px, and 64 lowers the last line by 32. The caller's pen
// and font are left changed.
void paint_drop_invitation(QPainter& painter, const QRect& area) {
    const QString segoe = QStringLiteral("Segoe UI");
    painter.setPen(QColor("#bb4509"));
    painter.setFont(painted_font(segoe, 28, QFont::Normal));
    painter.drawText(area.adjusted(0, -75, 0, 0), Qt::AlignCenter, QStringLiteral("+"));

    painter.setPen(QColor("#24334b"));
    painter.setFont(painted_font(segoe, 15, QFont::DemiBold));
    painter.drawText(area, Qt::AlignCenter,
                     QCoreApplication::translate("FileDelegate", "Drop your PDFs here"));

    painter.setPen(QColor("#6b7890"));
    painter.setFont(painted_font(segoe, 10, QFont::Normal));
    painter.drawText(
        area.adjusted(0, 64, 0, 0), Qt::AlignCenter,
        QCoreApplication::translate("FileDelegate", "or click Add PDFs to choose files"));
}
