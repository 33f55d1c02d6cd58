#include "core/pdf/kept_destinations.h"

#include "core/pdf/destinations.h"
#include "core/pdf/name_trees.h"

#include <qpdf/QPDF.hh>

#include <map>
#include <set>

namespace tandrel {

namespace {

// A copy of a number or name that belongs to no document; anything else becomes null.
QPDFObjectHandle fresh_scalar(QPDFObjectHandle item) {
    if (item.isInteger())
        return QPDFObjectHandle::newInteger(item.getIntValue());
    if (item.isReal())
        return QPDFObjectHandle::newReal(item.getRealValue());
    if (item.isName())
        return QPDFObjectHandle::newName(item.getName());
    if (item.isBool())
        return QPDFObjectHandle::newBool(item.getBoolValue());
    return QPDFObjectHandle::newNull();
}

} // namespace

void KeptDestinations::add_source(QPDF& output, QPDF& source, std::size_t first_page) {
    auto root = source.getRoot();
    if (!root.getKey("/Dests").isDictionary() &&
        !root.getKey("/Names").getKeyIfDict("/Dests").isDictionary())
        return;
    auto named = named_destinations(source);
    if (named.empty())
        return;
    const auto& pages = output.getAllPages();
    for (auto& destination : named) {
        // The target's other items are numbers, names and null: written out afresh, with
        // the copied page in front.
        std::vector<QPDFObjectHandle> items{pages.at(first_page + destination.page)};
        for (int i = 1; i < destination.target.getArrayNItems(); ++i)
            items.push_back(fresh_scalar(destination.target.getArrayItem(i)));
        kept_.emplace_back(destination.name, QPDFObjectHandle::newArray(items));
    }
}

void KeptDestinations::finish(QPDF& output) {
    std::set<std::string> used;
    for (const auto& entry : kept_)
        used.insert(entry.first);
    UniqueNames names(std::move(used), false);
    std::map<std::string, QPDFObjectHandle> entries;
    for (auto& [name, target] : kept_)
        entries.emplace(names.claim(name), target);
    write_name_tree(output, "/Dests", entries);
}

} // namespace tandrel
