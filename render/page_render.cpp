/*
 * Draws one page of a PDF into the box a request gives and returns it as raw 32-bit pixels with
 * the page's label. render() gets its document from open(), which keeps the last one together with
 * the path, time and size it was opened under. The reply's status starts as Unreadable, becomes
 * Failed once the page is found and Rendered once there is a picture, so each early return carries
 * the right answer.
 */
#include "render/page_render.h"

#include <QFileInfo>
#include <QImage>
#include <poppler-qt6.h>

#include <algorithm>
#include <cmath>

using render_protocol::Reply;
using render_protocol::Request;
using render_protocol::Status;

PageRender::PageRender() = default;
PageRender::~PageRender() = default;

Poppler::Document* PageRender::open(const QString& path) {
    const QFileInfo file(path);
    if (document_ && path == path_ && file.lastModified() == modified_ && file.size() == size_)
        return document_.get();
    // The old document goes before the new one loads, so the two do not share the memory limit.
    document_.reset();
    path_ = path;
    modified_ = file.lastModified();
    size_ = file.size();
    // The empty password is tried, as for the merge: a file locked by another is not shown.
    document_ = Poppler::Document::load(path);
    if (!document_ || document_->isLocked()) {
        // No document is kept after a failure, so the next request for this path loads it again.
        document_.reset();
        return nullptr;
    }
    document_->setRenderHint(Poppler::Document::Antialiasing);
    document_->setRenderHint(Poppler::Document::TextAntialiasing);
    return document_.get();
}

Reply PageRender::render(const Request& request) {
    Reply reply;
    reply.id = request.id;
    reply.status = Status::Unreadable;
    Poppler::Document* document = open(request.path);
    if (!document || request.page >= static_cast<quint32>(std::max(document->numPages(), 0)))
        return reply;
    const std::unique_ptr<Poppler::Page> page(document->page(static_cast<int>(request.page)));
    if (!page)
        return reply;
    reply.label = page->label();
    reply.status = Status::Failed;

    // The page's size in points, turned as the page is shown (its /Rotate applied).
    const QSizeF size = page->pageSizeF();
    // Written as what must hold, so a NaN size fails too.
    if (!(size.width() >= 1 && size.height() >= 1 && std::isfinite(size.width()) &&
          std::isfinite(size.height())))
        return reply;
    // The smaller ratio keeps the whole page inside the box: 612 by 792 points in 300 by 300 gives
    // 0.379, so 232 by 300 pixels at about 27 dpi.
    const double scale = std::min(request.width / size.width(), request.height / size.height());
    const double dpi = 72.0 * scale;
    // Drawing rounds the page's edges outwards, so the picture is cut to the box.
    const int width = std::clamp(static_cast<int>(std::lround(size.width() * scale)), 1,
                                 static_cast<int>(request.width));
    const int height = std::clamp(static_cast<int>(std::lround(size.height() * scale)), 1,
                                  static_cast<int>(request.height));
    QImage image = page->renderToImage(dpi, dpi, 0, 0, width, height);
    if (image.isNull())
        return reply;
    image = image.convertToFormat(QImage::Format_RGB32);
    reply.status = Status::Rendered;
    reply.width = static_cast<quint32>(image.width());
    reply.height = static_cast<quint32>(image.height());
    reply.pixels.reserve(image.width() * image.height() * 4);
    for (int y = 0; y < image.height(); ++y)
        reply.pixels.append(reinterpret_cast<const char*>(image.constScanLine(y)),
                            static_cast<qsizetype>(image.width()) * 4);
    return reply;
}
