/*
 * Builds small PDFs with qpdf and reads PDFs back as plain strings, numbers and maps that can be
 * compared directly. The writers start from an empty document, label the pages so that each can be
 * recognised by its text, then hang links, form fields or outlines on them before a QPDFWriter
 * saves the file. The readers open a file afresh, take the page list from qpdf and report
 * destinations as zero-based page indexes, with -1 where none is found. Two checks go below qpdf's
 * form and outline view: one walks the field tree and annotations object by object, the other
 * verifies the pointers and counts that tie outline entries together.
 */
#include "pdf_fixtures.h"

#include "utf8_path.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFNameTreeObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>

namespace fixtures {

namespace {

// The string of the first `(text) Tj` in a content stream.
std::optional<std::string> first_shown_text(const std::string& content) {
    for (auto open = content.find('('); open != std::string::npos;
         open = content.find('(', open + 1)) {
        // In "(a) (b) Tj" the first pair fails the test because its bracket is not followed by "
        // Tj", so the search moves to the next "(" and returns "b". Escapes are not interpreted:
        // the first ")" after the "(" ends the string.
        const auto close = content.find(')', open + 1);
        if (close == std::string::npos)
            break;
        if (content.compare(close, 4, ") Tj") == 0)
            return content.substr(open + 1, close - open - 1);
    }
    return std::nullopt;
}

// The font resource of the first `/Name size Tf` in a default appearance string.
std::optional<std::string> font_resource_name(const std::string& appearance) {
    for (auto slash = appearance.find('/'); slash != std::string::npos;
         slash = appearance.find('/', slash + 1)) {
        const auto name_end = appearance.find(' ', slash + 1);
        if (name_end == std::string::npos)
            break;
        if (name_end == slash + 1)
            continue;
        // For "/F1 12 Tf 0 g" the name ends at 3 and the size at 6, where " Tf" follows, so the
        // result is "/F1" with its slash, ready to use as a dictionary key. At least one digit or
        // dot is required; a signed size does not match.
        const auto size_end = appearance.find_first_not_of("0123456789.", name_end + 1);
        if (size_end != name_end + 1 && size_end != std::string::npos &&
            appearance.compare(size_end, 3, " Tf") == 0)
            return appearance.substr(slash, name_end - slash);
    }
    return std::nullopt;
}

// The font is made indirect so that several pages and the form can refer to one object instead of
// holding copies.
QPDFObjectHandle font(QPDF& pdf, const std::string& base_font) {
    return pdf.makeIndirectObject(
        QPDFObjectHandle::parse("<< /Type /Font /Subtype /Type1 /BaseFont /" + base_font + " >>"));
}

// `text` goes into a literal PDF string without escaping, so it must not hold unbalanced
// parentheses or backslashes. The "(text) Tj" it produces is the pattern first_shown_text looks
// for when page_texts reads the page back. The page is not in the page tree until the caller adds
// it.
QPDFObjectHandle make_page(QPDF& pdf, const std::string& text, QPDFObjectHandle body_font) {
    auto page = QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 612 792] >>");
    auto resources = QPDFObjectHandle::newDictionary();
    auto fonts = QPDFObjectHandle::newDictionary();
    fonts.replaceKey("/F1", body_font);
    resources.replaceKey("/Font", fonts);
    page.replaceKey("/Resources", resources);
    page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, "BT /F1 24 Tf 72 700 Td (" +
                                                                       text + ") Tj ET\n"));
    return pdf.makeIndirectObject(page);
}

// Must run before write(), which applies the parameters. Every permission is granted in each mode,
// so the modes differ in cipher and key length and not in what a reader may do.
void set_encryption(QPDFWriter& writer, const Recipe& recipe) {
    const char* user = recipe.user_password.c_str();
    const char* owner = "owner-secret";
    switch (recipe.encryption) {
    case Encryption::None:
        return;
    case Encryption::Rc4_40:
        writer.setR2EncryptionParametersInsecure(user, owner, true, true, true, true);
        return;
    case Encryption::Rc4_128:
        writer.setR3EncryptionParametersInsecure(user, owner, true, true, true, true, true, true,
                                                 qpdf_r3p_full);
        return;
    case Encryption::Aes128:
        // The last argument selects AES; with false, this same revision 4 handler would use RC4.
        writer.setR4EncryptionParametersInsecure(user, owner, true, true, true, true, true, true,
                                                 qpdf_r3p_full, true, true);
        return;
    case Encryption::Aes256:
        writer.setR6EncryptionParameters(user, owner, true, true, true, true, true, true,
                                         qpdf_r3p_full, true);
        return;
    }
}

} // namespace

// The steps depend on their order: pages first, since links and fields refer to them, then the
// link, then the widgets, which join the /Annots array the link may have created on the first
// page.
void write_pdf(const std::string& path, const Recipe& recipe) {
    QPDF pdf;
    pdf.emptyPDF();
    auto body_font = font(pdf, "Helvetica");
    QPDFPageDocumentHelper pages(pdf);
    for (int k = 1; k <= recipe.pages; ++k) {
        auto page = make_page(pdf, recipe.label + "-" + std::to_string(k), body_font);
        pages.addPage(QPDFPageObjectHelper(page), false);
    }
    // Copies the handles, not the pages: a handle to an indirect object shares it, so replaceKey
    // through `all` changes the document itself.
    auto all = pdf.getAllPages();

    if (recipe.link_first_to_last && !all.empty()) {
        auto link = pdf.makeIndirectObject(QPDFObjectHandle::parse(
            "<< /Type /Annot /Subtype /Link /Rect [72 72 200 100] /Border [0 0 0] >>"));
        // An explicit number wins, then the last page's index, then a reference to the last page.
        // With three pages the second choice writes the integer 2 and the third a reference to the
        // page object. target_of resolves references only, so both integer forms read back as -1.
        auto target = recipe.link_page_number
                          ? QPDFObjectHandle::newInteger(*recipe.link_page_number)
                      : recipe.link_by_page_number
                          ? QPDFObjectHandle::newInteger(static_cast<long long>(all.size() - 1))
                          : all.back();
        link.replaceKey("/Dest",
                        QPDFObjectHandle::newArray({target, QPDFObjectHandle::newName("/Fit")}));
        all.front().replaceKey("/Annots", QPDFObjectHandle::newArray({link}));
    }

    if (!recipe.fields.empty()) {
        auto acroform = QPDFObjectHandle::newDictionary();
        auto dr_fonts = QPDFObjectHandle::newDictionary();
        auto fields = QPDFObjectHandle::newArray();
        for (const auto& field : recipe.fields) {
            // The first field to use a font key decides its font. A later field with the same key
            // and another base font shares the first one.
            if (!dr_fonts.hasKey(field.font_key))
                dr_fonts.replaceKey(field.font_key, font(pdf, field.base_font));
            // at() throws for an index outside the document, and a negative one becomes a huge
            // unsigned value and throws too.
            auto page = all.at(static_cast<std::size_t>(field.page));
            // Field and widget are merged into one dictionary, so the object appended to /Annots
            // is the same one that /Fields lists. Without `widget` the field has a value but no
            // place on a page.
            auto widget = pdf.makeIndirectObject(QPDFObjectHandle::parse(
                field.widget ? "<< /Type /Annot /Subtype /Widget /FT /Tx /Rect [72 500 300 530] "
                               "/F 4 >>"
                             : "<< /FT /Tx >>"));
            if (!field.name.empty())
                widget.replaceKey("/T", QPDFObjectHandle::newUnicodeString(field.name));
            widget.replaceKey("/V", QPDFObjectHandle::newUnicodeString(field.value));
            if (field.own_da)
                widget.replaceKey("/DA",
                                  QPDFObjectHandle::newString(field.font_key + " 12 Tf 0 g"));
            if (field.widget) {
                widget.replaceKey("/P", page);
                // An existing array is extended in place, which keeps the link and earlier
                // widgets. Replacing it would drop them from the page.
                auto annots = page.getKey("/Annots");
                if (!annots.isArray()) {
                    annots = QPDFObjectHandle::newArray();
                    page.replaceKey("/Annots", annots);
                }
                annots.appendItem(widget);
            }
            // Fields left out here can still sit on their page as widgets. If none is listed, the
            // catalog gets no /AcroForm at all.
            if (field.listed)
                fields.appendItem(widget);
        }
        auto dr = QPDFObjectHandle::newDictionary();
        dr.replaceKey("/Font", dr_fonts);
        // Turns the first page's resources and their font dictionary into indirect objects and
        // makes the form's /DR the same object, so a change to one shows in the other. Form fonts
        // are merged into the page's fonts, and one under "/F1" replaces the font of the page's
        // own text.
        if (recipe.form_resources_on_page) {
            dr = pdf.makeIndirectObject(all.front().getKey("/Resources"));
            auto page_fonts = pdf.makeIndirectObject(dr.getKey("/Font"));
            for (const auto& key : dr_fonts.getKeys())
                page_fonts.replaceKey(key, dr_fonts.getKey(key));
            dr.replaceKey("/Font", page_fonts);
            all.front().replaceKey("/Resources", dr);
        }
        acroform.replaceKey("/DR", dr);
        acroform.replaceKey("/Fields", fields);
        // A field without its own /DA falls back to this one. It names /F1, which /DR holds only
        // when a field uses that key or the page's resources are shared.
        acroform.replaceKey("/DA", QPDFObjectHandle::newString("/F1 0 Tf 0 g"));
        if (fields.getArrayNItems() > 0)
            pdf.getRoot().replaceKey("/AcroForm", pdf.makeIndirectObject(acroform));
    }

    QPDFWriter writer(pdf, path.c_str());
    // A fixed /ID keeps that entry from differing between runs.
    writer.setStaticID(true);
    set_encryption(writer, recipe);
    writer.write();
}

// Needs at least three pages: the outline takes the first and last chapter, and one link on the
// first page goes to index 2, where at() throws if the page is not there.
void write_outlined_pdf(const std::string& path, const std::string& label, int pages,
                        NamedIn named_in) {
    QPDF pdf;
    pdf.emptyPDF();
    auto body_font = font(pdf, "Helvetica");
    QPDFPageDocumentHelper helper(pdf);
    for (int k = 1; k <= pages; ++k)
        helper.addPage(
            QPDFPageObjectHelper(make_page(pdf, label + "-" + std::to_string(k), body_font)),
            false);
    auto all = pdf.getAllPages();
    // The null holds the place of the page, since parsed text has no handle to put there;
    // setArrayItem fills it in afterwards. A new array is parsed on each call, so destinations do
    // not share one.
    const auto xyz = [] { return QPDFObjectHandle::parse("[null /XYZ 0 700 null]"); };
    const auto dest_to = [&](int index) {
        auto dest = xyz();
        dest.setArrayItem(0, all.at(static_cast<std::size_t>(index)));
        return dest;
    };

    // Named destinations chapter.1 ... chapter.N.
    if (named_in == NamedIn::NameTree) {
        auto tree = QPDFNameTreeObjectHelper::newEmpty(pdf);
        for (int k = 1; k <= pages; ++k)
            tree.insert("chapter." + std::to_string(k), dest_to(k - 1));
        auto names = QPDFObjectHandle::newDictionary();
        names.replaceKey("/Dests", tree.getObjectHandle());
        pdf.getRoot().replaceKey("/Names", names);
    } else {
        auto dests = QPDFObjectHandle::newDictionary();
        for (int k = 1; k <= pages; ++k) {
            // Here the destination sits inside a dictionary under /D, the other form PDF allows
            // besides a bare array. target_of unwraps it.
            auto wrapped = QPDFObjectHandle::newDictionary();
            wrapped.replaceKey("/D", dest_to(k - 1));
            dests.replaceKey("/chapter." + std::to_string(k), wrapped);
        }
        pdf.getRoot().replaceKey("/Dests", pdf.makeIndirectObject(dests));
    }
    const auto goto_named = [&](int k) {
        auto action = QPDFObjectHandle::parse("<< /S /GoTo >>");
        action.replaceKey("/D", QPDFObjectHandle::newString("chapter." + std::to_string(k)));
        return action;
    };

    // Outline.
    auto root = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Outlines >>"));
    std::vector<QPDFObjectHandle> chapters;
    for (int k = 1; k <= pages; ++k) {
        auto chapter = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        chapter.replaceKey("/Title",
                           QPDFObjectHandle::newUnicodeString("Chapter " + std::to_string(k)));
        chapter.replaceKey("/Dest", QPDFObjectHandle::newName("/chapter." + std::to_string(k)));
        chapter.replaceKey("/Parent", root);
        auto section = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        section.replaceKey(
            "/Title", QPDFObjectHandle::newUnicodeString("Section " + std::to_string(k) + ".1"));
        section.replaceKey("/A", goto_named(k));
        section.replaceKey("/Parent", chapter);
        chapter.replaceKey("/First", section);
        chapter.replaceKey("/Last", section);
        // A negative /Count marks an entry as closed. Chapter 2 therefore hides its one section,
        // while the others show theirs.
        chapter.replaceKey("/Count", QPDFObjectHandle::newInteger(k == 2 ? -1 : 1));
        if (k == 2)
            chapter.replaceKey("/C", QPDFObjectHandle::parse("[1 0 0]"));
        if (!chapters.empty()) {
            chapters.back().replaceKey("/Next", chapter);
            chapter.replaceKey("/Prev", chapters.back());
        }
        chapters.push_back(chapter);
    }
    root.replaceKey("/First", chapters.front());
    root.replaceKey("/Last", chapters.back());
    // Counts the visible entries: two per chapter, less the hidden section of chapter 2. With
    // three pages that is 3 chapters and 2 sections, so 5, the figure outline_problems works out
    // for itself.
    root.replaceKey("/Count", QPDFObjectHandle::newInteger(pages * 2 - 1));
    pdf.getRoot().replaceKey("/Outlines", root);

    // Links on page 1.
    const auto link = [&]() {
        return pdf.makeIndirectObject(QPDFObjectHandle::parse(
            "<< /Type /Annot /Subtype /Link /Rect [72 72 200 100] /Border [0 0 0] >>"));
    };
    // Five links cover the ways a link can lead somewhere. With three pages and a name tree,
    // link_lines gives "0->2", "0->1", "0->2", "0->uri" and "0->-1", in the order of the array
    // below.
    auto by_name = link();
    by_name.replaceKey("/Dest",
                       named_in == NamedIn::NameTree
                           ? QPDFObjectHandle::newString("chapter." + std::to_string(pages))
                           : QPDFObjectHandle::newName("/chapter." + std::to_string(pages)));
    auto by_action = link();
    by_action.replaceKey("/A", goto_named(2));
    auto explicit_link = link();
    explicit_link.replaceKey("/Dest", dest_to(2));
    auto web = link();
    web.replaceKey("/A", QPDFObjectHandle::parse("<< /S /URI /URI (https://example.com/) >>"));
    auto dangling = link();
    // A real indirect object that is not in the page tree, so the last link has a well-formed
    // destination that matches no page.
    auto not_a_page = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Whatever >>"));
    auto broken = xyz();
    broken.setArrayItem(0, not_a_page);
    dangling.replaceKey("/Dest", broken);
    all.front().replaceKey(
        "/Annots", QPDFObjectHandle::newArray({by_name, by_action, explicit_link, web, dangling}));

    QPDFWriter writer(pdf, path.c_str());
    writer.setStaticID(true);
    writer.write();
}

namespace {

// The isIndirect test keeps direct values out of the comparison: a null, a page number or a page
// dictionary written in place has no object number that could identify a page.
int page_index(std::vector<QPDFObjectHandle>& pages, QPDFObjectHandle page) {
    for (std::size_t j = 0; j < pages.size(); ++j) {
        if (page.isIndirect() && pages[j].getObjGen() == page.getObjGen())
            return static_cast<int>(j);
    }
    return -1;
}

// Where a /Dest or GoTo /D value leads in `pdf`: a page index, or -1.
int target_of(QPDF& pdf, std::vector<QPDFObjectHandle>& pages, QPDFObjectHandle dest) {
    // Names are looked up in the catalog's /Dests and strings in the /Names tree, without crossing
    // over. A miss becomes null, which falls through the tests below to -1.
    if (dest.isName() || dest.isString()) {
        auto dests = pdf.getRoot().getKey("/Dests");
        auto tree = pdf.getRoot().getKey("/Names").getKey("/Dests");
        QPDFObjectHandle found;
        if (dest.isName() && dests.isDictionary())
            found = dests.getKey(dest.getName());
        if (dest.isString() && tree.isDictionary())
            QPDFNameTreeObjectHelper(tree, pdf).findObject(dest.getUTF8Value(), found);
        dest = found.isInitialized() ? found : QPDFObjectHandle::newNull();
    }
    if (dest.isDictionary())
        dest = dest.getKey("/D");
    if (!dest.isArray() || dest.getArrayNItems() == 0)
        return -1;
    return page_index(pages, dest.getArrayItem(0));
}

// /Dest takes precedence over /A. "none" means the holder has no destination or an action of
// another kind, while "-1" means it has a destination that leads to no page.
std::string target_text(QPDF& pdf, std::vector<QPDFObjectHandle>& pages, QPDFObjectHandle holder) {
    if (holder.hasKey("/Dest"))
        return std::to_string(target_of(pdf, pages, holder.getKey("/Dest")));
    auto action = holder.getKey("/A");
    if (!action.isDictionary())
        return "none";
    if (action.getKey("/S").isNameAndEquals("/URI"))
        return "uri";
    if (action.getKey("/S").isNameAndEquals("/GoTo"))
        return std::to_string(target_of(pdf, pages, action.getKey("/D")));
    return "none";
}

// Siblings are followed in the loop and children by recursion, so lines come out in reading order
// with the depth in front. The guard ends a looping /Next chain after 10000 entries on one level.
void walk_outline(QPDF& pdf, std::vector<QPDFObjectHandle>& pages, QPDFObjectHandle item, int depth,
                  std::vector<std::string>& lines) {
    for (int guard = 0; item.isDictionary() && guard < 10000; ++guard) {
        // With destinations in the catalog's /Dests, the second chapter of write_outlined_pdf
        // reads "0:Chapter 2->1:closed:red".
        std::string line = std::to_string(depth) + ":" + item.getKey("/Title").getUTF8Value() +
                           "->" + target_text(pdf, pages, item);
        auto count = item.getKey("/Count");
        if (count.isInteger() && count.getIntValue() < 0)
            line += ":closed";
        // Compares just the first colour component with 1, which is enough to tell whether the
        // fixture's [1 0 0] survived.
        if (item.getKey("/C").isArray() &&
            item.getKey("/C").getArrayItem(0).getNumericValue() == 1.0)
            line += ":red";
        lines.push_back(line);
        walk_outline(pdf, pages, item.getKey("/First"), depth + 1, lines);
        item = item.getKey("/Next");
    }
}

} // namespace

// A document without outlines gives an empty list, because getKey on a missing entry yields null
// and the walk stops at once.
std::vector<std::string> outline_lines(const std::string& path) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    auto pages = pdf.getAllPages();
    std::vector<std::string> lines;
    walk_outline(pdf, pages, pdf.getRoot().getKey("/Outlines").getKey("/First"), 0, lines);
    return lines;
}

std::vector<std::string> link_lines(const std::string& path) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    auto pages = pdf.getAllPages();
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        auto annots = pages[i].getKey("/Annots");
        if (!annots.isArray())
            continue;
        for (auto annot : annots.aitems()) {
            if (annot.getKey("/Subtype").isNameAndEquals("/Link"))
                lines.push_back(std::to_string(i) + "->" + target_text(pdf, pages, annot));
        }
    }
    return lines;
}

// The result has one entry per page, so positions match page indexes; a page without a shown
// string counts as "?". pipeContents delivers the decoded data of the page's content streams as
// one run, so compression in the file does not matter.
std::vector<std::string> page_texts(const std::string& path) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    std::vector<std::string> texts;
    for (auto& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        Pl_Buffer buffer("contents");
        page.pipeContents(&buffer);
        auto data = buffer.getBufferSharedPointer();
        std::string content(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
        texts.push_back(first_shown_text(content).value_or("?"));
    }
    return texts;
}

// Fields with the same qualified name share one map entry, and the last one read wins.
std::map<std::string, std::string> field_values(const std::string& path) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    QPDFAcroFormDocumentHelper form(pdf);
    std::map<std::string, std::string> values;
    for (auto& field : form.getFormFields())
        values[field.getFullyQualifiedName()] = field.getValueAsString();
    return values;
}

std::map<std::string, std::string> field_fonts(const std::string& path) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    QPDFAcroFormDocumentHelper form(pdf);
    auto dr_fonts = pdf.getRoot().getKey("/AcroForm").getKey("/DR").getKey("/Font");
    std::map<std::string, std::string> fonts;
    for (auto& field : form.getFormFields()) {
        const std::string da = field.getDefaultAppearance();
        std::string base = "(none)";
        // "(none)" means the appearance string selects no font this parser recognises; "(missing)"
        // means it names one that /DR does not define.
        if (const auto name = font_resource_name(da)) {
            auto entry = dr_fonts.getKey(*name);
            base = entry.isDictionary() ? entry.getKey("/BaseFont").getName() : "(missing)";
        }
        fonts[field.getFullyQualifiedName()] = base;
    }
    return fonts;
}

// Resolves explicit array destinations alone: named destinations, actions and page numbers count
// as -1. link_lines also follows names and actions.
std::vector<std::pair<int, int>> link_targets(const std::string& path) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    auto pages = pdf.getAllPages();
    std::vector<std::pair<int, int>> links;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        auto annots = pages[i].getKey("/Annots");
        if (!annots.isArray())
            continue;
        for (auto annot : annots.aitems()) {
            if (!annot.getKey("/Subtype").isNameAndEquals("/Link"))
                continue;
            auto dest = annot.getKey("/Dest");
            int target = -1;
            if (dest.isArray() && dest.getArrayNItems() > 0) {
                auto page = dest.getArrayItem(0);
                for (std::size_t j = 0; j < pages.size(); ++j) {
                    if (page.isIndirect() && pages[j].getObjGen() == page.getObjGen())
                        target = static_cast<int>(j);
                }
            }
            links.emplace_back(static_cast<int>(i), target);
        }
    }
    return links;
}

// Reads /Fields as it stands, without qpdf's form helper, so duplicates, order and nameless
// entries show as the file has them.
std::vector<std::string> top_level_field_names(const std::string& path) {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processFile(path.c_str());
    std::vector<std::string> names;
    auto fields = pdf.getRoot().getKey("/AcroForm").getKey("/Fields");
    if (fields.isArray()) {
        for (auto field : fields.aitems())
            names.push_back(field.getKey("/T").isString() ? field.getKey("/T").getUTF8Value()
                                                          : "(no name)");
    }
    return names;
}

// Starts from the pages, not from /Fields: one name per widget in page order, so a field with two
// widgets appears twice and a field without any does not appear.
std::vector<std::string> widget_field_names(const std::string& path) {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processFile(path.c_str());
    QPDFAcroFormDocumentHelper form(pdf);
    std::vector<std::string> names;
    for (auto& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        for (auto& widget : form.getWidgetAnnotationsForPage(page))
            names.push_back(form.getFieldForAnnotation(widget).getFullyQualifiedName());
    }
    return names;
}

namespace {

// Climbs /Parent and puts each name in front: from widget "k" below "G" the name grows from "k" to
// "G.k". Nodes without /T add nothing. `seen` ends the climb when a /Parent loop returns to a node
// already counted.
std::string qualified_name(QPDFObjectHandle node) {
    std::string name;
    std::set<QPDFObjGen> seen;
    for (; node.isDictionary() && seen.insert(node.getObjGen()).second;
         node = node.getKey("/Parent")) {
        if (node.getKey("/T").isString())
            name = node.getKey("/T").getUTF8Value() + (name.empty() ? "" : "." + name);
    }
    return name;
}

// The font name of a widget's default appearance, inherited from its fields or the form.
std::string appearance_font(QPDFObjectHandle node, QPDFObjectHandle acroform) {
    std::set<QPDFObjGen> seen;
    for (; node.isDictionary() && seen.insert(node.getObjGen()).second;
         node = node.getKey("/Parent")) {
        if (node.getKey("/DA").isString())
            break;
    }
    // Only a climb that runs off the top of the tree leaves `node` as something other than a
    // dictionary, and then the form's own /DA applies.
    auto da = node.isDictionary() ? node.getKey("/DA") : acroform.getKey("/DA");
    const auto name = font_resource_name(da.isString() ? da.getUTF8Value() : "");
    if (!name)
        return "(none)";
    auto font = acroform.getKey("/DR").getKey("/Font").getKey(*name);
    return font.isDictionary() ? font.getKey("/BaseFont").getName() : "(missing)";
}

} // namespace

// Lists fields by walking the tree from /Fields, then widgets and links page by page. The field
// walk has to come first, since the widget lines use the set of nodes it has reached.
std::vector<std::string> document_summary(const std::string& path) {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processFile(path.c_str());
    std::vector<std::string> lines;
    auto acroform = pdf.getRoot().getKey("/AcroForm");
    std::vector<QPDFObjectHandle> pending;
    auto fields = acroform.getKey("/Fields");
    if (fields.isArray()) {
        // Pushed in reverse because the stack pops from the back; fields thus come out in document
        // order, each followed by its kids. An explicit stack also keeps very deep field chains
        // from using up the call stack.
        for (int i = fields.getArrayNItems() - 1; i >= 0; --i)
            pending.push_back(fields.getArrayItem(i));
    }
    std::set<QPDFObjGen> seen;
    while (!pending.empty()) {
        auto node = pending.back();
        pending.pop_back();
        if (!node.isDictionary())
            continue;
        // A node listed twice shows twice; its kids are read once.
        const bool first_visit = seen.insert(node.getObjGen()).second;
        if (node.getKey("/T").isString())
            lines.push_back("field " + qualified_name(node));
        if (!first_visit)
            continue;
        auto kids = node.getKey("/Kids");
        if (kids.isArray()) {
            for (int i = kids.getArrayNItems() - 1; i >= 0; --i)
                pending.push_back(kids.getArrayItem(i));
        }
    }
    auto pages = pdf.getAllPages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        auto annots = pages[i].getKey("/Annots");
        if (!annots.isArray())
            continue;
        for (auto annot : annots.aitems()) {
            const auto page = std::to_string(i);
            if (annot.getKey("/Subtype").isNameAndEquals("/Widget")) {
                // A widget the field walk did not reach gets an empty name, as in "widget
                // 0::/Helvetica", even if its /T and /Parent would give one. That tells widgets
                // the form lists from those that merely sit on a page.
                const bool in_tree = seen.count(annot.getObjGen()) > 0;
                lines.push_back("widget " + page + ":" + (in_tree ? qualified_name(annot) : "") +
                                ":" + appearance_font(annot, acroform));
            } else if (annot.hasKey("/Dest")) {
                // Annotations without /Dest leave no line, so a link that works through /A is not
                // listed here.
                lines.push_back("link " + page + "->" +
                                std::to_string(target_of(pdf, pages, annot.getKey("/Dest"))));
            }
        }
    }
    return lines;
}

namespace {

// Walks an outline and collects broken links between entries as text. Use a new checker for each
// document: the visited set carries over between calls, and object numbers repeat from file to
// file.
class OutlineChecker {
public:
    std::vector<std::string> problems;

    // Checks the children of `parent`; returns how many entries show below it when open.
    long long check_children(QPDFObjectHandle parent, const std::string& where) {
        QPDFObjectHandle previous;
        long long shown = 0;
        int index = 0;
        for (auto item = parent.getKey("/First"); item.isDictionary();
             item = item.getKey("/Next"), ++index) {
            const std::string at = where + "/" + std::to_string(index);
            // Entering the item before its children are visited stops both kinds of loop, a /Next
            // leading back and a /First leading up. The rest of this level, including the /Last
            // check, is then skipped.
            if (!seen_.insert(item.getObjGen()).second) {
                problems.push_back(at + ": reached twice");
                return shown;
            }
            if (!item.getKey("/Title").isString())
                problems.push_back(at + ": no /Title");
            if (item.getKey("/Parent").getObjGen() != parent.getObjGen())
                problems.push_back(at + ": wrong /Parent");
            // The first entry must have no /Prev key at all; later ones must point to the entry
            // just before them.
            if (previous.isInitialized() ? item.getKey("/Prev").getObjGen() != previous.getObjGen()
                                         : item.hasKey("/Prev"))
                problems.push_back(at + ": wrong /Prev");
            const long long below = check_children(item, at);
            auto count = item.getKey("/Count");
            const long long stated = count.isInteger() ? count.getIntValue() : 0;
            // Either sign is accepted, as it only says open or closed, but the size must equal
            // what shows below the entry once it is opened. Entries with nothing below are not
            // checked.
            if (below > 0 && stated != below && stated != -below)
                problems.push_back(at + ": /Count " + std::to_string(stated) + " for " +
                                   std::to_string(below));
            // An open entry adds itself and what shows below it, a closed one just itself. One
            // section below a chapter gives 2 with /Count 1 and 1 with /Count -1.
            shown += 1 + (stated > 0 ? below : 0);
            previous = item;
        }
        if (previous.isInitialized() && parent.getKey("/Last").getObjGen() != previous.getObjGen())
            problems.push_back(where + ": wrong /Last");
        return shown;
    }

private:
    // Shared by all levels of the recursion, so an entry reachable from two parents is reported
    // too.
    std::set<QPDFObjGen> seen_;
};

} // namespace

// No outline means no problems. Where there is one, the root needs an integer /Count equal to the
// visible entries, even when that is 0.
std::vector<std::string> outline_problems(const std::string& path) {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processFile(path.c_str());
    auto root = pdf.getRoot().getKey("/Outlines");
    if (!root.isDictionary())
        return {};
    OutlineChecker checker;
    const long long shown = checker.check_children(root, "outline");
    auto count = root.getKey("/Count");
    if (!count.isInteger() || count.getIntValue() != shown)
        checker.problems.push_back("outline: /Count is not " + std::to_string(shown));
    return checker.problems;
}

// `key` includes the slash, as in "/Title". A missing entry, a missing /Info and an empty value
// all give an empty string.
std::string info_entry(const std::string& path, const std::string& key) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    auto value = pdf.getTrailer().getKey("/Info").getKey(key);
    return value.isString() ? value.getUTF8Value() : std::string();
}

// `info` is the source text of a dictionary, and an empty one removes /Info. qpdf reads objects
// from its input while writing, so the plain version needs a path of its own.
void write_pdf_with_info(const std::string& path, const std::string& info) {
    const std::string plain = path + ".plain";
    write_pdf(plain, {.label = "I"});
    {
        QPDF pdf;
        pdf.processFile(plain.c_str());
        if (info.empty())
            pdf.getTrailer().removeKey("/Info");
        else
            pdf.getTrailer().replaceKey("/Info",
                                        pdf.makeIndirectObject(QPDFObjectHandle::parse(info)));
        QPDFWriter writer(pdf, path.c_str());
        writer.write();
    }
    // Comes after the block above has closed the QPDF object, which keeps the file open; Windows
    // refuses to delete an open file.
    std::filesystem::remove(fs_path(plain));
}

// Binary mode matters on Windows, where text mode would change line ends and shift the byte
// offsets a PDF relies on. An empty file gives an empty string, not an error.
std::string read_bytes(const std::string& path) {
    std::ifstream in(fs_path(path), std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void write_bytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(fs_path(path), std::ios::binary | std::ios::trunc);
    out << bytes;
    // One test after the write also covers a failed open, since the stream stays in its failed
    // state.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

// The same seed gives the same bytes on every platform, because the standard fixes the output of
// mt19937. `mib` must not be negative.
void write_noise_pdf(const std::string& path, int mib, unsigned seed) {
    QPDF pdf;
    pdf.emptyPDF();
    std::mt19937 random(seed);
    // Widened before the shift, so sizes from 2048 MiB up do not overflow int; 2 gives 2097152
    // bytes.
    std::string noise(static_cast<std::size_t>(mib) << 20, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    auto page = pdf.makeIndirectObject(
        QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 612 792] >>"));
    page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, noise));
    pdf.addPage(page, false);
    QPDFWriter writer(pdf, path.c_str());
    // Leaves the noise as it is. Random bytes do not shrink under Flate, so compressing would cost
    // time and gain nothing, and the file ends up slightly larger than `mib`.
    writer.setCompressStreams(false);
    writer.write();
}

} // namespace fixtures
