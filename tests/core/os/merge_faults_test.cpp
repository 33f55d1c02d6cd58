/*
 * Drives whole merges into failure and checks the message, the files left behind and the state of
 * the sources. Most trouble is caused from the progress callback: 90 is reported once the sources
 * are read and before the output is committed, so a callback acting on that value can change files
 * at a known moment. The tests then compare complete folder listings, which also exposes leftover
 * temporary files. The last ones call the commit and the creation of temporary files directly,
 * without a merge around them.
 */
#include "core/os/output_commit.h"
#include "core/os/output_file.h"
#include "core/os/posix/output_primitives.h"
#include "core/pdf/merge.h"
#include "core/pdf/pdf_open.h"
#include "core/refused.h"
#include "image_pdfs.h"
#include "merge_outcome.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace tandrel;
using Strings = std::vector<std::string>;

// The test framework builds a new object for each test, so each starts with its own folder and
// five intact sources. Exact folder listings rely on that.
class MergeFaults : public ::testing::Test {
protected:
    void SetUp() override {
        // The label is the first letter of the file name and shows up in the page text: a.pdf
        // yields "a-1". This lets a test tell which source a merged page came from.
        for (const char* name : {"a.pdf", "b.pdf", "c.pdf", "d.pdf", "e.pdf"})
            fixtures::write_pdf(temp.file(name), {.label = std::string(1, name[0])});
    }
    TempFolder temp;
};

TEST_F(MergeFaults, RefusesTooFewSourcesAndTheDestinationAmongThem) {
    EXPECT_EQ(merge_error({}, temp.file("o.pdf")), TOO_FEW_MESSAGE);
    // The count comes first, even when the one source is the destination.
    EXPECT_EQ(merge_error({temp.file("a.pdf")}, temp.file("a.pdf")), TOO_FEW_MESSAGE);

    // The destination is compared after links are followed. Writing to link.pdf would mean writing
    // to b.pdf, in whichever of the two places the link stands.
    fs::create_symlink(temp.file("b.pdf"), temp.file("link.pdf"));
    EXPECT_EQ(merge_error({temp.file("a.pdf"), temp.file("b.pdf")}, temp.file("link.pdf")),
              DESTINATION_IS_SOURCE_MESSAGE);
    EXPECT_EQ(merge_error({temp.file("a.pdf"), temp.file("link.pdf")}, temp.path() + "/./b.pdf"),
              DESTINATION_IS_SOURCE_MESSAGE);
    EXPECT_EQ(temp.names(), (Strings{"a.pdf", "b.pdf", "c.pdf", "d.pdf", "e.pdf", "link.pdf"}));
}

TEST_F(MergeFaults, ALockedSourceStopsTheMergeBeforeAnythingIsWritten) {
    // Replaces the plain c.pdf from the setup with one that needs a password, in the middle of the
    // list.
    fixtures::write_pdf(temp.file("c.pdf"),
                        {.encryption = fixtures::Encryption::Aes128, .user_password = "secret"});
    std::vector<int> progress;
    Strings names_seen_at_progress;
    const auto message = merge_error({temp.file("a.pdf"), temp.file("b.pdf"), temp.file("c.pdf"),
                                      temp.file("d.pdf"), temp.file("e.pdf")},
                                     temp.file("out.pdf"), [&](int p) { progress.push_back(p); });
    EXPECT_EQ(message, std::string("c.pdf: ") + PASSWORD_MESSAGE);
    // Five sources share the first 90 points, 18 each. The first two are reported, the third fails
    // before its report, and the last two are never reached.
    EXPECT_EQ(progress, (std::vector<int>{18, 36}));
    EXPECT_EQ(temp.names(), (Strings{"a.pdf", "b.pdf", "c.pdf", "d.pdf", "e.pdf"}));
}

TEST_F(MergeFaults, DamagedOrMissingSourceIsNamed) {
    // The header is that of a PDF but no objects follow, so the failure comes from reading the
    // contents.
    fixtures::write_bytes(temp.file("d.pdf"), "%PDF-1.4\ngarbage");
    const auto damaged = merge_error({temp.file("a.pdf"), temp.file("d.pdf")}, temp.file("o.pdf"));
    EXPECT_EQ(damaged.rfind("d.pdf: ", 0), 0u) << damaged;
    EXPECT_EQ(damaged.find(temp.path()), std::string::npos) << "the path is not repeated";

    EXPECT_EQ(merge_error({temp.file("a.pdf"), temp.file("gone.pdf")}, temp.file("o.pdf")),
              "gone.pdf: No such file or directory");
    EXPECT_EQ(temp.names(), (Strings{"a.pdf", "b.pdf", "c.pdf", "d.pdf", "e.pdf"}));
}

// The destination is free when the merge starts and taken when it commits. A check made only at
// the start would miss this, so the commit itself has to refuse an existing name.
TEST_F(MergeFaults, AFileThatAppearsUnderTheNameBeforeTheCommitIsNeverReplaced) {
    const auto destination = temp.file("out.pdf");
    std::vector<int> progress;
    const auto message =
        merge_error({temp.file("a.pdf"), temp.file("b.pdf")}, destination, [&](int p) {
            progress.push_back(p);
            if (p == 90)
                fixtures::write_bytes(destination, "someone else's file");
        });
    // The system's own text is expected somewhere in the message, since the commit fails with the
    // error for an existing file.
    EXPECT_NE(message.find("File exists"), std::string::npos) << message;
    EXPECT_EQ(fixtures::read_bytes(destination), "someone else's file");
    // The ranges below start at begin() + 2, which needs at least two entries.
    ASSERT_GE(progress.size(), 2u);
    EXPECT_EQ(std::vector<int>(progress.begin(), progress.begin() + 2), (std::vector<int>{45, 90}));
    EXPECT_TRUE(rises_while_writing(std::vector<int>(progress.begin() + 2, progress.end())))
        << "no 100 without a commit";
    EXPECT_EQ(temp.names(), (Strings{"a.pdf", "b.pdf", "c.pdf", "d.pdf", "e.pdf", "out.pdf"}));
}

// A missing output folder is an error and is not created on the way.
TEST_F(MergeFaults, AMissingFolderFailsWithTheSystemMessage) {
    const auto message =
        merge_error({temp.file("a.pdf"), temp.file("b.pdf")}, temp.file("gone/out.pdf"));
    EXPECT_NE(message.find("No such file or directory"), std::string::npos) << message;
    EXPECT_FALSE(fs::exists(temp.file("gone")));
}

TEST_F(MergeFaults, AFolderRemovedDuringTheMergeLeavesNothing) {
    fs::create_directory(temp.file("out"));
    const auto message =
        merge_error({temp.file("a.pdf"), temp.file("b.pdf")}, temp.file("out/x.pdf"), [&](int p) {
            // The temporary file is there from the start, and goes with its folder.
            if (p == 90)
                fs::remove_all(temp.file("out"));
        });
    // The message gives both the full destination and its folder, so the user can tell which
    // folder is gone.
    EXPECT_EQ(message, "Could not save " + temp.file("out/x.pdf") + ": The folder " +
                           temp.file("out") +
                           " was moved or removed while the merged file was written.");
    EXPECT_FALSE(fs::exists(temp.file("out")));
}

TEST_F(MergeFaults, ASourceRewrittenDuringTheMergeFailsInsteadOfCorruptingTheOutput) {
    const auto original_b = fixtures::read_bytes(temp.file("b.pdf"));
    const auto message =
        merge_error({temp.file("a.pdf"), temp.file("b.pdf")}, temp.file("out.pdf"), [&](int p) {
            // By now a.pdf has been read, so the new version with four pages no longer matches
            // what the merge knows of it. The message must name a.pdf and not the untouched b.pdf.
            if (p == 90)
                fixtures::write_pdf(temp.file("a.pdf"), {.label = "Z", .pages = 4});
        });
    EXPECT_EQ(message.rfind("a.pdf: ", 0), 0u) << message;
    EXPECT_EQ(temp.names(), (Strings{"a.pdf", "b.pdf", "c.pdf", "d.pdf", "e.pdf"}));
    EXPECT_EQ(fixtures::read_bytes(temp.file("b.pdf")), original_b) << "sources are only read";
}

// Two ways a source changes under a merge that neither its size nor its modification time
// shows: rewritten in place at its size with the time put back, and, among more sources
// than are kept open, swapped for another file while the output is written and put back.
// Either way the output would hold streams the source no longer has, or never had.
TEST_F(MergeFaults, ASourceChangedBehindItsSizeAndTimeFailsTheMerge) {
    fixtures::write_image_pdf(temp.file("image.pdf"), 1);
    fixtures::write_image_pdf(temp.file("other.pdf"), 2);
    const auto image = temp.file("image.pdf");
    // Opening without truncation and writing inside the file keeps its size. The times are then
    // put back, so of the usual signs only the change time is left, which a program cannot set to
    // a value of its choice.
    const auto rewrite_in_place = [&] {
        // A failed ASSERT leaves only this lambda, not the test around it.
        struct stat before {};
        ASSERT_EQ(::stat(image.c_str(), &before), 0);
        // Inside the large image's data, in the middle of the file.
        const int fd = ::open(image.c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        const std::string changed(1000, 'x');
        ASSERT_EQ(::pwrite(fd, changed.data(), changed.size(), before.st_size / 4),
                  static_cast<ssize_t>(changed.size()));
        ::close(fd);
        const struct timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, image.c_str(), times, 0), 0);
    };
    bool swapped_back = false;
    // Renaming keeps each file's contents and modification time. Once swapped back, the path leads
    // to the very file the merge first opened.
    const auto swap_out = [&] {
        fs::rename(image, temp.file("image.away"));
        fs::rename(temp.file("other.pdf"), image);
    };
    const auto swap_back = [&] {
        // The other file has to leave the name first. Renaming image.away straight onto it would
        // replace the other file and lose it.
        fs::rename(image, temp.file("other.pdf"));
        fs::rename(temp.file("image.away"), image);
        swapped_back = true;
    };

    SCOPED_TRACE("rewritten in place");
    const auto message = merge_error({temp.file("a.pdf"), image}, temp.file("out.pdf"), [&](int p) {
        if (p == 90) {
            // The change time moves with the clock's tick: let one pass since the file was made.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            rewrite_in_place();
        }
    });
    EXPECT_EQ(message,
              "image.pdf: The file changed while it was being merged. Please merge again.");
    EXPECT_FALSE(fs::exists(temp.file("out.pdf")));

    SCOPED_TRACE("swapped and put back");
    // 210 entries, all the same small file except one in the middle. A source may be listed many
    // times, so no more files are needed to get past the number kept open.
    Strings many(210, temp.file("a.pdf"));
    many[100] = image;
    bool swapped_out = false;
    const auto swap_message = merge_error(many, temp.file("many.pdf"), [&](int p) {
        // Values above 90 come while the output is written. The flag matters because many calls
        // follow: a second swap_out would try to move other.pdf when it is no longer there, and
        // the rename would throw.
        if (p > 90 && !swapped_out) {
            swap_out();
            swapped_out = true;
        } else if (p > 95 && swapped_out && !swapped_back) {
            swap_back();
        }
    });
    // If progress had jumped past the window, the swap would not have been undone and the checks
    // below would say nothing about this case.
    ASSERT_TRUE(swapped_back) << "no progress while writing: " << swap_message;
    EXPECT_EQ(swap_message,
              "image.pdf: The file changed while it was being merged. Please merge again.");
    EXPECT_FALSE(fs::exists(temp.file("many.pdf")));
    // With image.away gone and both names present, the folder is as it was before the swap, and
    // neither merge left a file.
    EXPECT_EQ(temp.names(),
              (Strings{"a.pdf", "b.pdf", "c.pdf", "d.pdf", "e.pdf", "image.pdf", "other.pdf"}));
}

TEST_F(MergeFaults, ManySourcesStayUnderTheOpenFileLimit) {
    // Lower the limit so that keeping every source open would run out of descriptors. Small
    // streams are read through qpdf's own copy, large ones straight from the file: both
    // must let go of a released source's descriptor.
    fixtures::write_large_flate_pdf(temp.file("large.pdf"), 5);
    const struct {
        const char* source;
        std::size_t count;
    } cases[] = {{"a.pdf", 250}, {"large.pdf", 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        struct rlimit old_limit {};
        ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old_limit), 0);
        struct rlimit low = old_limit;
        // Only the soft limit is lowered, so the process may raise it again without privileges. 64
        // is far below the 250 and 150 sources.
        low.rlim_cur = 64;
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
        Strings paths(c.count, temp.file(c.source));
        // A different last source proves that the merge got to the end of the list: its text must
        // be on the last page.
        paths.back() = temp.file("b.pdf");
        // The message is kept and the limit restored before anything is asserted. An ASSERT that
        // failed earlier would leave the low limit in place for the tests that follow.
        const auto message = merge_error(paths, temp.file("many.pdf"));
        ::setrlimit(RLIMIT_NOFILE, &old_limit);
        ASSERT_EQ(message, "");
        const auto texts = fixtures::page_texts(temp.file("many.pdf"));
        ASSERT_EQ(texts.size(), c.count);
        EXPECT_EQ(texts.back(), "b-1");
        // The next case writes to the same name, which a merge would refuse if it were still
        // taken.
        fs::remove(temp.file("many.pdf"));
    }
}

TEST(Commit, NeverReplacesAndLeavesTheWrittenFileOnlyUnderOneName) {
    TempFolder temp;
    fixtures::write_bytes(temp.file("w.tmp"), "new");
    fixtures::write_bytes(temp.file("taken.pdf"), "old");
    // The refused commit must leave w.tmp in place, since the next commit uses the same file under
    // a free name.
    EXPECT_THROW(commit_without_replacing(temp.file("w.tmp"), temp.file("taken.pdf")),
                 std::runtime_error);
    EXPECT_EQ(fixtures::read_bytes(temp.file("taken.pdf")), "old");
    commit_without_replacing(temp.file("w.tmp"), temp.file("free.pdf"));
    EXPECT_EQ(fixtures::read_bytes(temp.file("free.pdf")), "new");
    // The temporary name is gone after the commit: the file was moved, not copied.
    EXPECT_EQ(temp.names(), (Strings{"free.pdf", "taken.pdf"}));
}

TEST_F(MergeFaults, AFreeNameTakenBeforeTheCommitGivesWayToTheNextFreeOne) {
    // The next free name follows the rule that picked the destination: the numbered names
    // of the name it was picked from.
    const struct {
        std::string picked;
        // When set, numbering starts from this name and not from the picked one. "out (2).pdf"
        // picked from "out.pdf" moves on to "out (3).pdf", but picked for itself it becomes "out
        // (2) (2).pdf".
        std::string picked_from; // "" when the picked name was free itself
        Strings taken_meanwhile; // a name ending in "/" is taken by a folder
        std::string saved_as;
    } cases[] = {
        {"out.pdf", "", {"out.pdf"}, "out (2).pdf"},
        {"out.pdf", "", {"out.pdf/", "out (2).pdf"}, "out (3).pdf"},
        {"out (2).pdf", "out.pdf", {"out (2).pdf"}, "out (3).pdf"},
        {"out (3).pdf", "out.pdf", {"out (3).pdf"}, "out (2).pdf"}, // (2) was freed meanwhile
        {"out (2).pdf", "", {"out (2).pdf"}, "out (2) (2).pdf"},
        {"out (1).pdf", "", {"out (1).pdf"}, "out (1) (2).pdf"},
        {"..pdf", "", {"..pdf"}, "..pdf (2).pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picked);
        // The outputs go to a new folder for each case, so names taken in one do not affect the
        // next. The sources stay in the fixture's folder.
        TempFolder folder;
        std::string saved;
        try {
            saved = merge_pdfs(
                {temp.file("a.pdf"), temp.file("b.pdf")}, folder.file(c.picked),
                [&](int p) {
                    // Acts once, after the name was picked and before the commit, which is when
                    // another program could take it.
                    if (p != 90)
                        return;
                    for (const auto& name : c.taken_meanwhile) {
                        // A folder blocks a name just as a file does, so the commit must pass over
                        // it too.
                        if (name.back() == '/')
                            fs::create_directory(folder.file(name));
                        else
                            fixtures::write_bytes(folder.file(name), "someone else's " + name);
                    }
                },
                {.take_next_free_name = true,
                 .numbered_from = c.picked_from.empty() ? "" : folder.file(c.picked_from)});
        } catch (const std::exception& error) {
            // An exception is recorded as a failure of this case only, and the remaining cases
            // still run.
            ADD_FAILURE() << error.what();
            continue;
        }
        EXPECT_EQ(saved, folder.file(c.saved_as));
        EXPECT_EQ(fixtures::page_texts(folder.file(c.saved_as)), (Strings{"a-1", "b-1"}));
        // The folder should hold the saved file and whatever took the names, nothing more. The
        // slash that marks a folder in the table is dropped, and the list is sorted to match the
        // order of names().
        Strings expected_names{c.saved_as};
        for (const auto& name : c.taken_meanwhile) {
            if (name.back() == '/') {
                expected_names.push_back(name.substr(0, name.size() - 1));
                continue;
            }
            expected_names.push_back(name);
            EXPECT_EQ(fixtures::read_bytes(folder.file(name)), "someone else's " + name);
        }
        std::sort(expected_names.begin(), expected_names.end());
        EXPECT_EQ(folder.names(), expected_names) << "nothing else, no temporary file";
    }
}

TEST(Commit, TheTemporaryFileIsNeverAnExistingFileOrALink) {
    // A temporary name that is taken, by a file or by a planted link, is never opened: the
    // creation answers "taken" and another name is drawn.
    TempFolder temp;
    fixtures::write_bytes(temp.file("taken.tmp"), "someone else's");
    fixtures::write_bytes(temp.file("target"), "the link's target");
    fs::create_symlink(temp.file("target"), temp.file("link.tmp"));
    // The most telling case: an ordinary creating open follows a dangling link and makes the file
    // it points to. The last check shows that "nowhere" was not created.
    fs::create_symlink(temp.file("nowhere"), temp.file("dangling.tmp"));
    const int folder = open_folder(temp.path());
    ASSERT_GE(folder, 0);
    for (const char* name : {"taken.tmp", "link.tmp", "dangling.tmp"}) {
        SCOPED_TRACE(name);
        // A temporary file can be created relative to an open folder or by its full path. Both
        // ways must refuse a taken name with -1.
        const int by_folder = create_new_file_at(folder, name, temp.path());
        EXPECT_EQ(by_folder, -1);
        // Runs only if the expectation above failed, so that the descriptor does not stay open.
        if (by_folder >= 0)
            ::close(by_folder);
        const int by_path = create_new_file(temp.file(name), temp.path());
        EXPECT_EQ(by_path, -1);
        if (by_path >= 0)
            ::close(by_path);
    }
    ::close(folder);
    EXPECT_EQ(fixtures::read_bytes(temp.file("taken.tmp")), "someone else's");
    EXPECT_EQ(fixtures::read_bytes(temp.file("target")), "the link's target");
    EXPECT_FALSE(fs::exists(temp.file("nowhere")));
}
