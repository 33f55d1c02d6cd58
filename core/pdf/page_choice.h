#pragma once

#include <cstddef>
#include <string>
#include <vector>

class QPDF;

namespace tandrel {

// A choice of pages as people type it: items separated by commas, each a page or a range of
// pages, "1-3, 7, 10-z". A page is a number counted from 1 or "z" for the last page; a range
// whose first page comes after its last runs backwards ("z-1" is the file reversed). Blanks
// around pages, commas and dashes do not matter, but one inside a page ("1 2") is refused
// rather than read as 12; an empty text chooses every page.
//
// Returns the chosen pages' indexes, counted from 0, in the order chosen. Throws
// RefusedInput, whose message says what is wrong, for text that is not such a choice, for a
// page beyond `page_count` and for a page chosen twice.
std::vector<std::size_t> parse_page_choice(const std::string& text, std::size_t page_count);

// The chosen pages as a short text for people: "1-3, 7 of 12".
std::string describe_page_choice(const std::vector<std::size_t>& chosen);

// Leaves in `source` only the pages at `chosen`, in that order. Links and bookmarks that lead
// to a page left out stop leading anywhere (a bookmark without entries under it goes), and
// form fields whose widgets are all on pages left out go with them. Call it after the
// document's destinations were made explicit.
void keep_chosen_pages(QPDF& source, const std::vector<std::size_t>& chosen);

// Appends an empty page the size of the last page of `output` (its media box and rotation).
void append_blank_page(QPDF& output);

} // namespace tandrel
