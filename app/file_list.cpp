#include "app/file_list.h"

#include "app/file_delegate.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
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
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setItemDelegate(new FileDelegate(this));
    setMinimumHeight(146);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // By the pixel: scrolling by whole rows leaves a blank band under the last row.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSpacing(1);
    setObjectName(QStringLiteral("fileList"));
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FileList::select_current);
}

void FileList::select_current(const QModelIndex& current) {
    // A row the list made current by itself on taking the keyboard focus is shown marked, so
    // the buttons act on it. A click makes its own selection (Ctrl+click may unmark a row).
    if (current.isValid() && !pressing_ && !selectionModel()->hasSelection())
        selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
}

QPoint FileList::row_drop_point(const QPoint& pos) const {
    if (count() == 0)
        return pos;
    // The view takes a point on a row's very left or right pixel, or beside the rows, as
    // being on no row at all: no indicator, and the row lands somewhere else. The middle of
    // the row at the same height is what the user points at.
    const QRect first = visualItemRect(item(0));
    const QRect last = visualItemRect(item(count() - 1));
    const int x = first.center().x();
    if (pos.y() > last.bottom())
        return {x, last.bottom()};
    if (pos.y() < first.top())
        return {x, first.top()};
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
    return {x, pos.y()};
}

void FileList::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!pressing_)
        QListWidget::scrollTo(index, hint);
}

void FileList::mousePressEvent(QMouseEvent* event) {
    pressing_ = true;
    QListWidget::mousePressEvent(event);
    pressing_ = false;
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
        last_drop_showed_gap_ =
            dropIndicatorPosition() == AboveItem || dropIndicatorPosition() == BelowItem;
        Q_EMIT rowsAboutToBeDropped();
        QListWidget::dropEvent(&moved);
        Q_EMIT rowsDropped();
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
    if (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier) {
        // Windows' other key for the context menu; Qt knows only the Menu key. The menu opens
        // where the Menu key opens it, at the current row.
        const QRect current = visualRect(currentIndex());
        const QPoint at = current.isValid() ? current.center() : viewport()->rect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, viewport()->mapToGlobal(at),
                               event->modifiers());
        QCoreApplication::sendEvent(this, &menu);
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void FileList::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    // While the list is disabled (the window is busy) drops are refused: no invitation then.
    if (count() != 0 || !isEnabled())
        return;
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    paint_drop_invitation(painter, area);
}
