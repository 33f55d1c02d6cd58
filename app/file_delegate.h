#pragma once

#include <QStyledItemDelegate>

class QFontMetrics;
class QPainter;
class ThumbnailStore;

// Paints each row as a small rounded card: drag handle, position number, a small picture of
// the row's first page (once it has thumbnails to show), file name.
class FileDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Where the rows' pictures come from; without it rows show no picture.
    void set_thumbnails(ThumbnailStore* thumbnails) { thumbnails_ = thumbnails; }
    // The picture's box, in device-independent pixels, and the room it takes before the name.
    static constexpr int ROW_HEIGHT = 40;
    static constexpr QSize THUMBNAIL_BOX{18, 24};
    static constexpr int THUMBNAIL_ROOM = 28;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    ThumbnailStore* thumbnails_ = nullptr;
};

// The page a row shows: the first chosen one, counted from 0 (the first page without a valid
// choice).
int first_shown_page(const QString& choice, int all_pages);

// Paints the picture of a page into `box` (device-independent pixels): the picture when it
// has come, a blank sheet while it is on its way, a sheet with a mark when it cannot be
// shown. The picture is asked for at the painter's device pixel ratio.
void paint_page_picture(QPainter& painter, const QRect& box, ThumbnailStore& thumbnails,
                        const QString& path, int page);

// The position number as shown: at least two digits.
QString row_number_text(int row);

// Where the file name starts, from the card's left edge: 76 px, or further right where the
// widest position number of a list of `row_count` rows would reach the name.
int name_offset(const QFontMetrics& number_metrics, int row_count);

// The font of painted text, by family name (substitutes: see install_font_substitutes).
QFont painted_font(const QString& family, qreal point_size, QFont::Weight weight);

// The three lines an empty list shows around the centre of `area`.
void paint_drop_invitation(QPainter& painter, const QRect& area);
