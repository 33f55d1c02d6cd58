#include "core/pdf/append_source.h"

#include "core/pdf/form_rename.h"
#include "core/pdf/form_resources.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFMatrix.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <set>
#include <vector>

namespace tandrel {

namespace {

struct CopiedPage {
    QPDFObjectHandle source_page;
    QPDFObjectHandle output_page;
    QPDFObjectHandle annots; // the source page's /Annots, or null
};

std::vector<CopiedPage> copy_pages_without_annotations(QPDF& output, QPDF& source) {
    QPDFPageDocumentHelper source_pages(source);
    // Resources, boxes and rotation inherited from the page tree would be lost otherwise.
    source_pages.pushInheritedAttributesToPage();

    std::vector<CopiedPage> copied;
    for (auto& page : source_pages.getAllPages()) {
        auto object = page.getObjectHandle();
        auto annots = annotations_of(object);
        if (!annots.isNull())
            object.removeKey("/Annots");
        copied.push_back({object, QPDFObjectHandle::newNull(), annots});
    }

    QPDFPageDocumentHelper output_pages(output);
    for (auto& page : copied) {
        output_pages.addPage(QPDFPageObjectHelper(page.source_page), false);
        page.output_page = output.getAllPages().back();
    }

    // Put the annotations back in the source: every page they may point at is now copied.
    for (auto& page : copied) {
        if (!page.annots.isNull())
            page.source_page.replaceKey("/Annots", page.annots);
    }
    return copied;
}

void copy_plain_annotations(QPDF& output, QPDF& source, std::vector<CopiedPage>& pages) {
    for (auto& page : pages) {
        if (!page.annots.isArray())
            continue;
        auto annots = page.annots;
        if (!annots.isIndirect())
            annots = source.makeIndirectObject(annots);
        auto copy = output.copyForeignObject(annots);
        page.output_page.replaceKey("/Annots", copy);
    }
}

void copy_form_annotations(QPDF& output, QPDFAcroFormDocumentHelper& output_form, QPDF& source,
                           std::vector<CopiedPage>& pages) {
    rename_clashing_form_resources(output, source);
    QPDFAcroFormDocumentHelper source_form(source);

    // One call for the whole source: qpdf copies the field tree once per call.
    std::vector<QPDFObjectHandle> all_annots;
    std::vector<std::size_t> counts;
    for (auto& page : pages) {
        std::size_t count = 0;
        if (page.annots.isArray()) {
            for (auto annot : page.annots.aitems()) {
                // qpdf copies each annotation by itself, and a copy of a page tree node that a
                // damaged /Annots lists comes out empty.
                if (annot.isDictionary() && !annot.isStream() && !annot.isPageObject() &&
                    !annot.isPagesObject()) {
                    all_annots.push_back(annot);
                    ++count;
                }
            }
        }
        counts.push_back(count);
    }

    std::vector<QPDFObjectHandle> new_annots;
    std::vector<QPDFObjectHandle> new_fields;
    std::set<QPDFObjGen> old_fields;
    output_form.transformAnnotations(QPDFObjectHandle::newArray(all_annots), new_annots, new_fields,
                                     old_fields, QPDFMatrix(), &source, &source_form);

    std::size_t next = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (!pages[i].annots.isArray())
            continue;
        std::vector<QPDFObjectHandle> slice;
        for (std::size_t k = 0; k < counts[i] && next < new_annots.size(); ++k)
            slice.push_back(new_annots[next++]);
        pages[i].output_page.replaceKey("/Annots", QPDFObjectHandle::newArray(slice));
    }
    // qpdf reports a widget that no field reaches as a field of its own. A named one was
    // put under the source's top-level field already; a nameless one stays a plain widget.
    bool added = false;
    for (auto& field : new_fields) {
        if (field.getKey("/T").isString()) {
            output_form.addFormField(QPDFFormFieldObjectHelper(field));
            added = true;
        }
    }

    // Fields without any widget are reached from no page; bring the tree over by itself.
    if (!added) {
        auto fields = source.getRoot().getKey("/AcroForm").getKey("/Fields");
        for (auto field : fields.aitems()) {
            if (field.isDictionary() && field.isIndirect())
                output_form.addFormField(
                    QPDFFormFieldObjectHelper(output.copyForeignObject(field)));
        }
    }
}

} // namespace

void append_source(QPDF& output, QPDFAcroFormDocumentHelper& output_form, QPDF& source) {
    const bool has_form = has_form_fields(source);
    auto pages = copy_pages_without_annotations(output, source);
    if (has_form)
        copy_form_annotations(output, output_form, source, pages);
    else
        copy_plain_annotations(output, source, pages);
}

} // namespace tandrel
