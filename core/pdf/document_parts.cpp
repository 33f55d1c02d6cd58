#include "core/pdf/document_parts.h"

#include "core/reached.h"

#include <qpdf/QPDF.hh>

namespace tandrel {

void DocumentParts::add_source(QPDF& output, QPDF& source, const std::string& title,
                               std::size_t first_page) {
    const std::size_t pages = output.getAllPages().size() - first_page;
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
    guarded([&] { layers_.add_source(output, source, title); });
    if (!guarded([&] { labels_.add_source(source, first_page, pages); }))
        labels_.add_unlabelled(first_page);
    guarded([&] { attachments_.add_source(output, source); });
    guarded([&] { destinations_.add_source(output, source, first_page); });
    // Half a structure tree is worse than none.
    if (!guarded([&] { structure_.add_source(output, source, title, first_page, pages); }))
        structure_broken_ = true;
    auto preferences = source.getRoot().getKey("/ViewerPreferences");
    if (first_ && preferences.isDictionary()) {
        if (!preferences.isIndirect())
            preferences = source.makeIndirectObject(preferences);
        output.getRoot().replaceKey("/ViewerPreferences", output.copyForeignObject(preferences));
    }
    first_ = false;
    if (language_.empty()) {
        auto language = source.getRoot().getKey("/Lang");
        if (language.isString())
            language_ = language.getStringValue();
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
