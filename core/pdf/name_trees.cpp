/*
 * Gives names that clash between sources a free numbered variant, and builds the number and name
 * trees. Names are claimed one at a time, and the order of the claims decides which source keeps
 * the plain name.
 */
#include "core/pdf/name_trees.h"

#include <qpdf/QPDFNumberTreeObjectHelper.hh>

#include <qpdf/QPDF.hh>

#include <vector>

namespace tandrel {

std::string UniqueNames::claim(const std::string& wanted) {
    if (taken_.insert(wanted).second)
        return wanted;
    std::string stem = wanted;
    std::string extension;
    if (keep_extension_) {
        const auto dot = wanted.rfind('.');
        // A leading dot starts no extension, so a second ".profile" becomes ".profile-2".
        if (dot != std::string::npos && dot > 0) {
            stem = wanted.substr(0, dot);
            extension = wanted.substr(dot);
        }
    }
    long long& next = next_.try_emplace({stem, extension}, 2).first->second;
    for (;; ++next) {
        std::string candidate = stem + "-" + std::to_string(next) + extension;
        // The used names are tested first, so a name still to be claimed by its own source is not
        // marked taken here. With "a-2.pdf" used, a second "a.pdf" becomes "a-3.pdf".
        if (!used_.count(candidate) && taken_.insert(candidate).second) {
            // The return skips the loop's own increment.
            ++next;
            return candidate;
        }
    }
}

QPDFObjectHandle number_tree(QPDF& pdf, const std::map<long long, QPDFObjectHandle>& entries) {
    auto tree = QPDFNumberTreeObjectHelper::newEmpty(pdf);
    for (const auto& [key, value] : entries)
        tree.insert(key, value);
    return tree.getObjectHandle();
}

void write_name_tree(QPDF& output, const std::string& key,
                     const std::map<std::string, QPDFObjectHandle>& entries) {
    if (entries.empty())
        return;
    // A name tree is sorted by the bytes of its keys as written, which for names outside
    // PDFDocEncoding (written as UTF-16) is not the order of their UTF-8 text.
    std::map<std::string, QPDFObjectHandle> by_bytes;
    for (const auto& [name, value] : entries)
        by_bytes.emplace(QPDFObjectHandle::newUnicodeString(name).getStringValue(), value);
    std::vector<QPDFObjectHandle> items;
    items.reserve(by_bytes.size() * 2);
    for (const auto& [bytes, value] : by_bytes) {
        // The key is already encoded; newUnicodeString would encode its bytes a second time.
        items.push_back(QPDFObjectHandle::newString(bytes));
        items.push_back(value);
    }
    auto tree = QPDFObjectHandle::newDictionary();
    tree.replaceKey("/Names", QPDFObjectHandle::newArray(items));

    auto root = output.getRoot();
    auto names = root.getKey("/Names");
    // An existing dictionary is kept, so trees under its other keys survive.
    if (!names.isDictionary()) {
        names = output.makeIndirectObject(QPDFObjectHandle::newDictionary());
        root.replaceKey("/Names", names);
    }
    names.replaceKey(key, output.makeIndirectObject(tree));
}

} // namespace tandrel
