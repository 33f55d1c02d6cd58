#include "app/file_delegate.h"

#include "app/file_row.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

QString row_number_text(int row) {
    return QStringLiteral("%1").arg(row + 1, 2, 10, QChar('0'));
}

QFont painted_font(const QString& family, qreal point_size, QFont::Weight weight) {
    QFont font(family);
    font.setPointSizeF(point_size);
    font.setWeight(weight);
    return font;
}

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

    const QString segoe = QStringLiteral("Segoe UI");
    painter->setPen(QColor("#8994a8"));
    painter->setFont(painted_font(segoe, 11, QFont::Normal));
    painter->drawText(card.adjusted(12, 0, 0, 0), Qt::AlignVCenter, QStringLiteral("\u283F"));

    painter->setPen(QColor("#bb4509"));
    painter->setFont(painted_font(segoe, 12, QFont::Bold));
    painter->drawText(card.adjusted(40, 0, 0, 0), Qt::AlignVCenter, row_number_text(index.row()));
    const int name_left = name_offset(painter->fontMetrics(), index.model()->rowCount());

    const auto record = row_record(index);
    // A choice of pages shows at the card's right end, and the name gives way to it.
    int choice_width = 0;
    const QString choice = row_page_choice(index);
    if (!choice.isEmpty()) {
        painter->setPen(QColor("#bb4509"));
        painter->setFont(painted_font(segoe, 9, QFont::DemiBold));
        const QRect choice_area = card.adjusted(card.width() / 2, 0, -14, 0);
        const QString shown = painter->fontMetrics().elidedText(
            page_choice_text(choice, record.pages), Qt::ElideRight, choice_area.width());
        choice_width = painter->fontMetrics().horizontalAdvance(shown) + 14;
        painter->drawText(choice_area, Qt::AlignVCenter | Qt::AlignRight, shown);
    }

    painter->setPen(QColor("#18243b"));
    painter->setFont(painted_font(segoe, 11, QFont::DemiBold));
    const QRect name_area = card.adjusted(name_left, 0, -18 - choice_width, 0);
    const QString name = QFileInfo(record.path).fileName();
    const QString shown =
        painter->fontMetrics().elidedText(name, Qt::ElideMiddle, name_area.width());
    painter->drawText(name_area, Qt::AlignVCenter, shown);

    painter->restore();
}

QSize FileDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return {300, 40};
}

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
