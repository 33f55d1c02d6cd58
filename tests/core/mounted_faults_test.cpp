// Real faults of real file systems: a disk that fills up, a read-only mount, a FAT drive
// without hard links. Mounting needs root; elsewhere these tests are skipped.
#include "core/pdf/merge.h"
#include "merge_outcome.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tandrel;
using Strings = std::vector<std::string>;

namespace {

bool run(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// A file system mounted on a folder for the length of a test.
class Mount {
public:
    Mount(const std::string& folder, const std::string& mount_command, const std::string& unmount)
        : folder_(folder), unmount_(unmount) {
        ::mkdir(folder.c_str(), 0755);
        mounted_ = ::geteuid() == 0 && run(mount_command);
    }
    ~Mount() {
        if (mounted_)
            run(unmount_);
    }
    bool mounted() const { return mounted_; }

private:
    std::string folder_;
    std::string unmount_;
    bool mounted_ = false;
};

// The exit status of the command-line merger run by the shell with `args`, or -1 when it
// did not exit by itself (an abort, say).
int merger_status(const std::string& args) {
    const int status =
        std::system((std::string(TANDREL_MERGE_BINARY) + " " + args + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
        Mount mount(disk, "mount -t tmpfs -o size=" + std::string(size) + " tmpfs '" + disk + "'",
                    "umount -l '" + disk + "'");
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
    Mount mount(disk, "mount -t tmpfs -o size=2m tmpfs '" + disk + "'", "umount -l '" + disk + "'");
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto backing = temp.file(std::string("backing-") + std::to_string(&c - cases));
        const auto disk = temp.file(std::string("disk-") + std::to_string(&c - cases));
        ::mkdir(backing.c_str(), 0755);
        Mount mount(disk,
                    std::string(FLAKY_FLUSH_FS_BINARY) + " '" + backing + "' '" + disk + "' " +
                        std::to_string(c.failing_flush),
                    "fusermount3 -u '" + disk + "' || umount -l '" + disk + "'");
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
    Mount mount(disk, "mount -t tmpfs -o ro,size=1m tmpfs '" + disk + "'",
                "umount -l '" + disk + "'");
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
    if (!run("command -v fusefat") || !run("command -v mkfs.vfat") ||
        ::access("/dev/fuse", R_OK | W_OK) != 0)
        GTEST_SKIP() << "needs fusefat, mkfs.vfat (dosfstools) and /dev/fuse";
    TempFolder temp;
    const auto image = temp.file("fat.img");
    ASSERT_TRUE(run("truncate -s 16M '" + image + "' && mkfs.vfat '" + image + "'"));
    const auto drive = temp.file("drive");
    Mount mount(drive, "fusefat -o rw+ '" + image + "' '" + drive + "'",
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
