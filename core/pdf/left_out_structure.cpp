#include "core/pdf/left_out_structure.h"

#include "core/pdf/left_out_objects.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <cstddef>
#include <map>
#include <vector>

namespace tandrel {

namespace {

bool is_type(QPDFObjectHandle item, const char* type) {
    return item.isDictionary() && item.getKey("/Type").isNameAndEquals(type);
}

// A structure element, as opposed to a marked-content or object reference or a number.
bool is_element(QPDFObjectHandle item) {
    return item.isDictionary() && !item.isStream() && !is_type(item, "/MCR") &&
           !is_type(item, "/OBJR");
}

std::vector<QPDFObjectHandle> kids_of(QPDFObjectHandle holder) {
    auto k = holder.getKey("/K");
    if (k.isArray())
        return k.getArrayAsVector();
    if (k.isNull())
        return {};
    return {k};
}

QPDFObjectHandle page_of(QPDFObjectHandle item, QPDFObjectHandle inherited) {
    auto page = item.getKey("/Pg");
    return page.isDictionary() && page.isIndirect() ? page : inherited;
}

class StructurePruner {
public:
    explicit StructurePruner(LeftOutObjects& left_out) : left_out_(left_out) {}

    void prune(QPDFObjectHandle tree_root) {
        const auto top = collect(tree_root);
        // An element comes after the one it was found under: walking backwards, an element
        // is settled before its parent hears of it.
        for (std::size_t i = elements_.size(); i-- > 0;) {
            if (elements_[i].kept && elements_[i].parent != NO_PARENT)
                elements_[elements_[i].parent].kept = true;
        }
        for (auto& element : elements_) {
            if (element.kept)
                keep_only_kept_kids(element.object, element.page, element.kids);
            else
                left_out_.add(element.object);
        }
        // References between elements (a caption's to its figure) lose the elements gone.
        for (auto& element : elements_) {
            auto references = element.object.getKey("/Ref");
            if (!element.kept || !references.isArray())
                continue;
            std::vector<QPDFObjectHandle> kept;
            for (auto reference : references.aitems()) {
                if (!left_out_.contains(reference))
                    kept.push_back(reference);
            }
            if (kept.empty())
                element.object.removeKey("/Ref");
            else if (kept.size() != static_cast<std::size_t>(references.getArrayNItems()))
                element.object.replaceKey("/Ref", QPDFObjectHandle::newArray(kept));
        }
        keep_only_kept_kids(tree_root, QPDFObjectHandle::newNull(), top);
    }

private:
    static constexpr std::size_t NO_PARENT = static_cast<std::size_t>(-1);

    struct Element {
        QPDFObjectHandle object;
        QPDFObjectHandle page; // where its content is, unless an item names another page
        std::size_t parent;
        std::vector<std::size_t> kids; // the elements among its /K, in order
        bool kept = false;
    };

    // Every element once, each after the one it was found under, with whether it tags
    // content of a kept page itself. A list, not recursion: damaged trees nest very deep.
    // Returns the elements at the top.
    std::vector<std::size_t> collect(QPDFObjectHandle tree_root) {
        std::vector<std::size_t> pending;
        const auto found = [&](QPDFObjectHandle object, QPDFObjectHandle page, std::size_t parent) {
            if (object.isIndirect()) {
                auto known = index_.find(object.getObjGen());
                if (known != index_.end())
                    return known->second;
                index_.emplace(object.getObjGen(), elements_.size());
            }
            elements_.push_back({object, page, parent, {}, false});
            pending.push_back(elements_.size() - 1);
            return elements_.size() - 1;
        };
        std::vector<std::size_t> top;
        for (auto kid : kids_of(tree_root)) {
            if (is_element(kid))
                top.push_back(found(kid, QPDFObjectHandle::newNull(), NO_PARENT));
        }
        while (!pending.empty()) {
            const std::size_t index = pending.back();
            pending.pop_back();
            auto object = elements_[index].object;
            const auto page = page_of(object, elements_[index].page);
            elements_[index].page = page;
            const auto kids = kids_of(object);
            // An element without content stays where its page does.
            bool kept = kids.empty() && left_out_.is_kept_page(page);
            std::vector<std::size_t> kid_elements;
            for (auto kid : kids) {
                if (is_element(kid))
                    kid_elements.push_back(found(kid, page, index));
                else if (content_kept(kid, page))
                    kept = true;
            }
            elements_[index].kids = std::move(kid_elements);
            elements_[index].kept = kept;
        }
        return top;
    }

    bool content_kept(QPDFObjectHandle item, QPDFObjectHandle page) const {
        if (item.isInteger())
            return left_out_.is_kept_page(page);
        if (is_type(item, "/MCR"))
            return left_out_.is_kept_page(page_of(item, page));
        if (is_type(item, "/OBJR")) {
            auto target = item.getKey("/Obj");
            if (left_out_.contains(target))
                return false;
            return left_out_.is_kept_annotation(target) ||
                   left_out_.is_kept_page(page_of(item, page));
        }
        // Nothing that says where it is, so nothing of a left-out page.
        return true;
    }

    void keep_only_kept_kids(QPDFObjectHandle holder, QPDFObjectHandle page,
                             const std::vector<std::size_t>& kid_elements) {
        std::vector<QPDFObjectHandle> kept;
        bool changed = false;
        std::size_t next_element = 0;
        for (auto kid : kids_of(holder)) {
            bool keep = true;
            if (is_element(kid))
                keep = next_element < kid_elements.size() &&
                       elements_[kid_elements[next_element++]].kept;
            else
                keep = content_kept(kid, page);
            if (keep)
                kept.push_back(kid);
            else
                changed = true;
        }
        if (!changed)
            return;
        if (kept.empty())
            holder.removeKey("/K");
        else
            holder.replaceKey("/K", QPDFObjectHandle::newArray(kept));
    }

    LeftOutObjects& left_out_;
    std::vector<Element> elements_;
    std::map<QPDFObjGen, std::size_t> index_;
};

} // namespace

void drop_left_out_structure(QPDF& source, LeftOutObjects& left_out) {
    auto tree_root = source.getRoot().getKey("/StructTreeRoot");
    if (!tree_root.isDictionary())
        return;
    StructurePruner(left_out).prune(tree_root);
}

} // namespace tandrel
