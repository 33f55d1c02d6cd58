#include "core/pdf/document_parts.h"

#include "core/reached.h"

#include <qpdf/QPDF.hh>

namespace tandrel {

void DocumentParts::add_source(QPDF& output, QPDF& source, const std::string& title,
                               std::size_t first_page) {
    const std::size_t pages = output.getAllPages().size() - first_page;
    // A part that a damaged source cannot give is left out; the pages still merge.
    const auto guarded = [](auto&& step) {
        try {
            step();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    if (!guarded([&] { layers_.add_source(output, source, title); }))
        reached("damaged layers left out");
    if (!guarded([&] { labels_.add_source(source, first_page, pages); })) {
        reached("damaged page labels left out");
        labels_.add_unlabelled(first_page);
    }
    if (!guarded([&] { attachments_.add_source(output, source); }))
        reached("damaged attachments left out");
    if (!guarded([&] { destinations_.add_source(output, source, first_page); }))
        reached("damaged named destinations left out");
    // Half a structure tree is worse than none.
    if (!guarded([&] { structure_.add_source(output, source, title, first_page, pages); })) {
        reached("damaged tags left out");
        structure_broken_ = true;
    }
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

void DocumentParts::finish(QPDF& output) {
    layers_.finish(output);
    labels_.finish(output);
    attachments_.finish(output);
    destinations_.finish(output);
    if (!structure_broken_)
        structure_.finish(output, language_);
    if (!language_.empty())
        output.getRoot().replaceKey("/Lang", QPDFObjectHandle::newString(language_));
}

} // namespace tandrel
