#include "core/pdf/left_out_links.h"

#include "core/pdf/outline_walk.h"

#include <qpdf/QPDF.hh>

#include <map>
#include <string>

namespace tandrel {

namespace {

// Deeper than any real field tree; the nesting check refuses worse.
constexpr int MAX_DEPTH = 100;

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

std::vector<QPDFObjectHandle> next_of(QPDFObjectHandle action) {
    auto next = action.getKey("/Next");
    if (next.isDictionary())
        return {next};
    if (next.isArray())
        return next.getArrayAsVector();
    return {};
}

enum class Chain { unchanged, shortened, emptied };

// Takes the actions that go to a page left out out of chains of actions. A dead action's
// place in its chain is taken by the actions that follow it, so what runs keeps its order.
// Chains are changed in place, each action object once: a dead action is dead in every chain
// that holds it, and chains shared by many links cost their length once, not once a link.
class ChainPruner {
public:
    explicit ChainPruner(const std::set<QPDFObjGen>& left_out) : left_out_(left_out) {}

    Chain prune(QPDFObjectHandle holder, const std::string& key) {
        auto first = holder.getKey(key);
        if (!first.isDictionary())
            return Chain::unchanged;
        const bool changed = splice(first);
        if (!is_dead_goto(first, left_out_))
            return changed ? Chain::shortened : Chain::unchanged;
        auto stand_in = stand_in_for(first);
        if (stand_in.isNull()) {
            holder.removeKey(key);
            return Chain::emptied;
        }
        holder.replaceKey(key, stand_in);
        return Chain::shortened;
    }

private:
    // Rewrites the /Next of every action reachable from `first`, children before parents, so
    // that no dead action is among them. True when anything changed.
    bool splice(QPDFObjectHandle first) {
        struct Step {
            QPDFObjectHandle action;
            bool children_done;
        };
        bool changed = false;
        std::vector<Step> pending{{first, false}};
        while (!pending.empty()) {
            auto [action, children_done] = pending.back();
            pending.pop_back();
            if (!action.isDictionary())
                continue;
            if (!children_done) {
                if (action.isIndirect() && !visited_.insert(action.getObjGen()).second)
                    continue;
                pending.push_back({action, true});
                for (auto next : next_of(action))
                    pending.push_back({next, false});
                continue;
            }
            std::vector<QPDFObjectHandle> live;
            bool dropped = false;
            for (auto next : next_of(action)) {
                if (!next.isDictionary() || !is_dead_goto(next, left_out_)) {
                    live.push_back(next);
                    continue;
                }
                dropped = true;
                // Spliced already, unless a loop leads back to it; then its own follow.
                for (auto after : next_of(next)) {
                    if (!(after.isDictionary() && is_dead_goto(after, left_out_)))
                        live.push_back(after);
                }
            }
            if (!dropped)
                continue;
            changed = true;
            if (live.empty())
                action.removeKey("/Next");
            else
                action.replaceKey("/Next", QPDFObjectHandle::newArray(live));
        }
        return changed;
    }

    // What runs in place of a dead first action: the first action after it, carrying the
    // others after it as its own followers, or null when none follows. A copy, made once
    // for each dead action object that starts chains.
    QPDFObjectHandle stand_in_for(QPDFObjectHandle dead) {
        if (dead.isIndirect()) {
            auto known = stand_ins_.find(dead.getObjGen());
            if (known != stand_ins_.end())
                return known->second;
        }
        std::vector<QPDFObjectHandle> after;
        for (auto next : next_of(dead)) {
            if (next.isDictionary() && !is_dead_goto(next, left_out_))
                after.push_back(next);
        }
        auto stand_in = QPDFObjectHandle::newNull();
        if (!after.empty()) {
            stand_in = after.front().shallowCopy();
            std::vector<QPDFObjectHandle> followers = next_of(after.front());
            followers.insert(followers.end(), after.begin() + 1, after.end());
            if (followers.empty())
                stand_in.removeKey("/Next");
            else
                stand_in.replaceKey("/Next", QPDFObjectHandle::newArray(followers));
        }
        if (dead.isIndirect())
            stand_ins_.emplace(dead.getObjGen(), stand_in);
        return stand_in;
    }

    const std::set<QPDFObjGen>& left_out_;
    std::set<QPDFObjGen> visited_;
    std::map<QPDFObjGen, QPDFObjectHandle> stand_ins_;
};

// The open and close actions of a page, or the trigger actions of an annotation.
void drop_dead_triggered_actions(QPDFObjectHandle holder, ChainPruner& chains) {
    auto triggers = holder.getKey("/AA");
    if (!triggers.isDictionary())
        return;
    bool changed = false;
    for (const auto& key : triggers.getKeys())
        changed = chains.prune(triggers, key) != Chain::unchanged || changed;
    if (changed && triggers.getKeys().empty())
        holder.removeKey("/AA");
}

// Whether a link or bookmark led only to a page left out; its target is gone then.
bool lose_dead_target(QPDFObjectHandle item, const std::set<QPDFObjGen>& left_out,
                      ChainPruner& chains) {
    if (leads_to_left_out(item.getKey("/Dest"), left_out)) {
        item.removeKey("/Dest");
        item.removeKey("/A");
        return true;
    }
    return chains.prune(item, "/A") == Chain::emptied;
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

void prune_outline(QPDFObjectHandle outlines, const std::set<QPDFObjGen>& left_out,
                   ChainPruner& chains) {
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
        gone[i] = lose_dead_target(item, left_out, chains) && !item.getKey("/First").isDictionary();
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
    ChainPruner chains(left_out_pages);
    for (auto page : kept_pages) {
        drop_dead_triggered_actions(page, chains);
        auto annots = page.getKey("/Annots");
        if (!annots.isArray())
            continue;
        for (auto annot : annots.aitems()) {
            if (!annot.isDictionary())
                continue;
            lose_dead_target(annot, left_out_pages, chains);
            drop_dead_triggered_actions(annot, chains);
        }
    }
    auto outlines = source.getRoot().getKey("/Outlines");
    if (outlines.isDictionary())
        prune_outline(outlines, left_out_pages, chains);
}

void drop_left_out_fields(QPDF& source, const std::set<QPDFObjGen>& gone_widgets) {
    auto form = source.getRoot().getKey("/AcroForm");
    if (form.isDictionary()) {
        std::set<QPDFObjGen> seen;
        prune_fields(form.getKey("/Fields"), gone_widgets, seen, 0);
    }
}

} // namespace tandrel
