#include "core/pdf/form_rename.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <algorithm>
#include <set>
#include <vector>

namespace tandrel {

// A page or page tree node is never a field, whatever a damaged form says. qpdf climbs a
// widget's /Parent chain to copy its top-level field, and a copy of the page tree node comes
// out empty: the merge then crashes.
bool is_page_tree_object(QPDFObjectHandle object) {
    return object.isPageObject() || object.isPagesObject();
}

// The field a node's /Parent names, or null when there is none.
QPDFObjectHandle parent_field(QPDFObjectHandle node) {
    auto parent = node.getKey("/Parent");
    if (!parent.isDictionary() || !parent.isIndirect() || is_page_tree_object(parent))
        return QPDFObjectHandle::newNull();
    return parent;
}

QPDFObjectHandle annotations_of(QPDFObjectHandle page) {
    return page.hasKey("/Annots") ? page.getKey("/Annots") : QPDFObjectHandle::newNull();
}

namespace {

QPDFObjectHandle form_fields(QPDF& pdf) {
    auto acroform = pdf.getRoot().getKey("/AcroForm");
    if (!acroform.isDictionary())
        return QPDFObjectHandle::newNull();
    return acroform.getKey("/Fields");
}

// Some writers list kids in /Fields too; climb to the real top, guarding against loops.
QPDFObjectHandle top_of(QPDFObjectHandle field) {
    std::set<QPDFObjGen> seen;
    while (true) {
        seen.insert(field.getObjGen());
        auto parent = parent_field(field);
        if (parent.isNull() || seen.count(parent.getObjGen()))
            return field;
        field = parent;
    }
}

// Whether the node or a field above it has a name: then the node is part of a field.
bool named_on_the_way_up(QPDFObjectHandle node) {
    std::set<QPDFObjGen> seen;
    while (!node.isNull() && seen.insert(node.getObjGen()).second) {
        if (node.getKey("/T").isString())
            return true;
        node = parent_field(node);
    }
    return false;
}

// Widget annotations of the document's pages, each once. A widget written into /Annots as a
// direct object is made an object of its own there: no field could list it as a kid otherwise.
std::vector<QPDFObjectHandle> page_widgets(QPDF& pdf) {
    std::vector<QPDFObjectHandle> widgets;
    std::set<QPDFObjGen> seen;
    for (auto page : pdf.getAllPages()) {
        auto annots = annotations_of(page);
        if (!annots.isArray())
            continue;
        for (int i = 0; i < annots.getArrayNItems(); ++i) {
            auto annot = annots.getArrayItem(i);
            if (!annot.isDictionary() || !annot.getKey("/Subtype").isNameAndEquals("/Widget"))
                continue;
            if (!annot.isIndirect()) {
                annot = pdf.makeIndirectObject(annot);
                // qpdf 11.3 turns the shared direct object itself into the indirect one,
                // so /Annots already holds it; putting it back keeps the widget on its page
                // with a qpdf that makes a copy instead. No test can tell the two apart here.
                annots.setArrayItem(i, annot);
            }
            if (seen.insert(annot.getObjGen()).second)
                widgets.push_back(annot);
        }
    }
    return widgets;
}

// Some writers put widgets on pages that the form's field tree never reaches. Viewers still
// show them as fields under their own names, so two sources with such a widget "Name" would
// share one field. The part of the widget's field chain that the tree does not reach is hung
// where its /Parent says it belongs, or, with no parent in the tree, under `root`.
class FieldTree {
public:
    explicit FieldTree(QPDFObjectHandle root) : root_(root) { reach(root); }

    void adopt(QPDFObjectHandle widget) {
        if (reached_.count(widget.getObjGen()))
            return;
        // Climb to the first field the tree reaches, remembering the way: a parent that does
        // not list the child it was climbed from gets it as a kid too, or the tree would
        // still miss the widget.
        std::vector<QPDFObjectHandle> way{widget};
        std::set<QPDFObjGen> climbed{widget.getObjGen()};
        auto anchor = QPDFObjectHandle::newNull();
        while (true) {
            auto parent = parent_field(way.back());
            if (parent.isNull() || climbed.count(parent.getObjGen()))
                break;
            if (reached_.count(parent.getObjGen())) {
                anchor = parent;
                break;
            }
            climbed.insert(parent.getObjGen());
            way.push_back(parent);
        }
        if (anchor.isNull()) {
            // A widget with no name anywhere on its way up is no field; it stays a plain
            // widget. A name anywhere makes it one, even below a nameless parent.
            const bool named = std::any_of(way.begin(), way.end(), [](QPDFObjectHandle node) {
                return node.getKey("/T").isString();
            });
            if (!named) {
                way.back().removeKey("/Parent");
                return;
            }
            anchor = root_;
        }
        attach(way.back(), anchor);
        for (std::size_t i = way.size() - 1; i-- > 0;) {
            if (!reached_.count(way[i].getObjGen()))
                attach(way[i], way[i + 1]);
        }
    }

private:
    void attach(QPDFObjectHandle node, QPDFObjectHandle parent) {
        auto kids = parent.getKey("/Kids");
        if (!kids.isArray()) {
            kids = QPDFObjectHandle::newArray();
            parent.replaceKey("/Kids", kids);
        }
        kids.appendItem(node);
        node.replaceKey("/Parent", parent);
        reach(node);
    }

    void reach(QPDFObjectHandle top) {
        std::vector<QPDFObjectHandle> pending{top};
        while (!pending.empty()) {
            auto node = pending.back();
            pending.pop_back();
            if (!node.isDictionary() || !node.isIndirect() ||
                !reached_.insert(node.getObjGen()).second)
                continue;
            auto kids = node.getKey("/Kids");
            if (kids.isArray()) {
                for (auto kid : kids.aitems())
                    pending.push_back(kid);
            }
        }
    }

    QPDFObjectHandle root_;
    std::set<QPDFObjGen> reached_;
};

} // namespace

bool has_form_fields(QPDF& pdf) {
    auto fields = form_fields(pdf);
    if (fields.isArray()) {
        for (auto field : fields.aitems()) {
            if (field.isDictionary() && !is_page_tree_object(field))
                return true;
        }
    }
    for (auto widget : page_widgets(pdf)) {
        if (named_on_the_way_up(widget))
            return true;
    }
    return false;
}

void rename_form(QPDF& pdf, const std::string& top_name) {
    std::vector<QPDFObjectHandle> tops;
    std::set<QPDFObjGen> seen;
    auto fields = form_fields(pdf);
    if (fields.isArray()) {
        for (auto field : fields.aitems()) {
            if (!field.isDictionary() || is_page_tree_object(field))
                continue;
            if (!field.isIndirect())
                field = pdf.makeIndirectObject(field);
            auto top = top_of(field);
            if (seen.insert(top.getObjGen()).second)
                tops.push_back(top);
        }
    }

    auto root = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    root.replaceKey("/T", QPDFObjectHandle::newUnicodeString(top_name));
    root.replaceKey("/Kids", QPDFObjectHandle::newArray(tops));
    for (auto top : tops)
        top.replaceKey("/Parent", root);
    FieldTree tree(root);
    for (auto widget : page_widgets(pdf))
        tree.adopt(widget);
    if (root.getKey("/Kids").getArrayNItems() == 0)
        return;

    auto acroform = pdf.getRoot().getKey("/AcroForm");
    if (!acroform.isDictionary()) {
        acroform = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        pdf.getRoot().replaceKey("/AcroForm", acroform);
    }
    acroform.replaceKey("/Fields", QPDFObjectHandle::newArray({root}));
}

} // namespace tandrel
