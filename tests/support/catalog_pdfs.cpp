/*
 * Builds small PDFs whose catalogs carry layers, page labels, attachments, named destinations or a
 * structure tree, and reads such entries back from a file for tests to compare. Each writer starts
 * from an empty document, adds pages through one shared helper, hangs its own entries on the
 * catalog and saves. The readers open a path afresh and return plain strings, so they work on a
 * fixture as well as on a file made from it. The reading of marked text relies on the simple
 * content the writers produce. Two helpers at the end run shell commands.
 */
#include "catalog_pdfs.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFNameTreeObjectHelper.hh>
#include <qpdf/QPDFNumberTreeObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageLabelDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

namespace fixtures {

namespace {

std::shared_ptr<QPDF> new_pdf() {
    auto pdf = QPDF::create();
    pdf->emptyPDF();
    return pdf;
}

// Appends a page showing one line of text and returns its indirect handle, so callers can go on
// changing the page after it is in the tree. The text goes into a PDF string without escaping, so
// it must not hold backslashes or unbalanced parentheses. Anything in extra is drawn before the
// text, and the names it uses for marked content are looked up in properties.
QPDFObjectHandle add_text_page(QPDF& pdf, const std::string& text, const std::string& extra = "",
                               QPDFObjectHandle properties = QPDFObjectHandle::newNull()) {
    auto font = pdf.makeIndirectObject(
        QPDFObjectHandle::parse("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"));
    auto page = QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 612 792] >>");
    auto resources = QPDFObjectHandle::newDictionary();
    auto fonts = QPDFObjectHandle::newDictionary();
    fonts.replaceKey("/F1", font);
    resources.replaceKey("/Font", fonts);
    if (!properties.isNull())
        resources.replaceKey("/Properties", properties);
    page.replaceKey("/Resources", resources);
    page.replaceKey(
        "/Contents",
        QPDFObjectHandle::newStream(&pdf, extra + "BT /F1 24 Tf 72 700 Td (" + text + ") Tj ET\n"));
    auto indirect = pdf.makeIndirectObject(page);
    QPDFPageDocumentHelper(pdf).addPage(QPDFPageObjectHelper(indirect), false);
    return indirect;
}

void write(QPDF& pdf, const std::string& path) {
    QPDFWriter writer(pdf, path.c_str());
    // The file's ID is derived from its contents instead of the time and the path, so it does not
    // change from run to run. This has to be set before write().
    writer.setDeterministicID(true);
    writer.write();
}

// Wraps the contents in an embedded file stream and returns an indirect file specification
// pointing to it. The name is stored twice, as a plain string in /F and as a Unicode string in
// /UF.
QPDFObjectHandle file_spec(QPDF& pdf, const Attachment& file) {
    auto data = QPDFObjectHandle::newStream(&pdf, file.contents);
    data.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/EmbeddedFile"));
    auto entry = QPDFObjectHandle::parse("<< /Type /Filespec >>");
    entry.replaceKey("/F", QPDFObjectHandle::newString(file.name));
    entry.replaceKey("/UF", QPDFObjectHandle::newUnicodeString(file.name));
    auto ef = QPDFObjectHandle::newDictionary();
    ef.replaceKey("/F", data);
    entry.replaceKey("/EF", ef);
    return pdf.makeIndirectObject(entry);
}

// Takes the largest part that still fits until nothing is left. The subtractive pairs are in the
// table, so they need no special case: 1994 gives m (994 left), cm (94), xc (4) and iv, hence
// mcmxciv. Zero or less gives an empty string.
std::string roman(long long n, bool upper) {
    static const std::array<std::pair<int, const char*>, 13> parts{{{1000, "m"},
                                                                    {900, "cm"},
                                                                    {500, "d"},
                                                                    {400, "cd"},
                                                                    {100, "c"},
                                                                    {90, "xc"},
                                                                    {50, "l"},
                                                                    {40, "xl"},
                                                                    {10, "x"},
                                                                    {9, "ix"},
                                                                    {5, "v"},
                                                                    {4, "iv"},
                                                                    {1, "i"}}};
    std::string text;
    for (const auto& [value, letters] : parts) {
        while (n >= value) {
            text += letters;
            n -= value;
        }
    }
    if (upper) {
        for (auto& c : text)
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

// PDF letter labels repeat one letter instead of counting like spreadsheet columns: 26 is z, 27 is
// aa and 28 is bb. For 28, 27 / 26 + 1 gives two letters and 27 % 26 picks the second one. The
// number must be at least 1.
std::string letters(long long n, bool upper) {
    const char base = upper ? 'A' : 'a';
    return std::string(static_cast<std::size_t>((n - 1) / 26 + 1),
                       static_cast<char>(base + (n - 1) % 26));
}

} // namespace

// Writes one page with two layers, one on and one off by default. The blue rectangle belongs to
// the first and the red one to the second, so red in a rendering means that the layer settings
// were lost.
void write_layered_pdf(const std::string& path, const LayeredRecipe& recipe) {
    auto pdf = new_pdf();
    auto shown = pdf->makeIndirectObject(
        QPDFObjectHandle::parse("<< /Type /OCG /Name (" + recipe.label + " Shown) >>"));
    auto hidden = pdf->makeIndirectObject(
        QPDFObjectHandle::parse("<< /Type /OCG /Name (" + recipe.label + " Hidden) >>"));
    auto properties = QPDFObjectHandle::newDictionary();
    properties.replaceKey("/Shown", shown);
    properties.replaceKey("/Hidden", hidden);
    add_text_page(*pdf, recipe.label + "-1",
                  "/OC /Shown BDC 0 0 1 rg 72 400 468 120 re f EMC\n"
                  "/OC /Hidden BDC 1 0 0 rg 72 200 468 120 re f EMC\n",
                  properties);

    auto config = QPDFObjectHandle::newDictionary();
    // Both branches look the same on screen. Either everything starts off and /ON brings back the
    // shown layer, or the base state stays at its default of on and /OFF takes away the hidden
    // one.
    if (recipe.base_state_off) {
        config.replaceKey("/BaseState", QPDFObjectHandle::newName("/OFF"));
        config.replaceKey("/ON", QPDFObjectHandle::newArray({shown}));
    } else {
        config.replaceKey("/OFF", QPDFObjectHandle::newArray({hidden}));
    }
    config.replaceKey("/Order", QPDFObjectHandle::newArray({shown, hidden}));
    auto oc = QPDFObjectHandle::newDictionary();
    oc.replaceKey("/OCGs", QPDFObjectHandle::newArray({shown, hidden}));
    if (recipe.extras) {
        config.replaceKey(
            "/RBGroups", QPDFObjectHandle::newArray({QPDFObjectHandle::newArray({shown, hidden})}));
        config.replaceKey("/Locked", QPDFObjectHandle::newArray({shown}));
        auto usage = QPDFObjectHandle::parse("<< /Event /Print /Category [/Print] >>");
        usage.replaceKey("/OCGs", QPDFObjectHandle::newArray({hidden}));
        config.replaceKey("/AS", QPDFObjectHandle::newArray({usage}));
        // An alternate configuration with both layers on, the opposite of the default for the
        // hidden one, so mixing up the two configurations is visible.
        auto everything = QPDFObjectHandle::parse("<< /Name (Everything) /BaseState /ON >>");
        everything.replaceKey("/ON", QPDFObjectHandle::newArray({shown, hidden}));
        oc.replaceKey("/Configs", QPDFObjectHandle::newArray({everything}));
    }
    oc.replaceKey("/D", config);
    pdf->getRoot().replaceKey("/OCProperties", oc);
    write(*pdf, path);
}

// The labels argument is the inside of a /Nums array in PDF syntax, for example "0 << /S /r >> 2
// << /S /D >>", with page indexes counted from 0. An empty string leaves /PageLabels out
// altogether.
void write_labelled_pdf(const std::string& path, const std::string& label, int pages,
                        const std::string& labels) {
    auto pdf = new_pdf();
    for (int k = 1; k <= pages; ++k)
        add_text_page(*pdf, label + "-" + std::to_string(k));
    if (!labels.empty())
        pdf->getRoot().replaceKey("/PageLabels",
                                  QPDFObjectHandle::parse("<< /Nums [" + labels + "] >>"));
    write(*pdf, path);
}

// Files in attachments are listed in the catalog's name tree, while those in annotated are
// reachable only through an annotation on the single page. The tree takes the names in the order
// given, and name trees need sorted keys, so callers must pass attachments already in order.
void write_attaching_pdf(const std::string& path, const std::string& label,
                         const std::vector<Attachment>& attachments,
                         const std::vector<Attachment>& annotated, const std::string& language) {
    auto pdf = new_pdf();
    auto page = add_text_page(*pdf, label + "-1");
    if (!attachments.empty()) {
        std::vector<QPDFObjectHandle> items;
        for (const auto& file : attachments) {
            items.push_back(QPDFObjectHandle::newString(file.name));
            items.push_back(file_spec(*pdf, file));
        }
        auto tree = QPDFObjectHandle::newDictionary();
        tree.replaceKey("/Names", QPDFObjectHandle::newArray(items));
        auto names = QPDFObjectHandle::newDictionary();
        names.replaceKey("/EmbeddedFiles", tree);
        pdf->getRoot().replaceKey("/Names", names);
    }
    std::vector<QPDFObjectHandle> annots;
    // Each icon is 20 points high and starts 40 below the one before, so they do not overlap: the
    // first spans 600 to 620 and the second 560 to 580.
    int y = 600;
    for (const auto& file : annotated) {
        auto annot =
            QPDFObjectHandle::parse("<< /Type /Annot /Subtype /FileAttachment /Rect [72 " +
                                    std::to_string(y) + " 92 " + std::to_string(y + 20) + "] >>");
        annot.replaceKey("/FS", file_spec(*pdf, file));
        annot.replaceKey("/P", page);
        annots.push_back(pdf->makeIndirectObject(annot));
        y -= 40;
    }
    if (!annots.empty())
        page.replaceKey("/Annots", QPDFObjectHandle::newArray(annots));
    if (!language.empty())
        pdf->getRoot().replaceKey("/Lang", QPDFObjectHandle::newString(language));
    write(*pdf, path);
}

// Makes one page for each name, with a destination of that name showing it. An empty name still
// makes a page but no destination, so {"b", "", "a"} gives three pages and a tree listing a for
// page 3 and b for page 1.
void write_named_pdf(const std::string& path, const std::string& label,
                     const std::vector<std::string>& names) {
    auto pdf = new_pdf();
    std::vector<QPDFObjectHandle> items;
    std::vector<std::pair<std::string, QPDFObjectHandle>> sorted;
    for (std::size_t k = 0; k < names.size(); ++k) {
        auto page = add_text_page(*pdf, label + "-" + std::to_string(k + 1));
        if (!names[k].empty())
            sorted.emplace_back(
                names[k], QPDFObjectHandle::newArray({page, QPDFObjectHandle::newName("/Fit")}));
    }
    // Readers may search a name tree by halving, so its keys must be in byte order. Sorting pairs
    // keeps each name with its page whatever the page order is.
    std::sort(sorted.begin(), sorted.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [name, target] : sorted) {
        items.push_back(QPDFObjectHandle::newString(name));
        items.push_back(target);
    }
    auto tree = QPDFObjectHandle::newDictionary();
    tree.replaceKey("/Names", QPDFObjectHandle::newArray(items));
    auto names_dict = QPDFObjectHandle::newDictionary();
    names_dict.replaceKey("/Dests", tree);
    pdf->getRoot().replaceKey("/Names", names_dict);
    write(*pdf, path);
}

// Writes a tagged document in which each page has a heading and a paragraph, and the first page
// also has a link and, on request, a form field. Parent tree keys are handed out in rising order:
// with two pages and a form, the pages take 0 and 1, the link 2 and the field 3, which leaves 4 as
// the next key. At least one page is needed, because the link uses the first and last.
void write_tagged_pdf(const std::string& path, const TaggedRecipe& recipe) {
    auto pdf = new_pdf();
    auto root = pdf->makeIndirectObject(QPDFObjectHandle::parse("<< /Type /StructTreeRoot >>"));
    // The element that the others name as their parent: the root itself, or a Document element
    // placed between when the recipe asks for one.
    auto top = root;
    std::vector<QPDFObjectHandle> top_kids;
    if (recipe.wrapped) {
        top = pdf->makeIndirectObject(
            QPDFObjectHandle::parse("<< /Type /StructElem /S /Document >>"));
        top.replaceKey("/P", root);
        root.replaceKey("/K", QPDFObjectHandle::newArray({top}));
    }
    // Key and value alternate here, and number trees need ascending keys, so entries must be
    // appended in the order in which the keys are handed out.
    std::vector<QPDFObjectHandle> nums;
    std::vector<QPDFObjectHandle> pages;
    for (int k = 1; k <= recipe.pages; ++k) {
        const auto n = std::to_string(k);
        auto page = add_text_page(*pdf, recipe.label + "-" + n);
        // Only marked content on this page: its text is tied to the structure.
        page.replaceKey("/Contents",
                        QPDFObjectHandle::newStream(
                            pdf.get(), "/Heading <</MCID 0>> BDC BT /F1 24 Tf 72 740 Td (" +
                                           recipe.label + "-" + n +
                                           ") Tj ET EMC /P <</MCID 1>> BDC BT /F1 12 Tf 72 600 "
                                           "Td (" +
                                           recipe.label + " body " + n + ") Tj ET EMC\n"));
        page.replaceKey("/StructParents", QPDFObjectHandle::newInteger(k - 1));
        // /K 0 and /K 1 are the MCIDs in the page content above. /Heading is no standard type and
        // gets its meaning from the role map written at the end.
        auto heading = pdf->makeIndirectObject(
            QPDFObjectHandle::parse("<< /Type /StructElem /S /Heading /K 0 >>"));
        auto paragraph = pdf->makeIndirectObject(
            QPDFObjectHandle::parse("<< /Type /StructElem /S /P /C /Box /K 1 >>"));
        // The loop variable is a copy, but a copied handle still refers to the same object, so the
        // keys end up on heading and paragraph themselves.
        for (auto element : {heading, paragraph}) {
            element.replaceKey("/P", top);
            element.replaceKey("/Pg", page);
            top_kids.push_back(element);
        }
        if (k == 1 && !recipe.id.empty())
            heading.replaceKey("/ID", QPDFObjectHandle::newString(recipe.id));
        nums.push_back(QPDFObjectHandle::newInteger(k - 1));
        // A reader finds the owner of marked content by using its MCID as an index into this
        // array, so the heading must come first.
        nums.push_back(QPDFObjectHandle::newArray({heading, paragraph}));
        pages.push_back(page);
    }
    auto link = pdf->makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Annot /Subtype /Link /Rect [72 500 200 520] /Border [0 0 0] >>"));
    link.replaceKey("/Dest",
                    QPDFObjectHandle::newArray({pages.back(), QPDFObjectHandle::newName("/Fit")}));
    // An annotation has one key to itself, leading straight to its element instead of to an array
    // as for a page. The page keys end at recipe.pages - 1, so this one is free.
    link.replaceKey("/StructParent", QPDFObjectHandle::newInteger(recipe.pages));
    pages.front().replaceKey("/Annots", QPDFObjectHandle::newArray({link}));
    auto link_element =
        pdf->makeIndirectObject(QPDFObjectHandle::parse("<< /Type /StructElem /S /Link >>"));
    // Annotations are not marked content, so the element refers to the link as a whole object
    // instead of by an MCID.
    auto reference = QPDFObjectHandle::parse("<< /Type /OBJR >>");
    reference.replaceKey("/Obj", link);
    link_element.replaceKey("/K", reference);
    link_element.replaceKey("/P", top);
    link_element.replaceKey("/Pg", pages.front());
    top_kids.push_back(link_element);
    nums.push_back(QPDFObjectHandle::newInteger(recipe.pages));
    nums.push_back(link_element);
    int next_key = recipe.pages + 1;
    if (recipe.form) {
        auto widget = pdf->makeIndirectObject(QPDFObjectHandle::parse(
            "<< /Type /Annot /Subtype /Widget /FT /Tx /T (name) /V (" + recipe.label +
            ") /DA (/Helv 12 Tf 0 g) /Rect [72 400 300 420] >>"));
        widget.replaceKey("/P", pages.front());
        widget.replaceKey("/StructParent", QPDFObjectHandle::newInteger(next_key));
        // The array was put on the page when the link was made, and this handle shares it, so
        // appending is enough to place the widget on the page.
        auto annots = pages.front().getKey("/Annots");
        annots.appendItem(widget);
        auto form_element =
            pdf->makeIndirectObject(QPDFObjectHandle::parse("<< /Type /StructElem /S /Form >>"));
        auto form_reference = QPDFObjectHandle::parse("<< /Type /OBJR >>");
        form_reference.replaceKey("/Obj", widget);
        form_element.replaceKey("/K", form_reference);
        form_element.replaceKey("/P", top);
        form_element.replaceKey("/Pg", pages.front());
        top_kids.push_back(form_element);
        nums.push_back(QPDFObjectHandle::newInteger(next_key));
        nums.push_back(form_element);
        ++next_key;
        auto acroform = QPDFObjectHandle::parse(
            "<< /DA (/Helv 0 Tf 0 g) /DR << /Font << /Helv << /Type /Font /Subtype /Type1 "
            "/BaseFont /Helvetica >> >> >> >>");
        acroform.replaceKey("/Fields", QPDFObjectHandle::newArray({widget}));
        pdf->getRoot().replaceKey("/AcroForm", acroform);
    }

    // With the Document element in between, the root already lists it as its only child, so the
    // collected elements go one level down.
    if (recipe.wrapped)
        top.replaceKey("/K", QPDFObjectHandle::newArray(top_kids));
    else
        root.replaceKey("/K", QPDFObjectHandle::newArray(top_kids));
    auto parent_tree = QPDFObjectHandle::newDictionary();
    parent_tree.replaceKey("/Nums", QPDFObjectHandle::newArray(nums));
    root.replaceKey("/ParentTree", pdf->makeIndirectObject(parent_tree));
    root.replaceKey("/ParentTreeNextKey", QPDFObjectHandle::newInteger(next_key));
    // The role is pasted in as PDF syntax, so it must come with its slash, such as /H1. The same
    // goes for the alignment in the class map below.
    root.replaceKey("/RoleMap",
                    QPDFObjectHandle::parse("<< /Heading " + recipe.heading_role + " >>"));
    root.replaceKey("/ClassMap", QPDFObjectHandle::parse("<< /Box << /O /Layout /TextAlign " +
                                                         recipe.box_align + " >> >>"));
    if (!recipe.id.empty()) {
        auto ids = QPDFObjectHandle::newDictionary();
        // The first collected element is the heading of page 1, the same one that was given the ID
        // in the loop.
        ids.replaceKey("/Names", QPDFObjectHandle::newArray(
                                     {QPDFObjectHandle::newString(recipe.id), top_kids.front()}));
        root.replaceKey("/IDTree", ids);
    }
    pdf->getRoot().replaceKey("/StructTreeRoot", root);
    pdf->getRoot().replaceKey("/MarkInfo", QPDFObjectHandle::parse("<< /Marked true >>"));
    if (!recipe.language.empty())
        pdf->getRoot().replaceKey("/Lang", QPDFObjectHandle::newString(recipe.language));
    write(*pdf, path);
}

namespace {

// The MCIDs of a page's marked content and the text shown in each, in content order.
std::vector<std::pair<long long, std::string>> marked_texts(QPDFObjectHandle page) {
    std::vector<std::pair<long long, std::string>> marked;
    std::string content;
    for (auto stream : page.getPageContents())
        content += stream.getStreamData(qpdf_dl_generalized)->getBuffer() == nullptr
                       ? ""
                       : std::string(reinterpret_cast<const char*>(
                                         stream.getStreamData(qpdf_dl_generalized)->getBuffer()),
                                     stream.getStreamData(qpdf_dl_generalized)->getSize());
    // After each MCID the next parenthesised string is taken as its text, so "/P <</MCID 1>> BDC
    // ... (A body 1) Tj" gives 1 and "A body 1". This is no real content parser: each MCID must be
    // followed by its own string, and a string with parentheses inside would be cut short.
    for (auto at = content.find("/MCID "); at != std::string::npos;
         at = content.find("/MCID ", at + 1)) {
        const long long mcid = std::stoll(content.substr(at + 6));
        const auto open = content.find('(', at);
        const auto close = content.find(')', open);
        marked.emplace_back(mcid, content.substr(open + 1, close - open - 1));
    }
    return marked;
}

// The parent tree as a map, read with qpdf's number tree helper.
std::map<long long, QPDFObjectHandle> parent_tree_of(QPDF& pdf) {
    // Without a parent tree the map is empty, so callers need no separate case for untagged files.
    auto tree = pdf.getRoot().getKey("/StructTreeRoot").getKey("/ParentTree");
    if (!tree.isDictionary())
        return {};
    return QPDFNumberTreeObjectHelper(tree, pdf).getAsMap();
}

// Tells whether the element itself claims this marked content. MCIDs start over on each page, so
// the number alone proves nothing and the page must match too. A bare integer belongs to the
// element's own /Pg, while a marked content reference may name another page and falls back to the
// element's when it has none.
bool owns_mcid(QPDFObjectHandle element, long long mcid, QPDFObjectHandle page) {
    const auto on_page = [&](QPDFObjectHandle holder) {
        auto pg = holder.getKey("/Pg");
        return pg.isIndirect() && pg.getObjGen() == page.getObjGen();
    };
    auto k = element.getKey("/K");
    std::vector<QPDFObjectHandle> kids =
        k.isArray() ? k.getArrayAsVector() : std::vector<QPDFObjectHandle>{k};
    for (auto kid : kids) {
        if (kid.isInteger() && kid.getIntValue() == mcid && on_page(element))
            return true;
        if (kid.isDictionary() && kid.getKey("/Type").isNameAndEquals("/MCR") &&
            kid.getKey("/MCID").isInteger() && kid.getKey("/MCID").getIntValue() == mcid &&
            (on_page(kid) || (!kid.hasKey("/Pg") && on_page(element))))
            return true;
    }
    return false;
}

std::string standard_type(QPDF& pdf, QPDFObjectHandle element) {
    auto roles = pdf.getRoot().getKey("/StructTreeRoot").getKey("/RoleMap");
    std::string type = element.getKey("/S").getName();
    // A role may map to another role, so the chain is followed until a type has no entry. The
    // limit of 16 steps ends the loop if the map runs in a circle.
    for (int hops = 0; hops < 16 && roles.isDictionary() && roles.getKey(type).isName(); ++hops)
        type = roles.getKey(type).getName();
    return type;
}

} // namespace

// Checks that pages, parent tree and structure elements agree with one another, and returns one
// line for each disagreement; an empty list means none was found. It goes from the pages to the
// elements first, then walks the elements down from the root, and compares the IDs last.
std::vector<std::string> structure_problems(const std::string& path) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    std::vector<std::string> problems;
    auto root = pdf.getRoot().getKey("/StructTreeRoot");
    auto parents = parent_tree_of(pdf);
    auto pages = pdf.getAllPages();
    std::set<long long> page_keys;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const auto at = "page " + std::to_string(i + 1);
        auto page = pages[i];
        auto marked = marked_texts(page);
        auto key = page.getKey("/StructParents");
        if (!key.isInteger()) {
            if (!marked.empty() && root.isDictionary())
                problems.push_back(at + ": marked content but no /StructParents");
            continue;
        }
        // insert() reports false when an earlier page already took the key. Two pages sharing one
        // would send equal MCIDs to the same element.
        if (!page_keys.insert(key.getIntValue()).second)
            problems.push_back(at + ": /StructParents shared with another page");
        auto entry = parents.find(key.getIntValue());
        if (entry == parents.end() || !entry->second.isArray()) {
            problems.push_back(at + ": no parent tree array");
            continue;
        }
        for (const auto& [mcid, text] : marked) {
            // The bounds test must come first, since the MCID is used as the array index. An entry
            // that exists is not enough: the element found there has to claim the MCID on this
            // very page.
            if (mcid >= entry->second.getArrayNItems() ||
                !owns_mcid(entry->second.getArrayItem(static_cast<int>(mcid)), mcid, page))
                problems.push_back(at + ": MCID " + std::to_string(mcid) + " (" + text +
                                   ") leads to no element owning it");
        }
        auto annots = page.getKey("/Annots");
        if (!annots.isArray())
            continue;
        for (auto annot : annots.aitems()) {
            auto annot_key = annot.getKey("/StructParent");
            if (!annot_key.isInteger())
                continue;
            // Here the entry must be a single element with an object reference back to this
            // annotation, so the link is checked in both directions.
            auto owner = parents.find(annot_key.getIntValue());
            bool found = false;
            if (owner != parents.end() && owner->second.isDictionary()) {
                auto k = owner->second.getKey("/K");
                std::vector<QPDFObjectHandle> kids =
                    k.isArray() ? k.getArrayAsVector() : std::vector<QPDFObjectHandle>{k};
                for (auto kid : kids)
                    found = found || (kid.isDictionary() && kid.getKey("/Obj").isIndirect() &&
                                      kid.getKey("/Obj").getObjGen() == annot.getObjGen());
            }
            if (!found)
                problems.push_back(at + ": annotation's /StructParent leads elsewhere");
        }
    }
    if (!root.isDictionary())
        return problems;
    // New entries are numbered from this key, so it must be greater than the largest in use, which
    // the ordered map keeps last. With keys 0 to 3, a value of 4 passes and 3 is reported.
    auto next_key = root.getKey("/ParentTreeNextKey");
    if (!parents.empty() &&
        (!next_key.isInteger() || next_key.getIntValue() <= parents.rbegin()->first))
        problems.push_back("/ParentTreeNextKey is not past every key");

    // Every element's /P is the element (or root) that lists it.
    std::set<std::string> ids;
    // Items still to visit, each with the element that listed it. The root stands in as its own
    // parent and is left out of the /P check below.
    std::vector<std::pair<QPDFObjectHandle, QPDFObjectHandle>> pending{{root, root}};
    std::set<QPDFObjGen> seen;
    while (!pending.empty()) {
        auto [item, parent] = pending.back();
        pending.pop_back();
        // Children can also be bare MCIDs or references to content and objects; these are leaves
        // with no /P or ID to check.
        if (!item.isDictionary() || item.getKey("/Type").isNameAndEquals("/MCR") ||
            item.getKey("/Type").isNameAndEquals("/OBJR"))
            continue;
        // Elements are recognised by object number. Stopping at one already seen also keeps a
        // circular tree from running forever.
        if (!seen.insert(item.getObjGen()).second) {
            problems.push_back("an element is listed twice");
            continue;
        }
        if (item.getObjGen() != root.getObjGen() &&
            item.getKey("/P").getObjGen() != parent.getObjGen())
            problems.push_back("an element's /P is not its parent");
        auto id = item.getKey("/ID");
        if (id.isString() && !ids.insert(id.getStringValue()).second)
            problems.push_back("ID " + id.getStringValue() + " repeated");
        auto k = item.getKey("/K");
        std::vector<QPDFObjectHandle> kids =
            k.isArray() ? k.getArrayAsVector() : std::vector<QPDFObjectHandle>{k};
        for (auto kid : kids)
            pending.emplace_back(kid, item);
    }
    std::set<std::string> listed;
    auto id_tree = root.getKey("/IDTree");
    if (id_tree.isDictionary()) {
        for (auto [id, element] : QPDFNameTreeObjectHelper(id_tree, pdf).getAsMap()) {
            listed.insert(id);
            if (!element.getKey("/ID").isString() || element.getKey("/ID").getUTF8Value() != id)
                problems.push_back("ID tree's " + id + " leads to an element without that ID");
        }
    }
    // Comparing the sets finds IDs missing from the tree as well as entries no element answers to.
    // A document with neither passes, as both sets are empty.
    if (listed != ids)
        problems.push_back("the ID tree does not list exactly the elements' IDs");
    return problems;
}

// Gives one line for each piece of marked text, as page, text and type after role mapping. With
// the label A and headings mapped to /H1, page 1 gives "1:A-1:/H1" and "1:A body 1:/P". Text whose
// page key or MCID leads nowhere in the parent tree is listed as untagged.
std::vector<std::string> tagged_text(const std::string& path) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    auto parents = parent_tree_of(pdf);
    std::vector<std::string> lines;
    auto pages = pdf.getAllPages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        auto key = pages[i].getKey("/StructParents");
        for (const auto& [mcid, text] : marked_texts(pages[i])) {
            std::string type = "untagged";
            if (key.isInteger() && parents.count(key.getIntValue())) {
                auto entry = parents.at(key.getIntValue());
                if (entry.isArray() && mcid < entry.getArrayNItems())
                    type = standard_type(pdf, entry.getArrayItem(static_cast<int>(mcid)));
            }
            lines.push_back(std::to_string(i + 1) + ":" + text + ":" + type);
        }
    }
    return lines;
}

// Returns the label a viewer would show for each page, in page order, or empty strings when the
// document has no labels.
std::vector<std::string> page_label_texts(const std::string& path) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    QPDFPageLabelDocumentHelper helper(pdf);
    const auto count = static_cast<long long>(pdf.getAllPages().size());
    std::vector<std::string> texts;
    for (long long i = 0; i < count; ++i) {
        if (!helper.hasPageLabels()) {
            texts.push_back("");
            continue;
        }
        // qpdf has already moved /St on to this page, so it is the page's own number and not the
        // first of its range. A prefix of "A-" with style /r and number 4 gives "A-iv"; without a
        // style only the prefix remains.
        auto label = helper.getLabelForPage(i);
        std::string text;
        auto prefix = label.getKey("/P");
        if (prefix.isString())
            text = prefix.getUTF8Value();
        auto style = label.getKey("/S");
        const long long n = label.getKey("/St").isInteger() ? label.getKey("/St").getIntValue() : 1;
        if (style.isNameAndEquals("/D"))
            text += std::to_string(n);
        else if (style.isNameAndEquals("/r") || style.isNameAndEquals("/R"))
            text += roman(n, style.isNameAndEquals("/R"));
        else if (style.isNameAndEquals("/a") || style.isNameAndEquals("/A"))
            text += letters(n, style.isNameAndEquals("/A"));
        texts.push_back(text);
    }
    return texts;
}

// Returns what the command prints to standard output, or throws if it does not succeed. The string
// goes to a shell, so callers must quote paths that need it.
std::string run_command(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        throw std::runtime_error("cannot run " + command);
    std::string out;
    std::array<char, 4096> buffer{};
    std::size_t got = 0;
    while ((got = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0)
        out.append(buffer.data(), got);
    // release() gives up ownership first, so the pipe is closed once, here, where the status can
    // be read; the deleter is left for an exception while reading. The number is the raw wait
    // status, so on Linux an exit code of 1 appears as 256.
    const int status = pclose(pipe.release());
    if (status != 0)
        throw std::runtime_error(command + " failed with status " + std::to_string(status));
    return out;
}

bool have_program(const std::string& program) {
    // Asks the shell to look the name up without running the program; a result of 0 means it was
    // found.
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

} // namespace fixtures
