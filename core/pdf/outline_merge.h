#pragma once

#include <string>

class QPDF;
class QPDFObjectHandle;

namespace tandrel {

// Adds one top-level bookmark for a source, titled `title` and opening `first_page` (its
// first page in the output), with the source's own outline nested under it: titles, nesting,
// open or closed state, colours, styles and actions.
//
// Call after the source's pages are in the output and its destinations are explicit, so
// every target is mapped to the copied page. Loops and absurd depth in the source's outline
// are cut.
void append_outline(QPDF& output, QPDF& source, const std::string& title,
                    QPDFObjectHandle first_page);

} // namespace tandrel
