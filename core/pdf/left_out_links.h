#pragma once

#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <set>
#include <vector>

class QPDF;

namespace tandrel {

// Links, actions and bookmarks that lead to a page left out stop leading anywhere: a link
// loses its target, an action that goes to such a page leaves the chain of actions it is in
// (the page's and the annotations' open and close actions too), and a bookmark that leads
// there goes, unless bookmarks are nested under it, which keep it as their heading.
void make_left_out_targets_inert(QPDF& source, const std::vector<QPDFObjectHandle>& kept_pages,
                                 const std::set<QPDFObjGen>& left_out_pages);

// Form fields: widgets on pages left out leave their fields, and a field left without
// widgets that had some goes too.
void drop_left_out_fields(QPDF& source, const std::set<QPDFObjGen>& gone_widgets);

} // namespace tandrel
