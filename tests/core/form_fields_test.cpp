// The merged form: each source's fields and widgets under the source's own top-level field,
// however the source lists them.
#include "core/merge.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

using namespace tandrel;
using fixtures::Field;
using Strings = std::vector<std::string>;

TEST(FormFields, WidgetsTheSourceFormDoesNotListStayWithTheirSource) {
    struct Case {
        const char* name;
        std::vector<Field> fields;
        Strings tops;    // top-level fields of the output
        Strings widgets; // each widget's field, page by page
    };
    const Field listed{"Name", "Ann"};
    const Field unlisted{.name = "Orphan", .value = "x", .listed = false};
    const Field nameless{.name = "", .value = "y", .listed = false};
    const Case cases[] = {
        {"a listed field and a widget only its page holds",
         {listed, unlisted},
         {"document_1", "document_2"},
         {"document_1.Name", "document_1.Orphan", "document_2.Name", "document_2.Orphan"}},
        {"no form dictionary, only a named widget on the page",
         {unlisted},
         {"document_1", "document_2"},
         {"document_1.Orphan", "document_2.Orphan"}},
        // A widget without a name anywhere is no field: it stays a plain widget on its page.
        {"a listed field and a nameless widget",
         {listed, nameless},
         {"document_1", "document_2"},
         {"document_1.Name", "", "document_2.Name", ""}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        TempFolder temp;
        const auto form = temp.file("form.pdf");
        fixtures::write_pdf(form, {.label = "F", .fields = test.fields});
        const auto out = merge_pdfs({form, form}, temp.file("out.pdf"));
        EXPECT_EQ(fixtures::top_level_field_names(out), test.tops);
        EXPECT_EQ(fixtures::widget_field_names(out), test.widgets);
    }
}
