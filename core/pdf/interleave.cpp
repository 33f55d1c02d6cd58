/*
 * Computes an interleaved page order as plain indexes, and applies such an order to a document by
 * rebuilding its page tree's list of kids.
 */
#include "core/pdf/interleave.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <stdexcept>

namespace tandrel {

std::vector<std::size_t> interleaved_order(std::size_t first, std::size_t second,
                                           bool second_reversed) {
    std::vector<std::size_t> order;
    order.reserve(first + second);
    // Called only while k is below `second`, so the unsigned subtraction cannot wrap.
    const auto second_page = [&](std::size_t k) {
        return first + (second_reversed ? second - 1 - k : k);
    };
    // With 3 and 2 pages, the second reversed, the result is 0, 4, 1, 3, 2.
    for (std::size_t k = 0; k < first || k < second; ++k) {
        if (k < first)
            order.push_back(k);
        if (k < second)
            order.push_back(second_page(k));
    }
    return order;
}

void reorder_pages(QPDF& output, std::size_t start, const std::vector<std::size_t>& order) {
    auto pages = output.getAllPages();
    // `start` is tested first, as the subtraction would wrap if it were too large.
    if (start > pages.size() || order.size() != pages.size() - start)
        throw std::logic_error("reorder_pages: the order does not cover the pages from start");
    std::vector<QPDFObjectHandle> kids(pages.begin(),
                                       pages.begin() + static_cast<std::ptrdiff_t>(start));
    for (const auto index : order)
        kids.push_back(pages.at(start + index));
    // The merged document's page tree is flat: every page hangs under its root, where each
    // was added; only the order of the root's kids changes.
    auto tree = output.getRoot().getKey("/Pages");
    for (auto page : kids)
        page.replaceKey("/Parent", tree);
    tree.replaceKey("/Kids", QPDFObjectHandle::newArray(kids));
    // qpdf caches the page list, so without this later calls would see the old order.
    output.updateAllPagesCache();
}

} // namespace tandrel
