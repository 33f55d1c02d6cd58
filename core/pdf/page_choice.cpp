#include "core/pdf/page_choice.h"

#include "core/refused.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageLabelDocumentHelper.hh>

#include <algorithm>
#include <cctype>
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

bool leads_to_left_out(QPDFObjectHandle destination, const std::set<QPDFObjGen>& left_out) {
    if (destination.isDictionary() && destination.hasKey("/D"))
        destination = destination.getKey("/D");
    if (!destination.isArray() || destination.getArrayNItems() == 0)
        return false;
    const auto page = destination.getArrayItem(0);
    return page.isIndirect() && left_out.count(page.getObjGen());
}

// Whether an annotation's or bookmark's /Dest or GoTo action leads to a page left out.
bool target_left_out(QPDFObjectHandle item, const std::set<QPDFObjGen>& left_out) {
    if (leads_to_left_out(item.getKey("/Dest"), left_out))
        return true;
    auto action = item.getKey("/A");
    return action.isDictionary() && action.getKey("/S").isNameAndEquals("/GoTo") &&
           leads_to_left_out(action.getKey("/D"), left_out);
}

void make_inert(QPDFObjectHandle item) {
    item.removeKey("/Dest");
    item.removeKey("/A");
}

// Bookmarks: one leading to a page left out loses its target, and goes when nothing is
// nested under it.
void prune_outline(QPDFObjectHandle parent, const std::set<QPDFObjGen>& left_out,
                   std::set<QPDFObjGen>& seen, int depth) {
    if (depth > 100)
        return;
    QPDFObjectHandle previous = QPDFObjectHandle::newNull();
    for (auto item = parent.getKey("/First"); item.isDictionary() && item.isIndirect();) {
        if (!seen.insert(item.getObjGen()).second)
            break;
        auto next = item.getKey("/Next");
        prune_outline(item, left_out, seen, depth + 1);
        if (target_left_out(item, left_out)) {
            make_inert(item);
            if (!item.getKey("/First").isDictionary()) {
                if (previous.isNull())
                    parent.replaceKey("/First", next);
                else
                    previous.replaceKey("/Next", next);
                if (!next.isDictionary()) {
                    if (previous.isNull())
                        parent.removeKey("/First");
                    else
                        previous.removeKey("/Next");
                }
                item = next;
                continue;
            }
        }
        previous = item;
        item = next;
    }
}

// Form fields: widgets on pages left out leave their fields; a field left without widgets
// that had some goes too.
bool prune_fields(QPDFObjectHandle fields, const std::set<QPDFObjGen>& gone_widgets,
                  std::set<QPDFObjGen>& seen, int depth) {
    if (!fields.isArray() || depth > 100)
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

void keep_chosen_pages(QPDF& source, const std::vector<std::size_t>& chosen) {
    QPDFPageDocumentHelper pages(source);
    auto all = pages.getAllPages();
    bool unchanged = chosen.size() == all.size();
    for (std::size_t i = 0; unchanged && i < chosen.size(); ++i)
        unchanged = chosen[i] == i;
    if (unchanged)
        return;

    std::set<QPDFObjGen> kept;
    for (const auto index : chosen)
        kept.insert(all.at(index).getObjectHandle().getObjGen());
    std::set<QPDFObjGen> left_out;
    std::set<QPDFObjGen> gone_widgets;
    for (auto& page : all) {
        auto object = page.getObjectHandle();
        if (kept.count(object.getObjGen()))
            continue;
        left_out.insert(object.getObjGen());
        auto annots = object.getKey("/Annots");
        if (annots.isArray()) {
            for (auto annot : annots.aitems()) {
                if (annot.isIndirect())
                    gone_widgets.insert(annot.getObjGen());
            }
        }
    }

    // Links on the pages kept that lead to a page left out stop leading anywhere.
    for (const auto index : chosen) {
        auto annots = all.at(index).getObjectHandle().getKey("/Annots");
        if (!annots.isArray())
            continue;
        for (auto annot : annots.aitems()) {
            if (annot.isDictionary() && target_left_out(annot, left_out))
                make_inert(annot);
        }
    }
    auto outlines = source.getRoot().getKey("/Outlines");
    if (outlines.isDictionary()) {
        std::set<QPDFObjGen> seen;
        prune_outline(outlines, left_out, seen, 0);
    }
    auto form = source.getRoot().getKey("/AcroForm");
    if (form.isDictionary()) {
        std::set<QPDFObjGen> seen;
        prune_fields(form.getKey("/Fields"), gone_widgets, seen, 0);
    }

    // Page labels follow their pages: each chosen page keeps the label it had.
    QPDFPageLabelDocumentHelper labels(source);
    if (labels.hasPageLabels()) {
        std::vector<QPDFObjectHandle> numbers;
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            auto label = labels.getLabelForPage(static_cast<long long>(chosen[i]));
            numbers.push_back(QPDFObjectHandle::newInteger(static_cast<long long>(i)));
            numbers.push_back(label.isDictionary() ? label.shallowCopy()
                                                   : QPDFObjectHandle::newDictionary());
        }
        auto tree = QPDFObjectHandle::newDictionary();
        tree.replaceKey("/Nums", QPDFObjectHandle::newArray(numbers));
        source.getRoot().replaceKey("/PageLabels", source.makeIndirectObject(tree));
    }

    // Resources, boxes and rotation a page takes from the page tree stay with it when it
    // leaves the tree.
    pages.pushInheritedAttributesToPage();
    for (auto& page : all)
        pages.removePage(page);
    for (const auto index : chosen)
        pages.addPage(all.at(index), false);
}

void append_blank_page(QPDF& output) {
    QPDFPageDocumentHelper pages(output);
    auto last = pages.getAllPages().back();
    auto blank =
        output.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Page /Resources << >> >>"));
    blank.replaceKey("/MediaBox",
                     QPDFObjectHandle::newFromRectangle(last.getMediaBox().getArrayAsRectangle()));
    auto rotate = last.getAttribute("/Rotate", false);
    if (rotate.isInteger() && rotate.getIntValue() % 360 != 0)
        blank.replaceKey("/Rotate", QPDFObjectHandle::newInteger(rotate.getIntValue()));
    pages.addPage(QPDFPageObjectHelper(blank), false);
}

} // namespace tandrel
