/*
 * Grafts a source document's outline onto the output's, nested under one new top-level entry that
 * points at a given page. The output's outline root is found or created, a copier rebuilds the
 * source tree beneath the new entry, and the entry is then chained after the root's last one. The
 * copier recurses depth first and links a level only once its children are copied, because each
 * /Count depends on the totals from below.
 */
#include "core/outline_merge.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <set>
#include <vector>

namespace tandrel {

namespace {

// Levels count from 0, so 64 are copied and deeper entries dropped, which bounds the recursion in
// copy_children.
constexpr int MAX_DEPTH = 64;

// The outline entries' keys that describe the entry itself; the tree links are rebuilt.
const char* const CARRIED_KEYS[] = {"/Title", "/Dest", "/A", "/C", "/F"};

// Copies a value of the source into the output, references to copied pages included.
QPDFObjectHandle copy_value(QPDF& output, QPDF& source, QPDFObjectHandle value) {
    if (value.isIndirect())
        return output.copyForeignObject(value);
    // qpdf copies only indirect objects, and even a direct value belongs to its document;
    // carry it over inside an indirect holder.
    auto holder = source.makeIndirectObject(QPDFObjectHandle::newArray({value}));
    return output.copyForeignObject(holder).getArrayItem(0);
}

// One level of siblings in order. The vectors run in parallel: link() reads the same index in all
// three.
struct Built {
    std::vector<QPDFObjectHandle> items;
    std::vector<int> visible; // per item: visible descendants when it is open
    std::vector<bool> open;
};

class OutlineCopier {
public:
    OutlineCopier(QPDF& output, QPDF& source) : output_(output), source_(source) {}

    // Copies the chain starting at `first` under `parent`; returns how many entries show
    // below `parent` when it is open.
    int copy_children(QPDFObjectHandle first, QPDFObjectHandle parent, int depth) {
        Built built;
        for (auto item = first; item.isDictionary() && depth < MAX_DEPTH;
             item = item.getKey("/Next")) {
            // Ends the chain at an entry already met anywhere in this source, so a /Next or /First
            // that loops back cannot recurse or repeat forever.
            if (item.isIndirect() && !seen_.insert(item.getObjGen()).second)
                break;
            auto copy = output_.makeIndirectObject(QPDFObjectHandle::newDictionary());
            for (const char* key : CARRIED_KEYS) {
                if (item.hasKey(key))
                    copy.replaceKey(key, copy_value(output_, source_, item.getKey(key)));
            }
            if (!copy.hasKey("/Title"))
                copy.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(""));
            copy.replaceKey("/Parent", parent);
            const int below = copy_children(item.getKey("/First"), copy, depth + 1);
            auto count = item.getKey("/Count");
            built.items.push_back(copy);
            built.visible.push_back(below);
            // Only the sign of the source's /Count matters: positive means open, while negative,
            // zero or missing means closed. The number itself is recomputed.
            built.open.push_back(count.isInteger() && count.getIntValue() > 0);
        }
        return link(parent, built);
    }

    // Joins the siblings and counts the rows they show. With an open item of 3 visible descendants
    // and a closed one of 2, the items get /Count 3 and -2, and the result is (1 + 3) + 1 = 5. An
    // empty level leaves the parent untouched and returns 0.
    static int link(QPDFObjectHandle parent, const Built& built) {
        int shown = 0;
        for (std::size_t i = 0; i < built.items.size(); ++i) {
            auto item = built.items[i];
            if (i > 0)
                item.replaceKey("/Prev", built.items[i - 1]);
            if (i + 1 < built.items.size())
                item.replaceKey("/Next", built.items[i + 1]);
            if (built.visible[i] > 0)
                item.replaceKey("/Count",
                                QPDFObjectHandle::newInteger(built.open[i] ? built.visible[i]
                                                                           : -built.visible[i]));
            shown += 1 + (built.open[i] ? built.visible[i] : 0);
        }
        if (!built.items.empty()) {
            parent.replaceKey("/First", built.items.front());
            parent.replaceKey("/Last", built.items.back());
        }
        return shown;
    }

private:
    QPDF& output_;
    QPDF& source_;
    // Shared by all levels, so one copier serves one walk of one source.
    std::set<QPDFObjGen> seen_;
};

QPDFObjectHandle output_outline_root(QPDF& output) {
    auto root = output.getRoot().getKey("/Outlines");
    if (root.isDictionary())
        return root;
    root = output.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Outlines /Count 0 >>"));
    output.getRoot().replaceKey("/Outlines", root);
    return root;
}

} // namespace

// The source's pages must already be in the output, since qpdf turns a reference to a page not
// copied yet into null.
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
        OutlineCopier copier(output, source);
        below = copier.copy_children(source_outlines.getKey("/First"), entry, 0);
    }
    // A positive count leaves the entry open, which is why its rows also go into the root's total:
    // 4 shown before and 5 below give 10.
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
    auto count = root.getKey("/Count");
    const long long shown = count.isInteger() ? count.getIntValue() : 0;
    root.replaceKey("/Count", QPDFObjectHandle::newInteger(shown + 1 + below));
}

} // namespace tandrel
