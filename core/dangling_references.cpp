/*
 * Walks the objects reachable from the trailer with a stack of its own instead of recursion, so
 * deep nesting costs no call stack, and puts null in place of each uninitialized array item or
 * dictionary value it meets.
 */
#include "core/dangling_references.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <set>
#include <vector>

namespace tandrel {

void null_dangling_references(QPDF& pdf) {
    std::vector<QPDFObjectHandle> pending{pdf.getTrailer()};
    std::set<QPDFObjGen> seen;
    const auto visit = [&](QPDFObjectHandle child) {
        // Indirect objects are followed once, which ends cycles such as a page's /Parent and its
        // parent's /Kids. Direct objects share the number 0 0, so recording them would make the
        // first one hide the others.
        if (child.isIndirect() && !seen.insert(child.getObjGen()).second)
            return;
        if (child.isArray() || child.isDictionary() || child.isStream())
            pending.push_back(child);
    };
    while (!pending.empty()) {
        auto object = pending.back();
        pending.pop_back();
        // A stream's references are in its dictionary; its data is not read.
        if (object.isStream())
            object = object.getDict();
        if (object.isArray()) {
            const int count = object.getArrayNItems();
            for (int i = 0; i < count; ++i) {
                auto item = object.getArrayItem(i);
                if (!item.isInitialized())
                    object.setArrayItem(i, QPDFObjectHandle::newNull());
                else
                    visit(item);
            }
        } else if (object.isDictionary()) {
            for (const auto& key : object.getKeys()) {
                auto value = object.getKey(key);
                if (!value.isInitialized())
                    object.replaceKey(key, QPDFObjectHandle::newNull());
                else
                    visit(value);
            }
        }
    }
}

} // namespace tandrel
