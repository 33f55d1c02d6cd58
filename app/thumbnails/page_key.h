#pragma once

#include <QHash>
#include <QMetaType>
#include <QSize>
#include <QString>

// One picture of one page: the file, the page counted from 0, and the box in device pixels
// the page is fitted into.
struct PageKey {
    QString path;
    int page = 0;
    QSize pixels;

    bool operator==(const PageKey&) const = default;
};

inline size_t qHash(const PageKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.path, key.page, key.pixels.width(), key.pixels.height());
}

Q_DECLARE_METATYPE(PageKey)
