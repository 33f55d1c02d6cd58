/*
 * Builds one two-page PDF whose pages are tied together through annotations, actions, form, tags,
 * names and bookmarks, and looks into finished files for what remains of such ties.
 * write_secret_pdf makes the pages first, because nearly everything else refers to them, then
 * fills in references with replaceKey, which also allows cycles such as parent and child. Its
 * texts carry the words KEPT or SECRET, which lines_containing can search for in a decoded rewrite
 * of a file. targets_leading_nowhere checks the links themselves, comparing destinations with the
 * file's page objects.
 */
#include "left_out_pdfs.h"

#include "catalog_pdfs.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <set>
#include <sstream>

namespace fixtures {

namespace {

using Object = QPDFObjectHandle;

// Makes the object indirect, so each place that uses the handle writes a reference to the one
// object. Plain Object::parse is used for dictionaries that are to sit inline in their holder.
Object parse(QPDF& pdf, const std::string& text) {
    return pdf.makeIndirectObject(Object::parse(text));
}

Object array(std::initializer_list<Object> items) {
    return Object::newArray(std::vector<Object>(items));
}

// Returns a new direct dictionary on each call, so a caller can add /Next to one action without
// changing another. Being direct, it has no object number and is found only through the object
// that holds it.
Object go_to(Object page) {
    auto action = Object::parse("<< /S /GoTo >>");
    action.replaceKey("/D", array({page, Object::newName("/Fit")}));
    return action;
}

// One page whose text, under layer `layer_key` of the resources, is marked content MCID 0.
Object add_page(QPDF& pdf, const std::string& word, Object font, Object layer) {
    // The page is indirect before it joins the page tree, so the returned handle is the page
    // itself and can serve in destinations, /P and /Pg.
    auto page = pdf.makeIndirectObject(Object::parse("<< /Type /Page /MediaBox [0 0 612 792] >>"));
    auto resources = Object::newDictionary();
    auto fonts = Object::newDictionary();
    fonts.replaceKey("/F1", font);
    resources.replaceKey("/Font", fonts);
    auto properties = Object::newDictionary();
    properties.replaceKey("/L", layer);
    resources.replaceKey("/Properties", properties);
    page.replaceKey("/Resources", resources);
    // The outer BDC puts the text under the layer named /L, the inner one gives it MCID 0, and the
    // two EMC close them in turn. MCIDs count per page, so both pages can use 0. `word` goes in
    // unescaped and must not hold a backslash or an unbalanced parenthesis.
    page.replaceKey("/Contents", Object::newStream(&pdf, "/OC /L BDC /P <</MCID 0>> BDC BT /F1 24 "
                                                         "Tf 72 700 Td (" +
                                                             word + "-CONTENT) Tj ET EMC EMC\n"));
    QPDFPageDocumentHelper(pdf).addPage(QPDFPageObjectHelper(page), false);
    return page;
}

} // namespace

// The order of the two add_page calls sets the page indexes that the page labels below rely on: 0
// for kept, 1 for secret. The second form field is named "secret" in lower case, which a search
// for SECRET does not match, since lines_containing compares case.
void write_secret_pdf(const std::string& path) {
    QPDF pdf;
    pdf.emptyPDF();
    auto root = pdf.getRoot();
    auto font = parse(pdf, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    auto kept_layer = parse(pdf, "<< /Type /OCG /Name (KEPT-LAYER) >>");
    auto secret_layer = parse(pdf, "<< /Type /OCG /Name (SECRET-LAYER) >>");
    auto kept = add_page(pdf, "KEPT", font, kept_layer);
    auto secret = add_page(pdf, "SECRET", font, secret_layer);
    auto properties = Object::parse("<< /D << /Order [] >> >>");
    properties.replaceKey("/OCGs", array({kept_layer, secret_layer}));
    // getKey returns a handle to the same inner dictionary, so replacing its keys changes
    // `properties` itself.
    properties.getKey("/D").replaceKey("/ON", array({kept_layer, secret_layer}));
    properties.getKey("/D").replaceKey("/Order", array({kept_layer, secret_layer}));
    root.replaceKey("/OCProperties", properties);

    // Comments, a reply on the kept page to the one on the left-out page, and a file attached
    // to the left-out page.
    auto secret_note = parse(pdf, "<< /Type /Annot /Subtype /Text /Rect [10 10 30 30] /Contents "
                                  "(SECRET-ANNOT) >>");
    auto reply = parse(pdf, "<< /Type /Annot /Subtype /Text /Rect [10 10 30 30] /Contents "
                            "(KEPT-ANNOT) /RT /R >>");
    // This reference runs from the kept page to the other one: following it from the reply reaches
    // the secret note, though no list on the kept page names that note.
    reply.replaceKey("/IRT", secret_note);
    auto attached = Object::newStream(&pdf, "SECRET-ATTACHED");
    attached.getDict().replaceKey("/Type", Object::newName("/EmbeddedFile"));
    auto file_spec = parse(pdf, "<< /Type /Filespec /F (SECRET-FILENAME.txt) >>");
    auto ef = Object::newDictionary();
    ef.replaceKey("/F", attached);
    file_spec.replaceKey("/EF", ef);
    auto attachment = parse(pdf, "<< /Type /Annot /Subtype /FileAttachment /Rect [40 10 60 30] "
                                 "/Contents (SECRET-CLIP) >>");
    // The attached bytes are three steps from the annotation: /FS to the file specification, its
    // /EF dictionary, and /F there to the stream.
    attachment.replaceKey("/FS", file_spec);

    // A link on the kept page whose action goes on to the left-out page, and the kept page's
    // open action, which does too.
    auto uri = Object::parse("<< /S /URI /URI (https://example.org/KEPT-URI) >>");
    // Only the follow-up action leads to the second page; the URI action before it stands on its
    // own. Here /Next is a single dictionary, while the open action below holds it in an array, so
    // both forms the format allows occur.
    uri.replaceKey("/Next", go_to(secret));
    auto link = parse(pdf, "<< /Type /Annot /Subtype /Link /Rect [72 500 200 520] /Border [0 0 0] "
                           "/StructParent 2 >>");
    link.replaceKey("/A", uri);
    auto open_actions = Object::newDictionary();
    auto to_kept = go_to(kept);
    to_kept.replaceKey("/Next", array({go_to(secret)}));
    open_actions.replaceKey("/O", to_kept);
    open_actions.replaceKey("/C", go_to(secret));
    kept.replaceKey("/AA", open_actions);

    // A form field on each page.
    auto kept_field = parse(pdf, "<< /Type /Annot /Subtype /Widget /FT /Tx /T (kept) /V (KEPT-V) "
                                 "/TU (KEPT-TU) /DA (/Helv 12 Tf 0 g) /Rect [72 400 300 420] >>");
    auto secret_field = parse(pdf, "<< /Type /Annot /Subtype /Widget /FT /Tx /T (secret) /V "
                                   "(SECRET-V) /TU (SECRET-TU) /DA (/Helv 12 Tf 0 g) /Rect [72 400 "
                                   "300 420] /StructParent 3 >>");
    kept_field.replaceKey("/P", kept);
    secret_field.replaceKey("/P", secret);
    root.replaceKey("/AcroForm", Object::parse("<< /DA (/Helv 12 Tf 0 g) >>"));
    // Each field and its widget are one dictionary, so the same two objects appear here and in the
    // /Annots of their pages.
    root.getKey("/AcroForm").replaceKey("/Fields", array({kept_field, secret_field}));
    auto helv = Object::parse("<< /Font << >> >>");
    helv.getKey("/Font").replaceKey("/Helv", font);
    root.getKey("/AcroForm").replaceKey("/DR", helv);
    kept.replaceKey("/Annots", array({link, reply, kept_field}));
    secret.replaceKey("/Annots", array({secret_note, attachment, secret_field}));

    // Tags: a section holding a paragraph of each page, the link and the left-out field.
    auto tree_root = parse(pdf, "<< /Type /StructTreeRoot >>");
    auto document = parse(pdf, "<< /Type /StructElem /S /Document >>");
    auto section = parse(pdf, "<< /Type /StructElem /S /Sect /T (KEPT-SECTION) >>");
    auto kept_text = parse(pdf, "<< /Type /StructElem /S /P /K 0 /Alt (KEPT-ALT) /ID (KEPT-ID) >>");
    auto secret_text = parse(pdf, "<< /Type /StructElem /S /Figure /K 0 /Alt (SECRET-ALT) "
                                  "/ActualText (SECRET-ACTUAL) /E (SECRET-E) /T (SECRET-T) /ID "
                                  "(SECRET-ID) >>");
    auto link_element = parse(pdf, "<< /Type /StructElem /S /Link >>");
    auto form_element = parse(pdf, "<< /Type /StructElem /S /Form /Alt (SECRET-FORM) >>");
    // An OBJR ties a structure element to a whole annotation, where /K 0 in the two text elements
    // means marked content 0 on their /Pg page.
    auto link_reference = Object::parse("<< /Type /OBJR >>");
    link_reference.replaceKey("/Obj", link);
    link_element.replaceKey("/K", link_reference);
    auto field_reference = Object::parse("<< /Type /OBJR >>");
    field_reference.replaceKey("/Obj", secret_field);
    form_element.replaceKey("/K", field_reference);
    kept_text.replaceKey("/Pg", kept);
    link_element.replaceKey("/Pg", kept);
    secret_text.replaceKey("/Pg", secret);
    form_element.replaceKey("/Pg", secret);
    // The kept paragraph refers to the left-out figure, as a caption may.
    kept_text.replaceKey("/Ref", array({secret_text}));
    tree_root.replaceKey("/K", array({document}));
    document.replaceKey("/P", tree_root);
    document.replaceKey("/K", array({section, link_element, form_element}));
    section.replaceKey("/P", document);
    section.replaceKey("/K", array({kept_text, secret_text}));
    for (auto element : {kept_text, secret_text})
        element.replaceKey("/P", section);
    for (auto element : {link_element, form_element})
        element.replaceKey("/P", document);
    // The number tree leads back from content to tags. Keys 0 and 1 are the pages' /StructParents
    // and hold arrays indexed by MCID; keys 2 and 3 are the /StructParent of the link and the
    // second field and hold the element directly. The next free key is therefore 4.
    auto nums = array({Object::newInteger(0), array({kept_text}), Object::newInteger(1),
                       array({secret_text}), Object::newInteger(2), link_element,
                       Object::newInteger(3), form_element});
    auto parent_tree = Object::newDictionary();
    parent_tree.replaceKey("/Nums", nums);
    tree_root.replaceKey("/ParentTree", parent_tree);
    tree_root.replaceKey("/ParentTreeNextKey", Object::newInteger(4));
    auto ids = Object::newDictionary();
    // Name tree keys must be in ascending order, so KEPT-ID goes before SECRET-ID; the
    // destinations below follow the same rule.
    ids.replaceKey("/Names", array({Object::newString("KEPT-ID"), kept_text,
                                    Object::newString("SECRET-ID"), secret_text}));
    tree_root.replaceKey("/IDTree", ids);
    kept.replaceKey("/StructParents", Object::newInteger(0));
    secret.replaceKey("/StructParents", Object::newInteger(1));
    root.replaceKey("/StructTreeRoot", tree_root);
    root.replaceKey("/MarkInfo", Object::parse("<< /Marked true >>"));

    // Named destinations, labels and bookmarks.
    auto dests = Object::newDictionary();
    dests.replaceKey(
        "/Names",
        array({Object::newString("KEPT-DEST"), array({kept, Object::newName("/Fit")}),
               Object::newString("SECRET-DEST"), array({secret, Object::newName("/Fit")})}));
    auto names = Object::newDictionary();
    names.replaceKey("/Dests", dests);
    root.replaceKey("/Names", names);
    // Each range starts its own decimal count at 1, so the labels read KEPT-LABEL-1 and
    // SECRET-LABEL-1.
    root.replaceKey("/PageLabels", Object::parse("<< /Nums [0 << /S /D /P (KEPT-LABEL-) >> 1 << /S "
                                                 "/D /P (SECRET-LABEL-) >>] >>"));
    auto outlines = parse(pdf, "<< /Type /Outlines /Count 2 >>");
    auto kept_mark = parse(pdf, "<< /Title (KEPT-BOOKMARK) >>");
    auto secret_mark = parse(pdf, "<< /Title (SECRET-BOOKMARK) >>");
    kept_mark.replaceKey("/Dest", array({kept, Object::newName("/Fit")}));
    // One bookmark uses /Dest and the other a GoTo action, the two forms that
    // targets_leading_nowhere tells apart.
    secret_mark.replaceKey("/A", go_to(secret));
    kept_mark.replaceKey("/Parent", outlines);
    secret_mark.replaceKey("/Parent", outlines);
    kept_mark.replaceKey("/Next", secret_mark);
    secret_mark.replaceKey("/Prev", kept_mark);
    outlines.replaceKey("/First", kept_mark);
    outlines.replaceKey("/Last", secret_mark);
    root.replaceKey("/Outlines", outlines);

    QPDFWriter writer(pdf, path.c_str());
    // The file's ID is computed from its contents instead of the time and path, so repeated runs
    // give the same file.
    writer.setDeterministicID(true);
    writer.write();
}

std::vector<std::string> lines_containing(const std::string& path, const std::string& text) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    // As qpdf --qdf --object-streams=disable writes it: every stream it can decode decoded.
    QPDFWriter writer(pdf);
    // The memory output must be chosen before write(), and the buffer can be fetched only after
    // it.
    writer.setOutputMemory();
    writer.setQDFMode(true);
    writer.setObjectStreamMode(qpdf_o_disable);
    writer.write();
    auto buffer = writer.getBufferSharedPointer();
    std::istringstream lines(
        std::string(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize()));
    std::vector<std::string> found;
    for (std::string line; std::getline(lines, line);) {
        // Matches within one line: a text broken over two lines is not found, and a line holding
        // it twice is returned once.
        if (line.find(text) != std::string::npos)
            found.push_back(line);
    }
    return found;
}

int targets_leading_nowhere(const std::string& path) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    std::set<QPDFObjGen> pages;
    for (auto& page : pdf.getAllPages())
        pages.insert(page.getObjGen());
    // Takes a destination or a dictionary with one under /D. Names and strings are not looked up
    // and don't count. In an array the first item must refer to a current page: [null /Fit] leads
    // nowhere, and so does a reference to a page object outside the page tree.
    const auto leads_nowhere = [&](QPDFObjectHandle target) {
        if (target.isDictionary())
            target = target.getKey("/D");
        if (!target.isArray())
            return false;
        auto page = target.getArrayItem(0);
        return !(page.isIndirect() && pages.count(page.getObjGen()));
    };
    int nowhere = 0;
    for (auto object : pdf.getAllObjects()) {
        if (object.isStream() || !object.isDictionary())
            continue;
        // Direct actions inside annotations, pages and bookmarks, and chains of them.
        std::vector<QPDFObjectHandle> pending{object};
        // Walks the direct values below one object with a stack. Indirect values are not followed:
        // an indirect dictionary gets its own turn in the outer loop, so it isn't counted twice
        // and a cycle of references cannot trap the walk. Absent keys come back as direct nulls,
        // which are pushed and then ignored.
        while (!pending.empty()) {
            auto item = pending.back();
            pending.pop_back();
            if (item.isDictionary()) {
                if (item.getKey("/S").isNameAndEquals("/GoTo") && leads_nowhere(item.getKey("/D")))
                    ++nowhere;
                if (item.hasKey("/Dest") && leads_nowhere(item.getKey("/Dest")))
                    ++nowhere;
                for (const char* key : {"/A", "/Next", "/AA", "/O", "/C"}) {
                    auto inner = item.getKey(key);
                    if (!inner.isIndirect())
                        pending.push_back(inner);
                }
            } else if (item.isArray()) {
                for (auto inner : item.aitems()) {
                    if (!inner.isIndirect())
                        pending.push_back(inner);
                }
            }
        }
    }
    return nowhere;
}

} // namespace fixtures
