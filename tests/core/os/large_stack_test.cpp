#include "child_run.h"
#include "core/os/large_stack.h"
#include "core/refused.h"
#include "merge_outcome.h"
#include "odd_pdfs.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

using namespace tandrel;

TEST(LargeStack, TheWorksFailureComesBackUnchanged) {
    try {
        run_with_large_stack([] { throw RefusedInput("refused as it was"); });
        FAIL() << "nothing thrown";
    } catch (const RefusedInput& error) {
        EXPECT_STREQ(error.what(), "refused as it was");
    }
    int runs = 0;
    run_with_large_stack([&] { ++runs; });
    EXPECT_EQ(runs, 1);
}

TEST(LargeStack, AMergeOfDeeplyNestedObjectsDoesNotOverflowIt) {
    TempFolder temp;
    fixtures::write_pdf(temp.file("a.pdf"), {.label = "A"});
    fixtures::write_deeply_nested_pdf(temp.file("deep.pdf"), 100000);
    const auto outcome = run_in_child(
        [&] {
            // The usual default for the main thread, whatever this shell allows.
            struct rlimit stack {};
            ::getrlimit(RLIMIT_STACK, &stack);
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

// Under a limit on address space the large stack cannot be had. Running the work on the small
// stack instead crashed on a deeply nested file; it must fail with a message and not run.
TEST(LargeStack, WithoutRoomForItTheWorkFailsWithAMessageInsteadOfRunning) {
    const auto outcome = run_in_child(
        [] {
            // What the process maps now, and 64 MiB more: room for small allocations, not
            // for the stack.
            long pages = 0;
            if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
                if (std::fscanf(statm, "%ld", &pages) != 1)
                    pages = 0;
                std::fclose(statm);
            }
            if (pages == 0)
                return std::string("no /proc/self/statm");
            struct rlimit limit {};
            ::getrlimit(RLIMIT_AS, &limit);
            limit.rlim_cur =
                static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) +
                (rlim_t{64} << 20);
            if (::setrlimit(RLIMIT_AS, &limit) != 0)
                return std::string("setrlimit failed");
            bool ran = false;
            std::string message;
            try {
                run_with_large_stack([&] { ran = true; });
            } catch (const std::exception& error) {
                message = error.what();
            }
            return (ran ? "ran | " : "did not run | ") + message;
        },
        60);
    EXPECT_EQ(outcome.signal, 0);
    EXPECT_EQ(outcome.text, std::string("did not run | ") + LARGE_STACK_MISSING_MESSAGE);
}
