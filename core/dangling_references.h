#pragma once

class QPDF;

namespace tandrel {

// qpdf never copies a document's page tree node, so an object copied from a source that
// refers to it (a damaged bookmark's /Title or a stray key of an annotation, say) arrives
// with an empty reference. Writing such a document fails, and destroying it afterwards
// crashes in qpdf 11.3. This turns every empty reference reachable from the trailer into
// null, as PDF treats a reference to a missing object.
void null_dangling_references(QPDF& pdf);

} // namespace tandrel
