#pragma once

class QPDF;
class QPDFAcroFormDocumentHelper;

namespace tandrel {

// Appends every page of `source` to `output`, with its annotations, links and form fields.
//
// All pages are copied before any annotation: qpdf turns a reference to a page that is not
// copied yet into null, so copying page by page would break every link to a later page.
// The form's widgets are transformed in one call per source, so each source keeps exactly
// one field tree.
void append_source(QPDF& output, QPDFAcroFormDocumentHelper& output_form, QPDF& source);

} // namespace tandrel
