// Real faults of real file systems: a disk that fills up, a read-only mount, a FAT drive
// without hard links. Mounting needs root; elsewhere these tests are skipped.
#include "child_run.h"
#include "core/os/interrupt_cleanup.h"
#include "core/os/output_commit.h"
#include "core/pdf/merge.h"
#include "image_pdfs.h"
#include "merge_outcome.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"
#include "test_mounts.h"

#include <gtest/gtest.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace tandrel;
using Strings = std::vector<std::string>;

namespace {

// The exit status of the command-line merger run by the shell with `args`, or -1 when it
// did not exit by itself (an abort, say).
int merger_status(const std::string& args) {
    const int status =
        std::system((std::string(TANDREL_MERGE_BINARY) + " " + args + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The merge of `sources` into `destination`, in a child that a hang cannot outlive: the
// failure message, "" on success, or what ended the child.
std::string merge_in_child(const Strings& sources, const std::string& destination) {
    const auto outcome = run_in_child([&] { return merge_error(sources, destination); }, 30);
    if (outcome.timed_out)
        return "timed out";
    if (outcome.signal != 0)
        return "ended by signal " + std::to_string(outcome.signal);
    return outcome.text;
}

} // namespace

// Small content streams: the disk fills up while qpdf finishes a stream's pipeline, which it
// does from a destructor, so the failure must never surface there as an exception.
TEST(MountedFaults, ADiskFillingUpAmongSmallStreamsFailsTheMergeAndLeavesNothing) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to mount a small tmpfs";
    TempFolder temp;
    fixtures::write_pdf(temp.file("a.pdf"), {.label = "A", .pages = 500});
    fixtures::write_pdf(temp.file("b.pdf"), {.label = "B", .pages = 500});
    const auto sources = "'" + temp.file("a.pdf") + "' '" + temp.file("b.pdf") + "'";
    // From less than one buffer of output to a few buffers.
    for (const char* size : {"16k", "64k", "112k"}) {
        SCOPED_TRACE(size);
        const auto disk = temp.file(std::string("disk-") + size);
        test_mounts::Tmpfs mount(disk, "size=" + std::string(size));
        ASSERT_TRUE(mount.mounted());

        const auto message =
            merge_error({temp.file("a.pdf"), temp.file("b.pdf")}, disk + "/out.pdf");
        EXPECT_EQ(message, "Could not write " + disk + "/out.pdf: No space left on device");
        EXPECT_TRUE(std::filesystem::is_empty(disk)) << "no temporary file, no output";

        EXPECT_EQ(merger_status("'" + disk + "/out.pdf' " + sources), 1);
        EXPECT_TRUE(std::filesystem::is_empty(disk)) << "no temporary file, no output";
    }
}

TEST(MountedFaults, AFullDiskFailsTheMergeAndLeavesNothing) {
    TempFolder temp;
    const auto disk = temp.file("disk");
    test_mounts::Tmpfs mount(disk, "size=2m");
    if (!mount.mounted())
        GTEST_SKIP() << "needs root to mount a small tmpfs";
    // Too large for the small disk: 3 MiB that do not compress.
    fixtures::write_noise_pdf(temp.file("big.pdf"), 3, 7);
    fixtures::write_pdf(temp.file("a.pdf"), {});
    const auto big = fixtures::read_bytes(temp.file("big.pdf"));

    const auto message = merge_error({temp.file("a.pdf"), temp.file("big.pdf")}, disk + "/out.pdf");
    EXPECT_EQ(message, "Could not write " + disk + "/out.pdf: No space left on device");
    EXPECT_TRUE(std::filesystem::is_empty(disk)) << "no temporary file, no output";
    EXPECT_EQ(fixtures::read_bytes(temp.file("big.pdf")), big);
}

// A disk whose write-back failed says so once, to the first flush that asks. Large outputs
// are flushed in the background while they are written, so that flush can be the one told:
// the merge must fail then although the last flush succeeds.
TEST(MountedFaults, AFailedFlushFailsTheMergeWhicheverFlushIsTold) {
#ifndef FLAKY_FLUSH_FS_BINARY
    GTEST_SKIP() << "needs libfuse3 (the test file system was not built)";
#else
    if (::geteuid() != 0 || ::access("/dev/fuse", R_OK | W_OK) != 0)
        GTEST_SKIP() << "needs root and /dev/fuse to mount the test file system";
    TempFolder temp;
    fixtures::write_pdf(temp.file("a.pdf"), {.label = "A"});
    fixtures::write_pdf(temp.file("b.pdf"), {.label = "B"});
    // 40 MiB of output that does not compress: flushed in the background on the way.
    fixtures::write_noise_pdf(temp.file("noise-1.pdf"), 20, 1);
    fixtures::write_noise_pdf(temp.file("noise-2.pdf"), 20, 2);
    const Strings small = {temp.file("a.pdf"), temp.file("b.pdf")};
    const Strings large = {temp.file("noise-1.pdf"), temp.file("noise-2.pdf")};
    struct Case {
        const char* name;
        const Strings& sources;
        int failing_flush; // counted from 1; 0: none fails
        bool fails;
    } cases[] = {
        {"small output, its only flush fails", small, 1, true},
        {"large output, a background flush fails", large, 1, true},
        // Only with flushes on the way is there a second one.
        {"large output, the second flush fails", large, 2, true},
        {"large output, no flush fails", large, 0, false},
        // The flush asked for after the write is the file's only one: the commit waits for
        // it and asks for no second, so no second can fail.
        {"small output, flushed once", small, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto backing = temp.file(std::string("backing-") + std::to_string(&c - cases));
        const auto disk = temp.file(std::string("disk-") + std::to_string(&c - cases));
        test_mounts::FlakyDisk mount(backing, disk, "", c.failing_flush);
        ASSERT_TRUE(mount.mounted());

        const auto message = merge_error(c.sources, disk + "/out.pdf");
        if (c.fails) {
            EXPECT_EQ(message, "Could not save " + disk + "/out.pdf: Input/output error");
            EXPECT_TRUE(std::filesystem::is_empty(disk)) << "no temporary file, no output";
        } else {
            EXPECT_EQ(message, "");
            QPDF written;
            written.processFile((disk + "/out.pdf").c_str());
            EXPECT_EQ(written.getAllPages().size(), 2u);
        }
    }
#endif
}

TEST(MountedFaults, AReadOnlyFolderFailsBeforeAnythingIsWritten) {
    TempFolder temp;
    const auto disk = temp.file("ro");
    test_mounts::Tmpfs mount(disk, "ro,size=1m");
    if (!mount.mounted())
        GTEST_SKIP() << "needs root to mount a read-only tmpfs";
    fixtures::write_pdf(temp.file("a.pdf"), {});
    fixtures::write_pdf(temp.file("b.pdf"), {});
    const auto message = merge_error({temp.file("a.pdf"), temp.file("b.pdf")}, disk + "/out.pdf");
    EXPECT_NE(message.find("Read-only file system"), std::string::npos) << message;

    // Before any source is read: a source that cannot be merged is not what is reported,
    // and the bar never moved.
    {
        std::FILE* broken = std::fopen(temp.file("broken.pdf").c_str(), "wb");
        ASSERT_TRUE(broken);
        std::fputs("%PDF-1.4\nnot really\n", broken);
        std::fclose(broken);
    }
    std::vector<int> reported;
    const auto early = merge_error({temp.file("a.pdf"), temp.file("broken.pdf")}, disk + "/out.pdf",
                                   [&](int percent) { reported.push_back(percent); });
    EXPECT_EQ(early, message);
    EXPECT_TRUE(reported.empty());
}

TEST(MountedFaults, AFatDriveWithoutHardLinksStillGetsTheFileAndNeverLosesOne) {
    if (!test_mounts::run_quietly("command -v fusefat") ||
        !test_mounts::run_quietly("command -v mkfs.vfat") ||
        ::access("/dev/fuse", R_OK | W_OK) != 0)
        GTEST_SKIP() << "needs fusefat, mkfs.vfat (dosfstools) and /dev/fuse";
    TempFolder temp;
    const auto image = temp.file("fat.img");
    ASSERT_TRUE(
        test_mounts::run_quietly("truncate -s 16M '" + image + "' && mkfs.vfat '" + image + "'"));
    const auto drive = temp.file("drive");
    test_mounts::Mount mount(drive, "fusefat -o rw+ '" + image + "' '" + drive + "'",
                             "fusermount -u '" + drive + "' || umount -l '" + drive + "'");
    if (!mount.mounted())
        GTEST_SKIP() << "could not mount the FAT image with fusefat";

    fixtures::write_pdf(temp.file("a.pdf"), {.label = "A"});
    fixtures::write_pdf(temp.file("b.pdf"), {.label = "B"});
    EXPECT_EQ(merge_error({temp.file("a.pdf"), temp.file("b.pdf")}, drive + "/out.pdf"), "");
    EXPECT_EQ(fixtures::page_texts(drive + "/out.pdf"), (Strings{"A-1", "B-1"}));

    // The name is taken now: the next merge under it fails and the file stays as it was.
    const auto first = fixtures::read_bytes(drive + "/out.pdf");
    const auto message = merge_error({temp.file("b.pdf"), temp.file("a.pdf")}, drive + "/out.pdf");
    EXPECT_NE(message.find("File exists"), std::string::npos) << message;
    EXPECT_EQ(fixtures::read_bytes(drive + "/out.pdf"), first);
    Strings names;
    for (auto& entry : std::filesystem::directory_iterator(drive))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, Strings{"out.pdf"}) << "no temporary file left";
}

// A read may return fewer bytes than asked for, and network and user-space file systems do.
// Each read must go on until it has what it asked for: taking a short read for the end of the
// file, or for nothing yet, made the merge hang or copy a stream one byte off.
TEST(MountedFaults, SourcesReadInPiecesMergeToTheirExactBytes) {
#ifndef FLAKY_FLUSH_FS_BINARY
    GTEST_SKIP() << "needs libfuse3 (the test file system was not built)";
#else
    if (!test_mounts::can_mount_fuse())
        GTEST_SKIP() << "needs root and /dev/fuse to mount the test file system";
    TempFolder temp;
    const auto backing = temp.file("backing");
    ::mkdir(backing.c_str(), 0755);
    fixtures::write_image_pdf(backing + "/a.pdf", 1);
    fixtures::write_image_pdf(backing + "/b.pdf", 2);
    const auto size = static_cast<long long>(std::filesystem::file_size(backing + "/a.pdf"));
    // Short reads in the read-ahead window at the end, in the cross-reference table and
    // through the stream data.
    std::string short_reads;
    for (int k = 1; k < 16; ++k)
        short_reads += " short=" + std::to_string(size * k / 16 + k);
    short_reads += " short=" + std::to_string(size - 100);
    const struct {
        const char* name;
        std::string options;
    } cases[] = {
        {"reads capped at 32 KiB", "cap=32768"},
        {"reads capped at 65,000 bytes", "cap=65000"},
        {"short reads at chosen offsets", short_reads},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto disk = temp.file("disk-" + std::to_string(&c - cases));
        test_mounts::FlakyDisk mount(backing, disk, c.options);
        ASSERT_TRUE(mount.mounted());
        const auto out = temp.file("out-" + std::to_string(&c - cases) + ".pdf");

        ASSERT_EQ(merge_in_child({disk + "/a.pdf", disk + "/b.pdf"}, out), "");
        auto expected = fixtures::page_streams(backing + "/a.pdf");
        const auto second = fixtures::page_streams(backing + "/b.pdf");
        expected.insert(expected.end(), second.begin(), second.end());
        const auto written = fixtures::page_streams(out);
        ASSERT_EQ(written.size(), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k) {
            SCOPED_TRACE(k);
            if (expected[k].filter.empty())
                EXPECT_EQ(written[k].decoded, expected[k].decoded);
            else
                EXPECT_EQ(written[k].raw, expected[k].raw);
        }
    }
#endif
}

// A program rewriting a source in place, or a sync client, can cut it short while it is
// read. Its end then comes before the end it had when it was opened: the merge must fail at
// once, naming the source, instead of reading on at the new end forever.
TEST(MountedFaults, ASourceCutShortWhileItIsReadFailsTheMergeNamingIt) {
#ifndef FLAKY_FLUSH_FS_BINARY
    GTEST_SKIP() << "needs libfuse3 (the test file system was not built)";
#else
    if (!test_mounts::can_mount_fuse())
        GTEST_SKIP() << "needs root and /dev/fuse to mount the test file system";
    TempFolder temp;
    const auto backing = temp.file("backing");
    ::mkdir(backing.c_str(), 0755);
    const struct {
        int read;    // the read, counted from 1, before which the file is cut
        int percent; // of its size
    } cases[] = {{1, 50}, {1, 90}, {1, 99}, {3, 50}, {6, 99}, {12, 90}};
    for (const auto& c : cases) {
        SCOPED_TRACE("cut to " + std::to_string(c.percent) + "% at read " + std::to_string(c.read));
        fixtures::write_image_pdf(backing + "/a.pdf", 1);
        fixtures::write_image_pdf(backing + "/b.pdf", 2);
        const auto size = std::filesystem::file_size(backing + "/b.pdf");
        const auto disk = temp.file("disk-" + std::to_string(&c - cases));
        const auto out = temp.file("out");
        ::mkdir(out.c_str(), 0755);
        test_mounts::FlakyDisk mount(
            backing, disk,
            "shrink=" + std::to_string(c.read) +
                ":b.pdf:" + std::to_string(size * static_cast<unsigned>(c.percent) / 100));
        ASSERT_TRUE(mount.mounted());

        // Only b.pdf is read through the test file system.
        EXPECT_EQ(merge_in_child({disk + "/b.pdf", backing + "/a.pdf"}, out + "/out.pdf"),
                  "b.pdf: The file changed while it was being merged. Please merge again.");
        EXPECT_TRUE(std::filesystem::is_empty(out)) << "no temporary file, no output";
    }
#endif
}

// The destination folder renamed while the merged file is written: every step after the
// temporary file's creation goes through the folder's descriptor, so the file is found and
// removed wherever the folder went; nothing is saved there under the user's name either.
// Both forms: a file without a name (here) and a hidden one (the test file system).
TEST(MountedFaults, AFolderRenamedWhileWrittenIntoLeavesNothingInIt) {
    TempFolder temp;
    fixtures::write_noise_pdf(temp.file("a.pdf"), 4, 1);
    fixtures::write_pdf(temp.file("b.pdf"), {.label = "B"});
    std::vector<std::string> roots = {temp.path()};
#ifdef FLAKY_FLUSH_FS_BINARY
    const auto backing = temp.file("backing");
    const auto disk = temp.file("disk");
    std::optional<test_mounts::FlakyDisk> mount;
    if (test_mounts::can_mount_fuse()) {
        mount.emplace(backing, disk, "");
        if (mount->mounted())
            roots.push_back(disk);
    }
#endif
    for (const auto& root : roots) {
        SCOPED_TRACE(root);
        const auto out = root + "/out";
        const auto moved = root + "/moved";
        ::mkdir(out.c_str(), 0755);
        bool renamed = false;
        const auto message =
            merge_error({temp.file("a.pdf"), temp.file("b.pdf")}, out + "/merged.pdf", [&](int p) {
                if (p > 90 && !renamed)
                    renamed = ::rename(out.c_str(), moved.c_str()) == 0;
            });
        ASSERT_TRUE(renamed);
        EXPECT_EQ(message, "Could not save " + out + "/merged.pdf: The folder " + out +
                               " was moved or removed while the merged file was written.");
        EXPECT_TRUE(std::filesystem::is_empty(moved)) << "nothing left in the moved folder";
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

// On a drive without hard links the final name is first taken by an empty placeholder, then
// the written file is renamed over it. A signal that ends the program in between must not
// leave that empty file under the user's name.
TEST(MountedFaults, ASignalBetweenPlaceholderAndRenameLeavesNoEmptyFile) {
#ifndef FLAKY_FLUSH_FS_BINARY
    GTEST_SKIP() << "needs libfuse3 (the test file system was not built)";
#else
    if (!test_mounts::can_mount_fuse())
        GTEST_SKIP() << "needs root and /dev/fuse to mount the test file system";
    TempFolder temp;
    fixtures::write_pdf(temp.file("a.pdf"), {.label = "A"});
    fixtures::write_pdf(temp.file("b.pdf"), {.label = "B"});
    const auto backing = temp.file("backing");
    const auto disk = temp.file("disk");
    test_mounts::FlakyDisk mount(backing, disk, "nolink=1 slow_create=merged.pdf:1500");
    ASSERT_TRUE(mount.mounted());

    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execl(TANDREL_MERGE_BINARY, TANDREL_MERGE_BINARY, (disk + "/merged.pdf").c_str(),
                temp.file("a.pdf").c_str(), temp.file("b.pdf").c_str(), nullptr);
        ::_exit(127);
    }
    ASSERT_GT(child, 0);
    // The placeholder exists behind the mount while its creation has not yet returned.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!std::filesystem::exists(backing + "/merged.pdf") &&
           std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(std::filesystem::exists(backing + "/merged.pdf"));
    ::kill(child, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(backing))
        left.push_back(entry.path().filename().string() + " " + std::to_string(entry.file_size()));
    EXPECT_EQ(left, std::vector<std::string>{}) << "no placeholder, no temporary file";
#endif
}

// Where the file system gives the temporary file a name (here: no unnamed files on FUSE), a
// signal during a write removes it however many merges the process ran before, as the
// window runs them one after the other.
TEST(MountedFaults, ASignalAfterManyMergesStillRemovesTheNamedTemporaryFile) {
#ifndef FLAKY_FLUSH_FS_BINARY
    GTEST_SKIP() << "needs libfuse3 (the test file system was not built)";
#else
    if (!test_mounts::can_mount_fuse())
        GTEST_SKIP() << "needs root and /dev/fuse to mount the test file system";
    TempFolder temp;
    fixtures::write_pdf(temp.file("a.pdf"), {.label = "A"});
    fixtures::write_pdf(temp.file("b.pdf"), {.label = "B"});
    const auto backing = temp.file("backing");
    const auto disk = temp.file("disk");
    test_mounts::FlakyDisk mount(backing, disk, "");
    ASSERT_TRUE(mount.mounted());
    constexpr int earlier_merges = 20;
    bool saw_named_temporary = false;
    const auto outcome = run_in_child(
        [&] {
            tandrel::remove_temporary_files_when_interrupted();
            for (int k = 0; k < earlier_merges; ++k)
                tandrel::merge_pdfs({temp.file("a.pdf"), temp.file("b.pdf")},
                                    disk + "/" + std::to_string(k) + ".pdf");
            // Ended by the signal while the last one is written.
            tandrel::merge_pdfs(
                {temp.file("a.pdf"), temp.file("b.pdf")}, disk + "/last.pdf", [&](int p) {
                    if (p <= 90)
                        return;
                    for (const auto& entry : std::filesystem::directory_iterator(disk))
                        saw_named_temporary =
                            saw_named_temporary || entry.path().extension() == ".tmp";
                    if (saw_named_temporary)
                        std::raise(SIGTERM);
                });
            return std::string(saw_named_temporary ? "the signal did not end the merge"
                                                   : "the temporary file had no name");
        },
        60);
    ASSERT_FALSE(outcome.timed_out);
    EXPECT_EQ(outcome.signal, SIGTERM) << outcome.text;
    Strings left;
    for (const auto& entry : std::filesystem::directory_iterator(disk))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    Strings expected;
    for (int k = 0; k < earlier_merges; ++k)
        expected.push_back(std::to_string(k) + ".pdf");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
#endif
}

// Without hard links or renames that refuse to replace, the final name is reserved by an
// empty placeholder and the written file renamed over it. When that rename fails, the
// placeholder goes too: no empty file is left under the user's name.
TEST(MountedFaults, APlaceholderWhoseRenameFailsIsRemoved) {
#ifndef FLAKY_FLUSH_FS_BINARY
    GTEST_SKIP() << "needs libfuse3 (the test file system was not built)";
#else
    if (!test_mounts::can_mount_fuse())
        GTEST_SKIP() << "needs root and /dev/fuse to mount the test file system";
    TempFolder temp;
    const auto backing = temp.file("backing");
    const auto disk = temp.file("disk");
    test_mounts::FlakyDisk mount(backing, disk, "nolink=1");
    ASSERT_TRUE(mount.mounted());
    // A folder cannot be renamed over a file, so the rename over the placeholder fails.
    std::filesystem::create_directory(disk + "/written");
    EXPECT_THROW(tandrel::commit_without_replacing(disk + "/written", disk + "/merged.pdf"),
                 std::runtime_error);
    Strings left;
    for (const auto& entry : std::filesystem::directory_iterator(disk))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, Strings{"written"});
#endif
}

// A write-back that fails only when the file is closed (network file systems report it there)
// fails the merge; a temporary name that cannot be removed after the file got its own is said,
// with the file kept.
TEST(MountedFaults, ACloseOrRemovalThatFailsAfterTheWriteIsReported) {
#ifndef FLAKY_FLUSH_FS_BINARY
    GTEST_SKIP() << "needs libfuse3 (the test file system was not built)";
#else
    if (!test_mounts::can_mount_fuse())
        GTEST_SKIP() << "needs root and /dev/fuse to mount the test file system";
    TempFolder temp;
    fixtures::write_pdf(temp.file("a.pdf"), {.label = "A"});
    fixtures::write_pdf(temp.file("b.pdf"), {.label = "B"});
    const struct {
        const char* option;
        bool saved;
    } cases[] = {{"close_fails=1", false}, {"unlink_fails=1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        const auto backing = temp.file(std::string("backing-") + c.option);
        const auto disk = temp.file(std::string("disk-") + c.option);
        test_mounts::FlakyDisk mount(backing, disk, c.option);
        ASSERT_TRUE(mount.mounted());
        const auto message =
            merge_error({temp.file("a.pdf"), temp.file("b.pdf")}, disk + "/out.pdf");
        if (!c.saved) {
            EXPECT_EQ(message, "Could not save " + disk + "/out.pdf: Input/output error");
            EXPECT_TRUE(std::filesystem::is_empty(disk)) << "no temporary file, no output";
            continue;
        }
        EXPECT_EQ(message.rfind("The merged file was saved as " + disk +
                                    "/out.pdf, but its "
                                    "temporary copy .tandrel-",
                                0),
                  0u)
            << message;
        EXPECT_NE(message.find("could not be removed: Device or resource busy"), std::string::npos)
            << message;
        EXPECT_EQ(fixtures::page_texts(disk + "/out.pdf"), (Strings{"A-1", "B-1"}));
    }
#endif
}

// Where the final name is reserved by an empty file of ours (a drive without links), a name
// another program takes just before the reservation is never opened or renamed over.
TEST(MountedFaults, ANameTakenJustBeforeItIsReservedIsLeftToItsOwner) {
#ifndef FLAKY_FLUSH_FS_BINARY
    GTEST_SKIP() << "needs libfuse3 (the test file system was not built)";
#else
    if (!test_mounts::can_mount_fuse())
        GTEST_SKIP() << "needs root and /dev/fuse to mount the test file system";
    TempFolder temp;
    fixtures::write_pdf(temp.file("a.pdf"), {.label = "A"});
    fixtures::write_pdf(temp.file("b.pdf"), {.label = "B"});
    const auto backing = temp.file("backing");
    const auto disk = temp.file("disk");
    test_mounts::FlakyDisk mount(backing, disk, "nolink=1 taken_on_rename=1");
    ASSERT_TRUE(mount.mounted());
    const auto message = merge_error({temp.file("a.pdf"), temp.file("b.pdf")}, disk + "/out.pdf");
    EXPECT_EQ(message, "Could not save " + disk + "/out.pdf: File exists");
    EXPECT_EQ(fixtures::read_bytes(disk + "/out.pdf"), "taken");
    Strings left;
    for (const auto& entry : std::filesystem::directory_iterator(disk))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, Strings{"out.pdf"}) << "no temporary file left";
#endif
}
