#pragma once

#include "render/render_protocol.h"

#include <QDateTime>
#include <QString>

#include <memory>

namespace Poppler {
class Document;
}

// Renders the pages asked for, keeping the last file open: a page picker asks for many pages
// of one file in a row.
class PageRender {
public:
    PageRender();
    ~PageRender();
    render_protocol::Reply render(const render_protocol::Request& request);

private:
    Poppler::Document* open(const QString& path);

    std::unique_ptr<Poppler::Document> document_;
    QString path_;
    // The file as it was when opened: another file saved over it is opened again.
    QDateTime modified_;
    qint64 size_ = -1;
};
