#pragma once

#include "app/thumbnails/page_key.h"

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>

class PageRenderer;

// Pictures of pages for the list's rows and the page picker, asked for when they are painted
// (so rows on screen come first and rows never shown cost nothing) and kept in a cache of
// bounded size; what falls out is drawn again when it is painted again.
class ThumbnailStore : public QObject {
    Q_OBJECT

public:
    // The picture of a page as it stands: on its way, drawn, or not to be drawn.
    struct Shown {
        enum class State { Waiting, Ready, Failed };
        State state = State::Waiting;
        QImage image;
        // The page's own label ("iii"), once the page has been drawn.
        QString label;
    };

    // Takes `renderer` as its child. `cache_bytes` bounds the pictures kept.
    explicit ThumbnailStore(PageRenderer* renderer, qsizetype cache_bytes = 64 << 20,
                            QObject* parent = nullptr);

    // The picture of `key` if there is one; otherwise it is asked for and `changed` follows.
    Shown page(const PageKey& key);
    // Forgets the pages waiting to be drawn for files not in `paths`.
    void keep_only(const QSet<QString>& paths);
    // Forgets the pictures kept of the files in `paths`, which are drawn again when next
    // painted: a file added anew may have changed since.
    void forget(const QSet<QString>& paths);
    PageRenderer* renderer() const { return renderer_; }
    // The bytes of the pictures kept, never more than the bound given.
    qsizetype cached_bytes() const { return cache_.totalCost(); }

Q_SIGNALS:
    // A page of `path` has been drawn or has failed.
    void changed(const QString& path);

private:
    PageRenderer* renderer_;
    QCache<PageKey, Shown> cache_;
};
