#pragma once

#include <QStyledItemDelegate>

class QFontMetrics;
class QPainter;

// Paints each row as a small rounded card: drag handle, position number, file name.
class FileDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The position number as shown: at least two digits.
QString row_number_text(int row);

// Where the file name starts, from the card's left edge: 76 px, or further right where the
// widest position number of a list of `row_count` rows would reach the name.
int name_offset(const QFontMetrics& number_metrics, int row_count);

// The font of painted text, by family name (substitutes: see install_font_substitutes).
QFont painted_font(const QString& family, qreal point_size, QFont::Weight weight);

// The three lines an empty list shows around the centre of `area`.
void paint_drop_invitation(QPainter& painter, const QRect& area);
