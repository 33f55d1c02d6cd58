#pragma once

// Small PDFs built with qpdf for the tests, and readers that look at what came out.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fixtures {

enum class Encryption { None, Rc4_40, Rc4_128, Aes128, Aes256 };

struct Field {
    std::string name;
    std::string value;
    std::string font_key = "/F1";        // name in the form's /DR /Font
    std::string base_font = "Helvetica"; // what that name means in this document
    int page = 0;
    // Whether the form's /Fields reaches the widget. Some writers leave widgets on pages
    // only; a document none of whose fields are listed gets no /AcroForm at all.
    bool listed = true;
    bool widget = true; // false: a field with no widget annotation, on no page
    bool own_da = true; // false: the field has no /DA and takes the form's "/F1 0 Tf 0 g"
};

struct Recipe {
    std::string label = "A"; // page k shows the text "<label>-<k>" (k from 1)
    int pages = 1;
    std::vector<Field> fields;
    bool link_first_to_last = false; // a link annotation on page 1 going to the last page
    Encryption encryption = Encryption::None;
    std::string user_password; // empty: opens without asking
    // With link_first_to_last: the link's /Dest names the page by its index, as some
    // writers do, instead of by the page object.
    bool link_by_page_number = false;
    // With link_first_to_last: the link's /Dest names this page index, whether the document
    // has such a page or not.
    std::optional<long long> link_page_number;
    // The form's /DR is page 1's own /Resources, its /Font an indirect dictionary that holds
    // the form's fonts too, as some writers share them.
    bool form_resources_on_page = false;
};

// Writes the described PDF to `path`.
void write_pdf(const std::string& path, const Recipe& recipe);

enum class NamedIn { NameTree, CatalogDests };

// A document of `pages` pages (at least 3) with bookmarks and links that use every kind of
// internal target: named destinations "chapter.K" (in the /Names tree or the catalog's /Dests),
// GoTo actions, explicit destinations, a web link, and a link to an object that is no page.
//   Outline:  "Chapter K" for each page K (K from 1), "Chapter 2" closed and red, each with a
//             child "Section K.1" opening page K through a GoTo action with a named target.
//   Page 1:   links to chapter.<last> by name, to page 2 by a GoTo action with a string name,
//             to page 3 explicitly, to the web, and to a non-page object.
void write_outlined_pdf(const std::string& path, const std::string& label, int pages,
                        NamedIn named_in);

// The text shown on each page, in page order ("A-1", "A-2", ...).
std::vector<std::string> page_texts(const std::string& path);

// Fully qualified field names and their values.
std::map<std::string, std::string> field_values(const std::string& path);

// For each field: the BaseFont that its /DA font name resolves to in the form's /DR.
std::map<std::string, std::string> field_fonts(const std::string& path);

// For each page with link annotations: the page index each link's /Dest goes to (-1 for none).
std::vector<std::pair<int, int>> link_targets(const std::string& path);

// The outline as lines "<depth>:<title>-><page index>[:closed][:red]", in reading order.
std::vector<std::string> outline_lines(const std::string& path);

// Every link annotation as "<page index>-><target page index>", "<page>->uri" for web links,
// and "<page>->none" for a link without a target. /Dest and GoTo actions are followed;
// named destinations are looked up in the output's own catalog.
std::vector<std::string> link_lines(const std::string& path);

// The names (/T) of the form's top-level fields, as listed in /AcroForm /Fields.
std::vector<std::string> top_level_field_names(const std::string& path);

// For each widget annotation, page by page: the fully qualified name of its field as qpdf
// sees it (a widget no field reaches is its own field).
std::vector<std::string> widget_field_names(const std::string& path);

// What a merged form and its links amount to, line by line:
//   "field <qualified name>"  each named node of the /Fields tree, in tree order;
//   "widget <page>:<qualified name of its field>:<BaseFont of its /DA font in /DR>"
//                            each widget annotation, page by page ("" for a widget no
//                            field reaches);
//   "link <page>-><target page>"  each link with a /Dest (-1: no page of this document).
std::vector<std::string> document_summary(const std::string& path);

// What is wrong with the outline's links, one line per fault: an entry without a text
// /Title, a /Parent, /Prev or /Last that does not match the tree, a /Count that does not
// match the open entries below, an entry reached twice. Empty for a sound outline.
std::vector<std::string> outline_problems(const std::string& path);

// Writes a one-page PDF (its page shows "I-1") whose trailer's /Info is `info`, written in
// PDF syntax ("<< /Title (x) >>"); "" writes none.
void write_pdf_with_info(const std::string& path, const std::string& info);

// An info dictionary entry as text, or "" when absent.
std::string info_entry(const std::string& path, const std::string& key);

// Reads a whole file.
// A one-page PDF whose content stream is `mib` MiB of noise from `seed`, stored uncompressed.
// It does not compress, and a merge spends a good while compressing it while writing.
void write_noise_pdf(const std::string& path, int mib, unsigned seed);

std::string read_bytes(const std::string& path);

void write_bytes(const std::string& path, const std::string& bytes);

} // namespace fixtures
