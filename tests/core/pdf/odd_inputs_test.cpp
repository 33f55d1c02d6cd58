// Whatever a user throws at the program: it is accepted and merged into a readable file, or
// refused with a message and nothing left behind. Never a crash, a hang or a changed source.
#include "core/pdf/file_check.h"
#include "core/pdf/merge.h"
#include "merge_outcome.h"
#include "odd_pdfs.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <qpdf/QPDF.hh>

#include <cstdio>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tandrel;
using Strings = std::vector<std::string>;

namespace {

// Opens the file afresh with qpdf, so a damaged result throws and fails the calling test; warnings
// are kept off the test output.
std::size_t read_back_pages(const std::string& path) {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processFile(path.c_str());
    return pdf.getAllPages().size();
}

struct ChildRun {
    // 1 when the work returned false or threw, or when the measurement could not be sent; stays -1
    // when no child started or a signal ended it.
    int status = -1;           // 0 when the work returned true
    long peak_growth_kib = -1; // peak resident memory above what the child started with
};

// Runs `work` in a forked child and measures the memory only it needed: earlier tests in
// this process and a sanitizer's own bookkeeping are already resident when it starts.
ChildRun run_in_child(const std::function<bool()>& work) {
    // ru_maxrss is in KiB on Linux while statm counts pages, so a page of 4096 bytes counts as 4.
    const long page_kib = ::sysconf(_SC_PAGESIZE) / 1024;
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0)
        return {};
    // The child works on a copy of this process's memory: variables that `work` changes are lost,
    // and only files, the exit status and the number in the pipe come back.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipe_ends[0]);
        long start_pages = 0;
        long resident_pages = 0;
        // The second number is the resident size. If it can't be read, 0 stands in and the growth
        // counts the whole peak, which can fail a limit but not pass one wrongly.
        if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld %ld", &start_pages, &resident_pages) != 2)
                resident_pages = 0;
            std::fclose(statm);
        }
        bool done = false;
        // An exception must end here, or it would unwind into a second copy of the test program.
        // For the same reason the child leaves by _exit, which runs no exit handlers and flushes
        // no buffers copied from the parent.
        try {
            done = work();
        } catch (...) {
        }
        struct rusage usage {};
        ::getrusage(RUSAGE_SELF, &usage);
        const long growth = usage.ru_maxrss - resident_pages * page_kib;
        const bool sent = ::write(pipe_ends[1], &growth, sizeof growth) == sizeof growth;
        ::_exit(done && sent ? 0 : 1);
    }
    ::close(pipe_ends[1]);
    ChildRun run;
    // The parent has closed its own write end by now, so a child that dies before writing gives
    // end of file here instead of a read that blocks for good.
    if (::read(pipe_ends[0], &run.peak_growth_kib, sizeof run.peak_growth_kib) !=
        sizeof run.peak_growth_kib)
        run.peak_growth_kib = -1;
    ::close(pipe_ends[0]);
    int status = 0;
    // After a failed fork pid is -1, which waitpid would take as any child, so it is checked
    // first.
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    return run;
}

} // namespace

TEST(OddInputs, AreMergedIntoReadableFilesOrRefusedWithoutATrace) {
    for (const auto& odd : fixtures::odd_pdfs()) {
        SCOPED_TRACE(odd.name);
        TempFolder temp;
        const auto plain = temp.file("plain.pdf");
        const auto path = temp.file("odd.pdf");
        fixtures::write_pdf(plain, {.label = "P"});
        odd.write(path);
        // Taken before the check and the merge, so the comparison at the end of the loop covers
        // both.
        const auto plain_bytes = fixtures::read_bytes(plain);
        const auto odd_bytes = fixtures::read_bytes(path);

        const auto checked = check_files({path});
        // Must stop the test on a mismatch, since the lines below index into `accepted` or
        // `errors`.
        ASSERT_EQ(checked.accepted.size(), odd.accepted ? 1u : 0u);
        if (!odd.accepted) {
            ASSERT_EQ(checked.errors.size(), 1u);
            // Longer than the bare prefix, so some reason has to follow the name.
            EXPECT_GT(checked.errors[0].size(), std::string("odd.pdf: ").size());
            // qpdf's own words follow the name once, without its path repeated inside them.
            EXPECT_EQ(checked.errors[0].find(temp.path()), std::string::npos) << checked.errors[0];
        } else {
            EXPECT_EQ(checked.accepted.at(0).pages, odd.pages);
        }

        // The plain file comes first, so a refusal has to pick out the second source by name.
        const std::string failure = merge_error({plain, path}, temp.file("out.pdf"));
        if (odd.accepted) {
            EXPECT_EQ(failure, "");
            EXPECT_EQ(read_back_pages(temp.file("out.pdf")),
                      static_cast<std::size_t>(1 + odd.pages));
            // The whole folder is compared, so a leftover temporary file fails the test too.
            EXPECT_EQ(temp.names(), (Strings{"odd.pdf", "out.pdf", "plain.pdf"}));
        } else {
            // Searching backwards from position 0 can match only at the very start, so 0 means the
            // message begins with the name.
            EXPECT_EQ(failure.rfind("odd.pdf: ", 0), 0u) << failure;
            EXPECT_EQ(failure.find(temp.path()), std::string::npos) << failure;
            EXPECT_EQ(temp.names(), (Strings{"odd.pdf", "plain.pdf"}));
        }
        EXPECT_EQ(fixtures::read_bytes(plain), plain_bytes);
        EXPECT_EQ(fixtures::read_bytes(path), odd_bytes);
    }
}

TEST(OddInputs, InheritedRotationSurvivesTheMerge) {
    TempFolder temp;
    // Picks its source by the exact name in the shared list; renaming that entry there leaves
    // rotated.pdf unwritten.
    for (const auto& odd : fixtures::odd_pdfs()) {
        if (odd.name == "inherited resources, box and rotation")
            odd.write(temp.file("rotated.pdf"));
    }
    fixtures::write_pdf(temp.file("plain.pdf"), {});
    const auto out =
        merge_pdfs({temp.file("plain.pdf"), temp.file("rotated.pdf")}, temp.file("o.pdf"));
    QPDF pdf;
    pdf.processFile(out.c_str());
    // The plain file gives one page, so index 1 is the first page of the rotated source.
    auto page = pdf.getAllPages().at(1);
    // getKey reads the page's own dictionary and does not climb to its parents, so these checks
    // hold only when the inherited values have been written onto the page itself.
    EXPECT_EQ(page.getKey("/Rotate").getIntValue(), 90);
    EXPECT_EQ(page.getKey("/MediaBox").unparseResolved(), "[ 0 0 300 400 ]");
    EXPECT_TRUE(page.getKey("/Resources").getKey("/Font").hasKey("/F1"));
    EXPECT_EQ(fixtures::page_texts(out), (Strings{"A-1", "I-1", "I-1"}));
}

TEST(OddInputs, AStreamThatInflatesToAGigabyteIsCopiedWithoutInflating) {
    TempFolder temp;
    fixtures::write_pdf(temp.file("plain.pdf"), {});
    fixtures::write_inflating_pdf(temp.file("bomb.pdf"), 1024);
    const auto child = run_in_child([&] {
        // A false here, like an exception from the merge, reaches the parent as status 1.
        if (check_file(temp.file("bomb.pdf")).pages != 1)
            return false;
        merge_pdfs({temp.file("plain.pdf"), temp.file("bomb.pdf")}, temp.file("out.pdf"));
        return true;
    });
    ASSERT_EQ(child.status, 0) << "the check or the merge failed";
    EXPECT_EQ(read_back_pages(temp.file("out.pdf")), 2u);
    // -1 would pass the upper limit below, so a missing measurement is ruled out first.
    ASSERT_GE(child.peak_growth_kib, 0);
    // Inflating the stream would take a gigabyte; checking and copying it takes a few.
    EXPECT_LT(child.peak_growth_kib, 300 * 1024);
}

TEST(OddInputs, NamesWithUnicodeSpacesNewlinesAndMarkup) {
    TempFolder temp;
    const Strings names = {"résumé 合并.pdf", "line\nbreak.pdf", "<b>&amp;</b>.pdf", " spaced .pdf",
                           "emoji 😀.PDF"};
    Strings paths;
    for (const auto& name : names) {
        std::string file = name;
        // A slash would split the name into folders: "<b>&amp;</b>.pdf" is stored as
        // "<b>&amp;<_b>.pdf".
        for (char& c : file)
            c = c == '/' ? '_' : c;
        paths.push_back(temp.file(file));
        fixtures::write_pdf(paths.back(), {.label = "U"});
    }
    const auto checked = check_files(paths);
    EXPECT_EQ(checked.accepted.size(), names.size());
    EXPECT_TRUE(checked.errors.empty());
    const auto out = merge_pdfs(paths, temp.file("Zusammenführung 合并.pdf"));
    EXPECT_EQ(read_back_pages(out), names.size());
    // The title is the output's file name without its extension, with the non-ASCII letters
    // intact.
    EXPECT_EQ(fixtures::info_entry(out, "/Title"), "Zusammenführung 合并");
}
