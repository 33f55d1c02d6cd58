/*
 * Finds the source form's resource names that the output form also uses, and builds one map from
 * old font names to new ones. The renamed /DR is put into the source form first; the map then goes
 * to the form's own /DA, to the field tree, and last to the widgets on the pages. A set of visited
 * objects passes from the tree walk to the page pass, so shared widgets are not redone. The output
 * is only read.
 */
#include "core/pdf/form_resources.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tandrel {

namespace {

using Renames = std::map<std::string, std::string>; // "/F1" -> "/F1_2"

// White space and delimiters end a PDF name. The slash is among them, so "/F1/F2" reads as two
// names.
bool is_name_end(char c) {
    switch (c) {
    case ' ':
    case '\t':
    case '\r':
    case '\n':
    case '\f':
    case '\0':
    case '(':
    case ')':
    case '<':
    case '>':
    case '[':
    case ']':
    case '{':
    case '}':
    case '/':
    case '%':
        return true;
    default:
        return false;
    }
}

// Replaces the name tokens of a content fragment such as "/F1 12 Tf 0 g".
std::string rename_tokens(const std::string& text, const Renames& renames) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '/') {
            out.push_back(text[i++]);
            continue;
        }
        // Starts past the slash, which itself counts as a name end; otherwise the token would be
        // empty and the loop would never advance.
        std::size_t end = i + 1;
        while (end < text.size() && !is_name_end(text[end]))
            ++end;
        const std::string token = text.substr(i, end - i);
        // Looks up the whole token, slash included, so renaming "/F1" leaves "/F10" alone.
        const auto found = renames.find(token);
        out += found == renames.end() ? token : found->second;
        i = end;
    }
    return out;
}

// A missing /DA reads as null and is left missing: an inherited string is rewritten at the
// ancestor that holds it.
void rewrite_da(QPDFObjectHandle holder, const Renames& renames) {
    auto da = holder.getKey("/DA");
    if (!da.isString())
        return;
    const std::string before = da.getStringValue();
    const std::string after = rename_tokens(before, renames);
    if (after != before)
        holder.replaceKey("/DA", QPDFObjectHandle::newString(after));
}

// Walks the field tree with a list of its own, not by recursion: a hostile file can nest
// fields a hundred thousand deep, far deeper than a thread's stack allows. `seen` cuts loops.
void rewrite_field_tree(QPDFObjectHandle top, const Renames& renames, std::set<QPDFObjGen>& seen) {
    std::vector<QPDFObjectHandle> pending{top};
    while (!pending.empty()) {
        auto node = pending.back();
        pending.pop_back();
        if (!node.isDictionary())
            continue;
        // Direct objects have no object number of their own, so recording them would make the
        // second one look already visited.
        if (node.isIndirect() && !seen.insert(node.getObjGen()).second)
            continue;
        rewrite_da(node, renames);
        auto kids = node.getKey("/Kids");
        if (kids.isArray()) {
            for (auto kid : kids.aitems())
                pending.push_back(kid);
        }
    }
}

// Counts up until neither dictionary has the name: "/F1" becomes "/F1_2" when either already holds
// "/F1_1". As the source lacks the new name, it is never a key of the rename map, and rewriting a
// string twice does no harm.
std::string fresh_name(const std::string& key, QPDFObjectHandle taken_in_output,
                       QPDFObjectHandle taken_in_source, std::set<std::string>& chosen) {
    for (int n = 1;; ++n) {
        std::string candidate = key + "_" + std::to_string(n);
        if (!taken_in_output.hasKey(candidate) && !taken_in_source.hasKey(candidate) &&
            !chosen.count(candidate)) {
            chosen.insert(candidate);
            return candidate;
        }
    }
}

} // namespace

void rename_clashing_form_resources(QPDF& output, QPDF& source) {
    auto out_form = output.getRoot().getKey("/AcroForm");
    auto src_form = source.getRoot().getKey("/AcroForm");
    if (!out_form.isDictionary() || !src_form.isDictionary())
        return;
    auto out_dr = out_form.getKey("/DR");
    auto src_dr = src_form.getKey("/DR");
    if (!out_dr.isDictionary() || !src_dr.isDictionary())
        return;

    auto new_dr = src_dr.shallowCopy();
    Renames font_renames;
    bool changed = false;
    for (const auto& category : src_dr.getKeys()) {
        auto src_sub = src_dr.getKey(category);
        auto out_sub = out_dr.getKey(category);
        // A category held by one form alone cannot clash, and a value that is not a dictionary,
        // such as a /ProcSet array, has no names to change.
        if (!src_sub.isDictionary() || !out_sub.isDictionary())
            continue;
        auto new_sub = src_sub.shallowCopy();
        std::set<std::string> chosen;
        bool sub_changed = false;
        for (const auto& key : src_sub.getKeys()) {
            if (!out_sub.hasKey(key))
                continue;
            const std::string renamed = fresh_name(key, out_sub, src_sub, chosen);
            new_sub.replaceKey(renamed, src_sub.getKey(key));
            new_sub.removeKey(key);
            // Only fonts enter the map: it is applied to each name in a /DA, and the same key in
            // another category may have received a different new name.
            if (category == "/Font")
                font_renames[key] = renamed;
            sub_changed = true;
        }
        if (sub_changed) {
            new_dr.replaceKey(category, new_sub);
            changed = true;
        }
    }
    if (!changed)
        return;

    src_form.replaceKey("/DR", new_dr);
    if (font_renames.empty())
        return;
    rewrite_da(src_form, font_renames);
    std::set<QPDFObjGen> seen;
    auto fields = src_form.getKey("/Fields");
    if (fields.isArray()) {
        for (auto field : fields.aitems())
            rewrite_field_tree(field, font_renames, seen);
    }
    // Widgets reached only from pages can carry a /DA of their own.
    for (auto page : source.getAllPages()) {
        auto annots = page.getKey("/Annots");
        if (!annots.isArray())
            continue;
        for (auto annot : annots.aitems()) {
            // Widgets the tree walk visited are skipped. Direct ones cannot be recognised, so they
            // are tried again, which changes nothing the second time.
            if (annot.isDictionary() && annot.getKey("/Subtype").isNameAndEquals("/Widget") &&
                !(annot.isIndirect() && seen.count(annot.getObjGen())))
                rewrite_da(annot, font_renames);
        }
    }
}

} // namespace tandrel
