// The program keeps no log and prints nothing: whatever qpdf thinks of a damaged source stays
// out of the console, and the merge either succeeds or fails with its message.
#include "core/pdf/merge.h"
#include "merge_outcome.h"
#include "odd_pdfs.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Runs `work` with standard output and standard error going to `log`; returns what arrived.
std::string console_output_of(const std::string& log, const std::function<void()>& work) {
    std::fflush(nullptr);
    const int saved_out = ::dup(1);
    const int saved_err = ::dup(2);
    const int sink = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(sink, 1);
    ::dup2(sink, 2);
    ::close(sink);
    work();
    std::fflush(nullptr);
    ::dup2(saved_out, 1);
    ::dup2(saved_err, 2);
    ::close(saved_out);
    ::close(saved_err);
    return fixtures::read_bytes(log);
}

} // namespace

TEST(ConsoleSilence, OddSourcesMergeAfterAFormWithoutAWordOnTheConsole) {
    TempFolder temp;
    const auto form = temp.file("form.pdf");
    fixtures::write_pdf(form, {.label = "F", .fields = {{"Name", "Ann"}}});
    for (const auto& odd : fixtures::odd_pdfs()) {
        if (odd.pages >= 100)
            continue;
        SCOPED_TRACE(odd.name);
        const auto path = temp.file("odd.pdf");
        const auto out = temp.file("out.pdf");
        odd.write(path);
        std::string failure;
        const auto printed = console_output_of(temp.file("console.txt"), [&] {
            failure = merge_error({form, path, form}, out);
        });
        EXPECT_EQ(printed, "");
        EXPECT_EQ(failure.empty(), odd.accepted) << failure;
        std::remove(out.c_str());
    }
}
