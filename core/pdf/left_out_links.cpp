#include "core/pdf/left_out_links.h"

#include "core/pdf/outline_walk.h"

#include <qpdf/QPDF.hh>

#include <string>

namespace tandrel {

namespace {

// Deeper than any real field tree; the nesting check refuses worse.
constexpr int MAX_DEPTH = 100;
// More actions in one chain than any real file runs on one click.
constexpr std::size_t MAX_CHAIN = 10000;

bool leads_to_left_out(QPDFObjectHandle destination, const std::set<QPDFObjGen>& left_out) {
    if (destination.isDictionary() && destination.hasKey("/D"))
        destination = destination.getKey("/D");
    if (!destination.isArray() || destination.getArrayNItems() == 0)
        return false;
    const auto page = destination.getArrayItem(0);
    return page.isIndirect() && left_out.count(page.getObjGen());
}

bool is_dead_goto(QPDFObjectHandle action, const std::set<QPDFObjGen>& left_out) {
    return action.getKey("/S").isNameAndEquals("/GoTo") &&
           leads_to_left_out(action.getKey("/D"), left_out);
}

// The actions of a chain in the order they run: each one, then its /Next ones.
void collect_chain(QPDFObjectHandle first, std::vector<QPDFObjectHandle>& chain) {
    std::set<QPDFObjGen> seen;
    std::vector<QPDFObjectHandle> pending{first};
    while (!pending.empty() && chain.size() < MAX_CHAIN) {
        auto action = pending.back();
        pending.pop_back();
        if (!action.isDictionary() ||
            (action.isIndirect() && !seen.insert(action.getObjGen()).second))
            continue;
        chain.push_back(action);
        auto next = action.getKey("/Next");
        if (next.isDictionary()) {
            pending.push_back(next);
        } else if (next.isArray()) {
            auto items = next.getArrayAsVector();
            pending.insert(pending.end(), items.rbegin(), items.rend());
        }
    }
}

enum class Chain { unchanged, shortened, emptied };

// Takes the actions that go to a page left out out of the chain at `holder[key]`. The
// actions that stay are written as copies, one after the other, since an action object may
// be shared by other chains.
Chain drop_dead_actions(QPDFObjectHandle holder, const std::string& key,
                        const std::set<QPDFObjGen>& left_out) {
    auto first = holder.getKey(key);
    if (!first.isDictionary())
        return Chain::unchanged;
    std::vector<QPDFObjectHandle> chain;
    collect_chain(first, chain);
    std::vector<QPDFObjectHandle> live;
    for (auto action : chain) {
        if (!is_dead_goto(action, left_out))
            live.push_back(action);
    }
    if (live.size() == chain.size())
        return Chain::unchanged;
    if (live.empty()) {
        holder.removeKey(key);
        return Chain::emptied;
    }
    std::vector<QPDFObjectHandle> copies;
    for (auto action : live) {
        auto copy = action.shallowCopy();
        copy.removeKey("/Next");
        copies.push_back(copy);
    }
    if (copies.size() > 1)
        copies[0].replaceKey("/Next", QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>(
                                          copies.begin() + 1, copies.end())));
    holder.replaceKey(key, copies[0]);
    return Chain::shortened;
}

// The open and close actions of a page, or the trigger actions of an annotation.
void drop_dead_triggered_actions(QPDFObjectHandle holder, const std::set<QPDFObjGen>& left_out) {
    auto triggers = holder.getKey("/AA");
    if (!triggers.isDictionary())
        return;
    bool changed = false;
    for (const auto& key : triggers.getKeys())
        changed = drop_dead_actions(triggers, key, left_out) != Chain::unchanged || changed;
    if (changed && triggers.getKeys().empty())
        holder.removeKey("/AA");
}

// Whether a link or bookmark led only to a page left out; its target is gone then.
bool lose_dead_target(QPDFObjectHandle item, const std::set<QPDFObjGen>& left_out) {
    if (leads_to_left_out(item.getKey("/Dest"), left_out)) {
        item.removeKey("/Dest");
        item.removeKey("/A");
        return true;
    }
    return drop_dead_actions(item, "/A", left_out) == Chain::emptied;
}

// Links `kids` of `parent` anew without the items that went.
void relink(QPDFObjectHandle parent, const std::vector<QPDFObjectHandle>& kids,
            const std::vector<bool>& gone_kids) {
    std::vector<QPDFObjectHandle> kept;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        if (!gone_kids[i])
            kept.push_back(kids[i]);
    }
    if (kept.size() == kids.size())
        return;
    if (kept.empty()) {
        parent.removeKey("/First");
        parent.removeKey("/Last");
        return;
    }
    parent.replaceKey("/First", kept.front());
    parent.replaceKey("/Last", kept.back());
    kept.front().removeKey("/Prev");
    for (std::size_t i = 0; i + 1 < kept.size(); ++i) {
        kept[i].replaceKey("/Next", kept[i + 1]);
        kept[i + 1].replaceKey("/Prev", kept[i]);
    }
    kept.back().removeKey("/Next");
}

void prune_outline(QPDFObjectHandle outlines, const std::set<QPDFObjGen>& left_out) {
    const auto items = outline_items(outlines);
    std::vector<std::vector<std::size_t>> nested(items.size());
    std::vector<std::size_t> top;
    for (std::size_t i = 0; i < items.size(); ++i)
        (items[i].parent == OutlineItem::TOP ? top : nested[items[i].parent]).push_back(i);
    std::vector<bool> gone(items.size(), false);
    const auto relink_kids = [&](QPDFObjectHandle parent, const std::vector<std::size_t>& kids) {
        std::vector<QPDFObjectHandle> objects;
        std::vector<bool> gone_kids;
        for (auto kid : kids) {
            objects.push_back(items[kid].item);
            gone_kids.push_back(gone[kid]);
        }
        relink(parent, objects, gone_kids);
    };
    // The nested items come after their parent: walking backwards, each item's own have been
    // settled before it is.
    for (std::size_t i = items.size(); i-- > 0;) {
        auto item = items[i].item;
        relink_kids(item, nested[i]);
        gone[i] = lose_dead_target(item, left_out) && !item.getKey("/First").isDictionary();
    }
    relink_kids(outlines, top);
}

bool prune_fields(QPDFObjectHandle fields, const std::set<QPDFObjGen>& gone_widgets,
                  std::set<QPDFObjGen>& seen, int depth) {
    if (!fields.isArray() || depth > MAX_DEPTH)
        return false;
    std::vector<QPDFObjectHandle> kept;
    bool changed = false;
    for (auto field : fields.aitems()) {
        if (field.isIndirect() && gone_widgets.count(field.getObjGen())) {
            changed = true;
            continue;
        }
        if (field.isDictionary() && field.isIndirect() && seen.insert(field.getObjGen()).second) {
            auto kids = field.getKey("/Kids");
            if (kids.isArray() && kids.getArrayNItems() > 0) {
                prune_fields(kids, gone_widgets, seen, depth + 1);
                if (field.getKey("/Kids").getArrayNItems() == 0) {
                    changed = true;
                    continue;
                }
            }
        }
        kept.push_back(field);
    }
    if (changed) {
        // In place, as the array may be shared by the parent field's /Kids.
        while (fields.getArrayNItems() > 0)
            fields.eraseItem(0);
        for (auto& field : kept)
            fields.appendItem(field);
    }
    return changed;
}

} // namespace

void make_left_out_targets_inert(QPDF& source, const std::vector<QPDFObjectHandle>& kept_pages,
                                 const std::set<QPDFObjGen>& left_out_pages) {
    for (auto page : kept_pages) {
        drop_dead_triggered_actions(page, left_out_pages);
        auto annots = page.getKey("/Annots");
        if (!annots.isArray())
            continue;
        for (auto annot : annots.aitems()) {
            if (!annot.isDictionary())
                continue;
            lose_dead_target(annot, left_out_pages);
            drop_dead_triggered_actions(annot, left_out_pages);
        }
    }
    auto outlines = source.getRoot().getKey("/Outlines");
    if (outlines.isDictionary())
        prune_outline(outlines, left_out_pages);
}

void drop_left_out_fields(QPDF& source, const std::set<QPDFObjGen>& gone_widgets) {
    auto form = source.getRoot().getKey("/AcroForm");
    if (form.isDictionary()) {
        std::set<QPDFObjGen> seen;
        prune_fields(form.getKey("/Fields"), gone_widgets, seen, 0);
    }
}

} // namespace tandrel
