/*
 * Rebuilds a source's outline inside the output, under one new entry appended at the end of the
 * output's top level. The source tree is first flattened into a list of nodes, the parts worth
 * keeping cross into the output in a single copy, and the tree links and counts are then written
 * afresh from the list. A node's index ties the stages together: it is also the position of that
 * node's copy in the copied array, so list and array must keep the same order.
 */
#include "core/pdf/outline_merge.h"

#include "core/pdf/outline_walk.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <set>
#include <vector>

namespace tandrel {

namespace {

// The outline entries' keys that describe the entry itself; the tree links are rebuilt.
const char* const CARRIED_KEYS[] = {"/Title", "/Dest", "/A", "/C", "/F"};

// The source's outline flattened in reading order, each entry with what it carries.
struct Node {
    // Values stay as the source holds them, so a target may still be a reference into the source
    // until the array of these dictionaries is copied.
    QPDFObjectHandle carried; // direct dictionary in the source: title, target, style
    bool open = false;
    std::vector<std::size_t> children;
};

// Relies on outline_items giving a parent before the items under it, and on pushing exactly one
// node per item: entry.parent, an index into that list, is then a valid index into nodes too.
class OutlineReader {
public:
    std::vector<Node> nodes;
    std::vector<std::size_t> top;

    explicit OutlineReader(QPDFObjectHandle outlines) {
        for (auto entry : outline_items(outlines)) {
            Node node;
            node.carried = QPDFObjectHandle::newDictionary();
            for (const char* key : CARRIED_KEYS) {
                if (entry.item.hasKey(key))
                    node.carried.replaceKey(key, entry.item.getKey(key));
            }
            // Only the sign matters here. A positive count means open; a negative, zero or missing
            // one means closed. The number itself is worked out again in link, since damaged files
            // may carry a wrong one.
            auto count = entry.item.getKey("/Count");
            node.open = count.isInteger() && count.getIntValue() > 0;
            const std::size_t index = nodes.size();
            nodes.push_back(node);
            if (entry.parent == OutlineItem::TOP)
                top.push_back(index);
            else
                nodes[entry.parent].children.push_back(index);
        }
    }
};

// Keeps a reference to the nodes, so the reader that owns them has to outlive the builder.
class OutlineBuilder {
public:
    OutlineBuilder(QPDF& output, const std::vector<Node>& nodes, QPDFObjectHandle copies)
        : output_(output), nodes_(nodes), copies_(copies) {}

    // Links the copies of `chain` under `parent`; returns how many entries show below
    // `parent` when it is open.
    int link(const std::vector<std::size_t>& chain, QPDFObjectHandle parent) {
        std::vector<QPDFObjectHandle> items;
        int shown = 0;
        for (std::size_t index : chain) {
            // The copied array holds direct dictionaries. Each needs an object number of its own
            // before its siblings, children and parent can refer to it.
            auto item = output_.makeIndirectObject(copies_.getArrayItem(static_cast<int>(index)));
            if (!item.getKey("/Title").isString())
                item.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(""));
            item.replaceKey("/Parent", parent);
            // Children are linked first because the entry's count depends on them. With three
            // childless entries below, an open entry gets /Count 3 and adds 4 to shown, a closed
            // one gets -3 and adds 1. Recursion goes no deeper than MAX_OUTLINE_DEPTH, which
            // bounded the nodes.
            const int below = link(nodes_[index].children, item);
            if (below > 0)
                item.replaceKey("/Count",
                                QPDFObjectHandle::newInteger(nodes_[index].open ? below : -below));
            if (!items.empty()) {
                items.back().replaceKey("/Next", item);
                item.replaceKey("/Prev", items.back());
            }
            items.push_back(item);
            shown += 1 + (nodes_[index].open ? below : 0);
        }
        if (!items.empty()) {
            parent.replaceKey("/First", items.front());
            parent.replaceKey("/Last", items.back());
        }
        return shown;
    }

private:
    QPDF& output_;
    const std::vector<Node>& nodes_;
    QPDFObjectHandle copies_;
};

// The root is created on first need and found again by later calls, so each source's entry joins
// the same top-level chain.
QPDFObjectHandle output_outline_root(QPDF& output) {
    auto root = output.getRoot().getKey("/Outlines");
    if (root.isDictionary())
        return root;
    root = output.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Outlines /Count 0 >>"));
    output.getRoot().replaceKey("/Outlines", root);
    return root;
}

} // namespace

void append_outline(QPDF& output, QPDF& source, const std::string& title,
                    QPDFObjectHandle first_page) {
    auto root = output_outline_root(output);
    auto entry = output.makeIndirectObject(QPDFObjectHandle::newDictionary());
    entry.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(title));
    entry.replaceKey("/Dest",
                     QPDFObjectHandle::newArray({first_page, QPDFObjectHandle::newName("/Fit")}));
    entry.replaceKey("/Parent", root);

    auto source_outlines = source.getRoot().getKey("/Outlines");
    int below = 0;
    if (source_outlines.isDictionary()) {
        OutlineReader reader(source_outlines);
        if (!reader.nodes.empty()) {
            // One copy for the whole outline: qpdf copies only indirect objects, and every
            // call has a fixed cost, so the entries travel together in one indirect array.
            std::vector<QPDFObjectHandle> carried;
            for (const auto& node : reader.nodes)
                carried.push_back(node.carried);
            auto holder = source.makeIndirectObject(QPDFObjectHandle::newArray(carried));
            OutlineBuilder builder(output, reader.nodes, output.copyForeignObject(holder));
            below = builder.link(reader.top, entry);
        }
    }
    // A positive count makes the source's entry open, so its top-level bookmarks show at once.
    // Without anything below, the key is left out.
    if (below > 0)
        entry.replaceKey("/Count", QPDFObjectHandle::newInteger(below));

    auto last = root.getKey("/Last");
    if (last.isDictionary()) {
        last.replaceKey("/Next", entry);
        entry.replaceKey("/Prev", last);
    } else {
        root.replaceKey("/First", entry);
    }
    root.replaceKey("/Last", entry);
    // The root counts every entry showing at any level: with 4 so far and 3 showing below the new
    // entry, it becomes 4 + 1 + 3 = 8.
    auto count = root.getKey("/Count");
    const long long shown = count.isInteger() ? count.getIntValue() : 0;
    root.replaceKey("/Count", QPDFObjectHandle::newInteger(shown + 1 + below));
}

} // namespace tandrel
