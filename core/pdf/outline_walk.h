#pragma once

#include <qpdf/QPDFObjectHandle.hh>

#include <cstddef>
#include <vector>

namespace tandrel {

// Bookmarks nested deeper than this are not read: no real outline comes near it, and damaged
// files can nest without end.
inline constexpr int MAX_OUTLINE_DEPTH = 64;

struct OutlineItem {
    static constexpr std::size_t TOP = static_cast<std::size_t>(-1);

    QPDFObjectHandle item;
    std::size_t parent; // index of the item it is nested under, or TOP
};

// Every bookmark under an outline root (or any item), in reading order: an item, then the
// items nested under it, then the next one. Each item comes once: a chain that leads back to
// an item already read ends there. Walked with a list, not by recursion.
std::vector<OutlineItem> outline_items(QPDFObjectHandle root);

} // namespace tandrel
