#pragma once

#include <qpdf/QPDFObjectHandle.hh>

#include <set>
#include <string>
#include <vector>

class QPDF;

namespace tandrel {

// Optional content (layers). Without the catalog's /OCProperties a viewer shows every layer,
// so content a source hides by default would appear in the merged file. The merged
// /OCProperties lists every source's groups, and its default configuration gives each group
// the state its own source gives it: /ON, /OFF (a source whose base state is OFF has every
// group it does not switch on written into /OFF), /Locked, radio-button groups and usage
// application entries. /Order shows each source's layers under one entry titled with the
// source's name.
//
// A source's alternate configurations are kept: each becomes a configuration of the merged
// file that sets that source's groups as it says and every other source's groups as their
// default does. It keeps its own base state, which then covers its own groups as in its
// source, and lists only what it lists; the other sources' groups are listed where their
// default differs from that base state (for /Unchanged, all of them). A base state of OFF
// becomes ON, with this source's unlisted groups written into /OFF, when that list is the
// shorter. So a merged configuration holds what its source's configuration holds plus at
// most one entry per group of the other layered sources: their /Order entries are written
// once and named by every configuration.
class OptionalContent {
public:
    // Call after the source's pages are in the output, so its groups map to the copies the
    // pages use.
    void add_source(QPDF& output, QPDF& source, const std::string& title);
    void finish(QPDF& output);

private:
    // What a source's configuration contributes to a configuration of the merged file.
    struct Contribution {
        std::vector<QPDFObjectHandle> on;
        std::vector<QPDFObjectHandle> off;
        std::vector<QPDFObjectHandle> locked;
        std::vector<QPDFObjectHandle> radio_groups;
        std::vector<QPDFObjectHandle> usage; // usage application dictionaries
    };
    struct Source {
        std::string title;
        std::vector<QPDFObjectHandle> groups; // copied into the output
        std::vector<QPDFObjectHandle> alternate_configs;
        // Its default configuration's part, a base state of OFF written out as /OFF.
        Contribution by_default;
        std::vector<QPDFObjectHandle> on_by_default; // every group it leaves on
        std::set<std::string> intents;
        QPDFObjectHandle list_mode = QPDFObjectHandle::newNull(); // a name or null
        QPDFObjectHandle groups_order;  // its /Order entry for a configuration without /Order
        QPDFObjectHandle default_order; // its /Order entry in the default configuration
    };
    static Contribution contribution(QPDFObjectHandle config,
                                     const std::vector<QPDFObjectHandle>& groups, bool expand_off);
    QPDFObjectHandle configuration(std::size_t chosen, QPDFObjectHandle chosen_config) const;

    std::vector<Source> sources_;
    // Over all sources: the groups their default configurations show and those they hide.
    std::size_t shown_by_default_ = 0;
    std::size_t hidden_by_default_ = 0;
};

} // namespace tandrel
