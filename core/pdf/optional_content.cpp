#include "core/pdf/optional_content.h"

#include <qpdf/QPDF.hh>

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

// What one source's configuration contributes to a configuration of the merged file.
struct Contribution {
    Handles on;
    Handles off;
    Handles locked;
    Handles radio_groups;
    Handles usage; // usage application dictionaries
    QPDFObjectHandle order;
};

Contribution contribution(QPDFObjectHandle config, const Handles& groups, const std::string& title,
                          bool keep_unchanged) {
    Contribution result;
    if (!config.isDictionary())
        config = QPDFObjectHandle::newDictionary();
    const std::string base = name_or(config.getKey("/BaseState"), "/ON");
    result.on = groups_in(config.getKey("/ON"));
    result.off = groups_in(config.getKey("/OFF"));
    if (base == "/OFF" || (base == "/Unchanged" && !keep_unchanged)) {
        // Every group the source does not switch on is off; an unchanged group in a
        // default configuration has nothing to stay unchanged from, and is taken as on.
        if (base == "/OFF") {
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
    Handles order{QPDFObjectHandle::newUnicodeString(title)};
    auto own_order = config.getKey("/Order");
    if (own_order.isArray()) {
        for (auto item : own_order.aitems())
            order.push_back(item);
    } else {
        append(order, groups);
    }
    result.order = QPDFObjectHandle::newArray(order);
    return result;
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

void OptionalContent::add_source(QPDF& output, QPDF& source, const std::string& title) {
    auto properties = source.getRoot().getKey("/OCProperties");
    if (!properties.isDictionary() || !properties.getKey("/OCGs").isArray())
        return;
    if (!properties.isIndirect())
        properties = source.makeIndirectObject(properties);
    auto copy = output.copyForeignObject(properties);
    Source kept{title, groups_in(copy.getKey("/OCGs")), copy.getKey("/D"), {}};
    if (kept.groups.empty())
        return;
    auto configs = copy.getKey("/Configs");
    if (configs.isArray()) {
        for (auto config : configs.aitems()) {
            if (config.isDictionary())
                kept.alternate_configs.push_back(config);
        }
    }
    sources_.push_back(std::move(kept));
}

QPDFObjectHandle OptionalContent::configuration(std::size_t chosen,
                                                QPDFObjectHandle chosen_config) const {
    const bool alternate = chosen < sources_.size();
    const bool unchanged =
        alternate && name_or(chosen_config.getKey("/BaseState"), "/ON") == "/Unchanged";
    Contribution all;
    Handles orders;
    std::set<std::string> all_intents;
    auto list_mode = QPDFObjectHandle::newNull();
    for (std::size_t k = 0; k < sources_.size(); ++k) {
        const auto& source = sources_[k];
        auto config = k == chosen ? chosen_config : source.default_config;
        // Other sources' groups are set explicitly even in an alternate configuration:
        // choosing it in a viewer must not switch on what they hide.
        auto part = contribution(config, source.groups, source.title, k == chosen && unchanged);
        if (k != chosen && unchanged) {
            std::set<QPDFObjGen> off;
            for (auto& group : part.off)
                off.insert(group.getObjGen());
            part.on.clear();
            for (const auto& group : source.groups) {
                if (!off.count(group.getObjGen()))
                    part.on.push_back(group);
            }
        }
        append(all.on, part.on);
        append(all.off, part.off);
        append(all.locked, part.locked);
        append(all.radio_groups, part.radio_groups);
        append(all.usage, part.usage);
        orders.push_back(part.order);
        for (const auto& intent : intents(config))
            all_intents.insert(intent);
        if (list_mode.isNull() && config.isDictionary() && config.getKey("/ListMode").isName())
            list_mode = config.getKey("/ListMode");
    }

    auto result = QPDFObjectHandle::newDictionary();
    if (alternate) {
        auto name = chosen_config.getKey("/Name");
        result.replaceKey(
            "/Name", name.isString() ? QPDFObjectHandle::newString(name.getStringValue())
                                     : QPDFObjectHandle::newUnicodeString(sources_[chosen].title));
    }
    result.replaceKey("/BaseState", QPDFObjectHandle::newName(unchanged ? "/Unchanged" : "/ON"));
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
    for (const auto& source : sources_)
        append(groups, source.groups);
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
