#pragma once

#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <set>
#include <vector>

class QPDF;

namespace tandrel {

// What belongs only to the pages a page choice leaves out: those pages, the annotations on
// them, and every object reached from them that no kept page reaches and the document does
// not hold by itself. A person who leaves a page out expects its text, comments, field
// values, attachments and layers gone from the merged file, wherever else they are named.
//
// The document holds by itself what its catalog reaches outside the lists that index pages
// (page tree, bookmarks, tags, layers, form fields, named destinations, page labels): its
// attached files, form resources and metadata stay even when only left-out pages use them.
class LeftOutObjects {
public:
    // Call with every page of `source` sorted into kept and left out, before either changes.
    LeftOutObjects(QPDF& source, const std::vector<QPDFObjectHandle>& kept_pages,
                   const std::vector<QPDFObjectHandle>& left_out_pages);

    bool contains(QPDFObjectHandle object) const;
    bool is_kept_page(QPDFObjectHandle object) const;
    bool is_kept_annotation(QPDFObjectHandle object) const;
    // Adds an object found to belong to left-out pages only (a structure element of theirs).
    void add(QPDFObjectHandle object);

    // Takes every reference to a left-out object out of what the document still reaches from
    // its catalog: a dictionary loses the entry, an array item becomes null (array positions
    // can mean something, as in a destination or a parent tree entry).
    void cut_references(QPDF& source) const;

private:
    std::set<QPDFObjGen> left_out_;
    std::set<QPDFObjGen> kept_pages_;
    std::set<QPDFObjGen> kept_annotations_;
};

} // namespace tandrel
