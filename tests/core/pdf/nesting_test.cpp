// Sources nested far deeper than real files: refused with a message naming the file, at once,
// instead of qpdf spending minutes on them or overflowing the stack.
#include "child_run.h"
#include "core/pdf/nesting.h"
#include "merge_outcome.h"
#include "odd_pdfs.h"
#include "pdf_fixtures.h"
#include "small_stack.h"
#include "temp_folder.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tandrel;

namespace {

using Strings = std::vector<std::string>;

constexpr std::size_t GUARD_MEMORY = std::size_t{2} << 30;

} // namespace

// qpdf's form code climbs from every field and widget to its top, so a chain of 8,000 fields
// kept a merge busy for a minute and more. Whatever way the chain is built, it is refused.
TEST(DeepNesting, FieldChainsDeeperThanAnyFormAreRefusedNamingTheFile) {
    const struct {
        const char* name;
        fixtures::DeepFieldChain shape;
    } cases[] = {
        {"a chain ending in a widget", {}},
        {"every field a widget", {.every_field_a_widget = true}},
        {"every field listed", {.every_field_listed = true}},
        {"every field a widget and listed",
         {.every_field_a_widget = true, .every_field_listed = true}},
        {"parents only, every field a widget", {.every_field_a_widget = true, .kids = false}},
        {"kids only", {.parents = false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder temp;
        fixtures::write_pdf(temp.file("plain.pdf"), {.fields = {{"A", "1", "/F1", "Courier"}}});
        fixtures::write_deep_field_chain_pdf(temp.file("deep.pdf"), 8000, c.shape);
        const auto outcome = run_guarded(
            [&] {
                return merge_error({temp.file("plain.pdf"), temp.file("deep.pdf")},
                                   temp.file("out.pdf"));
            },
            60, GUARD_MEMORY);
        ASSERT_FALSE(outcome.timed_out);
        ASSERT_EQ(outcome.signal, 0);
        EXPECT_EQ(outcome.text, std::string("deep.pdf: ") + DEEP_FORM_MESSAGE);
        EXPECT_EQ(temp.names(), (Strings{"deep.pdf", "plain.pdf"}));
    }
}

// The limit leaves every real form alone: a chain as deep as it allows, in its most costly
// shape, merges with each field under its full name; one level more is refused.
TEST(DeepNesting, FieldChainsUpToTheLimitMerge) {
    const fixtures::DeepFieldChain worst{.every_field_a_widget = true, .every_field_listed = true};
    const int limit = static_cast<int>(MAX_FIELD_LEVELS);
    TempFolder temp;
    fixtures::write_pdf(temp.file("plain.pdf"), {.label = "P"});
    fixtures::write_deep_field_chain_pdf(temp.file("deep.pdf"), limit, worst);
    fixtures::write_deep_field_chain_pdf(temp.file("deeper.pdf"), limit + 1, worst);
    ASSERT_EQ(merge_error({temp.file("plain.pdf"), temp.file("deep.pdf")}, temp.file("out.pdf")),
              "");
    EXPECT_EQ(merge_error({temp.file("plain.pdf"), temp.file("deeper.pdf")}, temp.file("no.pdf")),
              std::string("deeper.pdf: ") + DEEP_FORM_MESSAGE);

    QPDF merged;
    merged.setSuppressWarnings(true);
    merged.processFile(temp.file("out.pdf").c_str());
    std::string deepest = "document_2";
    for (int level = 0; level < limit; ++level)
        deepest += ".f" + std::to_string(level);
    QPDFAcroFormDocumentHelper form(merged);
    const auto found = form.getFieldsWithQualifiedName(deepest);
    ASSERT_EQ(found.size(), 1u);
    const auto field = merged.getObjectByObjGen(*found.begin());
    EXPECT_EQ(form.getAnnotationsForField(QPDFFormFieldObjectHelper(field)).size(), 1u);
}

// qpdf copies objects by recursion, and a chain deep enough overflows even the merge's large
// stack. The depth is measured by a walk of its own before anything recurses: on a stack of
// 8 MiB, where qpdf's copy crashes at some 50,000 levels, the refusal still comes.
TEST(DeepNesting, ObjectsNestedPastTheLimitAreRefusedBeforeAnythingRecurses) {
    const int past = static_cast<int>(MAX_OBJECT_LEVELS) + 10000;
    const struct {
        const char* name;
        int depth;
        int arrays_per_object;
        fixtures::NestedLink link;
    } cases[] = {
        {"a chain of objects", past, 1, fixtures::NestedLink::Arrays},
        {"arrays nested in each object of a chain", past / 400 + 1, 400,
         fixtures::NestedLink::Arrays},
        {"a chain of dictionaries, each entry among others", past, 1,
         fixtures::NestedLink::Dictionaries},
        // Each stream and its dictionary are a level each.
        {"a chain of streams", past / 2 + 1, 1, fixtures::NestedLink::Streams},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder temp;
        fixtures::write_pdf(temp.file("plain.pdf"), {.label = "P"});
        fixtures::write_deeply_nested_pdf(temp.file("deep.pdf"), c.depth, c.arrays_per_object,
                                          c.link);
        const auto outcome = run_guarded(
            [&] {
                std::string message;
                run_on_stack_of(8 << 20, [&] {
                    message = merge_error({temp.file("plain.pdf"), temp.file("deep.pdf")},
                                          temp.file("out.pdf"));
                });
                return message;
            },
            60, GUARD_MEMORY);
        ASSERT_FALSE(outcome.timed_out);
        ASSERT_EQ(outcome.signal, 0) << "the merge crashed";
        EXPECT_EQ(outcome.text, std::string("deep.pdf: ") + DEEP_OBJECTS_MESSAGE);
        EXPECT_EQ(temp.names(), (Strings{"deep.pdf", "plain.pdf"}));
    }
}
