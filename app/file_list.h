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

Q_SIGNALS:
    void filesDropped(const QStringList& paths);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// The local file paths among the URLs of a drop, in their order.
QStringList local_paths(const QMimeData* data);
