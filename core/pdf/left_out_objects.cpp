#include "core/pdf/left_out_objects.h"

#include <qpdf/QPDF.hh>

#include <functional>
#include <string>

namespace tandrel {

namespace {

// Links back up a tree (an annotation's page, a field's or page's parent, a structure
// element's parent): following them would make every page reach every other.
bool is_upward(const std::string& key) {
    return key == "/Parent" || key == "/P";
}

// The catalog's entries that list things page by page; what they hold is kept or dropped
// with its page, so they do not make anything the document's own.
bool indexes_pages(const std::string& key) {
    return key == "/Pages" || key == "/Outlines" || key == "/StructTreeRoot" ||
           key == "/OCProperties" || key == "/Dests" || key == "/PageLabels" ||
           key == "/OpenAction" || key == "/AA" || key == "/Threads";
}

// Every object reachable from `pending` without climbing up a tree. `enter` says whether to
// go into an indirect object reached on the way; objects of `seen` are not entered again.
void walk(std::vector<QPDFObjectHandle> pending, std::set<QPDFObjGen>& seen,
          const std::function<bool(QPDFObjectHandle)>& enter) {
    while (!pending.empty()) {
        auto object = pending.back();
        pending.pop_back();
        if (object.isIndirect() && (!enter(object) || !seen.insert(object.getObjGen()).second))
            continue;
        if (object.isStream())
            object = object.getDict();
        if (object.isDictionary()) {
            for (auto item : object.ditems()) {
                if (!is_upward(item.first))
                    pending.push_back(item.second);
            }
        } else if (object.isArray()) {
            for (auto item : object.aitems())
                pending.push_back(item);
        }
    }
}

// The items of a dictionary or array, so that a caller may hand them to `walk` without
// entering the container itself (a page, which `walk` would not enter).
void push_items(QPDFObjectHandle object, std::vector<QPDFObjectHandle>& pending,
                bool (*skip)(const std::string&)) {
    if (object.isDictionary()) {
        for (auto item : object.ditems()) {
            if (!is_upward(item.first) && !skip(item.first))
                pending.push_back(item.second);
        }
    }
}

bool skips_nothing(const std::string&) {
    return false;
}

} // namespace

LeftOutObjects::LeftOutObjects(QPDF& source, const std::vector<QPDFObjectHandle>& kept_pages,
                               const std::vector<QPDFObjectHandle>& left_out_pages) {
    std::set<QPDFObjGen> seeds;
    for (auto page : kept_pages) {
        kept_pages_.insert(page.getObjGen());
        for (auto annot : page.getKey("/Annots").aitems()) {
            if (annot.isIndirect())
                kept_annotations_.insert(annot.getObjGen());
        }
    }
    std::vector<QPDFObjectHandle> left_out_annotations;
    for (auto page : left_out_pages) {
        seeds.insert(page.getObjGen());
        for (auto annot : page.getKey("/Annots").aitems()) {
            if (annot.isIndirect() && !kept_annotations_.count(annot.getObjGen()) &&
                seeds.insert(annot.getObjGen()).second)
                left_out_annotations.push_back(annot);
        }
    }
    const auto is_page_or_tree = [](QPDFObjectHandle object) {
        return object.isPageObject() || object.isPagesObject();
    };

    // What the kept pages and the document itself reach.
    std::set<QPDFObjGen> kept;
    {
        std::vector<QPDFObjectHandle> pending;
        for (auto page : kept_pages) {
            kept.insert(page.getObjGen());
            push_items(page, pending, skips_nothing);
        }
        auto root = source.getRoot();
        push_items(root, pending, [](const std::string& key) {
            return indexes_pages(key) || key == "/Names" || key == "/AcroForm";
        });
        auto names = root.getKey("/Names");
        if (names.isDictionary()) {
            kept.insert(names.getObjGen());
            push_items(names, pending, [](const std::string& key) { return key == "/Dests"; });
        }
        auto form = root.getKey("/AcroForm");
        if (form.isDictionary()) {
            push_items(form, pending, [](const std::string& key) { return key == "/Fields"; });
        }
        walk(std::move(pending), kept, [&](QPDFObjectHandle object) {
            return !seeds.count(object.getObjGen()) && !is_page_or_tree(object);
        });
    }

    // What the left-out pages reach beyond that.
    left_out_ = seeds;
    std::vector<QPDFObjectHandle> pending;
    for (auto page : left_out_pages)
        push_items(page, pending, skips_nothing);
    for (auto annot : left_out_annotations)
        push_items(annot.isStream() ? annot.getDict() : annot, pending, skips_nothing);
    std::set<QPDFObjGen> reached;
    walk(std::move(pending), reached, [&](QPDFObjectHandle object) {
        return !kept.count(object.getObjGen()) && !seeds.count(object.getObjGen()) &&
               !kept_annotations_.count(object.getObjGen()) && !is_page_or_tree(object);
    });
    left_out_.insert(reached.begin(), reached.end());
}

bool LeftOutObjects::contains(QPDFObjectHandle object) const {
    return object.isIndirect() && left_out_.count(object.getObjGen());
}

bool LeftOutObjects::is_kept_page(QPDFObjectHandle object) const {
    return object.isIndirect() && kept_pages_.count(object.getObjGen());
}

bool LeftOutObjects::is_kept_annotation(QPDFObjectHandle object) const {
    return object.isIndirect() && kept_annotations_.count(object.getObjGen());
}

void LeftOutObjects::add(QPDFObjectHandle object) {
    if (object.isIndirect())
        left_out_.insert(object.getObjGen());
}

void LeftOutObjects::cut_references(QPDF& source) const {
    std::set<QPDFObjGen> seen;
    std::vector<QPDFObjectHandle> pending{source.getRoot()};
    while (!pending.empty()) {
        auto object = pending.back();
        pending.pop_back();
        if (object.isIndirect() && !seen.insert(object.getObjGen()).second)
            continue;
        if (object.isStream())
            object = object.getDict();
        if (object.isDictionary()) {
            std::vector<std::string> cut;
            for (auto item : object.ditems()) {
                if (contains(item.second))
                    cut.push_back(item.first);
                else
                    pending.push_back(item.second);
            }
            for (const auto& key : cut)
                object.removeKey(key);
        } else if (object.isArray()) {
            const int count = object.getArrayNItems();
            for (int i = 0; i < count; ++i) {
                auto item = object.getArrayItem(i);
                if (contains(item))
                    object.setArrayItem(i, QPDFObjectHandle::newNull());
                else
                    pending.push_back(item);
            }
        }
    }
}

} // namespace tandrel
