#pragma once

#include <qpdf/QPDFObjectHandle.hh>

#include <map>
#include <set>
#include <string>
#include <utility>

class QPDF;

namespace tandrel {

// Names that must stay unique in one name tree of the merged file (destinations, attached
// files). The first source to use a name keeps it; a later one gets "<name>-2", "<name>-3"
// and so on (for a file name, before its extension): the first of those that no source
// uses and no earlier rename took, so a name unique across the sources is never changed.
// A number tree (page labels, a parent tree) of `entries`, an indirect object of `pdf`, built
// by qpdf's number tree helper.
QPDFObjectHandle number_tree(QPDF& pdf, const std::map<long long, QPDFObjectHandle>& entries);

class UniqueNames {
public:
    // `used`: every name of every source, renamed or not.
    UniqueNames(std::set<std::string> used, bool keep_extension)
        : used_(std::move(used)), keep_extension_(keep_extension) {}

    // Claims `wanted` or the first free variant of it and returns the claimed name.
    std::string claim(const std::string& wanted);

private:
    std::set<std::string> used_;
    bool keep_extension_;
    std::set<std::string> taken_;
    // Per stem and extension, the number to try first: every smaller one was found used or
    // taken, and stays so. Thousands of elements sharing one ID then cost one try each.
    std::map<std::pair<std::string, std::string>, long long> next_;
};

// Sets `key` of the catalog's /Names dictionary (made if missing) to a name tree of one
// leaf holding `entries` (names as UTF-8 text). Nothing happens when `entries` is empty.
// Ours, not QPDFNameTreeObjectHelper's: qpdf orders a tree's keys by their UTF-8 text, where
// readers search by the bytes as written, which differ for names written as UTF-16.
void write_name_tree(QPDF& output, const std::string& key,
                     const std::map<std::string, QPDFObjectHandle>& entries);

} // namespace tandrel
