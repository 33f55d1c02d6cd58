#include "core/pdf/nesting.h"

#include "core/pdf/form_rename.h"
#include "core/refused.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <deque>
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace tandrel {

namespace {

void refuse_deep_form(QPDF& pdf) {
    // Every node a climb may start from: the fields the form lists and their kids, and every
    // annotation on a page (a widget the field tree never reaches has a /Parent chain too).
    std::vector<QPDFObjectHandle> starts;

    // Down from /Fields through /Kids, a level at a time, each node once.
    std::vector<QPDFObjectHandle> level;
    auto acroform = pdf.getRoot().getKey("/AcroForm");
    if (acroform.isDictionary() && acroform.getKey("/Fields").isArray()) {
        for (auto field : acroform.getKey("/Fields").aitems())
            level.push_back(field);
    }
    std::set<QPDFObjGen> reached;
    std::size_t levels = 0;
    while (!level.empty()) {
        std::vector<QPDFObjectHandle> next;
        bool any = false;
        for (auto node : level) {
            if (!node.isDictionary() || is_page_tree_object(node))
                continue;
            if (node.isIndirect() && !reached.insert(node.getObjGen()).second)
                continue;
            any = true;
            starts.push_back(node);
            auto kids = node.getKey("/Kids");
            if (kids.isArray()) {
                for (auto kid : kids.aitems())
                    next.push_back(kid);
            }
        }
        if (any && ++levels > MAX_FIELD_LEVELS)
            throw RefusedInput(DEEP_FORM_MESSAGE);
        level.swap(next);
    }
    for (auto page : pdf.getAllPages()) {
        auto annots = annotations_of(page);
        if (!annots.isArray())
            continue;
        for (auto annot : annots.aitems()) {
            if (annot.isDictionary())
                starts.push_back(annot);
        }
    }

    // Up through /Parent. Each node's count of levels up to its top is kept, so every chain
    // is climbed once however many nodes hang from it; a loop ends the climb.
    std::map<QPDFObjGen, std::size_t> height;
    for (auto node : starts) {
        std::vector<QPDFObjGen> way;
        std::set<QPDFObjGen> on_way;
        std::size_t above = 0;
        const std::size_t direct = node.isIndirect() ? 0 : 1;
        while (!node.isNull()) {
            if (node.isIndirect()) {
                const auto known = height.find(node.getObjGen());
                if (known != height.end()) {
                    above = known->second;
                    break;
                }
                if (!on_way.insert(node.getObjGen()).second)
                    break;
                way.push_back(node.getObjGen());
                if (direct + way.size() > MAX_FIELD_LEVELS)
                    throw RefusedInput(DEEP_FORM_MESSAGE);
            }
            node = parent_field(node);
        }
        if (direct + way.size() + above > MAX_FIELD_LEVELS)
            throw RefusedInput(DEEP_FORM_MESSAGE);
        for (std::size_t i = way.size(); i-- > 0;)
            height[way[i]] = ++above;
    }
}

unsigned long long key_of(QPDFObjGen object) {
    return static_cast<unsigned long long>(static_cast<unsigned>(object.getObj())) << 32 |
           static_cast<unsigned>(object.getGen());
}

// One object on the way down and where its walk stands: the next array item, key or (for a
// stream) its dictionary.
struct Frame {
    QPDFObjectHandle object;
    qpdf_object_type_e type = ::ot_null;
    std::map<std::string, QPDFObjectHandle> entries; // a dictionary's, by key
    std::map<std::string, QPDFObjectHandle>::const_iterator next_entry;
    int items = 0; // an array's
    int next = 0;
};

const std::string TYPE_KEY = "/Type";

// Goes down from `root` the way qpdf's copy does (QPDF::reserveObjects, one stack frame per
// array, dictionary or stream): depth first, keys in order, never into a page tree node nor
// into a page other than the root, each indirect object once over the whole document.
//
// Each object's type is asked once and a dictionary's entries are read once: the walk visits
// every object the copy will, so its own share must stay small beside qpdf's parsing.
void walk_as_copied(QPDFObjectHandle root, std::unordered_set<unsigned long long>& seen) {
    // A deque keeps each frame (and its entries' iterator) in place as the way grows.
    std::deque<Frame> way;
    const auto enter = [&](QPDFObjectHandle object, bool top) {
        const qpdf_object_type_e type = object.getTypeCode();
        if (type != ::ot_stream && type != ::ot_dictionary && type != ::ot_array)
            return;
        std::map<std::string, QPDFObjectHandle> entries;
        if (type == ::ot_dictionary) {
            entries = object.getDictAsMap();
            // What isPagesObject and isPageObject test, once the page tree has been read.
            const auto found = entries.find(TYPE_KEY);
            if (found != entries.end()) {
                QPDFObjectHandle kind = found->second;
                if (kind.isNameAndEquals("/Pages"))
                    return;
                if (!top && (kind.isNameAndEquals("/Page") ||
                             (kind.isString() && kind.getStringValue() == "Page")))
                    return;
            }
        }
        if (object.isIndirect() && !seen.insert(key_of(object.getObjGen())).second)
            return;
        Frame& frame = way.emplace_back();
        frame.object = object;
        frame.type = type;
        frame.entries = std::move(entries);
        frame.next_entry = frame.entries.cbegin();
        if (type == ::ot_array)
            frame.items = object.getArrayNItems();
        if (way.size() > MAX_OBJECT_LEVELS)
            throw RefusedInput(DEEP_OBJECTS_MESSAGE);
    };
    enter(root, true);
    while (!way.empty()) {
        Frame& frame = way.back();
        QPDFObjectHandle child;
        bool more = false;
        if (frame.type == ::ot_stream) {
            more = frame.next++ == 0;
            if (more)
                child = frame.object.getDict();
        } else if (frame.type == ::ot_array) {
            more = frame.next < frame.items;
            if (more)
                child = frame.object.getArrayItem(frame.next++);
        } else {
            more = frame.next_entry != frame.entries.cend();
            if (more)
                child = (frame.next_entry++)->second;
        }
        if (!more)
            way.pop_back();
        else
            enter(child, false); // may grow `way`: `frame` is not used after this
    }
}

// qpdf's parser nests at most some 500 arrays and dictionaries in one object, so a file of
// few objects cannot nest deep: each adds at most this many levels.
constexpr std::size_t MAX_LEVELS_PER_OBJECT = 512;

void refuse_deep_objects(QPDF& pdf) {
    // The objects the cross-reference table lists, and so all that can be read, counted
    // without reading any. (getObjectCount would make a placeholder for each: for millions of
    // objects, seconds and gigabytes.) qpdf hands out a copy of the table: asked once.
    const std::size_t listed = pdf.getXRefTable().size();
    if (listed <= MAX_OBJECT_LEVELS / MAX_LEVELS_PER_OBJECT)
        return;
    std::unordered_set<unsigned long long> seen;
    seen.reserve(listed);
    // The pages first, as they are copied first, then whatever else the catalog holds.
    const auto pages = pdf.getAllPages();
    for (auto page : pages)
        walk_as_copied(page, seen);
    walk_as_copied(pdf.getRoot(), seen);
}

} // namespace

void refuse_deep_nesting(QPDF& pdf) {
    refuse_deep_form(pdf);
    refuse_deep_objects(pdf);
}

} // namespace tandrel
