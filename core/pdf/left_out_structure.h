#pragma once

class QPDF;

namespace tandrel {

class LeftOutObjects;

// Takes out of the source's structure tree (its tags) every element that tags only content of
// pages left out, and every marked-content or object reference to such content; an element
// that tags content of kept and left-out pages stays with what is on the kept ones. The
// elements taken out are added to `left_out`, so that whatever else names them (the parent
// tree, element IDs, references between elements) loses them too.
void drop_left_out_structure(QPDF& source, LeftOutObjects& left_out);

} // namespace tandrel
