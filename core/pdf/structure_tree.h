#pragma once

#include <qpdf/QPDFObjectHandle.hh>

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

class QPDF;

namespace tandrel {

// Tags (the logical structure that screen readers and reflow use). When sources are tagged,
// the merged file's structure tree has one /Document element holding one /Part per tagged
// source, titled with the source's name and carrying its language where it differs from the
// file's; each part holds that source's own structure.
//
// Everything that ties content to structure is renumbered: the parent tree is rebuilt and
// each page's /StructParents, each annotation's /StructParent and each XObject's keys move
// by the same amount. Role and class maps are merged; a name two sources map differently is
// renamed in the later source, and its elements follow. Element IDs are kept unique the same
// way. /MarkInfo /Marked is written only when every source is tagged, since only then is all
// of the merged file's content tagged. Pages of untagged sources stay untagged.
class StructureTree {
public:
    // Call after the source's pages and annotations are in the output.
    void add_source(QPDF& output, QPDF& source, const std::string& title, std::size_t first_page,
                    std::size_t pages);
    // `language`: the merged file's /Lang, empty when it has none.
    void finish(QPDF& output, const std::string& language);

private:
    struct Part {
        std::string title;
        std::string language; // bytes of the source's /Lang
        bool has_language = false;
        QPDFObjectHandle element; // the source's /Document element, reused, or null
        std::vector<QPDFObjectHandle> kids;
    };

    std::vector<Part> parts_;
    std::map<long long, QPDFObjectHandle> parent_tree_;
    long long next_key_ = 0;
    std::map<std::string, QPDFObjectHandle> role_map_;
    std::map<std::string, QPDFObjectHandle> class_map_;
    std::set<std::string> unmapped_types_; // element types used without a role map entry
    std::vector<std::pair<std::string, QPDFObjectHandle>> ids_;
    std::vector<QPDFObjectHandle> namespaces_;
    bool all_marked_ = true;
    bool suspects_ = false;
};

} // namespace tandrel
