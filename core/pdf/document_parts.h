#pragma once

#include "core/pdf/embedded_files.h"
#include "core/pdf/kept_destinations.h"
#include "core/pdf/optional_content.h"
#include "core/pdf/page_labels.h"
#include "core/pdf/structure_tree.h"

#include <cstddef>
#include <string>

class QPDF;

namespace tandrel {

// What a document carries in its catalog beyond pages, outline and form, gathered from every
// source into the merged file: layers and their visibility, page labels, attached files, named
// destinations, tags and the document's language.
//
// The first source's viewer preferences apply to the merged file. Not carried, on purpose:
// document JavaScript, the open action and document-level additional actions (they act on
// one source's pages and names, and would run on opening the merged file), and the other
// sources' viewer preferences (a file has one set).
class DocumentParts {
public:
    // Call once the source's pages, annotations and outline are in the output; `first_page`
    // is the index of its first page there, `title` the name its bookmark has.
    void add_source(QPDF& output, QPDF& source, const std::string& title, std::size_t first_page);
    // The `pages` pages from `first_page` on were put in another order after their sources
    // were added (an interleaved pair).
    void pages_reordered(std::size_t first_page, std::size_t pages);
    // Call after the last source, before the output is written.
    void finish(QPDF& output);

private:
    OptionalContent layers_;
    PageLabels labels_;
    EmbeddedFiles attachments_;
    KeptDestinations destinations_;
    StructureTree structure_;
    bool structure_broken_ = false;
    bool first_ = true;
    std::string language_; // bytes of the first source's /Lang string
};

} // namespace tandrel
