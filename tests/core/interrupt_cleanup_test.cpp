// A signal that ends the program while a merge writes removes the temporary file, however many
// merges the same process ran before (as the window does, one after the other).
#include "child_run.h"
#include "core/os/interrupt_cleanup.h"
#include "core/pdf/merge.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

using namespace tandrel;
using Strings = std::vector<std::string>;

TEST(InterruptCleanup, ASignalAfterManyMergesStillRemovesTheTemporaryFile) {
    TempFolder temp;
    fixtures::write_pdf(temp.file("a.pdf"), {.label = "A"});
    fixtures::write_pdf(temp.file("b.pdf"), {.label = "B"});
    const auto out = temp.path() + "/out";
    std::filesystem::create_directory(out);
    constexpr int earlier_merges = 20;
    const auto outcome = run_in_child(
        [&] {
            remove_temporary_files_when_interrupted();
            for (int k = 0; k < earlier_merges; ++k)
                merge_pdfs({temp.file("a.pdf"), temp.file("b.pdf")},
                           out + "/" + std::to_string(k) + ".pdf");
            // Ended by the signal while the last one is written: the temporary file exists.
            merge_pdfs({temp.file("a.pdf"), temp.file("b.pdf")}, out + "/last.pdf", [](int p) {
                if (p > 90)
                    std::raise(SIGTERM);
            });
            return std::string("the signal did not end the merge");
        },
        60);
    ASSERT_FALSE(outcome.timed_out);
    EXPECT_EQ(outcome.signal, SIGTERM) << outcome.text;
    Strings left;
    for (const auto& entry : std::filesystem::directory_iterator(out))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    Strings expected;
    for (int k = 0; k < earlier_merges; ++k)
        expected.push_back(std::to_string(k) + ".pdf");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
}
