/*
 * Checks that work run on the large stack passes its exception to the caller, runs exactly once,
 * and can merge a PDF with 100000 nested levels.
 */
#include "child_run.h"
#include "core/os/large_stack.h"
#include "core/refused.h"
#include "merge_outcome.h"
#include "odd_pdfs.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

using namespace tandrel;

TEST(LargeStack, TheWorksFailureComesBackUnchanged) {
    try {
        run_with_large_stack([] { throw RefusedInput("refused as it was"); });
        FAIL() << "nothing thrown";
    } catch (const RefusedInput& error) {
        EXPECT_STREQ(error.what(), "refused as it was");
    }
    int runs = 0;
    // The counter is read right after the call, so the work must have finished by then.
    run_with_large_stack([&] { ++runs; });
    EXPECT_EQ(runs, 1);
}

TEST(LargeStack, AMergeOfDeeplyNestedObjectsDoesNotOverflowIt) {
    TempFolder temp;
    fixtures::write_pdf(temp.file("a.pdf"), {.label = "A"});
    fixtures::write_deeply_nested_pdf(temp.file("deep.pdf"), 100000);
    // An overflow would kill the process, so the merge runs in a child and a crash shows up as its
    // signal.
    const auto outcome = run_in_child(
        [&] {
            // The usual default for the main thread, whatever this shell allows.
            struct rlimit stack {};
            ::getrlimit(RLIMIT_STACK, &stack);
            // Only the soft limit changes, to 8 MiB (8388608 bytes); the hard limit stays as read.
            stack.rlim_cur = 8 << 20;
            ::setrlimit(RLIMIT_STACK, &stack);
            std::string message;
            run_with_large_stack([&] {
                message =
                    merge_error({temp.file("a.pdf"), temp.file("deep.pdf")}, temp.file("out.pdf"));
            });
            return message;
        },
        120);
    EXPECT_EQ(outcome.signal, 0) << "the merge crashed";
    EXPECT_EQ(outcome.text, "");
    EXPECT_EQ(fixtures::page_texts(temp.file("out.pdf")).size(), 2u);
}
