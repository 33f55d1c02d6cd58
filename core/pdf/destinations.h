#pragma once

#include <qpdf/QPDFObjectHandle.hh>

#include <cstddef>
#include <string>
#include <vector>

class QPDF;

namespace tandrel {

// Rewrites every internal link target of the document (link annotations, other annotations'
// actions, outline items; /Dest values and GoTo actions, following /Next chains) into an
// explicit destination naming the page object, in memory only.
//
// Named destinations live in each document's catalog, which the merged file does not
// inherit, and the same names recur across documents ("chapter.1"); explicit destinations
// travel with the copied pages instead. A target that resolves to no page of this document
// (a damaged file) is removed rather than left dangling.
void make_destinations_explicit(QPDF& pdf);

} // namespace tandrel

namespace tandrel {

struct NamedDestination {
    std::string name;        // as text (UTF-8), whether it was a name or a string
    std::size_t page = 0;    // index of the target page in the document
    QPDFObjectHandle target; // explicit destination; its first item is that page
};

// The document's named destinations, from the catalog's /Dests and the /Names tree, each
// resolved to an explicit destination. Names leading to no page of the document are left out.
std::vector<NamedDestination> named_destinations(QPDF& pdf);

} // namespace tandrel
