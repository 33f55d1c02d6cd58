#pragma once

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
