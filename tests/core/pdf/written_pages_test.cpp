/*
 * Checks that counting the pages of a finished PDF gives the right number for a whole file and
 * throws for a damaged one. Small fixtures are rewritten through qpdf and then spoiled in one of
 * two ways: by changing the document before it is written, or by editing the bytes on disk
 * afterwards. The last test covers the comparison with an expected count and the exact wording of
 * its errors.
 */
#include "core/pdf/written_pages.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <functional>

using namespace tandrel;

namespace {

// Rewrites the fixture the way the merge writes its output (object streams), after letting
// `change` alter the document.
std::string written_like_the_merge(const TempFolder& temp, const std::string& name, int pages,
                                   const std::function<void(QPDF&)>& change = {},
                                   bool object_streams = true) {
    // The input gets a name of its own because qpdf reads objects from it lazily, so it must stay
    // intact while the writer fills the other file.
    const std::string source = temp.file(name + ".source.pdf");
    fixtures::write_pdf(source, {.label = name, .pages = pages});
    QPDF pdf;
    pdf.processFile(source.c_str());
    if (change)
        change(pdf);
    const std::string path = temp.file(name);
    QPDFWriter writer(pdf, path.c_str());
    // With object streams off, the page tree stays readable as plain text in the file, which the
    // test that edits /Kids by hand depends on.
    writer.setObjectStreamMode(object_streams ? qpdf_o_generate : qpdf_o_disable);
    writer.write();
    return path;
}

// A second opinion on the count, taken from qpdf's own page list.
std::size_t pages_by_walking(const std::string& path) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    return pdf.getAllPages().size();
}

} // namespace

TEST(WrittenPages, CountsEveryPageOfAWholeFile) {
    TempFolder temp;
    for (const int pages : {1, 3, 250}) {
        SCOPED_TRACE(pages);
        const auto path = written_like_the_merge(temp, std::to_string(pages) + ".pdf", pages);
        EXPECT_EQ(count_written_pages(path), static_cast<std::size_t>(pages));
        EXPECT_EQ(count_written_pages(path), pages_by_walking(path));
    }
}

TEST(WrittenPages, RefusesATruncatedFile) {
    TempFolder temp;
    for (const bool object_streams : {true, false}) {
        SCOPED_TRACE(object_streams);
        const auto path = written_like_the_merge(temp, "cut.pdf", 5, {}, object_streams);
        // The bytes are read once, before the first cut, because the loop below overwrites the
        // same path and each cut must start from the whole file.
        const std::string bytes = fixtures::read_bytes(path);
        // Cut off inside the end of the file, and just before "startxref": a reader that
        // repairs damaged files finds all five pages in the second, but it was not written
        // out whole.
        for (const std::size_t keep : {bytes.size() - 30, bytes.rfind("startxref")}) {
            SCOPED_TRACE(keep);
            fixtures::write_bytes(path, bytes.substr(0, keep));
            EXPECT_ANY_THROW(count_written_pages(path));
        }
    }
}

TEST(WrittenPages, RefusesAPageThatIsNotInTheFile) {
    TempFolder temp;
    const auto path = written_like_the_merge(temp, "missing.pdf", 3, {}, false);
    std::string bytes = fixtures::read_bytes(path);
    const std::size_t kids = bytes.find("/Kids [");
    ASSERT_NE(kids, std::string::npos);
    // The first " 0 R ]" after "/Kids [" closes the array, so it belongs to the last page. One
    // past the match is the generation digit: "9 0 R ]" becomes "9 7 R ]". Swapping one character
    // for another keeps the cross-reference offsets right, leaving the dangling reference as the
    // only damage.
    const std::size_t last = bytes.find(" 0 R ]", kids);
    ASSERT_NE(last, std::string::npos);
    bytes[last + 1] = '7'; // the last page, under a generation number nothing has
    fixtures::write_bytes(path, bytes);
    EXPECT_ANY_THROW(count_written_pages(path));
}

TEST(WrittenPages, RefusesAPageTreeThatDisagreesWithItself) {
    TempFolder temp;
    const std::function<void(QPDF&)> damages[] = {
        [](QPDF& pdf) {
            // The tree claims four pages while /Kids still lists three.
            auto pages = pdf.getRoot().getKey("/Pages");
            pages.replaceKey("/Count", QPDFObjectHandle::newInteger(4));
        },
        [](QPDF& pdf) {
            auto kids = pdf.getRoot().getKey("/Pages").getKey("/Kids");
            kids.setArrayItem(1, QPDFObjectHandle::newNull());
        },
        [](QPDF& pdf) { pdf.getRoot().getKey("/Pages").removeKey("/Kids"); },
    };
    int k = 0;
    for (const auto& damage : damages) {
        // The trace shows the index in the list of damages; the file name is one higher, since k
        // is raised after this line.
        SCOPED_TRACE(k);
        const auto path = written_like_the_merge(temp, std::to_string(++k) + ".pdf", 3, damage);
        EXPECT_ANY_THROW(count_written_pages(path));
    }
}

TEST(WrittenPages, TheCheckBeforeTheCommitWantsEveryExpectedPage) {
    TempFolder temp;
    const auto path = written_like_the_merge(temp, "three.pdf", 3);
    const std::string destination = "/somewhere/merged.pdf";
    EXPECT_NO_THROW(check_written_pages(path, 3, destination));
    const struct {
        std::size_t expected;
        const char* message;
    } wrong[] = {
        {4, "The merged file came out with 3 pages instead of 4. Nothing was saved."},
        {2, "The merged file came out with 3 pages instead of 2. Nothing was saved."},
    };
    // One case expects too many pages and one too few, so a check for missing pages alone would
    // not pass.
    for (const auto& c : wrong) {
        SCOPED_TRACE(c.expected);
        try {
            check_written_pages(path, c.expected, destination);
            ADD_FAILURE() << "a wrong page count was let through";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    // A file that does not read back names the destination, not the hidden temporary name.
    fixtures::write_bytes(temp.file("cut.pdf"), "%PDF-1.7\n1 0 obj\n");
    try {
        check_written_pages(temp.file("cut.pdf"), 1, destination);
        ADD_FAILURE() << "a damaged file was let through";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        // Looking backwards from position 0 can only match at the start, so this tests the prefix
        // and leaves the reason after the colon open.
        EXPECT_EQ(message.rfind("Could not read back /somewhere/merged.pdf: ", 0), 0u) << message;
        EXPECT_EQ(message.find("cut.pdf"), std::string::npos) << message;
    }
}
