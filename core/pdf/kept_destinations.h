#pragma once

#include <qpdf/QPDFObjectHandle.hh>

#include <cstddef>
#include <string>
#include <vector>

class QPDF;

namespace tandrel {

// Keeps the sources' named destinations in the merged file's /Names /Dests tree, so a link
// from outside ("merged.pdf#chapter.3") still opens the right page. Links inside the file
// use explicit targets and do not depend on these names.
//
// A name unique across the sources keeps its name; a name used by several sources stays
// with the first and is renamed in the later ones (see UniqueNames).
class KeptDestinations {
public:
    // Call after the source's pages are in the output, `first_page` being the first of them.
    void add_source(QPDF& output, QPDF& source, std::size_t first_page);
    void finish(QPDF& output);

private:
    std::vector<std::pair<std::string, QPDFObjectHandle>> kept_;
};

} // namespace tandrel
