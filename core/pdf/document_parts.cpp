#include "core/pdf/document_parts.h"

#include "core/reached.h"

#include <qpdf/QPDF.hh>

namespace tandrel {

namespace {

// The catalog entries that hold a part, found in one look at the catalog that every step
// shares: most sources have none of the parts, and each step asking for its own key cost more
// than the step's work (qpdf describes every missing key it returns, and warns of every key
// asked of a dictionary that is not there). Each step still checks what it finds itself.
struct CatalogParts {
    bool layers = false;
    bool labels = false;
    bool attachments = false;
    bool destinations = false;
    QPDFObjectHandle viewer_preferences;
    QPDFObjectHandle language;
};

CatalogParts catalog_parts(QPDF& source) {
    CatalogParts found;
    auto root = source.getRoot();
    try {
        for (auto& [key, value] : root.getDictAsMap()) {
            if (key == "/OCProperties") {
                found.layers = true;
            } else if (key == "/PageLabels") {
                found.labels = true;
            } else if (key == "/Dests") {
                found.destinations = true;
            } else if (key == "/Names" && value.isDictionary()) {
                found.attachments = value.hasKey("/EmbeddedFiles");
                found.destinations = found.destinations || value.hasKey("/Dests");
            } else if (key == "/ViewerPreferences") {
                found.viewer_preferences = value;
            } else if (key == "/Lang") {
                found.language = value;
            }
        }
    } catch (const std::exception&) {
        // A catalog that cannot be read whole: every step looks for itself, each guarded.
        found.layers = found.labels = found.attachments = found.destinations = true;
    }
    return found;
}

} // namespace

void DocumentParts::add_source(QPDF& output, QPDF& source, const std::string& title,
                               std::size_t first_page) {
    const std::size_t pages = output.getAllPages().size() - first_page;
    CatalogParts found = catalog_parts(source);
    // A part that a damaged source cannot give is left out; the pages still merge. (Only the
    // layers' failure is marked: no input found makes qpdf 11.3 fail the others here.)
    const auto guarded = [](auto&& step) {
        try {
            step();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    if (found.layers)
        guarded([&] { layers_.add_source(output, source, title); });
    if (!found.labels || !guarded([&] { labels_.add_source(source, first_page, pages); }))
        labels_.add_unlabelled(first_page);
    if (found.attachments)
        guarded([&] { attachments_.add_source(output, source); });
    if (found.destinations)
        guarded([&] { destinations_.add_source(output, source, first_page); });
    // Half a structure tree is worse than none.
    if (!guarded([&] { structure_.add_source(output, source, title, first_page, pages); }))
        structure_broken_ = true;
    auto preferences = found.viewer_preferences;
    if (first_ && preferences.isDictionary()) {
        if (!preferences.isIndirect())
            preferences = source.makeIndirectObject(preferences);
        output.getRoot().replaceKey("/ViewerPreferences", output.copyForeignObject(preferences));
    }
    first_ = false;
    if (language_.empty()) {
        if (found.language.isString())
            language_ = found.language.getStringValue();
    }
}

void DocumentParts::pages_reordered(std::size_t first_page, std::size_t pages) {
    // Every other part names pages by their objects, which keep their meaning in any order.
    labels_.number_by_place(first_page, pages);
}

void DocumentParts::finish(QPDF& output) {
    auto root = output.getRoot();
    // Joining the sources' layers reads their configurations, where a damaged file can hold
    // anything; a merged file without layers (every layer shown) is better than none.
    try {
        layers_.finish(output);
    } catch (const std::exception&) {
        reached("damaged layers left out");
        root.removeKey("/OCProperties");
    }
    labels_.finish(output);
    attachments_.finish(output);
    destinations_.finish(output);
    if (!structure_broken_)
        structure_.finish(output, language_);
    if (!language_.empty())
        root.replaceKey("/Lang", QPDFObjectHandle::newString(language_));
}

} // namespace tandrel
