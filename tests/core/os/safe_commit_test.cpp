// The commit of the merged file as the disk sees it: the file synced once, its new name
// forced to disk with its folder, its owner-only access rights, and a signal at the
// rename over a placeholder. The three ways a file gets its name are each taken: a file
// without a name linked in (a local folder), a hidden file linked (the test file system,
// which makes no unnamed files) and a placeholder renamed over (the same without links, as
// on a FAT drive). What strace shows of the calls is read from its log.
#include "child_run.h"
#include "merge_outcome.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"
#include "test_mounts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;
using test_mounts::can_mount_fuse;

namespace {

bool have_strace() {
    return test_mounts::run_quietly("strace -f -o /dev/null true");
}

// tandrel-merge run under strace with `options` (its log in `log`), its own output gone;
// the status waitpid gives. A hang ends by the alarm the child takes along.
int traced_merge(const std::string& log, const Strings& options, const Strings& merge_args) {
    Strings args = {"strace", "-f", "-y", "-o", log};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(TANDREL_MERGE_BINARY);
    args.insert(args.end(), merge_args.begin(), merge_args.end());
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::alarm(60);
        std::vector<char*> argv;
        for (auto& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    return status;
}

Strings lines_of(const std::string& path) {
    std::ifstream in(path);
    Strings lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The call a line of the log starts ("fsync"), after the process number; "" for the rest
// of a call (" <... fsync resumed>") and for signals.
std::string call_of(const std::string& line) {
    const auto start = line.find_first_not_of("0123456789 ");
    const auto open = line.find('(', start);
    if (start == std::string::npos || open == std::string::npos || line[start] == '<' ||
        line[start] == '-' || line[start] == '+')
        return "";
    return line.substr(start, open - start);
}

// The path strace shows for the descriptor a call gets first: "fsync(5</a/b>)" -> "/a/b".
std::string first_descriptor_path(const std::string& line) {
    const auto open = line.find('<', line.find('('));
    const auto close = line.find('>', open);
    if (open == std::string::npos || close == std::string::npos)
        return "";
    return line.substr(open + 1, close - open - 1);
}

// The folders the merged file goes to, one for each way it gets its name there. Those on the
// test file system are left out where it cannot be mounted.
struct Target {
    std::string way;
    std::string folder;  // where the destination is
    std::string backing; // the folder mirrored there, "" for a local one
};

class Targets {
public:
    // `options` for the test file system; `tag` sets the folders of these targets apart.
    explicit Targets(const TempFolder& temp, const std::string& options = "",
                     const std::string& tag = "") {
        const auto local = temp.file("local" + tag);
        fs::create_directory(local);
        list_.push_back({"unnamed file linked", local, ""});
#ifdef FLAKY_FLUSH_FS_BINARY
        if (!can_mount_fuse())
            return;
        const struct {
            const char* way;
            const char* name;
            std::string options;
        } mounted[] = {
            {"hidden file linked", "linked", options},
            {"placeholder renamed over", "renamed", "nolink=1 " + options},
        };
        for (const auto& m : mounted) {
            const auto backing = temp.file(std::string("backing-") + m.name + tag);
            const auto disk = temp.file(std::string("disk-") + m.name + tag);
            disks_.push_back(std::make_unique<test_mounts::FlakyDisk>(backing, disk, m.options));
            if (disks_.back()->mounted())
                list_.push_back({m.way, disk, backing});
        }
#else
        (void)options;
#endif
    }
    const std::vector<Target>& list() const {
        return list_;
    }

private:
    std::vector<std::unique_ptr<test_mounts::Mount>> disks_;
    std::vector<Target> list_;
};

std::string octal(unsigned mode) {
    char text[8];
    std::snprintf(text, sizeof text, "0%03o", mode);
    return text;
}

Strings names_in(const std::string& folder) {
    Strings names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SafeCommit : public ::testing::Test {
protected:
    void SetUp() override {
        fixtures::write_pdf(temp.file("a.pdf"), {.label = "A"});
        fixtures::write_pdf(temp.file("b.pdf"), {.label = "B"});
    }
    Strings sources() const { return {temp.file("a.pdf"), temp.file("b.pdf")}; }
    TempFolder temp;
};

} // namespace

// A name is on disk only once its folder is: the folder is synced after the name is given,
// or a power cut could lose a file reported saved. The file itself is synced once after its
// last write; a second sync found nothing to store but cost a round trip to the server on
// network and user-space file systems.
TEST_F(SafeCommit, TheFileIsSyncedOnceAndItsFolderAfterItHasItsName) {
    if (!have_strace())
        GTEST_SKIP() << "needs strace";
    Targets targets(temp);
    for (const auto& target : targets.list()) {
        SCOPED_TRACE(target.way);
        const auto log = temp.file("strace.log");
        const int status =
            traced_merge(log, {"-e", "trace=fsync,fdatasync,renameat,renameat2,linkat"},
                         {target.folder + "/out.pdf", temp.file("a.pdf"), temp.file("b.pdf")});
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(fixtures::page_texts(target.folder + "/out.pdf"), (Strings{"A-1", "B-1"}));

        const auto folder = fs::canonical(target.folder).string();
        const auto lines = lines_of(log);
        std::size_t named_at = lines.size(); // the line of the call that gave the name
        std::vector<std::size_t> folder_syncs;
        Strings file_syncs;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const auto call = call_of(lines[k]);
            if ((call == "linkat" || call == "renameat" || call == "renameat2") &&
                lines[k].find("out.pdf") != std::string::npos &&
                lines[k].find(" = 0") != std::string::npos)
                named_at = k;
            if (call != "fsync" && call != "fdatasync")
                continue;
            if (first_descriptor_path(lines[k]) == folder)
                folder_syncs.push_back(k);
            else
                file_syncs.push_back(first_descriptor_path(lines[k]));
        }
        ASSERT_LT(named_at, lines.size()) << "no call gave the name";
        // The way taken is the one meant. (A local folder on a file system without unnamed
        // files, such as overlayfs before Linux 6.6, links a hidden file in instead.)
        const std::map<std::string, std::string> naming_call = {
            {"unnamed file linked", "linkat("},
            {"hidden file linked", "linkat("},
            {"placeholder renamed over", "renameat("}};
        EXPECT_NE(lines[named_at].find(naming_call.at(target.way)), std::string::npos)
            << lines[named_at];
        ASSERT_EQ(file_syncs.size(), 1u) << ::testing::PrintToString(file_syncs);
        EXPECT_EQ(file_syncs[0].rfind(folder + "/", 0), 0u)
            << "the written file, in the folder: " << file_syncs[0];
        ASSERT_EQ(folder_syncs.size(), 1u);
        EXPECT_GT(folder_syncs[0], named_at) << "the folder synced after the name was given";
    }
}

// The merged file is its owner's only, while it is written and once saved, whatever the
// umask would give a new file.
TEST_F(SafeCommit, TheSavedFileIsItsOwnersOnlyWhateverTheUmask) {
    Targets targets(temp);
    const mode_t umasks[] = {022, 077, 002, 027, 0};
    for (const auto& target : targets.list()) {
        for (const mode_t umask : umasks) {
            SCOPED_TRACE(target.way + ", umask " + octal(umask));
            const auto out = target.folder + "/out-" + std::to_string(umask) + ".pdf";
            // The umask is the whole process's: changed in a child.
            const auto outcome = run_in_child(
                [&] {
                    ::umask(umask);
                    std::string while_written = "no name";
                    const auto message = merge_error(sources(), out, [&](int percent) {
                        if (percent <= 90)
                            return;
                        for (const auto& entry : fs::directory_iterator(target.folder)) {
                            struct stat info {};
                            if (entry.path().extension() == ".tmp" &&
                                ::stat(entry.path().c_str(), &info) == 0)
                                while_written = octal(info.st_mode & 0777);
                        }
                    });
                    return message + "|" + while_written;
                },
                60);
            ASSERT_EQ(outcome.signal, 0) << outcome.text;
            const auto bar = outcome.text.find('|');
            ASSERT_EQ(outcome.text.substr(0, bar), "");
            struct stat info {};
            ASSERT_EQ(::stat(out.c_str(), &info), 0);
            EXPECT_EQ(octal(info.st_mode & 0777), "0600");
            // A hidden file is seen by its name while written (always on the test file
            // system); an unnamed one is not.
            const auto while_written = outcome.text.substr(bar + 1);
            if (target.backing.empty() && while_written == "no name")
                continue;
            EXPECT_EQ(while_written, "0600");
        }
    }
}

// After the name is given, the folder's sync can still fail. A file system that cannot sync
// folders says so (EINVAL): nothing is lost by it and the merge stands. A disk that fails it
// (EIO) fails the merge with the system's message, saying that the file was saved: it is
// there, complete, and stays.
TEST_F(SafeCommit, AFolderSyncThatFailsAfterTheNameIsGivenIsToldAndTheFileStays) {
#ifndef FLAKY_FLUSH_FS_BINARY
    GTEST_SKIP() << "needs libfuse3 (the test file system was not built)";
#else
    if (!can_mount_fuse())
        GTEST_SKIP() << "needs root and /dev/fuse to mount the test file system";
    for (const char* error : {"EINVAL", "EIO"}) {
        Targets targets(temp, std::string("fsyncdir_fails=") + error, std::string("-") + error);
        for (const auto& target : targets.list()) {
            if (target.backing.empty())
                continue; // a local folder syncs
            SCOPED_TRACE(target.way + ", " + error);
            const auto out = target.folder + "/out.pdf";
            const auto message = merge_error(sources(), out);
            if (std::string(error) == "EINVAL")
                EXPECT_EQ(message, "");
            else
                EXPECT_EQ(message, "The merged file was saved as " + out +
                                       ", but the disk failed to confirm that its name is "
                                       "stored: Input/output error");
            EXPECT_EQ(fixtures::page_texts(out), (Strings{"A-1", "B-1"}));
            EXPECT_EQ(names_in(target.backing), Strings{"out.pdf"}) << "no temporary file left";
        }
    }
#endif
}

// Without hard links, an empty placeholder of ours takes the final name and the written file
// is renamed over it. A signal that ends the program at that rename must leave either
// nothing (the rename did not happen) or the whole merged file (it did): never the empty
// placeholder under the user's name, never a saved file removed. strace sends the signal
// as the rename returns; with an error given for it, the rename does not happen.
TEST_F(SafeCommit, ASignalAtTheRenameOverThePlaceholderLeavesNothingOrTheWholeFile) {
#ifndef FLAKY_FLUSH_FS_BINARY
    GTEST_SKIP() << "needs libfuse3 (the test file system was not built)";
#else
    if (!can_mount_fuse())
        GTEST_SKIP() << "needs root and /dev/fuse to mount the test file system";
    if (!have_strace())
        GTEST_SKIP() << "needs strace";
    const struct {
        int signal;
        const char* name; // as strace spells it
        bool renamed;
    } cases[] = {
        {SIGTERM, "TERM", false}, {SIGTERM, "TERM", true},  {SIGINT, "INT", false},
        {SIGHUP, "HUP", true},    {SIGPIPE, "PIPE", false},
    };
    for (const auto& c : cases) {
        const auto label = std::string(c.name) + (c.renamed ? "-renamed" : "-not-renamed");
        SCOPED_TRACE(label);
        const auto backing = temp.file("backing-" + label);
        const auto disk = temp.file("disk-" + label);
        test_mounts::FlakyDisk mount(backing, disk, "nolink=1");
        ASSERT_TRUE(mount.mounted());
        // The plain rename is the one over the placeholder: the rename that would refuse to
        // replace is refused by the file system first.
        std::string inject = "inject=renameat:signal=" + std::string(c.name) + ":when=1";
        if (!c.renamed)
            inject += ":error=EINTR";
        const auto log = temp.file("strace-" + label + ".log");
        const int status =
            traced_merge(log, {"-e", "trace=renameat,renameat2", "-e", inject},
                         {disk + "/merged.pdf", temp.file("a.pdf"), temp.file("b.pdf")});
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
        bool injected = false;
        for (const auto& line : lines_of(log))
            injected = injected || line.find("--- SIG" + std::string(c.name)) == 0 ||
                       line.find(" --- SIG" + std::string(c.name)) != std::string::npos;
        EXPECT_TRUE(injected) << "the signal was sent at the rename";
        if (c.renamed) {
            EXPECT_EQ(names_in(backing), Strings{"merged.pdf"});
            EXPECT_EQ(fixtures::page_texts(backing + "/merged.pdf"), (Strings{"A-1", "B-1"}));
        } else {
            EXPECT_EQ(names_in(backing), Strings{}) << "no placeholder, no temporary file";
        }
    }
#endif
}
