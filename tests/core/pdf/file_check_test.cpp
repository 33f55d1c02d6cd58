/*
 * Checks the screening of files before a merge: size_text, which words a file size, and
 * check_files with its single-path form check_file. check_files sorts a list of paths into
 * accepted records and error lines, both in the order of the input, and the tests feed it good,
 * encrypted, damaged, misnamed, linked and unreadable files. The FileCheck fixture gives each test
 * its own temporary folder and a helper that writes PDFs into it. Symbolic links, permissions and
 * fork are used directly, so the tests need a POSIX system.
 */
#include "core/pdf/file_check.h"
#include "core/pdf/pdf_open.h"
#include "odd_pdfs.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace tandrel;
using fixtures::Encryption;

// Below 1048576 bytes the size is in whole kilobytes, rounded down but never under 1: 2047 bytes
// are still "1 KB". From there on it is in megabytes with one decimal, and no larger unit follows.
TEST(SizeText, FollowsTheKilobyteAndMegabyteRule) {
    const struct {
        std::uintmax_t bytes;
        const char* text;
    } cases[] = {
        {0, "1 KB"},
        {700, "1 KB"},
        {2 * 1024 - 1, "1 KB"},
        {2 * 1024, "2 KB"},
        {1048576 - 1, "1023 KB"},
        {1048576, "1.0 MB"},
        {static_cast<std::uintmax_t>(1.05 * 1048576) + 1, "1.1 MB"},
        {1048576 + 1048576 / 2, "1.5 MB"},
        // Exact halves of a tenth go to the even tenth, as printf("%.1f") rounds them.
        {1048576 + 1048576 / 4, "1.2 MB"},
        {1048576 + 1048576 * 3 / 4, "1.8 MB"},
        {2 * 1048576 + 1048576 / 4, "2.2 MB"},
        {1048576 + 1048576 / 4 + 1, "1.3 MB"},
        {1024ull * 1048576, "1024.0 MB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(size_text(c.bytes), c.text) << c.bytes;
}

class FileCheck : public ::testing::Test {
protected:
    // Writes a PDF under the name into the test's folder and returns its full path. A recipe left
    // out means the fixture's defaults.
    std::string pdf(const std::string& name, fixtures::Recipe recipe = {}) {
        const std::string path = temp.file(name);
        fixtures::write_pdf(path, recipe);
        return path;
    }
    TempFolder temp;
};

TEST_F(FileCheck, AcceptsReadablePdfsWithTheirRecords) {
    const auto plain = pdf("plain.pdf", {.pages = 3});
    const auto upper = pdf("report.PDF");
    fs::create_symlink(plain, temp.file("a.pdf"));
    // The link is made before its target exists, which is allowed. Its own name ends in .pdf while
    // the target's does not, so acceptance shows that the extension is judged on the path as
    // given, before links are resolved.
    fs::create_symlink(temp.file("target-without-extension"), temp.file("b.pdf"));
    fs::copy_file(plain, temp.file("target-without-extension"));

    const auto result = check_files({plain, upper, temp.file("a.pdf"), temp.file("b.pdf")});
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    ASSERT_EQ(result.accepted.size(), 4u);
    // The temporary folder may itself lie behind a link, so the expected paths are built from its
    // resolved form, as in the records.
    const std::string real = fs::canonical(temp.path()).string();
    EXPECT_EQ(result.accepted[0].path, real + "/plain.pdf");
    EXPECT_EQ(result.accepted[0].pages, 3);
    EXPECT_EQ(result.accepted[0].size_text, size_text(fs::file_size(plain)));
    EXPECT_EQ(result.accepted[1].pages, 1);
    // The first and third records name the same file: equal targets are not merged into one.
    EXPECT_EQ(result.accepted[2].path, real + "/plain.pdf") << "links are resolved";
    EXPECT_EQ(result.accepted[3].path, real + "/target-without-extension");
}

TEST_F(FileCheck, OpensEveryEncryptionWithAnEmptyUserPassword) {
    for (auto kind :
         {Encryption::Rc4_40, Encryption::Rc4_128, Encryption::Aes128, Encryption::Aes256}) {
        const auto path = pdf("open.pdf", {.pages = 2, .encryption = kind});
        const auto record = check_file(path);
        EXPECT_EQ(record.pages, 2) << static_cast<int>(kind);
    }
}

TEST_F(FileCheck, RefusesWithOneLinePerPathInOrder) {
    const auto good = pdf("good.pdf");
    const auto locked =
        pdf("locked.pdf", {.encryption = Encryption::Aes256, .user_password = "pw"});
    const auto locked_rc4 =
        pdf("locked4.pdf", {.encryption = Encryption::Rc4_128, .user_password = "pw"});
    const auto empty_doc = pdf("nopages.pdf", {.pages = 0});
    fixtures::write_bytes(temp.file("garbage.pdf"), "%PDF-1.7\nthis is not a pdf at all\n");
    fixtures::write_bytes(temp.file("zero.pdf"), "");
    auto truncated = fixtures::read_bytes(good);
    // The first third of a valid file keeps its header but loses the end, where a PDF's trailer
    // is.
    fixtures::write_bytes(temp.file("truncated.pdf"), truncated.substr(0, truncated.size() / 3));
    fs::create_directory(temp.file("folder.pdf"));
    fs::copy_file(good, temp.file("noext"));
    // std::filesystem would see the extension ".pdf" in this name, yet it is expected to be
    // refused, as is the next one, whose extension ends in a space.
    fs::copy_file(good, temp.file("..pdf"));
    fs::copy_file(good, temp.file("space.pdf "));
    fs::create_symlink(temp.file("nowhere.pdf"), temp.file("dangling.pdf"));

    // Fourteen paths, of which the two copies of the good file are accepted; the other twelve give
    // errors 0 to 11 in this order.
    const std::vector<std::string> paths = {
        locked,
        good,
        locked_rc4,
        empty_doc,
        temp.file("garbage.pdf"),
        temp.file("zero.pdf"),
        temp.file("truncated.pdf"),
        temp.file("folder.pdf"),
        temp.file("noext"),
        temp.file("..pdf"),
        temp.file("space.pdf "),
        temp.file("dangling.pdf"),
        temp.file("missing.pdf"),
        good,
    };
    const auto result = check_files(paths);
    ASSERT_EQ(result.accepted.size(), 2u) << "the same path twice gives two records";
    const std::string password = PASSWORD_MESSAGE;
    const std::string not_pdf = NOT_A_PDF_MESSAGE;
    ASSERT_EQ(result.errors.size(), 12u);
    EXPECT_EQ(result.errors[0], "locked.pdf: " + password);
    EXPECT_EQ(result.errors[1], "locked4.pdf: " + password);
    EXPECT_EQ(result.errors[2], "nopages.pdf: This PDF has no pages.");
    for (int i : {3, 4, 5}) {
        // Damaged files: qpdf's own words, without the path repeated inside them.
        const auto& line = result.errors[static_cast<std::size_t>(i)];
        EXPECT_EQ(line.find(temp.path()), std::string::npos) << line;
        // The message starts two characters after the colon is found, so this asks for at least
        // two characters of it. In "zero.pdf: " the colon is at 8, and the line must be longer
        // than 11.
        EXPECT_GT(line.size(), line.find(": ") + 3) << line;
    }
    EXPECT_EQ(result.errors[3].rfind("garbage.pdf: ", 0), 0u);
    EXPECT_EQ(result.errors[6], "folder.pdf: " + not_pdf);
    EXPECT_EQ(result.errors[7], "noext: " + not_pdf);
    EXPECT_EQ(result.errors[8], "..pdf: " + not_pdf);
    EXPECT_EQ(result.errors[9], "space.pdf : " + not_pdf);
    EXPECT_EQ(result.errors[10], "dangling.pdf: " + not_pdf);
    EXPECT_EQ(result.errors[11], "missing.pdf: " + not_pdf);
}

// These encryption dictionaries name a handler other than the standard password one. The user gets
// the same message as for a password, not a report of damage.
TEST_F(FileCheck, FilesLockedForCertificatesOrDrmAsForAPassword) {
    const std::string password = PASSWORD_MESSAGE;
    for (const char* filter : {"/Adobe.PubSec", "/Example.DRM"}) {
        SCOPED_TRACE(filter);
        const auto path = temp.file("locked.pdf");
        fixtures::write_foreign_encryption_pdf(path, filter);
        const auto result = check_files({path});
        ASSERT_EQ(result.errors.size(), 1u);
        EXPECT_EQ(result.errors[0], "locked.pdf: " + password);
    }
}

TEST_F(FileCheck, RelativePathsAreCheckedAgainstTheCurrentFolder) {
    pdf("rel.pdf");
    const auto previous = fs::current_path();
    // The current folder belongs to the whole process. It is put back before the first ASSERT,
    // which could leave the test early and strand later tests here.
    fs::current_path(temp.path());
    const auto result = check_files({"rel.pdf", "sub/none.pdf"});
    fs::current_path(previous);
    ASSERT_EQ(result.accepted.size(), 1u);
    EXPECT_EQ(result.accepted[0].path, fs::canonical(temp.file("rel.pdf")).string());
    // Only the file name is shown, without "sub/". The sentence is written out here, so a change
    // to its wording is noticed.
    EXPECT_EQ(result.errors, std::vector<std::string>{"none.pdf: Please choose a PDF file."});
}

TEST_F(FileCheck, UnreadableFileGivesTheSystemMessage) {
    const auto path = pdf("secret.pdf");
    // Others may pass through the folder but not list it, so the unprivileged child can reach the
    // file and is refused by the file's own permissions.
    fs::permissions(temp.path(),
                    fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
    fs::permissions(path, fs::perms::none);
    if (::geteuid() != 0) {
        const auto result = check_files({path});
        ASSERT_EQ(result.errors.size(), 1u);
        EXPECT_EQ(result.errors[0], "secret.pdf: Permission denied");
        return;
    }
    // Root reads everything: check as an ordinary user in a child process.
    int channel[2];
    // A failed check inside the child would be lost to the parent's test run, so the child only
    // sends its line through this pipe and the parent compares it.
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // The group goes first: once the user id is given up, the process may no longer change its
        // group. Exit code 2 tells the parent that the switch was impossible. _exit ends the child
        // without the cleanup inherited from the parent, such as destructors and exit handlers.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        const auto result = check_files({path});
        const std::string line = result.errors.empty() ? "accepted" : result.errors[0];
        const auto written = ::write(channel[1], line.data(), line.size());
        ::_exit(written == static_cast<ssize_t>(line.size()) ? 0 : 3);
    }
    ::close(channel[1]);
    std::string line;
    char buffer[256];
    // read returns 0 only when no write end is open any more, which is why the parent closes its
    // own copy first; otherwise this loop would wait forever.
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        line.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    // The child is waited for after the pipe is drained, so it cannot be stuck writing while the
    // parent waits for its end.
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2)
        GTEST_SKIP() << "cannot switch to an unprivileged user here";
    EXPECT_EQ(line, "secret.pdf: Permission denied");
}
