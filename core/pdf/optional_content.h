#pragma once

#include <qpdf/QPDFObjectHandle.hh>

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
// default does.
class OptionalContent {
public:
    // Call after the source's pages are in the output, so its groups map to the copies the
    // pages use.
    void add_source(QPDF& output, QPDF& source, const std::string& title);
    void finish(QPDF& output);

private:
    struct Source {
        std::string title;
        std::vector<QPDFObjectHandle> groups; // copied into the output
        QPDFObjectHandle default_config;      // copied, a dictionary or null
        std::vector<QPDFObjectHandle> alternate_configs;
    };
    QPDFObjectHandle configuration(std::size_t chosen, QPDFObjectHandle chosen_config) const;

    std::vector<Source> sources_;
};

} // namespace tandrel
