#include "core/pdf/structure_tree.h"

#include "core/pdf/form_rename.h"
#include "core/pdf/name_trees.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFNameTreeObjectHelper.hh>
#include <qpdf/QPDFNumberTreeObjectHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <algorithm>
#include <set>

namespace tandrel {

namespace {

using Renames = std::map<std::string, std::string>;

std::vector<QPDFObjectHandle> dictionaries_in(QPDFObjectHandle annots) {
    std::vector<QPDFObjectHandle> found;
    if (annots.isArray()) {
        for (auto annot : annots.aitems()) {
            if (annot.isDictionary() && !annot.isStream() && !annot.isPageObject() &&
                !annot.isPagesObject())
                found.push_back(annot);
        }
    }
    return found;
}

// The parent tree keys of what a source's pages show and hold: the pages' /StructParents,
// their annotations' /StructParent and the keys of the XObjects they draw, each object once.
class KeyHolders {
public:
    struct Holder {
        QPDFObjectHandle dictionary;
        std::string key;
    };

    explicit KeyHolders(const std::vector<QPDFObjectHandle>& pages) {
        for (auto page : pages) {
            add(page, "/StructParents");
            xobjects_of(page);
            for (auto annot : dictionaries_in(annotations_of(page))) {
                if (!first_visit(annot))
                    continue;
                add(annot, "/StructParent");
                auto appearances = annot.getKey("/AP");
                if (!appearances.isDictionary())
                    continue;
                for (const auto& key : appearances.getKeys()) {
                    auto appearance = appearances.getKey(key);
                    if (appearance.isStream()) {
                        xobject(appearance);
                    } else if (appearance.isDictionary()) {
                        for (const auto& state : appearance.getKeys())
                            xobject(appearance.getKey(state));
                    }
                }
            }
        }
    }

    std::vector<Holder>& holders() { return holders_; }

private:
    bool first_visit(QPDFObjectHandle object) {
        return !object.isIndirect() || seen_.insert(object.getObjGen()).second;
    }

    void add(QPDFObjectHandle dictionary, const char* key) {
        if (dictionary.hasKey(key))
            holders_.push_back({dictionary, key});
    }

    void xobject(QPDFObjectHandle stream) {
        if (!stream.isStream() || !first_visit(stream))
            return;
        add(stream.getDict(), "/StructParent");
        add(stream.getDict(), "/StructParents");
        xobjects_of(stream);
    }

    // Images and forms the page or form draws, and those the forms draw in turn; qpdf walks
    // them with a list and each once per call. Each object is taken once for all calls here,
    // since its key is renumbered by looking it up.
    void xobjects_of(QPDFObjectHandle page_or_form) {
        QPDFPageObjectHelper(page_or_form)
            .forEachXObject(true,
                            [&](QPDFObjectHandle& object, QPDFObjectHandle&, const std::string&) {
                                if (!object.isStream() || !first_visit(object))
                                    return;
                                add(object.getDict(), "/StructParent");
                                add(object.getDict(), "/StructParents");
                            });
    }

    std::vector<Holder> holders_;
    std::set<QPDFObjGen> seen_;
};

// Joins a source's role or class map into the merged one. A name the merged map already
// gives another meaning is renamed ("/Heading" to "/Heading_2"), and so is every name whose
// meaning mentions a renamed one, until nothing clashes. So is a name the source maps that
// earlier sources use unmapped (`earlier_unmapped`), and a name the source uses unmapped
// (`own_unmapped`) that the merged map maps. Returns the renames.
Renames join_map(std::map<std::string, QPDFObjectHandle>& merged, QPDFObjectHandle map,
                 bool values_are_names, const std::set<std::string>& earlier_unmapped = {},
                 const std::set<std::string>& own_unmapped = {}) {
    Renames renames;
    std::map<std::string, QPDFObjectHandle> own;
    if (map.isDictionary()) {
        for (const auto& key : map.getKeys())
            own[key] = map.getKey(key);
    }
    const auto fresh_name = [&](const std::string& key) {
        for (int n = 2;; ++n) {
            std::string fresh = key + "_" + std::to_string(n);
            if (!merged.count(fresh) && !own.count(fresh) && !earlier_unmapped.count(fresh) &&
                !own_unmapped.count(fresh))
                return fresh;
        }
    };
    const auto value_of = [&](const std::string& key) {
        auto value = own[key];
        if (values_are_names && value.isName()) {
            auto renamed = renames.find(value.getName());
            if (renamed != renames.end())
                return QPDFObjectHandle::newName(renamed->second);
        }
        return value;
    };
    for (bool changed = true; changed;) {
        changed = false;
        for (const auto& [key, value] : own) {
            if (renames.count(key))
                continue;
            auto there = merged.find(key);
            if (earlier_unmapped.count(key) ||
                (there != merged.end() &&
                 there->second.unparseResolved() != value_of(key).unparseResolved())) {
                renames[key] = fresh_name(key);
                changed = true;
            }
        }
    }
    for (const auto& name : own_unmapped) {
        if (merged.count(name))
            renames[name] = fresh_name(name);
    }
    for (const auto& [key, value] : own) {
        auto renamed = renames.find(key);
        merged.emplace(renamed == renames.end() ? key : renamed->second, value_of(key));
    }
    return renames;
}

// Every structure element under the kids, each once.
std::vector<QPDFObjectHandle> elements_under(const std::vector<QPDFObjectHandle>& kids) {
    std::vector<QPDFObjectHandle> elements;
    std::set<QPDFObjGen> seen;
    std::vector<QPDFObjectHandle> pending(kids.rbegin(), kids.rend());
    while (!pending.empty()) {
        auto item = pending.back();
        pending.pop_back();
        if (!item.isDictionary() || item.isStream())
            continue;
        // Marked-content and object references are leaves.
        auto type = item.getKey("/Type");
        if (type.isNameAndEquals("/MCR") || type.isNameAndEquals("/OBJR"))
            continue;
        if (item.isIndirect() && !seen.insert(item.getObjGen()).second)
            continue;
        elements.push_back(item);
        auto k = item.getKey("/K");
        if (k.isArray()) {
            auto items = k.getArrayAsVector();
            pending.insert(pending.end(), items.rbegin(), items.rend());
        } else if (k.isDictionary()) {
            pending.push_back(k);
        }
    }
    return elements;
}

void rename_types(const std::vector<QPDFObjectHandle>& elements, const Renames& roles,
                  const Renames& classes) {
    if (roles.empty() && classes.empty())
        return;
    const auto renamed = [](QPDFObjectHandle name, const Renames& renames) {
        if (name.isName()) {
            auto found = renames.find(name.getName());
            if (found != renames.end())
                return QPDFObjectHandle::newName(found->second);
        }
        return name;
    };
    for (auto element : elements) {
        if (!roles.empty() && element.getKey("/S").isName())
            element.replaceKey("/S", renamed(element.getKey("/S"), roles));
        if (classes.empty())
            continue;
        auto c = element.getKey("/C");
        if (c.isName()) {
            element.replaceKey("/C", renamed(c, classes));
        } else if (c.isArray()) {
            std::vector<QPDFObjectHandle> items;
            for (auto item : c.aitems())
                items.push_back(renamed(item, classes));
            element.replaceKey("/C", QPDFObjectHandle::newArray(items));
        }
    }
}

// Points object references (/OBJR) at the annotations the output's pages hold. A form's
// widgets and links are made afresh by qpdf's form copy rather than through the copy that
// the structure tree's references lead to; page by page they keep their order.
void follow_annotations(QPDF& output, QPDF& source, const std::vector<QPDFObjectHandle>& elements,
                        const std::vector<QPDFObjectHandle>& output_pages, std::size_t first_page) {
    std::map<QPDFObjGen, QPDFObjectHandle> placed;
    const auto& source_pages = source.getAllPages();
    for (std::size_t i = 0; i < source_pages.size(); ++i) {
        auto source_page = source_pages[i];
        auto output_page = output_pages.at(first_page + i);
        auto from = dictionaries_in(source_page.getKey("/Annots"));
        auto to = dictionaries_in(output_page.getKey("/Annots"));
        for (std::size_t k = 0; k < from.size() && k < to.size(); ++k) {
            if (!from[k].isIndirect())
                continue;
            auto copy = output.copyForeignObject(from[k]);
            if (copy.getObjGen() != to[k].getObjGen())
                placed[copy.getObjGen()] = to[k];
        }
    }
    if (placed.empty())
        return;
    for (auto element : elements) {
        auto k = element.getKey("/K");
        std::vector<QPDFObjectHandle> kids =
            k.isArray() ? k.getArrayAsVector() : std::vector<QPDFObjectHandle>{k};
        for (auto kid : kids) {
            if (!kid.isDictionary() || !kid.getKey("/Type").isNameAndEquals("/OBJR"))
                continue;
            auto target = kid.getKey("/Obj");
            if (!target.isIndirect())
                continue;
            auto found = placed.find(target.getObjGen());
            if (found != placed.end())
                kid.replaceKey("/Obj", found->second);
        }
    }
}

} // namespace

void StructureTree::add_source(QPDF& output, QPDF& source, const std::string& title,
                               std::size_t first_page, std::size_t pages) {
    auto source_root = source.getRoot();
    auto tree_root = source_root.getKey("/StructTreeRoot");
    auto mark_info = source_root.getKey("/MarkInfo");
    const auto& all_pages = output.getAllPages();
    KeyHolders holders(std::vector<QPDFObjectHandle>(
        all_pages.begin() + static_cast<std::ptrdiff_t>(first_page),
        all_pages.begin() + static_cast<std::ptrdiff_t>(first_page + pages)));
    if (!tree_root.isDictionary() || !tree_root.hasKey("/K")) {
        all_marked_ = false;
        // Keys without a tree would point into another source's part of the merged tree.
        for (auto& holder : holders.holders())
            holder.dictionary.removeKey(holder.key);
        return;
    }
    if (!(mark_info.isDictionary() && mark_info.getKey("/Marked").isBool() &&
          mark_info.getKey("/Marked").getBoolValue()))
        all_marked_ = false;
    if (mark_info.isDictionary() && mark_info.getKey("/Suspects").isBool() &&
        mark_info.getKey("/Suspects").getBoolValue())
        suspects_ = true;

    // Each key the source's pages use gets the next free key of the merged tree, in the
    // order met; the file's own numbers are only compared, never added to, so no key can
    // reach another source's. A key the parent tree does not have, negative or not a
    // number, is damage: it goes, and its page stays.
    std::map<long long, long long> new_keys;
    for (auto& holder : holders.holders()) {
        auto key = holder.dictionary.getKey(holder.key);
        if (key.isInteger() && key.getIntValue() >= 0)
            new_keys.emplace(key.getIntValue(), -1);
    }
    std::vector<QPDFObjectHandle> nums;
    auto source_parent_tree = tree_root.getKey("/ParentTree");
    if (source_parent_tree.isDictionary() && !new_keys.empty()) {
        try {
            std::size_t found = 0;
            for (const auto& [key, value] :
                 QPDFNumberTreeObjectHelper(source_parent_tree, source)) {
                auto wanted = new_keys.find(key);
                if (wanted == new_keys.end() || wanted->second >= 0)
                    continue;
                wanted->second = next_key_++;
                nums.push_back(QPDFObjectHandle::newInteger(wanted->second));
                nums.push_back(value);
                if (++found == new_keys.size())
                    break;
            }
        } catch (const std::exception&) {
            // A broken parent tree: what it held is lost, the structure itself stays.
        }
    }
    for (auto& holder : holders.holders()) {
        auto key = holder.dictionary.getKey(holder.key);
        auto renumbered = key.isInteger() ? new_keys.find(key.getIntValue()) : new_keys.end();
        if (renumbered == new_keys.end() || renumbered->second < 0)
            holder.dictionary.removeKey(holder.key);
        else
            holder.dictionary.replaceKey(holder.key,
                                         QPDFObjectHandle::newInteger(renumbered->second));
    }

    // Only what the merged file keeps is copied: the elements, the maps and the parent tree
    // entries of the pages merged, not the source's whole parent tree and element IDs, which
    // can be large and can name what a page choice left out. The source's tree root itself
    // is trimmed, in memory, since every element's chain of parents leads back to it.
    if (!tree_root.isIndirect())
        tree_root = source.makeIndirectObject(tree_root);
    for (const auto& key : tree_root.getKeys()) {
        if (key != "/K" && key != "/RoleMap" && key != "/ClassMap" && key != "/Namespaces")
            tree_root.removeKey(key);
    }
    auto trimmed_parent_tree = QPDFObjectHandle::newDictionary();
    trimmed_parent_tree.replaceKey("/Nums", QPDFObjectHandle::newArray(nums));
    tree_root.replaceKey("/ParentTree", trimmed_parent_tree);
    auto copy = output.copyForeignObject(tree_root);
    auto copied_nums = copy.getKey("/ParentTree").getKey("/Nums");
    for (int i = 0; i + 1 < copied_nums.getArrayNItems(); i += 2)
        parent_tree_[copied_nums.getArrayItem(i).getIntValue()] = copied_nums.getArrayItem(i + 1);

    Part part{title, "", false, QPDFObjectHandle::newNull(), {}};
    auto language = source_root.getKey("/Lang");
    if (language.isString()) {
        part.language = language.getStringValue();
        part.has_language = true;
    }
    auto k = copy.getKey("/K");
    if (k.isArray()) {
        for (auto kid : k.aitems()) {
            if (kid.isDictionary())
                part.kids.push_back(kid);
        }
    } else if (k.isDictionary()) {
        part.kids.push_back(k);
    }
    auto elements = elements_under(part.kids);
    follow_annotations(output, source, elements, all_pages, first_page);
    // Types the source's elements use without mapping them: standard ones, or its own.
    std::set<std::string> unmapped;
    auto roles = copy.getKey("/RoleMap");
    for (auto element : elements) {
        auto type = element.getKey("/S");
        if (type.isName() && !(roles.isDictionary() && roles.hasKey(type.getName())))
            unmapped.insert(type.getName());
    }
    const auto role_renames = join_map(role_map_, roles, true, unmapped_types_, unmapped);
    rename_types(elements, role_renames, join_map(class_map_, copy.getKey("/ClassMap"), false));
    for (const auto& type : unmapped) {
        auto renamed = role_renames.find(type);
        unmapped_types_.insert(renamed == role_renames.end() ? type : renamed->second);
    }
    // A source whose structure is one /Document is that document's part of the merged one.
    if (part.kids.size() == 1 && part.kids[0].getKey("/S").isNameAndEquals("/Document")) {
        part.element = part.kids[0];
        part.kids.clear();
    }

    for (auto element : elements) {
        auto id = element.getKey("/ID");
        if (id.isString())
            ids_.emplace_back(id.getStringValue(), element);
    }
    auto namespaces = copy.getKey("/Namespaces");
    if (namespaces.isArray()) {
        for (auto ns : namespaces.aitems())
            namespaces_.push_back(ns);
    }
    parts_.push_back(std::move(part));
}

void StructureTree::finish(QPDF& output, const std::string& language) {
    if (parts_.empty())
        return;
    auto tree_root =
        output.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /StructTreeRoot >>"));
    auto document =
        output.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /StructElem /S /Document >>"));
    document.replaceKey("/P", tree_root);
    std::vector<QPDFObjectHandle> part_elements;
    for (auto& part : parts_) {
        auto element = part.element;
        if (element.isNull()) {
            element = output.makeIndirectObject(
                QPDFObjectHandle::parse("<< /Type /StructElem /S /Part >>"));
            element.replaceKey("/K", QPDFObjectHandle::newArray(part.kids));
            for (auto kid : part.kids)
                kid.replaceKey("/P", element);
        } else {
            element.replaceKey("/S", QPDFObjectHandle::newName("/Part"));
        }
        element.replaceKey("/P", document);
        element.replaceKey("/T", QPDFObjectHandle::newUnicodeString(part.title));
        // A source without a language, in a file that has one, is of unknown language.
        if (part.has_language ? part.language != language : !language.empty())
            element.replaceKey("/Lang", QPDFObjectHandle::newString(part.language));
        part_elements.push_back(element);
    }
    document.replaceKey("/K", QPDFObjectHandle::newArray(part_elements));
    tree_root.replaceKey("/K", QPDFObjectHandle::newArray({document}));

    tree_root.replaceKey("/ParentTree", number_tree(output, parent_tree_));
    tree_root.replaceKey("/ParentTreeNextKey", QPDFObjectHandle::newInteger(next_key_));

    const auto write_map = [&](const std::string& key,
                               const std::map<std::string, QPDFObjectHandle>& map) {
        if (map.empty())
            return;
        auto dict = QPDFObjectHandle::newDictionary();
        for (const auto& [name, value] : map)
            dict.replaceKey(name, value);
        tree_root.replaceKey(key, dict);
    };
    write_map("/RoleMap", role_map_);
    write_map("/ClassMap", class_map_);
    if (!namespaces_.empty())
        tree_root.replaceKey("/Namespaces", QPDFObjectHandle::newArray(namespaces_));

    if (!ids_.empty()) {
        std::set<std::string> used;
        for (const auto& entry : ids_)
            used.insert(entry.first);
        UniqueNames names(std::move(used), false);
        std::map<std::string, QPDFObjectHandle> entries;
        for (auto& [id, element] : ids_) {
            const auto claimed = names.claim(id);
            if (claimed != id)
                element.replaceKey("/ID", QPDFObjectHandle::newString(claimed));
            entries.emplace(claimed, element);
        }
        // IDs are byte strings, not text: written as they are. (qpdf's name tree helper would
        // write its keys as text, converting bytes outside UTF-8.)
        std::vector<QPDFObjectHandle> items;
        for (const auto& [id, element] : entries) {
            items.push_back(QPDFObjectHandle::newString(id));
            items.push_back(element);
        }
        auto id_tree = QPDFObjectHandle::newDictionary();
        id_tree.replaceKey("/Names", QPDFObjectHandle::newArray(items));
        tree_root.replaceKey("/IDTree", output.makeIndirectObject(id_tree));
    }

    auto root = output.getRoot();
    root.replaceKey("/StructTreeRoot", tree_root);
    if (all_marked_) {
        auto mark_info = QPDFObjectHandle::parse("<< /Marked true >>");
        if (suspects_)
            mark_info.replaceKey("/Suspects", QPDFObjectHandle::newBool(true));
        root.replaceKey("/MarkInfo", mark_info);
    }
}

} // namespace tandrel
