#include "app/file_list.h"

#include "app/file_delegate.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

QStringList local_paths(const QMimeData* data) {
    QStringList paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

FileList::FileList() {
    setAcceptDrops(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new FileDelegate(this));
    setMinimumHeight(146);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSpacing(1);
    setObjectName(QStringLiteral("fileList"));
}

void FileList::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        QListWidget::dragEnterEvent(event);
}

void FileList::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        QListWidget::dragMoveEvent(event);
}

void FileList::dropEvent(QDropEvent* event) {
    if (event->mimeData()->hasUrls()) {
        Q_EMIT filesDropped(local_paths(event->mimeData()));
        event->acceptProposedAction();
    } else {
        QListWidget::dropEvent(event);
    }
    viewport()->update();
}

void FileList::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    if (count() != 0)
        return;
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    paint_drop_invitation(painter, area);
}
