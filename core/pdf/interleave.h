#pragma once

#include <cstddef>
#include <vector>

class QPDF;

namespace tandrel {

// The order of an interleaved pair's pages: indexes into the `first` pages of the first
// source followed by the `second` pages of the second, one of each in turn (the second's
// taken last to first when `second_reversed`), then the rest of the longer one.
std::vector<std::size_t> interleaved_order(std::size_t first, std::size_t second,
                                           bool second_reversed);

// Puts the pages of `output` from `start` on into `order` (indexes counted from `start`; a
// permutation of 0 .. order.size() - 1). Pages keep their objects, so every link, bookmark,
// tag and named destination that leads to a page still leads to the same page.
void reorder_pages(QPDF& output, std::size_t start, const std::vector<std::size_t>& order);

} // namespace tandrel
