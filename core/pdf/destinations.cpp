#include "core/pdf/destinations.h"

#include "core/pdf/form_rename.h"
#include "core/pdf/outline_walk.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFNameTreeObjectHelper.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tandrel {

namespace {

// Named targets looked up in the catalog's /Dests and its /Names tree. Ours, not
// QPDFOutlineDocumentHelper::resolveNamedDest: a name is also looked for where its string
// form would be, and the reverse, as viewers do, and a tree whose keys are out of order is
// read whole rather than searched.
class Resolver {
public:
    explicit Resolver(QPDF& pdf) : pdf_(pdf) {}

    // The explicit destination for a /Dest or GoTo /D value, or null when it leads nowhere.
    QPDFObjectHandle resolve(QPDFObjectHandle target) {
        read();
        if (target.isName())
            target = lookup(by_name_, target.getName(), by_string_, target.getName().substr(1));
        else if (target.isString())
            target =
                lookup(by_string_, target.getUTF8Value(), by_name_, "/" + target.getUTF8Value());
        if (target.isDictionary())
            target = target.getKey("/D");
        return explicit_destination(target);
    }

    // Every name of the catalog's /Dests and of the /Names tree (a name in both once, with
    // the tree's target) with the explicit destination it leads to; names leading nowhere
    // are left out.
    std::vector<NamedDestination> all_named() {
        read();
        std::vector<NamedDestination> named;
        auto add = [&](const std::string& name, QPDFObjectHandle value) {
            if (value.isDictionary())
                value = value.getKey("/D");
            auto target = explicit_destination(value);
            if (!target.isNull())
                named.push_back(
                    {name, page_indexes_.at(target.getArrayItem(0).getObjGen()), target});
        };
        for (const auto& [key, value] : by_string_)
            add(key, value);
        for (const auto& [key, value] : by_name_) {
            if (!by_string_.count(key.substr(1)))
                add(key.substr(1), value);
        }
        return named;
    }

private:
    using Table = std::map<std::string, QPDFObjectHandle>;

    // The pages and named targets, read when a target is first asked for: most files have
    // no link or bookmark at all.
    void read() {
        if (read_)
            return;
        read_ = true;
        for (auto page : pdf_.getAllPages()) {
            page_indexes_.emplace(page.getObjGen(), pages_.size());
            pages_.push_back(page);
        }
        auto root = pdf_.getRoot();
        auto dests = root.getKey("/Dests");
        if (dests.isDictionary()) {
            for (const auto& key : dests.getKeys())
                by_name_[key] = dests.getKey(key);
        }
        auto tree = root.getKey("/Names").getKeyIfDict("/Dests");
        if (tree.isDictionary()) {
            try {
                for (const auto& [key, value] : QPDFNameTreeObjectHelper(tree, pdf_).getAsMap())
                    by_string_[key] = value;
            } catch (const std::exception&) {
                // A broken name tree: its names stay unresolved, and their links are dropped.
            }
        }
    }

    static QPDFObjectHandle lookup(const Table& first, const std::string& first_key,
                                   const Table& second, const std::string& second_key) {
        auto found = first.find(first_key);
        if (found != first.end())
            return found->second;
        found = second.find(second_key);
        if (found != second.end())
            return found->second;
        return QPDFObjectHandle::newNull();
    }

    QPDFObjectHandle explicit_destination(QPDFObjectHandle target) {
        if (!target.isArray() || target.getArrayNItems() == 0)
            return QPDFObjectHandle::newNull();
        auto page = target.getArrayItem(0);
        if (page.isIndirect() && page_indexes_.count(page.getObjGen()))
            return target;
        // Some writers put a page index where a page object belongs.
        if (page.isInteger()) {
            const long long index = page.getIntValue();
            if (index >= 0 && index < static_cast<long long>(pages_.size())) {
                auto fixed = target.shallowCopy();
                fixed.setArrayItem(0, pages_[static_cast<std::size_t>(index)]);
                return fixed;
            }
        }
        return QPDFObjectHandle::newNull();
    }

    QPDF& pdf_;
    bool read_ = false;
    std::vector<QPDFObjectHandle> pages_;
    std::map<QPDFObjGen, std::size_t> page_indexes_;
    Table by_name_;
    Table by_string_;
};

class Rewriter {
public:
    explicit Rewriter(QPDF& pdf) : resolver_(pdf) {}

    // Fixes /Dest, /A and /AA of an annotation or outline item.
    void fix_holder(QPDFObjectHandle holder) {
        if (holder.hasKey("/Dest")) {
            auto target = resolver_.resolve(holder.getKey("/Dest"));
            if (target.isNull())
                holder.removeKey("/Dest");
            else
                holder.replaceKey("/Dest", target);
        }
        if (holder.hasKey("/A") && !fix_action(holder.getKey("/A")))
            holder.removeKey("/A");
        auto additional = holder.getKey("/AA");
        if (additional.isDictionary()) {
            for (const auto& key : additional.getKeys()) {
                if (!fix_action(additional.getKey(key)))
                    additional.removeKey(key);
            }
        }
    }

private:
    // Returns false when the action goes to no page and should be dropped. The actions
    // joined by /Next are walked with a list of their own, not by recursion: a chain can be
    // tens of thousands of actions long, far deeper than a thread's stack allows.
    bool fix_action(QPDFObjectHandle action) {
        if (!judge(action))
            return false;
        std::vector<QPDFObjectHandle> pending{action};
        while (!pending.empty()) {
            auto current = pending.back();
            pending.pop_back();
            auto next = current.getKey("/Next");
            if (next.isDictionary()) {
                if (!follow(next, pending))
                    current.removeKey("/Next");
            } else if (next.isArray()) {
                std::vector<QPDFObjectHandle> kept;
                for (auto item : next.aitems()) {
                    if (follow(item, pending))
                        kept.push_back(item);
                }
                current.replaceKey("/Next", QPDFObjectHandle::newArray(kept));
            }
        }
        return true;
    }

    // Judges an action met through /Next, and queues it when its own /Next is still to walk.
    bool follow(QPDFObjectHandle action, std::vector<QPDFObjectHandle>& pending) {
        const bool met_before = action.isIndirect() && verdicts_.count(action.getObjGen());
        const bool kept = judge(action);
        if (kept && !met_before)
            pending.push_back(action);
        return kept;
    }

    // Whether the action is kept; a GoTo action's target is made explicit on the way. An
    // action reached again (a loop, or one shared by several links) keeps its first verdict.
    bool judge(QPDFObjectHandle action) {
        if (!action.isDictionary())
            return false;
        if (action.isIndirect()) {
            auto known = verdicts_.find(action.getObjGen());
            if (known != verdicts_.end())
                return known->second;
        }
        bool kept = true;
        if (action.getKey("/S").isNameAndEquals("/GoTo")) {
            auto target = resolver_.resolve(action.getKey("/D"));
            if (target.isNull())
                kept = false;
            else
                action.replaceKey("/D", target);
        }
        if (action.isIndirect())
            verdicts_[action.getObjGen()] = kept;
        return kept;
    }

    Resolver resolver_;
    std::map<QPDFObjGen, bool> verdicts_;
};

} // namespace

std::vector<NamedDestination> named_destinations(QPDF& pdf) {
    return Resolver(pdf).all_named();
}

void make_destinations_explicit(QPDF& pdf) {
    Rewriter rewriter(pdf);
    for (auto page : pdf.getAllPages()) {
        auto annots = annotations_of(page);
        if (!annots.isArray())
            continue;
        for (auto annot : annots.aitems()) {
            if (annot.isDictionary())
                rewriter.fix_holder(annot);
        }
    }
    auto outlines = pdf.getRoot().getKey("/Outlines");
    if (outlines.isDictionary()) {
        for (auto entry : outline_items(outlines))
            rewriter.fix_holder(entry.item);
    }
}

} // namespace tandrel
