#pragma once

// PDFs whose catalog carries more than pages: layers, page labels, attached files, a
// language, named destinations. Built with qpdf for the tests of what a merge keeps.

#include <string>
#include <vector>

namespace fixtures {

// One page showing "<label>-1" and two layers: "Shown", a blue band, and "Hidden", a red
// band that the document hides by default.
struct LayeredRecipe {
    std::string label = "L";
    // Hidden by a base state of OFF that lists only "Shown" as on, rather than by /OFF.
    bool base_state_off = false;
    // An alternate configuration that shows both layers, a radio-button group of the two,
    // "Shown" locked, and a usage entry for printing.
    bool extras = false;
};
void write_layered_pdf(const std::string& path, const LayeredRecipe& recipe);

// `labels` gives the source's /PageLabels /Nums entries, e.g. "0 << /S /r >> 2 << /S /D >>";
// empty: no page labels. Page k shows "<label>-<k>".
void write_labelled_pdf(const std::string& path, const std::string& label, int pages,
                        const std::string& labels);

struct Attachment {
    std::string name;     // key in /Names /EmbeddedFiles and the attachment entry's /F and /UF
    std::string contents; // the attached file's bytes
};
// One page; `attachments` in the /EmbeddedFiles tree; `annotated` as a file attachment
// annotation on the page (in no tree). `language`: the catalog's /Lang when not empty.
void write_attaching_pdf(const std::string& path, const std::string& label,
                         const std::vector<Attachment>& attachments,
                         const std::vector<Attachment>& annotated, const std::string& language);

// `pages` pages with named destinations "<name>" for page k (k from 1) as given in `names`
// (one per page, empty: none), in the /Names /Dests tree.
void write_named_pdf(const std::string& path, const std::string& label,
                     const std::vector<std::string>& names);

// A tagged document: page k shows a heading "<label>-<k>" and a paragraph "<label> body <k>",
// each marked content tied to a structure element (/Heading, role-mapped to `heading_role`,
// and /P with class /Box); page 1 has a link to the last page, tagged as a /Link element.
// The structure is one /Document element unless `wrapped` is false (then the elements stand
// directly under the root). The first heading has the ID `id`; `language` is the /Lang.
struct TaggedRecipe {
    std::string label = "T";
    int pages = 2;
    std::string heading_role = "/H1";
    std::string box_align = "/Start"; // the /Box class's /TextAlign
    std::string id = "intro";
    std::string language;
    bool wrapped = true;
    // A text field "name" on page 1, its widget tagged as a /Form element.
    bool form = false;
};
void write_tagged_pdf(const std::string& path, const TaggedRecipe& recipe);

// What is wrong with a file's structure tree, one line per fault: marked content on a page
// whose parent tree entry does not lead back to an element owning that MCID on that page; an
// annotation whose /StructParent does not lead to an element referring to it; an element whose
// /P is not its parent; a repeated or unlisted ID. Empty for a sound tree.
std::vector<std::string> structure_problems(const std::string& path);

// For each MCID on each page, "<page>:<text>:<type>": the text shown in that marked content
// and the standard type of the element that owns it, through the role map.
std::vector<std::string> tagged_text(const std::string& path);

// The label a viewer shows for each page, read with qpdf's page label helper.
std::vector<std::string> page_label_texts(const std::string& path);

// Runs a command through the shell; returns its standard output, or throws when it fails.
std::string run_command(const std::string& command);

// Whether `program` is on the PATH.
bool have_program(const std::string& program);

} // namespace fixtures
