#include "app/file_list.h"

#include "app/file_delegate.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

#include <algorithm>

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
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FileList::select_current);
}

void FileList::select_current(const QModelIndex& current) {
    // The current row is what the buttons act on, so it is always shown: also when the list
    // made it current by itself on taking the keyboard focus.
    if (current.isValid() && !selectionModel()->isSelected(current))
        selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
}

QPoint FileList::row_drop_point(const QPoint& pos) const {
    if (count() == 0 || indexAt(pos).isValid())
        return pos;
    const QRect first = visualItemRect(item(0));
    const int x = first.center().x();
    // Rows are `spacing()` apart on each side, so the nearest row is at most that far.
    for (int distance = 0; distance <= 2 * spacing() + 1; ++distance) {
        for (const int y : {pos.y() - distance, pos.y() + distance}) {
            const QModelIndex index = indexAt(QPoint(x, y));
            if (!index.isValid())
                continue;
            const QRect row = visualRect(index);
            return {x, std::clamp(pos.y(), row.top(), row.bottom())};
        }
    }
    return pos;
}

void FileList::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        QListWidget::dragEnterEvent(event);
}

void FileList::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
        return;
    }
    QDragMoveEvent moved(row_drop_point(event->position().toPoint()), event->possibleActions(),
                         event->mimeData(), event->buttons(), event->modifiers());
    moved.setDropAction(event->dropAction());
    QListWidget::dragMoveEvent(&moved);
    event->setDropAction(moved.dropAction());
    event->setAccepted(moved.isAccepted());
}

void FileList::dropEvent(QDropEvent* event) {
    if (event->mimeData()->hasUrls()) {
        Q_EMIT filesDropped(local_paths(event->mimeData()));
        event->acceptProposedAction();
    } else {
        QDropEvent moved(QPointF(row_drop_point(event->position().toPoint())),
                         event->possibleActions(), event->mimeData(), event->buttons(),
                         event->modifiers());
        moved.setDropAction(event->dropAction());
        QListWidget::dropEvent(&moved);
        event->setDropAction(moved.dropAction());
        event->setAccepted(moved.isAccepted());
    }
    viewport()->update();
}

void FileList::keyPressEvent(QKeyEvent* event) {
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool with_move_modifier =
        modifiers == Qt::ControlModifier || modifiers == Qt::AltModifier;
    if (with_move_modifier && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        Q_EMIT moveRequested(event->key() == Qt::Key_Up ? -1 : +1);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Delete && modifiers == Qt::NoModifier) {
        Q_EMIT removeRequested();
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void FileList::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    if (count() != 0)
        return;
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    paint_drop_invitation(painter, area);
}
