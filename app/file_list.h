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

    // Where a row dragged to `pos` is taken to be: a point in the spacing between rows, or
    // beside them, counts as the nearest edge of the nearest row, so the row lands in the gap
    // the drop indicator shows rather than at the end.
    QPoint row_drop_point(const QPoint& pos) const;

Q_SIGNALS:
    void filesDropped(const QStringList& paths);
    // Keyboard requests: Ctrl or Alt with Up/Down, and Delete.
    void moveRequested(int delta);
    void removeRequested();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void select_current(const QModelIndex& current);
};

// The local file paths among the URLs of a drop, in their order.
QStringList local_paths(const QMimeData* data);
