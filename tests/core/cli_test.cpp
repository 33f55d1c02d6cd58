/*
 * Runs the built command-line merger through the shell and checks its exit status, its messages
 * and the files it leaves. Each test works in its own temporary folder and passes arguments to a
 * helper that quotes them, runs the binary and returns status and output together.
 */
#include "pdf_fixtures.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sys/wait.h>

namespace {

struct Run {
    int status = -1;
    std::string output; // stdout and stderr together
};

// Single quotes keep spaces and shell characters literal. A quote inside the text closes the
// string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

Run run_merge(const std::vector<std::string>& args) {
    std::string command = TANDREL_MERGE_BINARY;
    for (const auto& arg : args)
        command += " " + quoted(arg);
    // popen reads only stdout, so error messages must be redirected into it.
    command += " 2>&1";
    Run run;
    FILE* pipe = ::popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    size_t n = 0;
    // Read to end of file before pclose, which waits for the command: a command blocked on a full
    // pipe would never finish.
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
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
    // The sources are swapped, so a replaced output would hold B-1 before A-1 and differ from the
    // saved bytes.
    const auto again = run_merge({temp.file("out.pdf"), temp.file("b b.pdf"), temp.file("a.pdf")});
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.output.find("File exists"), std::string::npos) << again.output;
    EXPECT_EQ(fixtures::read_bytes(temp.file("out.pdf")), before);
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
        {{temp.file("o.pdf"), temp.file("a.pdf")}, 1, "Add at least two PDF files to merge."},
        {{temp.file("a.pdf"), temp.file("a.pdf"), temp.file("a.pdf")},
         1,
         "Choose a new filename so the original PDFs stay intact."},
        {{temp.file("o.pdf"), temp.file("a.pdf"), temp.file("nope.pdf")},
         1,
         "nope.pdf: No such file or directory"},
    };
    for (const auto& c : cases) {
        const auto run = run_merge(c.args);
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_NE(run.output.find(c.output_contains), std::string::npos) << run.output;
    }
    // Checked after all the cases: neither a refusal nor the help may leave an o.pdf or a
    // temporary file.
    EXPECT_EQ(temp.names(), std::vector<std::string>{"a.pdf"});
}
