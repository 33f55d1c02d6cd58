/*
 * Carries page labels from the sources to the merged file in two stages. A source's own label tree
 * is first reduced, in memory, to entries that fit its pages; this has to happen before add_source
 * has qpdf shift those labels to their place in the output. The shifted labels gather as a flat
 * list of index and label pairs, which number_by_place can still change, and finish turns the list
 * into the output's number tree.
 */
#include "core/pdf/page_labels.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFNumberTreeObjectHelper.hh>
#include <qpdf/QPDFPageLabelDocumentHelper.hh>

#include "core/pdf/checked_numbers.h"
#include "core/pdf/name_trees.h"

#include <map>
#include <utility>

namespace tandrel {

namespace {

QPDFObjectHandle decimal_from(long long first) {
    auto label = QPDFObjectHandle::newDictionary();
    label.replaceKey("/S", QPDFObjectHandle::newName("/D"));
    label.replaceKey("/St", QPDFObjectHandle::newInteger(first));
    return label;
}

// A label dictionary of the output's own, holding only what a label can say.
QPDFObjectHandle fresh_label(QPDFObjectHandle label) {
    // Built from plain values, so nothing in the result refers to an object of the source. A label
    // that is no dictionary becomes an empty one, which still ends the range before it.
    auto fresh = QPDFObjectHandle::newDictionary();
    if (!label.isDictionary())
        return fresh;
    auto style = label.getKey("/S");
    if (style.isName())
        fresh.replaceKey("/S", QPDFObjectHandle::newName(style.getName()));
    auto prefix = label.getKey("/P");
    if (prefix.isString())
        fresh.replaceKey("/P", QPDFObjectHandle::newString(prefix.getStringValue()));
    auto start = label.getKey("/St");
    if (start.isInteger() && start.getIntValue() >= 1)
        fresh.replaceKey("/St", QPDFObjectHandle::newInteger(start.getIntValue()));
    return fresh;
}

} // namespace

void keep_sound_page_labels(QPDF& source, std::size_t pages) {
    auto root = source.getRoot();
    auto tree = root.getKey("/PageLabels");
    if (tree.isNull())
        return;
    std::map<long long, QPDFObjectHandle> sound;
    const auto page_count = static_cast<long long>(pages);
    try {
        if (tree.isDictionary()) {
            for (auto [key, label] : QPDFNumberTreeObjectHelper(tree, source)) {
                // Keys are page indexes counted from 0: for 5 pages, 0 to 4 are kept and 5 is
                // already past the end.
                if (key < 0 || key >= page_count || !label.isDictionary())
                    continue;
                // The copy lets /St go without touching the source's own dictionary, which other
                // entries may share. A range without /St starts at 1.
                auto copy = label.shallowCopy();
                auto start = label.getKey("/St");
                if (start.isInteger() &&
                    (start.getIntValue() < 1 || !checked_sum(start.getIntValue(), page_count)))
                    copy.removeKey("/St");
                sound.emplace(key, copy);
            }
        }
    } catch (const std::exception&) {
        // A broken tree: the source's pages are numbered by their place, as without labels.
        sound.clear();
    }
    // With the key gone, add_source sees a source without labels and numbers its pages by place.
    if (sound.empty()) {
        root.removeKey("/PageLabels");
        return;
    }
    root.replaceKey("/PageLabels", number_tree(source, sound));
}

void PageLabels::add_source(QPDF& source, std::size_t first_page, std::size_t pages) {
    QPDFPageLabelDocumentHelper labels(source);
    // qpdf 11.3 crashes asking a document without labels for a range of them.
    if (pages == 0 || !labels.hasPageLabels()) {
        add_unlabelled(first_page);
        return;
    }
    // qpdf fills this with alternating indexes and labels, already shifted: labels at 0 and 4 in a
    // source whose first page lands at 10 come back at 10 and 14.
    std::vector<QPDFObjectHandle> range;
    labels.getLabelsForPageRange(0, static_cast<long long>(pages) - 1,
                                 static_cast<long long>(first_page), range);
    std::vector<QPDFObjectHandle> entries;
    for (std::size_t i = 0; i + 1 < range.size(); i += 2) {
        entries.push_back(QPDFObjectHandle::newInteger(range[i].getIntValue()));
        entries.push_back(fresh_label(range[i + 1]));
    }
    nums_.insert(nums_.end(), entries.begin(), entries.end());
    any_ = true;
}

// One pair covers all pages up to the next pair's index. The index counts from 0 and the number
// shown from 1, so first_page 12 is labelled 13.
void PageLabels::add_unlabelled(std::size_t first_page) {
    nums_.push_back(QPDFObjectHandle::newInteger(static_cast<long long>(first_page)));
    nums_.push_back(decimal_from(static_cast<long long>(first_page) + 1));
}

// With first_page 4 and 6 pages, the pairs at 4 to 9 go and one at 4 replaces them. A pair at 10
// stays, as it starts the next source's labels. The new pair lands at the end of the list, out of
// order, which finish puts right.
void PageLabels::number_by_place(std::size_t first_page, std::size_t pages) {
    std::vector<QPDFObjectHandle> kept;
    for (std::size_t i = 0; i + 1 < nums_.size(); i += 2) {
        const auto index = static_cast<std::size_t>(nums_[i].getIntValue());
        if (index < first_page || index >= first_page + pages) {
            kept.push_back(nums_[i]);
            kept.push_back(nums_[i + 1]);
        }
    }
    nums_ = std::move(kept);
    add_unlabelled(first_page);
}

void PageLabels::finish(QPDF& output) {
    if (!any_)
        return;
    // The map sorts the pairs by page index, the order a number tree needs.
    std::map<long long, QPDFObjectHandle> labels;
    for (std::size_t i = 0; i + 1 < nums_.size(); i += 2)
        labels.emplace(nums_[i].getIntValue(), nums_[i + 1]);
    output.getRoot().replaceKey("/PageLabels", number_tree(output, labels));
}

} // namespace tandrel
