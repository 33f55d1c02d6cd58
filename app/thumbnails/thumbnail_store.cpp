/*
 * Joins the renderer to a cache: page() answers from the cache or asks the renderer, whose signal
 * later stores the result and emits changed, after which page() finds it. Failures are stored too,
 * so a bad page is not asked for at each paint.
 */
#include "app/thumbnails/thumbnail_store.h"

#include "app/thumbnails/page_renderer.h"

ThumbnailStore::ThumbnailStore(PageRenderer* renderer, qsizetype cache_bytes, QObject* parent)
    : QObject(parent), renderer_(renderer), cache_(cache_bytes) {
    renderer_->setParent(this);
    connect(renderer_, &PageRenderer::rendered, this,
            [this](const PageKey& key, const QImage& image, const QString& label) {
                // The cost is the picture's bytes: 100 by 140 pixels at 4 bytes each count 56000
                // towards the bound.
                cache_.insert(key, new Shown{Shown::State::Ready, image, label},
                              std::max<qsizetype>(image.sizeInBytes(), 1));
                Q_EMIT changed(key.path);
            });
    connect(renderer_, &PageRenderer::failed, this, [this](const PageKey& key) {
        cache_.insert(key, new Shown{Shown::State::Failed, {}, {}}, 1);
        Q_EMIT changed(key.path);
    });
}

ThumbnailStore::Shown ThumbnailStore::page(const PageKey& key) {
    if (const Shown* kept = cache_.object(key))
        return *kept;
    renderer_->request(key);
    return {};
}

void ThumbnailStore::forget(const QSet<QString>& paths) {
    // One pass over the pictures kept, however many files are added at once.
    const QList<PageKey> kept = cache_.keys();
    for (const PageKey& key : kept)
        if (paths.contains(key.path))
            cache_.remove(key);
}

void ThumbnailStore::keep_only(const QSet<QString>& paths) {
    // Only waiting requests are dropped; pictures already in the cache stay.
    renderer_->drop_waiting([&](const PageKey& key) { return !paths.contains(key.path); });
}
