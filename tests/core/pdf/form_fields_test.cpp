// The merged form: each source's fields and widgets under the source's own top-level field,
// however the source lists them.
#include "child_run.h"
#include "core/pdf/form_resources.h"
#include "core/pdf/merge.h"
#include "odd_pdfs.h"
#include "pdf_fixtures.h"
#include "small_stack.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <qpdf/QPDF.hh>

#include <set>

using namespace tandrel;
using fixtures::Field;
using Strings = std::vector<std::string>;

// Merges one file with itself, so both copies carry the same field names and stay apart only by
// the top-level field put above each. A widget that the form does not list must still end up under
// the copy it came from.
TEST(FormFields, WidgetsTheSourceFormDoesNotListStayWithTheirSource) {
    struct Case {
        const char* name;
        std::vector<Field> fields;
        Strings tops;    // top-level fields of the output
        Strings widgets; // each widget's field, page by page
    };
    const Field listed{"Name", "Ann"};
    const Field unlisted{.name = "Orphan", .value = "x", .listed = false};
    // An empty name here leads to an empty string in the expected widgets: the widget is still
    // reported in page order, but under no document field.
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
        // Compared as an ordered list, so a widget that is lost, doubled or moved to the other
        // copy's page fails the case.
        EXPECT_EQ(fixtures::widget_field_names(out), test.widgets);
    }
}

// Each case compares the complete summary of the output, fields first and then widgets, so a field
// that is dropped, listed twice or hung under the wrong parent shows up as a changed line.
TEST(FormFields, FormsListedInOddWaysKeepEachFieldOnceUnderTheirSource) {
    using fixtures::OddForm;
    struct Case {
        const char* name;
        OddForm shape;
        Strings summary; // of the source merged twice
    };
    // Builds the summary expected of a one-page form merged with itself. For fields G and G.k with
    // widget G.k it gives "field document_1", "field document_1.G", "field document_1.G.k", the
    // same three for document_2, then "widget 0:document_1.G.k:(none)" and "widget
    // 1:document_2.G.k:(none)". A form with more pages needs its lines written out, because the
    // widget lines assume one page per copy.
    const auto twice = [](const Strings& fields, const Strings& widgets) {
        Strings lines;
        for (const char* k : {"1", "2"}) {
            lines.push_back("field document_" + std::string(k));
            for (const auto& field : fields)
                lines.push_back("field document_" + std::string(k) + "." + field);
        }
        // Pages count from 0 and documents from 1, hence the added 1: page 0 belongs to
        // document_1. An empty widget list adds no lines here.
        for (const char* k : {"0", "1"}) {
            for (const auto& widget : widgets)
                lines.push_back("widget " + std::string(k) + ":document_" +
                                std::to_string(std::stoi(k) + 1) + "." + widget + ":(none)");
        }
        return lines;
    };
    const Case cases[] = {
        {"a kid listed in /Fields too", OddForm::KidAlsoListed, twice({"G", "G.k"}, {"G.k"})},
        {"a /Parent loop", OddForm::ParentLoop, twice({"b", "b.a"}, {"b.a"})},
        {"a direct field dictionary", OddForm::DirectField, twice({"d"}, {})},
        {"a widget only its /Parent names", OddForm::UnlistedKid,
         twice({"G", "G.k1", "G.k2"}, {"G.k1", "G.k2"})},
        {"a field tree the form does not list", OddForm::UnlistedTree, twice({"G"}, {"G"})},
        {"a widget whose /Parent is its page", OddForm::ParentIsPage, twice({"w"}, {"w"})},
        {"unlisted fields in a /Parent loop", OddForm::UnlistedParentLoop,
         twice({"b", "b.a"}, {"b.a"})},
        {"unlisted widgets sharing a parent that lists no kids", OddForm::UnlistedSharedParent,
         twice({"P", "P.k1", "P.k2"}, {"P.k1", "P.k2"})},
        {"unlisted widgets sharing a nameless parent", OddForm::UnlistedNamelessParent,
         twice({"k1", "k2"}, {"k1", "k2"})},
        {"a widget written as a direct object", OddForm::DirectWidget, twice({"w"}, {"w"})},
        // A comment's author is its /T and its pop-up's /Parent is the comment: no field.
        {"a comment and its pop-up", OddForm::CommentWithPopup, {}},
        {"two pages, pages listed as fields and junk in /Annots",
         OddForm::JunkInAnnots,
         {"field document_1", "field document_1.a", "field document_1.b", "field document_2",
          "field document_2.a", "field document_2.b", "widget 0:document_1.a:(none)",
          "widget 1:document_1.b:(none)", "widget 2:document_2.a:(none)",
          "widget 3:document_2.b:(none)"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        TempFolder temp;
        const auto form = temp.file("form.pdf");
        fixtures::write_odd_form_pdf(form, test.shape);
        const auto out = merge_pdfs({form, form}, temp.file("out.pdf"));
        EXPECT_EQ(fixtures::document_summary(out), test.summary);
    }
}

namespace {

// Follows the chain of fields from the form's one listed field through /Kids and counts the
// fields whose default appearance uses `font`.
int chained_fields_using(QPDF& pdf, const std::string& font) {
    auto field = pdf.getRoot().getKey("/AcroForm").getKey("/Fields").getArrayItem(0);
    std::set<QPDFObjGen> seen;
    int count = 0;
    // The insert fails on a field already visited, which ends a looped tree after each field has
    // been counted once. The dictionary test comes first and ends a plain chain, where a field
    // without /Kids yields a null object.
    while (field.isDictionary() && seen.insert(field.getObjGen()).second) {
        // The whole string must match, for example "/F1 12 Tf 0 g", so the font is passed with its
        // slash, and a field with another size or colour is not counted.
        if (field.getKey("/DA").isString() &&
            field.getKey("/DA").getStringValue() == font + " 12 Tf 0 g")
            ++count;
        field = field.getKey("/Kids").getArrayItem(0);
    }
    return count;
}

} // namespace

// Gives both documents a form font named /F1, so the source's has to be renamed, and then checks
// that the new name reached all 8000 fields. Counting before and after shows both that the tree
// was fully reachable and that no field was left behind.
TEST(FormFields, DeepAndLoopedFieldTreesTakeTheRenamedFontToTheEnd) {
    constexpr int depth = 8000;
    TempFolder temp;
    const auto earlier = temp.file("earlier.pdf");
    fixtures::write_pdf(earlier, {.fields = {{"A", "1", "/F1", "Courier"}}});
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looped" : "a chain");
        const auto deep = temp.file("deep.pdf");
        fixtures::write_deep_field_pdf(deep, depth, loop);
        // In a child: a lost loop guard must fail here, not hang the test program.
        const auto outcome = run_guarded(
            [&] {
                QPDF output;
                output.processFile(earlier.c_str());
                QPDF source;
                source.setSuppressWarnings(true);
                source.processFile(deep.c_str());
                // Has to be taken before the renaming, which changes the source in place.
                const int before = chained_fields_using(source, "/F1");
                // A quarter of a megabyte is far less than the walk would need by recursion.
                run_on_stack_of(256 * 1024,
                                [&] { rename_clashing_form_resources(output, source); });
                // Whatever fresh name Helvetica got in the form's resources, every field
                // uses it.
                auto fonts = source.getRoot().getKey("/AcroForm").getKey("/DR").getKey("/Font");
                // The next step takes the first font as the renamed one, which holds only if there
                // is exactly one. Otherwise the count is returned as the child's text and shows in
                // the failed comparison.
                if (fonts.getKeys().size() != 1)
                    return std::to_string(fonts.getKeys().size()) + " fonts";
                const auto renamed = *fonts.getKeys().begin();
                return std::to_string(before) + " use /F1, " +
                       std::to_string(chained_fields_using(source, renamed)) + " use " +
                       (renamed == "/F1" ? std::string("/F1 still") : std::string("the new name"));
            },
            60, std::size_t{2} << 30);
        // The time-out and the signal are checked first, since the text means little if the child
        // did not finish.
        ASSERT_FALSE(outcome.timed_out);
        ASSERT_EQ(outcome.signal, 0);
        EXPECT_EQ(outcome.text, std::to_string(depth) + " use /F1, " + std::to_string(depth) +
                                    " use the new name");
    }
}
