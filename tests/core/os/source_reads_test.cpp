// Sources are read again while the output is written. Whatever stops those reads must fail
// the merge with the source's name, never leave a file that looks merged but is not.
#include "child_run.h"
#include "core/os/open_file_limit.h"
#include "core/pdf/file_check.h"
#include "core/pdf/merge.h"
#include "image_pdfs.h"
#include "merge_outcome.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace tandrel;
using Strings = std::vector<std::string>;

namespace {

// Each test starts with three two-page PDFs, a, b and c, in a folder of its own. The tests that
// list the folder afterwards compare it with exactly the sources they put there, so a leftover
// output or temporary file under any name fails them.
class SourceReads : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"a.pdf", "b.pdf", "c.pdf"})
            fixtures::write_pdf(temp.file(name), {.label = std::string(1, name[0]), .pages = 2});
    }
    Strings sources() const { return {temp.file("a.pdf"), temp.file("b.pdf"), temp.file("c.pdf")}; }
    TempFolder temp;
};

} // namespace

TEST_F(SourceReads, RunningOutOfDescriptorsFailsTheMergeNamingTheSource) {
    // Small streams come through qpdf's own copy, large ones past it.
    for (const bool large : {false, true}) {
        SCOPED_TRACE(large ? "large streams" : "small streams");
        // The large pass writes over the same three names, so the paths from sources() hold for
        // both passes.
        if (large) {
            for (const char* name : {"a.pdf", "b.pdf", "c.pdf"})
                fixtures::write_large_flate_pdf(temp.file(name), static_cast<unsigned>(name[0]));
        }
        // The descriptor limit belongs to the whole process, so it is lowered in a child and the
        // test program keeps its own.
        const auto outcome = run_in_child(
            [&] {
                // Leave room for exactly two more descriptors. The output file and its
                // folder, opened before any source is read, hold that room, so the first
                // source finds none; the merge names it and leaves nothing behind.
                const int lowest_free = ::dup(0);
                // dup gives the lowest free number. The first copy is still open here, so this is
                // the second lowest, even where the free numbers are not adjacent.
                const int next_free = ::dup(0);
                ::close(lowest_free);
                ::close(next_free);
                struct rlimit limit {};
                ::getrlimit(RLIMIT_NOFILE, &limit);
                // The limit is one above the highest number allowed. With 5 and 6 free it becomes
                // 7: two opens succeed and a third fails with EMFILE.
                limit.rlim_cur = static_cast<rlim_t>(next_free + 1);
                if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
                    return std::string("setrlimit failed");
                // Tells in which phase the merge failed: the expected text needs the error to come
                // before progress reaches 90.
                bool appended = false;
                const auto message = merge_error(sources(), temp.file("out.pdf"), [&](int percent) {
                    appended = appended || percent >= 90;
                });
                return message + (appended ? " | after appending" : " | while appending");
            },
            60);
        ASSERT_FALSE(outcome.timed_out);
        ASSERT_EQ(outcome.signal, 0);
        EXPECT_EQ(outcome.text, "a.pdf: Too many open files | while appending");
        EXPECT_EQ(temp.names(), (Strings{"a.pdf", "b.pdf", "c.pdf"}));
    }
}

TEST_F(SourceReads, ASourceCutShortOrReplacedBeforeTheWriteFailsTheMerge) {
    const struct {
        const char* name;
        std::function<void(const std::string& path)> change;
    } cases[] = {
        {"truncated",
         [](const std::string& path) { fs::resize_file(path, fs::file_size(path) / 2); }},
        {"replaced",
         [this](const std::string& path) {
             // Written under another name and renamed over the source, so that the path leads to a
             // different file instead of the same one rewritten. The rename also uses up new.pdf,
             // which keeps the folder listing below unchanged.
             fixtures::write_pdf(temp.file("new.pdf"), {.label = "N", .pages = 2});
             fs::rename(temp.file("new.pdf"), path);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before left b.pdf cut or replaced; all three sources are written afresh.
        SetUp();
        bool changed = false;
        const auto message = merge_error(sources(), temp.file("out.pdf"), [&](int percent) {
            // Progress can report 90 or more several times. The flag makes the change happen once;
            // a second truncation would halve the file again.
            if (percent >= 90 && !changed) {
                changed = true;
                c.change(temp.file("b.pdf"));
            }
        });
        EXPECT_EQ(message,
                  "b.pdf: The file changed while it was being merged. Please merge again.");
        EXPECT_EQ(temp.names(), (Strings{"a.pdf", "b.pdf", "c.pdf"}));
    }
}

TEST_F(SourceReads, NonRegularFilesAreRefusedWithoutBlockingOrEndlessReading) {
    // A plain open of a FIFO for reading waits until a writer comes, and none does here; /dev/zero
    // never reaches an end. The child's time limit turns either hang into a failed check.
    ASSERT_EQ(::mkfifo(temp.file("fifo.pdf").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", temp.file("zero.pdf"));
    for (const char* name : {"fifo.pdf", "zero.pdf"}) {
        SCOPED_TRACE(name);
        const auto outcome = run_in_child(
            [&] {
                return merge_error({temp.file("a.pdf"), temp.file(name)}, temp.file("out.pdf"));
            },
            20);
        EXPECT_FALSE(outcome.timed_out) << "the merge hung";
        EXPECT_EQ(outcome.text, std::string(name) + ": " + NOT_A_PDF_MESSAGE);
    }
    EXPECT_EQ(temp.names(), (Strings{"a.pdf", "b.pdf", "c.pdf", "fifo.pdf", "zero.pdf"}));
}

TEST(OpenFileLimit, TheSoftLimitIsLiftedToTheHardOne) {
    struct rlimit now {};
    ::getrlimit(RLIMIT_NOFILE, &now);
    // The last check needs more than 20 sources kept open after the lift, which a small hard limit
    // may not allow.
    if (now.rlim_max < 128)
        GTEST_SKIP() << "the hard limit here is too low to tell a lifted limit apart";
    const auto outcome = run_in_child(
        [] {
            struct rlimit limit {};
            ::getrlimit(RLIMIT_NOFILE, &limit);
            const rlim_t hard = limit.rlim_max;
            // Only the soft limit is lowered. A process may raise that again up to its hard limit
            // without privileges, but could not regain a lowered hard one.
            limit.rlim_cur = 20;
            ::setrlimit(RLIMIT_NOFILE, &limit);
            // Asked before the lift and again after it: 0 is expected at a limit of 20 and more
            // than 20 later, so an answer remembered from this first call would fail the test.
            const std::size_t kept_low = sources_kept_open();
            raise_open_file_limit();
            ::getrlimit(RLIMIT_NOFILE, &limit);
            // A limit that was not fully lifted puts its number in the text, so the failed
            // comparison shows how far it got.
            return std::to_string(kept_low) + " " +
                   (limit.rlim_cur == hard ? "lifted" : std::to_string(limit.rlim_cur)) + " " +
                   (sources_kept_open() > 20 ? "more kept open" : "as few kept open");
        },
        20);
    EXPECT_EQ(outcome.text, "0 lifted more kept open");
}
