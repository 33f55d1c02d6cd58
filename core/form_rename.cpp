/*
 * Moves a document's whole form under one new parent field. A field's full name joins the /T of
 * its ancestors with periods, so with the top name "document_2" a field "city" becomes
 * "document_2.city", and equal names from different inputs stay apart.
 */
#include "core/form_rename.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <set>
#include <vector>

namespace tandrel {

namespace {

QPDFObjectHandle form_fields(QPDF& pdf) {
    auto acroform = pdf.getRoot().getKey("/AcroForm");
    // Callers test the result with isArray, so a missing form and a missing /Fields look the same
    // to them.
    if (!acroform.isDictionary())
        return QPDFObjectHandle::newNull();
    return acroform.getKey("/Fields");
}

// Some writers list kids in /Fields too; climb to the real top, guarding against loops.
QPDFObjectHandle top_of(QPDFObjectHandle field) {
    // If the parents form a loop, the climb stops at the last field before it would repeat. A
    // direct parent also ends it, having no object number to recognise it by.
    std::set<QPDFObjGen> seen;
    while (true) {
        seen.insert(field.getObjGen());
        auto parent = field.getKey("/Parent");
        if (!parent.isDictionary() || !parent.isIndirect() || seen.count(parent.getObjGen()))
            return field;
        field = parent;
    }
}

} // namespace

bool has_form_fields(QPDF& pdf) {
    auto fields = form_fields(pdf);
    if (!fields.isArray())
        return false;
    for (auto field : fields.aitems()) {
        if (field.isDictionary())
            return true;
    }
    return false;
}

void rename_form(QPDF& pdf, const std::string& top_name) {
    auto fields = form_fields(pdf);
    if (!fields.isArray())
        return;

    std::vector<QPDFObjectHandle> tops;
    std::set<QPDFObjGen> seen;
    for (auto field : fields.aitems()) {
        if (!field.isDictionary())
            continue;
        // The new parent's /Kids must refer to the field as an object of its own. Direct fields
        // would also share one number in `seen`, and all but the first would be dropped.
        if (!field.isIndirect())
            field = pdf.makeIndirectObject(field);
        auto top = top_of(field);
        // Two listed kids of one field climb to the same top, which must appear in /Kids once.
        if (seen.insert(top.getObjGen()).second)
            tops.push_back(top);
    }
    if (tops.empty())
        return;

    auto root = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    root.replaceKey("/T", QPDFObjectHandle::newUnicodeString(top_name));
    root.replaceKey("/Kids", QPDFObjectHandle::newArray(tops));
    // Done after all the climbing, since top_of follows /Parent and would otherwise arrive at the
    // new root. /Kids and /Parent have to agree in both directions.
    for (auto top : tops)
        top.replaceKey("/Parent", root);
    pdf.getRoot().getKey("/AcroForm").replaceKey("/Fields", QPDFObjectHandle::newArray({root}));
}

} // namespace tandrel
