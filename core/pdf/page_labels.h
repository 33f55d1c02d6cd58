#pragma once

#include <qpdf/QPDFObjectHandle.hh>

#include <cstddef>
#include <vector>

class QPDF;

namespace tandrel {

// Page labels ("i", "ii", "A-1", ...): every page keeps the label it has in its source.
// Pages of sources without labels are numbered by their place in the merged file (1, 2, ...),
// so a viewer shows one scheme for the whole file. No labels are written when no source has any.
class PageLabels {
public:
    // Call after the source's pages are in the output, `first_page` being the first of them.
    void add_source(QPDF& source, std::size_t first_page, std::size_t pages);
    // The source's pages are numbered by their place in the merged file.
    void add_unlabelled(std::size_t first_page);
    void finish(QPDF& output);

private:
    bool any_ = false;
    std::vector<QPDFObjectHandle> nums_; // pairs of page index and label dictionary
};

} // namespace tandrel
