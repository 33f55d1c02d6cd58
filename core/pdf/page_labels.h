#pragma once

#include <qpdf/QPDFObjectHandle.hh>

#include <cstddef>
#include <vector>

class QPDF;

namespace tandrel {

// Page labels ("i", "ii", "A-1", ...): every page keeps the label it has in its source.
// Pages of sources without labels are numbered by their place in the merged file (1, 2, ...),
// so a viewer shows one scheme for the whole file. No labels are written when no source has any.
// Rewrites the source's page labels, in memory, to the entries that make sense for its
// `pages` pages: keys of pages it has, and first numbers from 1 that stay whole numbers up to
// its last page. qpdf adds the page offset to a label's first number without a check; a
// damaged file's numbers near the largest integer would overflow there.
void keep_sound_page_labels(QPDF& source, std::size_t pages);

class PageLabels {
public:
    // Call after the source's pages are in the output, `first_page` being the first of them.
    void add_source(QPDF& source, std::size_t first_page, std::size_t pages);
    // The source's pages are numbered by their place in the merged file.
    void add_unlabelled(std::size_t first_page);
    // The `pages` pages from `first_page` on were put in another order (an interleaved pair):
    // their sources' labels no longer fit them, so they are numbered by their place.
    void number_by_place(std::size_t first_page, std::size_t pages);
    void finish(QPDF& output);

private:
    bool any_ = false;
    std::vector<QPDFObjectHandle> nums_; // pairs of page index and label dictionary
};

} // namespace tandrel
