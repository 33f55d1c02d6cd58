#include "core/pdf/file_check.h"
#include "image_files.h"
#include "odd_pdfs.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

struct Run {
    int status = -1;
    std::string output; // stdout and stderr together
};

std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// `shell_setup` runs in the same shell first (limits, signal dispositions).
Run run_merge(const std::vector<std::string>& args, const std::string& shell_setup = "") {
    std::string command = shell_setup + TANDREL_MERGE_BINARY;
    for (const auto& arg : args)
        command += " " + quoted(arg);
    command += " 2>&1";
    Run run;
    FILE* pipe = ::popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Starts the merger with `args`, `ignored` ignored as by nohup and its output discarded.
pid_t start_merge(const std::vector<std::string>& args, int ignored) {
    const pid_t child = ::fork();
    if (child == 0) {
        for (const int s : {SIGINT, SIGTERM, SIGHUP})
            std::signal(s, s == ignored ? SIG_IGN : SIG_DFL);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        std::vector<char*> argv{const_cast<char*>(TANDREL_MERGE_BINARY)};
        for (const auto& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(TANDREL_MERGE_BINARY, argv.data());
        ::_exit(127);
    }
    return child;
}

// Whether the process `child` has a file open in `folder`: the output it is writing, named
// or not ("/folder/#123 (deleted)" for a file without a name).
bool writes_into(pid_t child, const std::string& folder) {
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator("/proc/" + std::to_string(child) + "/fd", error)) {
        const auto target = std::filesystem::read_symlink(entry.path(), error);
        if (!error && target.parent_path() == folder && target.filename() != ".")
            return true;
    }
    return false;
}

} // namespace

TEST(CommandLineMerger, MergesSilentlyAndNeverReplacesTheOutput) {
    TempFolder temp;
    fixtures::write_pdf(temp.file("a.pdf"), {.label = "A"});
    fixtures::write_pdf(temp.file("b b.pdf"), {.label = "B"});

    const auto ok = run_merge({temp.file("out.pdf"), temp.file("a.pdf"), temp.file("b b.pdf")});
    EXPECT_EQ(ok.status, 0);
    EXPECT_EQ(ok.output, "");
    EXPECT_EQ(fixtures::page_texts(temp.file("out.pdf")), (std::vector<std::string>{"A-1", "B-1"}));

    const auto before = fixtures::read_bytes(temp.file("out.pdf"));
    const auto again = run_merge({temp.file("out.pdf"), temp.file("b b.pdf"), temp.file("a.pdf")});
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.output.find("File exists"), std::string::npos) << again.output;
    EXPECT_EQ(fixtures::read_bytes(temp.file("out.pdf")), before);
}

TEST(CommandLineMerger, TakesTheChosenPagesOfAnInput) {
    TempFolder temp;
    fixtures::write_pdf(temp.file("a.pdf"), {.label = "A", .pages = 4});
    fixtures::write_pdf(temp.file("b.pdf"), {.label = "B", .pages = 2});
    const auto ok = run_merge(
        {temp.file("out.pdf"), temp.file("a.pdf"), "--pages", "z-3, 1", temp.file("b.pdf")});
    EXPECT_EQ(ok.status, 0) << ok.output;
    EXPECT_EQ(fixtures::page_texts(temp.file("out.pdf")),
              (std::vector<std::string>{"A-4", "A-3", "A-1", "B-1", "B-2"}));
    const auto wrong =
        run_merge({temp.file("bad.pdf"), temp.file("a.pdf"), "--pages", "5", temp.file("b.pdf")});
    EXPECT_EQ(wrong.status, 1);
    EXPECT_NE(wrong.output.find("a.pdf: This file has 4 pages; there is no page 5."),
              std::string::npos)
        << wrong.output;
    // A blank inside a number is refused, not read as page 12 of the 12 pages.
    fixtures::write_pdf(temp.file("long.pdf"), {.label = "L", .pages = 12});
    const auto joined = run_merge(
        {temp.file("bad.pdf"), temp.file("long.pdf"), "--pages", "1 2", temp.file("b.pdf")});
    EXPECT_EQ(joined.status, 1);
    EXPECT_NE(joined.output.find("long.pdf: There is a blank inside \"1 2\"."), std::string::npos)
        << joined.output;
    for (const std::vector<std::string>& misuse :
         {std::vector<std::string>{temp.file("o.pdf"), "--pages", "1", temp.file("a.pdf")},
          std::vector<std::string>{temp.file("o.pdf"), temp.file("a.pdf"), "--pages"}}) {
        const auto run = run_merge(misuse);
        EXPECT_EQ(run.status, 2) << run.output;
    }
    EXPECT_FALSE(std::filesystem::exists(temp.file("bad.pdf")));
}

// The option stands anywhere among the arguments and meets a page choice: what counts is the
// number of pages taken from each input, and the last input never gets a blank page.
TEST(CommandLineMerger, DoubleSidedStartsEveryInputOnAFrontSide) {
    TempFolder temp;
    fixtures::write_pdf(temp.file("a.pdf"), {.label = "A", .pages = 3});
    fixtures::write_pdf(temp.file("b.pdf"), {.label = "B", .pages = 2});
    fixtures::write_pdf(temp.file("c.pdf"), {.label = "C", .pages = 1});
    const std::string a = temp.file("a.pdf"), b = temp.file("b.pdf"), c = temp.file("c.pdf");
    const struct {
        std::vector<std::string> args;  // after the output
        std::vector<std::string> pages; // "?": a blank page
    } cases[] = {
        {{a, b, c}, {"A-1", "A-2", "A-3", "B-1", "B-2", "C-1"}},
        {{"--double-sided", a, b, c}, {"A-1", "A-2", "A-3", "?", "B-1", "B-2", "C-1"}},
        {{a, b, "--pages", "2", c, "--double-sided"},
         {"A-1", "A-2", "A-3", "?", "B-2", "?", "C-1"}},
        {{a, "--pages", "1-2", "--double-sided", c, b, "--pages", "z-1"},
         {"A-1", "A-2", "C-1", "?", "B-2", "B-1"}},
        {{a, c, "--double-sided"}, {"A-1", "A-2", "A-3", "?", "C-1"}},
    };
    int n = 0;
    for (const auto& row : cases) {
        const std::string out = temp.file("out" + std::to_string(++n) + ".pdf");
        std::vector<std::string> args{out};
        args.insert(args.end(), row.args.begin(), row.args.end());
        const auto run = run_merge(args);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(fixtures::page_texts(out), row.pages) << "case " << n;
    }
    // Options first, then the output: the first argument that is no option is the output.
    const auto first = run_merge({"--double-sided", temp.file("first.pdf"), a, c});
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(fixtures::page_texts(temp.file("first.pdf")),
              (std::vector<std::string>{"A-1", "A-2", "A-3", "?", "C-1"}));
}

TEST(CommandLineMerger, SetsTheMergedFilesProperties) {
    TempFolder temp;
    fixtures::write_pdf(temp.file("a.pdf"), {.label = "A"});
    const auto run =
        run_merge({"--author", "Ana -- Lima", temp.file("out.pdf"), temp.file("a.pdf"), "--title",
                   "--subject", temp.file("a.pdf"), "--keywords", "", "--subject", "Résumé"});
    ASSERT_EQ(run.status, 0) << run.output;
    const std::map<std::string, std::string> expected{{"/Title", "--subject"},
                                                      {"/Author", "Ana -- Lima"},
                                                      {"/Subject", "Résumé"},
                                                      {"/Keywords", ""},
                                                      {"/Producer", "Tandrel"}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(fixtures::info_entry(temp.file("out.pdf"), key), value) << key;
    EXPECT_EQ(fixtures::page_texts(temp.file("out.pdf")), (std::vector<std::string>{"A-1", "A-1"}));
}

TEST(CommandLineMerger, InterleavesTwoScans) {
    TempFolder temp;
    fixtures::write_pdf(temp.file("fronts.pdf"), {.label = "F", .pages = 3});
    fixtures::write_pdf(temp.file("backs.pdf"), {.label = "B", .pages = 3});
    fixtures::write_pdf(temp.file("c.pdf"), {.label = "C", .pages = 1});
    const auto f = temp.file("fronts.pdf"), b = temp.file("backs.pdf"), c = temp.file("c.pdf");
    const struct {
        std::vector<std::string> args; // after the output
        std::vector<std::string> pages;
    } cases[] = {
        {{"--interleave", f, b}, {"F-1", "B-3", "F-2", "B-2", "F-3", "B-1"}},
        {{c, "--interleave-in-order", f, "--pages", "1-2", b, "--pages", "3", c},
         {"C-1", "F-1", "B-3", "F-2", "C-1"}},
        {{"--double-sided", "--interleave", f, b, "--pages", "1", c},
         {"F-1", "B-1", "F-2", "F-3", "C-1"}},
    };
    int n = 0;
    for (const auto& row : cases) {
        const std::string out = temp.file("out" + std::to_string(++n) + ".pdf");
        std::vector<std::string> args{out};
        args.insert(args.end(), row.args.begin(), row.args.end());
        const auto run = run_merge(args);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(fixtures::page_texts(out), row.pages) << "case " << n;
    }
    for (const std::vector<std::string>& misuse :
         {std::vector<std::string>{temp.file("o.pdf"), c, "--interleave", f},
          std::vector<std::string>{temp.file("o.pdf"), "--interleave", f, "--interleave", b, c},
          std::vector<std::string>{"--interleave", temp.file("o.pdf"), f, b},
          std::vector<std::string>{temp.file("o.pdf"), "--interleave", "--pages", "1", f, b}}) {
        const auto run = run_merge(misuse);
        EXPECT_EQ(run.status, 2) << run.output;
    }
    EXPECT_FALSE(std::filesystem::exists(temp.file("o.pdf")));
}

// The password on the command line or, with "-", from standard input; never in a message.
TEST(CommandLineMerger, OpensEncryptedInputsWithTheirPasswords) {
    TempFolder temp;
    fixtures::write_pdf(temp.file("a.pdf"), {.label = "A"});
    fixtures::write_pdf(
        temp.file("aes.pdf"),
        {.label = "S", .encryption = fixtures::Encryption::Aes256, .user_password = "open sesame"});
    fixtures::write_pdf(
        temp.file("rc4.pdf"),
        {.label = "R", .encryption = fixtures::Encryption::Rc4_128, .user_password = "rc4 word"});
    const auto a = temp.file("a.pdf"), aes = temp.file("aes.pdf"), rc4 = temp.file("rc4.pdf");
    const struct {
        std::string stdin_text; // "" for none
        std::vector<std::string> args;
        int status;
        std::string output; // the whole output
    } cases[] = {
        {"", {a, aes, "--password", "open sesame", rc4, "--password", "rc4 word"}, 0, ""},
        {"rc4 word\r\nopen sesame\n", {rc4, "--password", "-", a, aes, "--password", "-"}, 0, ""},
        {"open sesame", {aes, "--password", "-", a}, 0, ""},
        {"",
         {a, aes, "--password", "open sesam"},
         1,
         "tandrel-merge: aes.pdf: The password given for this PDF does not open it.\n"},
        {"",
         {a, rc4},
         1,
         "tandrel-merge: rc4.pdf: This PDF is password protected. Save an unlocked copy first.\n"},
        {"",
         {a, aes, "--password", "-"},
         2,
         "tandrel-merge: --password - found no line on standard input.\n"},
        {"",
         {a, "--password"},
         2,
         "tandrel-merge: --password follows an input, once, and is followed by the password or "
         "- to read it from standard input.\n"},
    };
    int n = 0;
    for (const auto& row : cases) {
        const std::string out = temp.file("out" + std::to_string(++n) + ".pdf");
        std::vector<std::string> args{out};
        args.insert(args.end(), row.args.begin(), row.args.end());
        const std::string input = temp.file("stdin.txt");
        fixtures::write_bytes(input, row.stdin_text);
        // Read from a file: with nothing given, standard input ends at once.
        const auto run = run_merge(args, "exec < '" + input + "'; ");
        EXPECT_EQ(run.status, row.status) << "case " << n << ": " << run.output;
        EXPECT_EQ(run.output, row.output) << "case " << n;
        if (row.status == 0)
            EXPECT_EQ(fixtures::page_texts(out).size(),
                      row.args.size() -
                          2 * std::count(row.args.begin(), row.args.end(), "--password"))
                << "case " << n;
        else
            EXPECT_FALSE(std::filesystem::exists(out));
    }
}

// Images are inputs too, known by what they hold rather than by their names; every refused
// input is named, each in its own words.
TEST(CommandLineMerger, TakesImagesByWhatTheyHold) {
    TempFolder temp;
    fixtures::write_pdf(temp.file("a.pdf"), {.label = "A"});
    const std::string png = fixtures::png_file(fixtures::quadrants(8, 4), {});
    fixtures::write_bytes(temp.file("scan.png"), png);
    fixtures::write_bytes(temp.file("scan.data"), png);
    fixtures::write_bytes(temp.file("photo.jpg"),
                          fixtures::jpeg_file(temp.path(), fixtures::quadrants(8, 8)));
    const auto ok = run_merge({temp.file("out.pdf"), temp.file("scan.png"), temp.file("a.pdf"),
                               temp.file("photo.jpg"), temp.file("scan.data")});
    ASSERT_EQ(ok.status, 0) << ok.output;
    EXPECT_EQ(fixtures::page_texts(temp.file("out.pdf")),
              (std::vector<std::string>{"?", "A-1", "?", "?"}));

    fixtures::write_bytes(temp.file("notes.txt"), "just some text\n");
    fixtures::write_bytes(temp.file("cut.png"), png.substr(0, 40));
    const auto refused = run_merge(
        {temp.file("bad.pdf"), temp.file("notes.txt"), temp.file("a.pdf"), temp.file("cut.png")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.output,
              "tandrel-merge: notes.txt: Please choose a PDF, JPEG or PNG file.\n"
              "tandrel-merge: cut.png: This image is damaged or of a kind that cannot be "
              "merged.\n");
    EXPECT_FALSE(std::filesystem::exists(temp.file("bad.pdf")));
}

TEST(CommandLineMerger, ReportsRefusalsAndUsage) {
    TempFolder temp;
    fixtures::write_pdf(temp.file("a.pdf"), {});
    const struct {
        std::vector<std::string> args;
        int status;
        std::string output_contains;
    } cases[] = {
        {{}, 2, "Usage: tandrel-merge"},
        {{"--help"}, 0, "never replaced"},
        {{"", temp.file("a.pdf"), temp.file("a.pdf")}, 2, "OUTPUT is empty"},
        {{temp.file("o.pdf"), temp.file("a.pdf"), "--double-sid", temp.file("a.pdf")},
         2,
         "unknown option --double-sid"},
        {{temp.file("o.pdf"), temp.file("a.pdf"), temp.file("a.pdf"), "--title"},
         2,
         "--title is given once and followed by its text."},
        {{"--title", "x", temp.file("o.pdf"), temp.file("a.pdf"), "--title", "y"},
         2,
         "--title is given once and followed by its text."},
        {{temp.file("o.pdf"), temp.file("a.pdf"), temp.file("a.pdf"), "--author", "bell\a"},
         1,
         "The title, author, subject and keywords cannot hold control characters."},
        // After "--" every argument is a file, an option's name too.
        {{"--", temp.file("o.pdf"), temp.file("a.pdf"), "--double-sided"},
         1,
         "--double-sided: Please choose a PDF file."},
        {{temp.file("o.pdf"), temp.file("a.pdf")}, 1, "Add at least two PDF files to merge."},
        {{temp.file("a.pdf"), temp.file("a.pdf"), temp.file("a.pdf")},
         1,
         "Choose a new filename so the original PDFs stay intact."},
        {{temp.file("o.pdf"), temp.file("a.pdf"), temp.file("nope.pdf")},
         1,
         "nope.pdf: Please choose a PDF file."},
    };
    for (const auto& c : cases) {
        const auto run = run_merge(c.args);
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_NE(run.output.find(c.output_contains), std::string::npos) << run.output;
    }
    EXPECT_EQ(temp.names(), std::vector<std::string>{"a.pdf"});
}

// Inputs that only reading tells apart from good ones, among good ones: every one is named,
// exactly as the window's check names it, not only the first that the merge meets.
TEST(CommandLineMerger, NamesEveryRefusedInputAsTheWindowDoes) {
    TempFolder temp;
    fixtures::write_pdf(temp.file("a.pdf"), {.label = "A"});
    fixtures::write_pdf(temp.file("locked.pdf"),
                        {.encryption = fixtures::Encryption::Aes256, .user_password = "pw"});
    fixtures::write_bytes(temp.file("notes.pdf"), "just some text\n");
    fixtures::write_pdf(temp.file("b.pdf"), {.label = "B"});
    fixtures::write_bytes(temp.file("empty.pdf"), "");
    const std::vector<std::string> inputs{temp.file("a.pdf"), temp.file("locked.pdf"),
                                          temp.file("notes.pdf"), temp.file("b.pdf"),
                                          temp.file("empty.pdf")};
    const auto checked = tandrel::check_files(inputs);
    ASSERT_EQ(checked.errors.size(), 3u);
    std::string expected;
    for (const auto& line : checked.errors)
        expected += "tandrel-merge: " + line + "\n";

    std::vector<std::string> args{temp.file("out.pdf")};
    args.insert(args.end(), inputs.begin(), inputs.end());
    const auto run = run_merge(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, expected);
    EXPECT_EQ(temp.names(),
              (std::vector<std::string>{"a.pdf", "b.pdf", "empty.pdf", "locked.pdf", "notes.pdf"}));
}

TEST(CommandLineMerger, AFileSizeLimitReachedWhileWritingFailsCleanly) {
    // Writing past the limit fails with EFBIG, here while qpdf is in the middle of the many
    // small content streams, whether the shell ignored SIGXFSZ or the program does: by
    // default the signal would end it with the file half written.
    TempFolder temp;
    fixtures::write_pdf(temp.file("a.pdf"), {.label = "A", .pages = 500});
    fixtures::write_pdf(temp.file("b.pdf"), {.label = "B", .pages = 500});
    for (const char* shell : {"trap '' XFSZ; ulimit -f 64; ", "ulimit -f 64; "}) {
        SCOPED_TRACE(shell);
        const auto run =
            run_merge({temp.file("out.pdf"), temp.file("a.pdf"), temp.file("b.pdf")}, shell);
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_EQ(run.output,
                  "tandrel-merge: Could not write " + temp.file("out.pdf") + ": File too large\n");
        EXPECT_EQ(temp.names(), (std::vector<std::string>{"a.pdf", "b.pdf"}));
    }
}

TEST(CommandLineMerger, RefusesWhatIsNotARegularFileWithoutHanging) {
    TempFolder temp;
    fixtures::write_pdf(temp.file("a.pdf"), {});
    ASSERT_EQ(::mkfifo(temp.file("fifo.pdf").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", temp.file("zero.pdf"));
    for (const char* name : {"fifo.pdf", "zero.pdf"}) {
        // A hang becomes a failure with timeout's status 124.
        const auto run =
            run_merge({temp.file("out.pdf"), temp.file("a.pdf"), temp.file(name)}, "timeout 20 ");
        EXPECT_EQ(run.status, 1) << name;
        EXPECT_EQ(run.output,
                  std::string("tandrel-merge: ") + name + ": Please choose a PDF file.\n");
    }
    EXPECT_EQ(temp.names(), (std::vector<std::string>{"a.pdf", "fifo.pdf", "zero.pdf"}));
}

TEST(CommandLineMerger, MergesMoreInputsThanTheOpenFileLimit) {
    TempFolder temp;
    fixtures::write_pdf(temp.file("a.pdf"), {.label = "A"});
    fixtures::write_pdf(temp.file("b.pdf"), {.label = "B"});
    std::vector<std::string> args{temp.file("out.pdf")};
    for (int i = 0; i < 40; ++i)
        args.push_back(temp.file(i % 2 ? "b.pdf" : "a.pdf"));
    // A low soft limit the merger may lift, and a hard one it has to live with.
    for (const char* limit : {"ulimit -Sn 24 && ", "ulimit -n 24 && "}) {
        std::filesystem::remove(temp.file("out.pdf"));
        const auto run = run_merge(args, limit);
        EXPECT_EQ(run.status, 0) << limit;
        EXPECT_EQ(run.output, "") << limit;
        EXPECT_EQ(fixtures::page_texts(temp.file("out.pdf")).size(), 40u) << limit;
    }
}

// However the merge ends while it writes, no file is left: by a signal caught or not (SIGKILL
// cannot be), on a file system with files that have no name until they are given one and on
// one without (the test file system), where the hidden temporary file must go.
TEST(CommandLineMerger, AnInterruptedMergeLeavesNothing) {
    TempFolder temp;
    fixtures::write_noise_pdf(temp.file("a.pdf"), 8, 11);
    fixtures::write_noise_pdf(temp.file("b.pdf"), 8, 11);
    struct Case {
        int signal;
        bool ignored; // started as by nohup: the signal changes nothing
    };
    const Case cases[] = {{SIGINT, false},  {SIGTERM, false}, {SIGHUP, false},  {SIGHUP, true},
                          {SIGQUIT, false}, {SIGUSR1, false}, {SIGUSR2, false}, {SIGALRM, false},
                          {SIGPIPE, false}, {SIGXCPU, false}, {SIGKILL, false}};
    const auto run_case = [&](const Case& c, const std::string& out) {
        SCOPED_TRACE(::strsignal(c.signal) + std::string(c.ignored ? " (ignored)" : ""));
        std::filesystem::create_directory(out);
        const pid_t child =
            start_merge({out + "/merged.pdf", temp.file("a.pdf"), temp.file("b.pdf")},
                        c.ignored ? c.signal : 0);
        ASSERT_GT(child, 0);
        // The signal comes while the merged file is being written.
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!writes_into(child, out) && std::chrono::steady_clock::now() < give_up)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(writes_into(child, out));
        ::kill(child, c.signal);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(out))
            left.push_back(entry.path().filename().string());
        if (c.ignored) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            EXPECT_EQ(left, std::vector<std::string>{"merged.pdf"});
        } else {
            // Ended by the signal itself, as the shell expects, with nothing left behind.
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
            EXPECT_EQ(left, std::vector<std::string>{});
        }
        std::filesystem::remove_all(out);
    };
    for (const auto& c : cases)
        run_case(c, temp.path() + "/out");
#ifdef FLAKY_FLUSH_FS_BINARY
    if (::geteuid() != 0 || ::access("/dev/fuse", R_OK | W_OK) != 0)
        return;
    const auto backing = temp.file("backing");
    const auto disk = temp.file("disk");
    std::filesystem::create_directory(backing);
    std::filesystem::create_directory(disk);
    if (std::system((std::string(FLAKY_FLUSH_FS_BINARY) + " '" + backing + "' '" + disk +
                     "' 0 >/dev/null 2>&1")
                        .c_str()) != 0)
        return;
    SCOPED_TRACE("a file system without files that have no name");
    for (const auto& c : cases) {
        if (c.signal != SIGKILL)
            run_case(c, disk + "/out");
    }
    std::system(("fusermount3 -u '" + disk + "'").c_str());
#endif
}

TEST(CommandLineMerger, MergesDeeplyNestedObjectsWithoutOverflowingTheStack) {
    TempFolder temp;
    fixtures::write_pdf(temp.file("a.pdf"), {.label = "A"});
    fixtures::write_deeply_nested_pdf(temp.file("deep.pdf"), 100000);
    const auto run = run_merge({temp.file("out.pdf"), temp.file("a.pdf"), temp.file("deep.pdf")},
                               "ulimit -s 8192; ");
    EXPECT_EQ(run.status, 0) << "a crash has no exit status";
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(fixtures::page_texts(temp.file("out.pdf")).size(), 2u);
}
