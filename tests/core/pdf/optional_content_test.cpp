// Layers of several sources in one file: choosing any configuration of the merged file in a
// viewer must set each source's layers as that source would, and what is written for a source
// with many configurations must grow with what it holds, not with configurations x layers.
#include "core/pdf/merge.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace tandrel;

namespace {

// A configuration: its base state (none: no /BaseState) and the groups, by number, it lists.
struct Config {
    const char* base;
    std::vector<int> on, off;
};

struct LayeredSource {
    std::string label;
    int groups;
    Config by_default;
    std::vector<Config> alternates; // named "<label> view <k>"
};

QPDFObjectHandle config_object(const Config& config, const std::vector<QPDFObjectHandle>& groups) {
    auto result = QPDFObjectHandle::newDictionary();
    if (config.base)
        result.replaceKey("/BaseState", QPDFObjectHandle::newName(config.base));
    for (const auto& [key, list] : {std::pair{"/ON", &config.on}, {"/OFF", &config.off}}) {
        std::vector<QPDFObjectHandle> items;
        for (int g : *list)
            items.push_back(groups.at(static_cast<std::size_t>(g)));
        if (!items.empty())
            result.replaceKey(key, QPDFObjectHandle::newArray(items));
    }
    return result;
}

// One page with a band in each group "<label> <g>".
void write_layered(const std::string& path, const LayeredSource& source) {
    QPDF pdf;
    pdf.emptyPDF();
    std::vector<QPDFObjectHandle> groups;
    auto properties = QPDFObjectHandle::newDictionary();
    std::string content;
    for (int g = 0; g < source.groups; ++g) {
        groups.push_back(pdf.makeIndirectObject(QPDFObjectHandle::parse(
            "<< /Type /OCG /Name (" + source.label + " " + std::to_string(g) + ") >>")));
        properties.replaceKey("/G" + std::to_string(g), groups.back());
        content += "/OC /G" + std::to_string(g) + " BDC 0 " + std::to_string(g % 190) +
                   " 200 1 re f EMC\n";
    }
    auto page = pdf.makeIndirectObject(
        QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 200 200] >>"));
    page.replaceKey("/Resources", QPDFObjectHandle::newDictionary({{"/Properties", properties}}));
    page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, content));
    QPDFPageDocumentHelper(pdf).addPage(QPDFPageObjectHelper(page), false);

    auto oc = QPDFObjectHandle::newDictionary();
    oc.replaceKey("/OCGs", QPDFObjectHandle::newArray(groups));
    oc.replaceKey("/D", config_object(source.by_default, groups));
    std::vector<QPDFObjectHandle> configs;
    for (std::size_t k = 0; k < source.alternates.size(); ++k) {
        configs.push_back(config_object(source.alternates[k], groups));
        configs.back().replaceKey(
            "/Name", QPDFObjectHandle::newString(source.label + " view " + std::to_string(k)));
    }
    if (!configs.empty())
        oc.replaceKey("/Configs", QPDFObjectHandle::newArray(configs));
    pdf.getRoot().replaceKey("/OCProperties", oc);
    QPDFWriter(pdf, path.c_str()).write();
}

using States = std::map<std::string, bool>;     // group -> shown
using Keys = std::map<QPDFObjGen, std::string>; // group -> "<source>:<its name>"

// What a viewer shows after applying `config` to a document whose groups are `keys`, shown as
// in `before`: the base state, then /ON, then /OFF.
States applied(QPDFObjectHandle config, const Keys& keys, const States& before) {
    States states;
    auto base = config.getKey("/BaseState");
    for (const auto& [og, key] : keys) {
        states[key] = !base.isNameAndEquals("/OFF");
        if (base.isNameAndEquals("/Unchanged") && before.count(key))
            states[key] = before.at(key);
    }
    for (const auto& [list_key, shown] : {std::pair{"/ON", true}, {"/OFF", false}}) {
        auto list = config.getKey(list_key);
        if (!list.isArray())
            continue;
        for (auto group : list.aitems()) {
            const auto found = keys.find(group.getObjGen());
            if (found != keys.end())
                states[found->second] = shown;
        }
    }
    return states;
}

// A document's default states and, for each alternate configuration in order, its name and
// the states after choosing it (from the default).
struct Views {
    States by_default;
    std::vector<std::pair<std::string, States>> alternates;
    std::vector<QPDFObjectHandle> configs;
};

// `sizes`: how many groups each layered source has, in order; the merged file lists them in
// that order, a source's groups told apart from another's by their place.
Views views(QPDF& pdf, const std::vector<std::pair<int, int>>& sizes) {
    Views result;
    auto properties = pdf.getRoot().getKey("/OCProperties");
    Keys keys;
    auto groups = properties.getKey("/OCGs").getArrayAsVector();
    std::size_t at = 0;
    for (const auto& [source, count] : sizes) {
        for (int g = 0; g < count && at < groups.size(); ++g, ++at)
            keys[groups[at].getObjGen()] =
                std::to_string(source) + ":" + groups[at].getKey("/Name").getUTF8Value();
    }
    EXPECT_EQ(at, groups.size());
    result.by_default = applied(properties.getKey("/D"), keys, {});
    auto configs = properties.getKey("/Configs");
    if (configs.isArray()) {
        for (auto config : configs.aitems()) {
            result.alternates.emplace_back(config.getKey("/Name").getUTF8Value(),
                                           applied(config, keys, result.by_default));
            result.configs.push_back(config);
        }
    }
    return result;
}

std::size_t items(QPDFObjectHandle array) {
    return array.isArray() ? static_cast<std::size_t>(array.getArrayNItems()) : 0;
}

// The array items written for an /Order: an array written once as its own object and named
// again costs one reference.
std::size_t order_items(QPDFObjectHandle order, std::set<QPDFObjGen>& written) {
    if (!order.isArray())
        return 0;
    std::size_t count = 0;
    for (auto item : order.getArrayAsVector()) {
        ++count;
        if (item.isArray() && (!item.isIndirect() || written.insert(item.getObjGen()).second))
            count += order_items(item, written);
    }
    return count;
}

} // namespace

// Each merged configuration shows every source's groups as that source shows them: the one
// it comes from as its own configuration does, every other as its default does.
TEST(Layers, EveryConfigurationSetsEachSourcesGroupsAsThatSourceWould) {
    const LayeredSource four{"L",
                             4,
                             {"/ON", {}, {1}},
                             {{"/OFF", {2}, {}},
                              {"/ON", {}, {0}},
                              {"/Unchanged", {1}, {3}},
                              {nullptr, {}, {}},
                              {"/OFF", {0, 1, 2, 3}, {2}}}};
    const LayeredSource three{
        "M", 3, {"/OFF", {0}, {}}, {{"/ON", {1, 2}, {}}, {"/Unchanged", {}, {0}}}};
    const LayeredSource many{"W", 60, {"/ON", {}, {0, 10, 20, 30}}, {}};
    const struct {
        const char* what;
        std::vector<LayeredSource> sources; // with a page without layers after the first
    } cases[] = {
        {"two layered sources", {four, three}},
        {"one of them twice", {four, three, four}},
        {"the other first, beside many groups", {three, many, four}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder temp;
        std::vector<std::string> paths;
        std::vector<Views> expected;
        std::vector<std::pair<int, int>> sizes;
        for (std::size_t k = 0; k < c.sources.size(); ++k) {
            paths.push_back(temp.file(c.sources[k].label + std::to_string(k) + ".pdf"));
            write_layered(paths.back(), c.sources[k]);
            QPDF source;
            source.processFile(paths.back().c_str());
            sizes.emplace_back(static_cast<int>(k), c.sources[k].groups);
            expected.push_back(views(source, {sizes.back()}));
            if (k == 0) {
                paths.push_back(temp.file("plain.pdf"));
                fixtures::write_pdf(paths.back(), {.label = "P", .pages = 1});
            }
        }
        QPDF merged;
        merged.processFile(merge_pdfs(paths, temp.file("out.pdf")).c_str());
        const Views got = views(merged, sizes);

        States all_defaults;
        for (const auto& source : expected)
            all_defaults.insert(source.by_default.begin(), source.by_default.end());
        EXPECT_EQ(got.by_default, all_defaults);

        // Each source's configurations in the order of the sources.
        std::vector<std::pair<std::string, States>> want;
        for (const auto& source : expected) {
            for (const auto& [name, states] : source.alternates) {
                want.emplace_back(name, all_defaults);
                for (const auto& [group, shown] : states)
                    want.back().second[group] = shown;
            }
        }
        EXPECT_EQ(got.alternates, want);
    }
}

// A source with many groups and as many configurations, each showing one group: what the
// merged file writes for them grows with what the source lists, and by no more than the
// other layered sources' groups per configuration.
TEST(Layers, ManyConfigurationsOfManyGroupsAreWrittenInProportionToTheirSource) {
    constexpr int GROUPS = 150;
    LayeredSource views_source{"V", GROUPS, {"/ON", {}, {0, 7, 70}}, {}};
    for (int g = 0; g < GROUPS; ++g)
        views_source.alternates.push_back(g % 2 ? Config{"/OFF", {g}, {}}
                                                : Config{"/ON", {g}, {(g + 1) % GROUPS}});
    const LayeredSource other{"O", 20, {"/OFF", {1, 2}, {}}, {}};
    const struct {
        const char* what;
        std::vector<LayeredSource> layered;
        std::size_t other_groups; // of the layered sources besides the one with the views
    } cases[] = {
        {"beside a file without layers", {views_source}, 0},
        {"beside a layered file", {views_source, other}, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder temp;
        std::vector<std::string> paths;
        for (const auto& source : c.layered) {
            paths.push_back(temp.file(source.label + ".pdf"));
            write_layered(paths.back(), source);
        }
        paths.push_back(temp.file("plain.pdf"));
        fixtures::write_pdf(paths.back(), {.label = "P", .pages = 1});
        std::vector<std::pair<int, int>> sizes;
        for (std::size_t k = 0; k < c.layered.size(); ++k)
            sizes.emplace_back(static_cast<int>(k), c.layered[k].groups);
        QPDF source;
        source.processFile(paths.front().c_str());
        const Views want = views(source, {sizes.front()});
        QPDF merged;
        merged.processFile(merge_pdfs(paths, temp.file("out.pdf")).c_str());
        const Views got = views(merged, sizes);

        ASSERT_EQ(got.alternates.size(), static_cast<std::size_t>(GROUPS));
        std::set<QPDFObjGen> written;
        std::size_t order = 0;
        for (std::size_t k = 0; k < got.configs.size(); ++k) {
            const auto& [name, states] = want.alternates[k];
            SCOPED_TRACE(name);
            EXPECT_EQ(got.alternates[k].first, name);
            for (const auto& [group, shown] : states)
                EXPECT_EQ(got.alternates[k].second.at(group), shown) << group;
            auto config = got.configs[k];
            auto own = want.configs[k];
            EXPECT_LE(items(config.getKey("/ON")) + items(config.getKey("/OFF")),
                      items(own.getKey("/ON")) + items(own.getKey("/OFF")) + c.other_groups);
            order += order_items(config.getKey("/Order"), written);
        }
        // Each configuration names each source's order once; the orders themselves are
        // written once.
        std::size_t groups = GROUPS + c.other_groups;
        EXPECT_LE(order, GROUPS * (c.layered.size() + 1) + 2 * (groups + c.layered.size()));
    }
}
