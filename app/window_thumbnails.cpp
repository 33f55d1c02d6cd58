#include "app/window.h"

#include "app/file_delegate.h"
#include "app/file_list.h"
#include "app/file_row.h"
#include "app/thumbnails/page_renderer.h"
#include "app/thumbnails/thumbnail_store.h"

#include <QSet>
#include <QTimer>

void Window::show_thumbnails(const QString& helper) {
    delete thumbnails_;
    thumbnails_ = new ThumbnailStore(new PageRenderer(helper), 64 << 20, this);
    if (auto* delegate = qobject_cast<FileDelegate*>(files->itemDelegate()))
        delegate->set_thumbnails(thumbnails_);
    // Rows ask for their pictures when they are painted; a picture that arrives repaints them.
    connect(thumbnails_, &ThumbnailStore::changed, files->viewport(),
            qOverload<>(&QWidget::update));
    // Pages of files no longer listed are not drawn; pictures already made stay in the
    // cache, where a row added back or moved finds them.
    // Looked at once the removals are over: rows are removed one by one.
    auto* pending = new QTimer(thumbnails_);
    pending->setSingleShot(true);
    pending->setInterval(0);
    connect(pending, &QTimer::timeout, thumbnails_, [this] {
        QSet<QString> listed;
        for (int row = 0; row < files->count(); ++row)
            listed.insert(row_record(files->item(row)).path);
        thumbnails_->keep_only(listed);
    });
    connect(files->model(), &QAbstractItemModel::rowsRemoved, pending, qOverload<>(&QTimer::start));
    connect(files->model(), &QAbstractItemModel::modelReset, thumbnails_,
            [this] { thumbnails_->keep_only({}); });
    files->viewport()->update();
}
