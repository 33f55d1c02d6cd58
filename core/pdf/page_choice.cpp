#include "core/pdf/page_choice.h"

#include "core/pdf/left_out_links.h"
#include "core/pdf/left_out_objects.h"
#include "core/pdf/left_out_structure.h"
#include "core/pdf/name_trees.h"
#include "core/refused.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageLabelDocumentHelper.hh>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace tandrel {

namespace {

const char* const HOW_TO_WRITE =
    "Write the pages as in 1-3, 7, 10-z: page numbers or ranges, separated by commas, z for the "
    "last page.";

bool is_blank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// `text` without the blanks at its ends: blanks around numbers, commas and dashes are for
// reading only.
std::string trimmed(const std::string& text) {
    std::size_t first = 0;
    std::size_t end = text.size();
    while (first < end && is_blank(text[first]))
        ++first;
    while (end > first && is_blank(text[end - 1]))
        --end;
    return text.substr(first, end - first);
}

bool is_page_word(const std::string& word) {
    return word == "z" || word == "Z" ||
           (!word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c));
           }));
}

// A blank inside a page leaves two pages where one belongs: "1 2" is not read as 12 (nor as
// 1 and 2), since either reading could take pages nobody meant. Said in its own words when
// every part is a page, so the comma or the stray blank is easy to see.
void refuse_blank_inside(const std::string& page) {
    int words = 0;
    std::string word;
    for (const char c : page + ' ') {
        if (!is_blank(c)) {
            word += c;
        } else if (!word.empty()) {
            if (!is_page_word(word))
                return;
            ++words;
            word.clear();
        }
    }
    if (words > 1)
        throw RefusedInput("There is a blank inside \"" + page +
                           "\". Write each page number without blanks, and put a comma "
                           "between pages, as in 1, 2.");
}

// One page of an item: a number from 1, or z for the last page.
std::size_t page_number(const std::string& text, std::size_t page_count) {
    if (text == "z" || text == "Z")
        return page_count;
    if (!is_page_word(text) || text.size() > 9)
        throw RefusedInput(HOW_TO_WRITE);
    const std::size_t number = std::stoul(text);
    if (number == 0)
        throw RefusedInput("Pages are counted from 1. " + std::string(HOW_TO_WRITE));
    if (number > page_count)
        throw RefusedInput("This file has " + std::to_string(page_count) +
                           (page_count == 1 ? " page" : " pages") + "; there is no page " +
                           std::to_string(number) + ".");
    return number;
}

} // namespace

std::vector<std::size_t> parse_page_choice(const std::string& text, std::size_t page_count) {
    const std::string whole = trimmed(text);
    std::vector<std::size_t> chosen;
    if (whole.empty()) {
        for (std::size_t index = 0; index < page_count; ++index)
            chosen.push_back(index);
        return chosen;
    }
    std::set<std::size_t> taken;
    std::size_t start = 0;
    while (start <= whole.size()) {
        const std::size_t end = std::min(whole.find(',', start), whole.size());
        const std::string item = whole.substr(start, end - start);
        start = end + 1;
        const std::size_t dash = item.find('-');
        const std::string first_text = trimmed(item.substr(0, dash));
        const std::string last_text =
            dash == std::string::npos ? first_text : trimmed(item.substr(dash + 1));
        refuse_blank_inside(first_text);
        refuse_blank_inside(last_text);
        const std::size_t first = page_number(first_text, page_count);
        const std::size_t last = page_number(last_text, page_count);
        const int step = last >= first ? 1 : -1;
        for (std::size_t page = first;; page += static_cast<std::size_t>(step)) {
            if (!taken.insert(page).second)
                throw RefusedInput("Page " + std::to_string(page) +
                                   " is chosen twice. Choose each page once.");
            chosen.push_back(page - 1);
            if (page == last)
                break;
        }
        if (end == whole.size())
            break;
    }
    return chosen;
}

std::string describe_page_choice(const std::vector<std::size_t>& chosen) {
    std::string text;
    for (std::size_t i = 0; i < chosen.size();) {
        // A run of pages one apart, up or down.
        std::size_t j = i;
        const auto direction = [&](std::size_t k) -> long {
            return static_cast<long>(chosen[k + 1]) - static_cast<long>(chosen[k]);
        };
        if (i + 1 < chosen.size() && (direction(i) == 1 || direction(i) == -1)) {
            const long step = direction(i);
            while (j + 1 < chosen.size() && direction(j) == step)
                ++j;
        }
        if (!text.empty())
            text += ", ";
        text += std::to_string(chosen[i] + 1);
        if (j > i)
            text += "\u2013" + std::to_string(chosen[j] + 1);
        i = j + 1;
    }
    return text;
}

namespace {

// Page labels follow their pages: each chosen page keeps the label it had.
void keep_labels_of(QPDF& source, const std::vector<std::size_t>& chosen) {
    QPDFPageLabelDocumentHelper labels(source);
    if (!labels.hasPageLabels())
        return;
    std::map<long long, QPDFObjectHandle> kept;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        auto label = labels.getLabelForPage(static_cast<long long>(chosen[i]));
        kept.emplace(static_cast<long long>(i), label.isDictionary()
                                                    ? label.shallowCopy()
                                                    : QPDFObjectHandle::newDictionary());
    }
    source.getRoot().replaceKey("/PageLabels", number_tree(source, kept));
}

using Rectangle = QPDFObjectHandle::Rectangle;

Rectangle normalized(const Rectangle& box) {
    return Rectangle(std::min(box.llx, box.urx), std::min(box.lly, box.ury),
                     std::max(box.llx, box.urx), std::max(box.lly, box.ury));
}

// What a viewer shows of a page: its crop box within its media box, or the media box where
// the crop box is missing, broken or lies outside it.
Rectangle visible_area(QPDFPageObjectHelper page) {
    const Rectangle media = normalized(page.getMediaBox().getArrayAsRectangle());
    auto crop_box = page.getAttribute("/CropBox", false);
    if (!crop_box.isRectangle())
        return media;
    const Rectangle crop = normalized(crop_box.getArrayAsRectangle());
    const Rectangle visible(std::max(media.llx, crop.llx), std::max(media.lly, crop.lly),
                            std::min(media.urx, crop.urx), std::min(media.ury, crop.ury));
    if (!(visible.urx > visible.llx && visible.ury > visible.lly))
        return media;
    return visible;
}

// Layers only the left-out pages used have left the lists of layers as nulls; they go.
void drop_left_out_layers(QPDF& source) {
    auto properties = source.getRoot().getKey("/OCProperties");
    if (!properties.isDictionary())
        return;
    std::set<QPDFObjGen> seen;
    std::vector<QPDFObjectHandle> pending{properties};
    while (!pending.empty()) {
        auto object = pending.back();
        pending.pop_back();
        if (object.isIndirect() && !seen.insert(object.getObjGen()).second)
            continue;
        if (object.isArray()) {
            std::vector<QPDFObjectHandle> kept;
            for (auto item : object.aitems()) {
                if (!item.isNull())
                    kept.push_back(item);
            }
            if (kept.size() != static_cast<std::size_t>(object.getArrayNItems()))
                object.setArrayFromVector(kept);
            pending.insert(pending.end(), kept.begin(), kept.end());
        } else if (object.isDictionary() && !object.isStream()) {
            // Groups themselves hold nothing that lists layers.
            if (object.getKey("/Type").isNameAndEquals("/OCG"))
                continue;
            for (auto item : object.ditems())
                pending.push_back(item.second);
        }
    }
}

} // namespace

void keep_chosen_pages(QPDF& source, const std::vector<std::size_t>& chosen) {
    QPDFPageDocumentHelper pages(source);
    auto all = pages.getAllPages();
    bool unchanged = chosen.size() == all.size();
    for (std::size_t i = 0; unchanged && i < chosen.size(); ++i)
        unchanged = chosen[i] == i;
    if (unchanged)
        return;

    std::vector<QPDFObjectHandle> kept_pages;
    std::set<QPDFObjGen> kept;
    for (const auto index : chosen) {
        kept_pages.push_back(all.at(index).getObjectHandle());
        kept.insert(kept_pages.back().getObjGen());
    }
    std::vector<QPDFObjectHandle> left_out_pages;
    std::set<QPDFObjGen> left_out;
    std::set<QPDFObjGen> gone_widgets;
    for (auto& page : all) {
        auto object = page.getObjectHandle();
        if (kept.count(object.getObjGen()))
            continue;
        left_out_pages.push_back(object);
        left_out.insert(object.getObjGen());
        auto annots = object.getKey("/Annots");
        if (annots.isArray()) {
            for (auto annot : annots.aitems()) {
                if (annot.isIndirect())
                    gone_widgets.insert(annot.getObjGen());
            }
        }
    }

    // In this order: what belongs to the left-out pages is found while every page is still
    // in place; the lists that index pages drop their entries; the pages leave; and last,
    // whatever still names something only the left-out pages had loses that reference.
    LeftOutObjects left_out_objects(source, kept_pages, left_out_pages);
    make_left_out_targets_inert(source, kept_pages, left_out);
    drop_left_out_fields(source, gone_widgets);
    drop_left_out_structure(source, left_out_objects);
    keep_labels_of(source, chosen);

    // Resources, boxes and rotation a page takes from the page tree stay with it when it
    // leaves the tree. The chosen pages then become the tree's only kids, in one step: qpdf's
    // removePage renumbers every page after the one removed, which for a long file is slow.
    pages.pushInheritedAttributesToPage();
    auto tree = source.getRoot().getKey("/Pages");
    for (auto page : kept_pages)
        page.replaceKey("/Parent", tree);
    tree.replaceKey("/Kids", QPDFObjectHandle::newArray(kept_pages));
    tree.replaceKey("/Count",
                    QPDFObjectHandle::newInteger(static_cast<long long>(kept_pages.size())));
    source.updateAllPagesCache();

    left_out_objects.cut_references(source);
    drop_left_out_layers(source);
}

void append_blank_page(QPDF& output) {
    QPDFPageDocumentHelper pages(output);
    auto last = pages.getAllPages().back();
    auto blank =
        output.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Page /Resources << >> >>"));
    blank.replaceKey("/MediaBox", QPDFObjectHandle::newFromRectangle(visible_area(last)));
    auto rotate = last.getAttribute("/Rotate", false);
    if (rotate.isInteger()) {
        // The remainder of any whole number is safe to take; its sign is not the turn's.
        const long long turn = (rotate.getIntValue() % 360 + 360) % 360;
        if (turn != 0)
            blank.replaceKey("/Rotate", QPDFObjectHandle::newInteger(turn));
    }
    pages.addPage(QPDFPageObjectHelper(blank), false);
}

} // namespace tandrel
