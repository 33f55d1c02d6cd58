#pragma once

#include <qpdf/QPDFObjectHandle.hh>

#include <string>

class QPDF;

namespace tandrel {

// A page or page tree node is never a field, whatever a damaged form says.
bool is_page_tree_object(QPDFObjectHandle object);

// A page's /Annots, or null when it has none. Asked of every page of every source, where
// most have none: qpdf's getKey gives a missing key's null a description, costing several
// times the lookup.
QPDFObjectHandle annotations_of(QPDFObjectHandle page);

// The field a node's /Parent names, or null when there is none (or it is no field).
QPDFObjectHandle parent_field(QPDFObjectHandle node);

// Whether the document's form lists at least one field dictionary.
bool has_form_fields(QPDF& pdf);

// Puts every field of the document's form under one new top-level field named `top_name`,
// so fields of different sources keep apart in the merged form ("document_2.Name").
// Changes only the document in memory.
void rename_form(QPDF& pdf, const std::string& top_name);

} // namespace tandrel
