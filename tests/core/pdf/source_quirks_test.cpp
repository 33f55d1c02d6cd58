// Habits of real PDF writers that the merge must carry through: each case is the smallest
// source that loses a link, a font or a field when its workaround is missing.
#include "core/pdf/merge.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

using namespace tandrel;
using fixtures::Field;
using fixtures::Recipe;
using Strings = std::vector<std::string>;

// Each case is written to PDF files, merged, and read back as a list of text lines, compared as a
// whole: a missing, extra or misplaced line fails the case. A widget line ends in the font it
// resolves to, so a clash that gave it another source's font would show.
TEST(SourceQuirks, SurviveTheMerge) {
    struct Case {
        const char* name;
        // Merge order matters: the position gives the number in document_1, document_2, and moves
        // the pages. Pages in the summary count from 0, so after the one-page source P, a
        // three-page source takes pages 1 to 3 and its first-to-last link reads 1->3.
        std::vector<Recipe> sources;
        Strings summary;
    };
    // Goes first in the cases that use it, so that /F1 already means Helvetica when a later source
    // brings its own /F1 for Courier.
    const Recipe helvetica{.fields = {{"A", "1", "/F1", "Helvetica"}}};
    const Case cases[] = {
        {"a link that names its page by number",
         {{.label = "P"}, {.pages = 3, .link_first_to_last = true, .link_by_page_number = true}},
         {"link 1->3"}},
        {"a nameless widget only its page holds, its font name taken by an earlier source",
         {helvetica,
          {.fields = {{"B", "2", "/F1", "Courier"},
                      {.name = "", .font_key = "/F1", .base_font = "Courier", .listed = false}}}},
         {"field document_1", "field document_1.A", "field document_2", "field document_2.B",
          "widget 0:document_1.A:/Helvetica", "widget 1:document_2.B:/Courier",
          "widget 1::/Courier"}},
        {"a source whose own font name is the one a clash would pick",
         {helvetica,
          {.fields = {{"B", "2", "/F1", "Courier"}, {"C", "3", "/F1_1", "Times-Roman"}}}},
         {"field document_1", "field document_1.A", "field document_2", "field document_2.B",
          "field document_2.C", "widget 0:document_1.A:/Helvetica",
          "widget 1:document_2.B:/Courier", "widget 1:document_2.C:/Times-Roman"}},
        // A page number that names no page leaves the link without a target.
        {"a link to page number -1",
         {{.label = "P"}, {.pages = 2, .link_first_to_last = true, .link_page_number = -1}},
         {}},
        {"a link to the page number after the last",
         {{.label = "P"}, {.pages = 2, .link_first_to_last = true, .link_page_number = 2}},
         {}},
        {"a field that takes the form's appearance, its font name taken by an earlier source",
         {helvetica,
          {.fields = {{.name = "B", .font_key = "/F1", .base_font = "Courier", .own_da = false}}}},
         {"field document_1", "field document_1.A", "field document_2", "field document_2.B",
          "widget 0:document_1.A:/Helvetica", "widget 1:document_2.B:/Courier"}},
        {"form fonts kept in page 1's own resources, their names taken by an earlier source",
         {{.fields = {{"A", "1", "/F1", "Helvetica"}, {"C", "3", "/F1_1", "Times-Roman"}}},
          {.fields = {{"B", "2", "/F1", "Courier"}}, .form_resources_on_page = true}},
         {"field document_1", "field document_1.A", "field document_1.C", "field document_2",
          "field document_2.B", "widget 0:document_1.A:/Helvetica",
          "widget 0:document_1.C:/Times-Roman", "widget 1:document_2.B:/Courier"}},
        {"a form whose only field has no widget",
         {{.fields = {{.name = "Hidden", .value = "h", .widget = false}}},
          {.fields = {{.name = "Hidden", .value = "h", .widget = false}}}},
         {"field document_1", "field document_1.Hidden", "field document_2",
          "field document_2.Hidden"}},
    };
    // A mismatch does not end the loop, so one run reports every case that differs.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        TempFolder temp;
        std::vector<std::string> paths;
        for (const auto& source : test.sources) {
            // The size is read before the path is added, which gives s0.pdf, s1.pdf and so on;
            // back() below is then the path just added.
            paths.push_back(temp.file("s" + std::to_string(paths.size()) + ".pdf"));
            fixtures::write_pdf(paths.back(), source);
        }
        const auto out = merge_pdfs(paths, temp.file("out.pdf"));
        // An empty expected list means that no link, field or widget line may appear at all.
        EXPECT_EQ(fixtures::document_summary(out), test.summary);
    }
}
