#pragma once

#include <QListWidget>
#include <QStringList>

class QMimeData;

// The list of PDFs to merge, top first. Takes files dropped from the desktop and moves its
// own rows when they are dragged; paints an invitation while it is empty.
class FileList : public QListWidget {
    Q_OBJECT

public:
    FileList();

    // Where a row dragged to `pos` is taken to be: a point in the spacing between rows, beside
    // them or below the last, counts as the nearest edge of the nearest row, so the row lands
    // in the gap the drop indicator shows rather than at the end.
    QPoint row_drop_point(const QPoint& pos) const;

    // Brings `index` into view, except for a row pressed with the mouse: scrolling then would
    // move another row under the pointer, which a drag would take instead.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

    // Whether the last row dropped within the list was shown, until it dropped, the line of
    // the gap it landed in.
    bool last_drop_showed_gap() const { return last_drop_showed_gap_; }

Q_SIGNALS:
    void filesDropped(const QStringList& paths);
    // Keyboard requests: Ctrl or Alt with Up/Down, and Delete.
    void moveRequested(int delta);
    void removeRequested();
    // Around a drop of rows dragged within the list.
    void rowsAboutToBeDropped();
    void rowsDropped();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void select_current(const QModelIndex& current);

    bool pressing_ = false;
    bool last_drop_showed_gap_ = false;
};

// The local file paths among the URLs of a drop, in their order.
QStringList local_paths(const QMimeData* data);
