#include "core/pdf/optional_content.h"

#include <qpdf/QPDF.hh>

#include <algorithm>
#include <map>
#include <set>

namespace tandrel {

namespace {

using Handles = std::vector<QPDFObjectHandle>;

bool is_group(QPDFObjectHandle item) {
    return item.isIndirect() && item.isDictionary();
}

Handles groups_in(QPDFObjectHandle array) {
    Handles groups;
    if (array.isArray()) {
        for (auto item : array.aitems()) {
            if (is_group(item))
                groups.push_back(item);
        }
    }
    return groups;
}

void append(Handles& to, const Handles& items) {
    to.insert(to.end(), items.begin(), items.end());
}

std::string name_or(QPDFObjectHandle value, const std::string& fallback) {
    return value.isName() ? value.getName() : fallback;
}

// The source's entry in /Order: its title, then the configuration's own order; null when
// the configuration has none.
QPDFObjectHandle own_order(QPDFObjectHandle config, const std::string& title) {
    auto own = config.isDictionary() ? config.getKey("/Order") : QPDFObjectHandle::newNull();
    if (!own.isArray())
        return QPDFObjectHandle::newNull();
    Handles order{QPDFObjectHandle::newUnicodeString(title)};
    for (auto item : own.aitems())
        order.push_back(item);
    return QPDFObjectHandle::newArray(order);
}

// Usage application entries of several sources, those for the same event and categories
// joined into one.
Handles joined_usage(const Handles& entries) {
    std::map<std::string, Handles> groups_by_key;
    std::map<std::string, QPDFObjectHandle> template_by_key;
    std::vector<std::string> keys;
    for (auto entry : entries) {
        std::string key = name_or(entry.getKey("/Event"), "") + " ";
        std::set<std::string> categories;
        for (auto category : entry.getKey("/Category").aitems())
            categories.insert(name_or(category, ""));
        for (const auto& category : categories)
            key += category + " ";
        if (!template_by_key.count(key)) {
            keys.push_back(key);
            template_by_key[key] = entry;
        }
        append(groups_by_key[key], groups_in(entry.getKey("/OCGs")));
    }
    Handles joined;
    for (const auto& key : keys) {
        auto entry = template_by_key[key].shallowCopy();
        entry.replaceKey("/OCGs", QPDFObjectHandle::newArray(groups_by_key[key]));
        joined.push_back(entry);
    }
    return joined;
}

std::set<std::string> intents(QPDFObjectHandle config) {
    std::set<std::string> result;
    if (!config.isDictionary())
        return result;
    auto intent = config.getKey("/Intent");
    if (intent.isName())
        result.insert(intent.getName());
    else if (intent.isArray()) {
        for (auto item : intent.aitems()) {
            if (item.isName())
                result.insert(item.getName());
        }
    }
    if (result.empty())
        result.insert("/View");
    return result;
}

} // namespace

// `expand_off`: a base state of OFF is written out as every group the configuration does not
// switch on put into /OFF (for a configuration whose base state does not apply to the merged
// file's other groups). Without it, only what the configuration lists is taken, in time
// proportional to that.
OptionalContent::Contribution
OptionalContent::contribution(QPDFObjectHandle config, const Handles& groups, bool expand_off) {
    Contribution result;
    if (!config.isDictionary())
        config = QPDFObjectHandle::newDictionary();
    result.on = groups_in(config.getKey("/ON"));
    result.off = groups_in(config.getKey("/OFF"));
    // An unchanged group in a default configuration has nothing to stay unchanged from, and
    // is taken as on.
    if (expand_off && name_or(config.getKey("/BaseState"), "/ON") == "/OFF") {
        std::set<QPDFObjGen> listed;
        for (auto& group : result.on)
            listed.insert(group.getObjGen());
        for (auto& group : result.off)
            listed.insert(group.getObjGen());
        for (const auto& group : groups) {
            if (!listed.count(group.getObjGen()))
                result.off.push_back(group);
        }
    }
    result.locked = groups_in(config.getKey("/Locked"));
    auto radio = config.getKey("/RBGroups");
    if (radio.isArray()) {
        for (auto set : radio.aitems()) {
            if (set.isArray())
                result.radio_groups.push_back(QPDFObjectHandle::newArray(groups_in(set)));
        }
    }
    auto usage = config.getKey("/AS");
    if (usage.isArray()) {
        for (auto entry : usage.aitems()) {
            if (entry.isDictionary())
                result.usage.push_back(entry);
        }
    }
    return result;
}

void OptionalContent::add_source(QPDF& output, QPDF& source, const std::string& title) {
    auto properties = source.getRoot().getKey("/OCProperties");
    if (!properties.isDictionary() || !properties.getKey("/OCGs").isArray())
        return;
    if (!properties.isIndirect())
        properties = source.makeIndirectObject(properties);
    auto copy = output.copyForeignObject(properties);
    Source kept;
    kept.title = title;
    kept.groups = groups_in(copy.getKey("/OCGs"));
    if (kept.groups.empty())
        return;
    auto configs = copy.getKey("/Configs");
    if (configs.isArray()) {
        for (auto config : configs.aitems()) {
            if (config.isDictionary())
                kept.alternate_configs.push_back(config);
        }
    }
    // What the default configuration gives every configuration of the merged file, worked
    // out once rather than for each alternate configuration of every source.
    auto config = copy.getKey("/D");
    kept.by_default = contribution(config, kept.groups, true);
    std::set<QPDFObjGen> off;
    for (auto& group : kept.by_default.off)
        off.insert(group.getObjGen());
    for (const auto& group : kept.groups) {
        if (!off.count(group.getObjGen()))
            kept.on_by_default.push_back(group);
    }
    kept.intents = intents(config);
    if (config.isDictionary() && config.getKey("/ListMode").isName())
        kept.list_mode = config.getKey("/ListMode");
    Handles order{QPDFObjectHandle::newUnicodeString(title)};
    append(order, kept.groups);
    kept.groups_order = QPDFObjectHandle::newArray(order);
    kept.default_order = own_order(config, title);
    if (kept.default_order.isNull())
        kept.default_order = kept.groups_order;
    sources_.push_back(std::move(kept));
}

// Each source's part is its default's, but for the chosen one's: the work is what the chosen
// configuration lists plus what the merged configuration must list for the other sources.
QPDFObjectHandle OptionalContent::configuration(std::size_t chosen,
                                                QPDFObjectHandle chosen_config) const {
    const bool alternate = chosen < sources_.size();
    // An alternate configuration keeps its base state, which then applies to its own groups
    // as in its source; every other source's groups are set explicitly, as its default does,
    // so that choosing the configuration in a viewer never switches on what they hide.
    std::string base = "/ON";
    bool expand_off = false;
    if (alternate) {
        const auto own = name_or(chosen_config.getKey("/BaseState"), "/ON");
        if (own == "/Unchanged") {
            base = own;
        } else if (own == "/OFF") {
            // Under OFF the other sources' shown groups are listed; under ON, this source's
            // groups it does not switch on and the other sources' hidden ones. The shorter
            // list is written.
            const auto& source = sources_[chosen];
            const std::size_t others_shown = shown_by_default_ - source.on_by_default.size();
            const std::size_t others_hidden = hidden_by_default_ - source.by_default.off.size();
            const std::size_t listed = groups_in(chosen_config.getKey("/ON")).size() +
                                       groups_in(chosen_config.getKey("/OFF")).size();
            const std::size_t own_hidden =
                source.groups.size() - std::min(listed, source.groups.size());
            if (others_shown <= own_hidden + others_hidden)
                base = own;
            else
                expand_off = true;
        }
    }
    Contribution all;
    Handles orders;
    std::set<std::string> all_intents;
    auto list_mode = QPDFObjectHandle::newNull();
    for (std::size_t k = 0; k < sources_.size(); ++k) {
        const auto& source = sources_[k];
        if (k == chosen) {
            const auto part = contribution(chosen_config, source.groups, expand_off);
            append(all.on, part.on);
            append(all.off, part.off);
            append(all.locked, part.locked);
            append(all.radio_groups, part.radio_groups);
            append(all.usage, part.usage);
            auto order = own_order(chosen_config, source.title);
            orders.push_back(order.isNull() ? source.groups_order : order);
            for (const auto& intent : intents(chosen_config))
                all_intents.insert(intent);
            if (list_mode.isNull() && chosen_config.getKey("/ListMode").isName())
                list_mode = chosen_config.getKey("/ListMode");
            continue;
        }
        const auto& part = source.by_default;
        // Groups in the state the base state gives them need no listing.
        append(all.on, base == "/ON" ? part.on : source.on_by_default);
        if (base != "/OFF")
            append(all.off, part.off);
        append(all.locked, part.locked);
        for (auto set : part.radio_groups)
            all.radio_groups.push_back(QPDFObjectHandle::newArray(set.getArrayAsVector()));
        append(all.usage, part.usage);
        orders.push_back(source.default_order);
        all_intents.insert(source.intents.begin(), source.intents.end());
        if (auto mode = source.list_mode; list_mode.isNull() && !mode.isNull())
            list_mode = mode;
    }

    auto result = QPDFObjectHandle::newDictionary();
    if (alternate) {
        auto name = chosen_config.getKey("/Name");
        result.replaceKey(
            "/Name", name.isString() ? QPDFObjectHandle::newString(name.getStringValue())
                                     : QPDFObjectHandle::newUnicodeString(sources_[chosen].title));
    }
    result.replaceKey("/BaseState", QPDFObjectHandle::newName(base));
    result.replaceKey("/ON", QPDFObjectHandle::newArray(all.on));
    result.replaceKey("/OFF", QPDFObjectHandle::newArray(all.off));
    result.replaceKey("/Order", QPDFObjectHandle::newArray(orders));
    if (!all.locked.empty())
        result.replaceKey("/Locked", QPDFObjectHandle::newArray(all.locked));
    if (!all.radio_groups.empty())
        result.replaceKey("/RBGroups", QPDFObjectHandle::newArray(all.radio_groups));
    if (!all.usage.empty())
        result.replaceKey("/AS", QPDFObjectHandle::newArray(joined_usage(all.usage)));
    if (all_intents != std::set<std::string>{"/View"}) {
        Handles names;
        for (const auto& intent : all_intents)
            names.push_back(QPDFObjectHandle::newName(intent));
        result.replaceKey("/Intent", QPDFObjectHandle::newArray(names));
    }
    if (!list_mode.isNull())
        result.replaceKey("/ListMode", QPDFObjectHandle::newName(list_mode.getName()));
    return result;
}

void OptionalContent::finish(QPDF& output) {
    if (sources_.empty())
        return;
    Handles groups;
    bool alternates = false;
    for (const auto& source : sources_) {
        append(groups, source.groups);
        alternates = alternates || !source.alternate_configs.empty();
        shown_by_default_ += source.on_by_default.size();
        hidden_by_default_ += source.by_default.off.size();
    }
    // Every configuration shows the sources it does not choose in their default order: one
    // object each, written once rather than in every configuration.
    if (alternates) {
        for (auto& source : sources_) {
            const bool same = source.default_order.isSameObjectAs(source.groups_order);
            source.groups_order = output.makeIndirectObject(source.groups_order);
            source.default_order =
                same ? source.groups_order : output.makeIndirectObject(source.default_order);
        }
    }
    auto properties = QPDFObjectHandle::newDictionary();
    properties.replaceKey("/OCGs", QPDFObjectHandle::newArray(groups));
    properties.replaceKey("/D", configuration(sources_.size(), QPDFObjectHandle::newNull()));
    Handles configs;
    for (std::size_t k = 0; k < sources_.size(); ++k) {
        for (const auto& config : sources_[k].alternate_configs)
            configs.push_back(configuration(k, config));
    }
    if (!configs.empty())
        properties.replaceKey("/Configs", QPDFObjectHandle::newArray(configs));
    output.getRoot().replaceKey("/OCProperties", output.makeIndirectObject(properties));
}

} // namespace tandrel
