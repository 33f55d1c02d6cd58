#include "core/pdf/outline_walk.h"

#include <set>

namespace tandrel {

std::vector<OutlineItem> outline_items(QPDFObjectHandle root) {
    struct Chain {
        QPDFObjectHandle item; // the next item of a chain of siblings
        std::size_t parent;
        int depth;
    };
    std::vector<OutlineItem> items;
    std::set<QPDFObjGen> seen;
    std::vector<Chain> pending{{root.getKey("/First"), OutlineItem::TOP, 0}};
    while (!pending.empty()) {
        auto [item, parent, depth] = pending.back();
        pending.pop_back();
        if (!item.isDictionary() || depth >= MAX_OUTLINE_DEPTH ||
            (item.isIndirect() && !seen.insert(item.getObjGen()).second))
            continue;
        const std::size_t index = items.size();
        items.push_back({item, parent});
        // The rest of this chain after the items nested under this one.
        pending.push_back({item.getKey("/Next"), parent, depth});
        pending.push_back({item.getKey("/First"), index, depth + 1});
    }
    return items;
}

} // namespace tandrel
