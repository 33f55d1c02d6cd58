#pragma once

// A PDF whose second page leaves its mark everywhere a document can hold something of a page,
// for the tests of what a page choice leaves out.

#include <string>
#include <vector>

namespace fixtures {

// Two pages. Page 2 carries the text "SECRET" in every place a document can hold something
// of a page: its content, a comment (and a reply to it on page 1), a form field's value and
// tooltip, the tags of its content (alternate and actual text, expansion, title, element
// ID), an attachment on an annotation, a named destination, a layer used only there, its
// page label and a bookmark. Page 1 carries "KEPT" in the same kinds of places, and a link
// and an open action whose chains of actions also go to page 2. Both pages' content sits
// under one tagged section.
void write_secret_pdf(const std::string& path);

// The lines of `path` written as `qpdf --qdf` writes it (streams decoded) that hold `text`.
std::vector<std::string> lines_containing(const std::string& path, const std::string& text);

// GoTo actions and link or bookmark targets in the file whose first item is not one of its
// pages: what is left of a way to a page the merge left out, unless it was made inert.
int targets_leading_nowhere(const std::string& path);

} // namespace fixtures
