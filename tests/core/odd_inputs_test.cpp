// Whatever a user throws at the program: it is accepted and merged into a readable file, or
// refused with a message and nothing left behind. Never a crash, a hang or a changed source.
#include "core/file_check.h"
#include "core/merge.h"
#include "merge_outcome.h"
#include "odd_pdfs.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <qpdf/QPDF.hh>

#include <sys/resource.h>

using namespace tandrel;
using Strings = std::vector<std::string>;

namespace {

// Opens the result with qpdf directly, apart from the code under test. A file qpdf cannot read
// throws and fails the test, while mere warnings are kept out of the output.
std::size_t read_back_pages(const std::string& path) {
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processFile(path.c_str());
    return pdf.getAllPages().size();
}

} // namespace

// Each odd file carries its own expectation, a verdict and a page count. The check before a merge
// and the merge itself must both agree with it.
TEST(OddInputs, AreMergedIntoReadableFilesOrRefusedWithoutATrace) {
    for (const auto& odd : fixtures::odd_pdfs()) {
        SCOPED_TRACE(odd.name);
        TempFolder temp;
        const auto plain = temp.file("plain.pdf");
        const auto path = temp.file("odd.pdf");
        fixtures::write_pdf(plain, {.label = "P"});
        odd.write(path);
        // Both sources are read before anything touches them and compared at the end, whether the
        // merge succeeds or is refused.
        const auto plain_bytes = fixtures::read_bytes(plain);
        const auto odd_bytes = fixtures::read_bytes(path);

        const auto checked = check_files({path});
        ASSERT_EQ(checked.accepted.size(), odd.accepted ? 1u : 0u);
        if (!odd.accepted) {
            ASSERT_EQ(checked.errors.size(), 1u);
            // Longer than the bare prefix "odd.pdf: ", so some text must follow the file's name.
            EXPECT_GT(checked.errors[0].size(), std::string("odd.pdf: ").size());
        } else {
            EXPECT_EQ(checked.accepted.at(0).pages, odd.pages);
        }

        const std::string failure = merge_error({plain, path}, temp.file("out.pdf"));
        if (odd.accepted) {
            EXPECT_EQ(failure, "");
            EXPECT_EQ(read_back_pages(temp.file("out.pdf")),
                      static_cast<std::size_t>(1 + odd.pages));
            EXPECT_EQ(temp.names(), (Strings{"odd.pdf", "out.pdf", "plain.pdf"}));
        } else {
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix.
            EXPECT_EQ(failure.rfind("odd.pdf: ", 0), 0u) << failure;
            // The full listing also rules out a leftover temporary file, not just out.pdf.
            EXPECT_EQ(temp.names(), (Strings{"odd.pdf", "plain.pdf"}));
        }
        EXPECT_EQ(fixtures::read_bytes(plain), plain_bytes);
        EXPECT_EQ(fixtures::read_bytes(path), odd_bytes);
    }
}

// A PDF page may take its rotation, box and resources from a parent in the page tree. The merged
// page gets another parent, so these values must still be found on the page itself.
TEST(OddInputs, InheritedRotationSurvivesTheMerge) {
    TempFolder temp;
    // The fixture is picked by its name. If that name changes, rotated.pdf is never written and
    // the merge below fails.
    for (const auto& odd : fixtures::odd_pdfs()) {
        if (odd.name == "inherited resources, box and rotation")
            odd.write(temp.file("rotated.pdf"));
    }
    fixtures::write_pdf(temp.file("plain.pdf"), {});
    const auto out =
        merge_pdfs({temp.file("plain.pdf"), temp.file("rotated.pdf")}, temp.file("o.pdf"));
    QPDF pdf;
    pdf.processFile(out.c_str());
    // Page 0 is the single page of plain.pdf, so index 1 is the first rotated page.
    auto page = pdf.getAllPages().at(1);
    EXPECT_EQ(page.getKey("/Rotate").getIntValue(), 90);
    EXPECT_EQ(page.getKey("/MediaBox").unparseResolved(), "[ 0 0 300 400 ]");
    EXPECT_TRUE(page.getKey("/Resources").getKey("/Font").hasKey("/F1"));
    EXPECT_EQ(fixtures::page_texts(out), (Strings{"A-1", "I-1", "I-1"}));
}

TEST(OddInputs, AStreamThatInflatesToAGigabyteIsCopiedWithoutInflating) {
    TempFolder temp;
    fixtures::write_pdf(temp.file("plain.pdf"), {});
    fixtures::write_inflating_pdf(temp.file("bomb.pdf"), 1024);
    EXPECT_EQ(check_file(temp.file("bomb.pdf")).pages, 1);
    merge_pdfs({temp.file("plain.pdf"), temp.file("bomb.pdf")}, temp.file("out.pdf"));
    EXPECT_EQ(read_back_pages(temp.file("out.pdf")), 2u);
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux reports this peak in KiB, so the bound is 300 MiB, well under the inflated gigabyte.
    // It covers the whole life of the process, earlier tests included, and never goes down.
    EXPECT_LT(usage.ru_maxrss, 300 * 1024) << "peak KiB";
}

TEST(OddInputs, NamesWithUnicodeSpacesNewlinesAndMarkup) {
    TempFolder temp;
    const Strings names = {"résumé 合并.pdf", "line\nbreak.pdf", "<b>&amp;</b>.pdf", " spaced .pdf",
                           "emoji 😀.PDF"};
    Strings paths;
    for (const auto& name : names) {
        // A slash cannot be part of a file name, so "</b>" in the markup case becomes "<_b>".
        std::string file = name;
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
    // The title is the output's name without its extension, with characters outside ASCII intact.
    EXPECT_EQ(fixtures::info_entry(out, "/Title"), "Zusammenführung 合并");
}
