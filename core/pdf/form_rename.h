#pragma once

#include <string>

class QPDF;

namespace tandrel {

// Whether the document's form lists at least one field dictionary.
bool has_form_fields(QPDF& pdf);

// Puts every field of the document's form under one new top-level field named `top_name`,
// so fields of different sources keep apart in the merged form ("document_2.Name").
// Changes only the document in memory.
void rename_form(QPDF& pdf, const std::string& top_name);

} // namespace tandrel
