/*
 * Checks that version text is read exactly as qpdf reads it, and that a merged file takes over the
 * highest version among its sources. Text cases go through parse_pdf_version and through a
 * handwritten model of qpdf's search, and both results are compared as one string that joins
 * version and extension level. File cases start from a fixture PDF whose header bytes are patched
 * in place, then ask qpdf itself for the version to compare with. The merge cases use the same
 * patched files and look at the header and extension level of the output.
 */
#include "core/pdf/merge.h"
#include "core/pdf/pdf_version.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"
#include "utf8_path.h"

#include <gtest/gtest.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string_view>

using namespace tandrel;

namespace {

// How qpdf 11.3 reads the version text: it searches for
// "^[[:space:]]*([0-9]+)\\.([0-9]+)" and reads the two numbers. Written out by hand because
// <regex> trips GCC 12's -Wmaybe-uninitialized in optimised sanitizer builds.
PDFVersion qpdf_reading(const std::string& text) {
    // Returns the index just past the run of digits starting at `at`. When no digit stands there
    // it returns `at` itself, which is how the callers below notice a missing number.
    const auto digits_from = [&](std::size_t at) {
        std::size_t end = at;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
        return end;
    };
    std::size_t at = 0;
    while (at < text.size() &&
           std::string_view(" \t\n\v\f\r").find(text[at]) != std::string_view::npos)
        ++at;
    const std::size_t major_end = digits_from(at);
    // The length is checked before text[major_end] is read: for "1" major_end is 1, the size of
    // the text, and the default 1.3 is returned.
    if (major_end == at || major_end >= text.size() || text[major_end] != '.')
        return PDFVersion(1, 3, 0);
    // For "1." this starts at the end of the text and comes back unchanged, so the default
    // applies. For "1.7.2" it stops at 3 and the rest is ignored.
    const std::size_t minor_end = digits_from(major_end + 1);
    if (minor_end == major_end + 1)
        return PDFVersion(1, 3, 0);
    // std::stoi drops leading zeros, so "01.07" gives 1.7, and throws std::out_of_range for a
    // number beyond an int.
    return PDFVersion(std::stoi(text.substr(at, major_end - at)),
                      std::stoi(text.substr(major_end + 1, minor_end - major_end - 1)), 0);
}

std::string shown(const PDFVersion& version) {
    std::string text;
    int extension = 0;
    version.getVersion(text, extension);
    return text + "/" + std::to_string(extension);
}

// A one-page file whose header says `header` (same length as qpdf's "%PDF-1.3", so the
// cross-reference offsets stay right), with the Adobe extension level `extension` if above 0.
std::string pdf_with_header(const TempFolder& temp, const std::string& name,
                            const std::string& header, int extension = 0) {
    const std::string path = temp.file(name);
    fixtures::write_pdf(path, {.label = name});
    std::string bytes = fixtures::read_bytes(path);
    // A check that does not stop the helper, since gtest's ASSERT macros need a function returning
    // void.
    EXPECT_EQ(bytes.compare(0, 8, "%PDF-1.3"), 0);
    // Overwrites as many bytes as `header` has, so the file never changes length; a header longer
    // than eight bytes would overwrite what follows it.
    bytes.replace(0, header.size(), header);
    fixtures::write_bytes(path, bytes);
    if (extension > 0) {
        const std::string rewritten = path + ".new";
        {
            // Closed before the rename: Windows replaces no file that is open.
            QPDF pdf;
            pdf.processFile(path.c_str());
            auto adbe = QPDFObjectHandle::parse("<< /BaseVersion /1.7 /ExtensionLevel " +
                                                std::to_string(extension) + " >>");
            pdf.getRoot().replaceKey("/Extensions", QPDFObjectHandle::parse("<< >>"));
            pdf.getRoot().getKey("/Extensions").replaceKey("/ADBE", adbe);
            QPDFWriter writer(pdf, rewritten.c_str());
            // Asked for after /Extensions is in place, so the version passed on includes the
            // extension level. Without this minimum the writer would choose the version by itself.
            writer.setMinimumPDFVersion(pdf.getVersionAsPDFVersion());
            writer.write();
        }
        // Replacing: Windows' rename() refuses a name that exists.
        std::filesystem::rename(fs_path(rewritten), fs_path(path));
    }
    return path;
}

std::string header_of(const std::string& path) {
    const std::string bytes = fixtures::read_bytes(path);
    return bytes.substr(0, bytes.find_first_of("\r\n"));
}

} // namespace

TEST(PdfVersion, ReadsVersionTextAsQpdfDoes) {
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"1.7", "1.7/0"},
        {"2.0", "2.0/0"},
        {"1.4 ", "1.4/0"},
        {" \t\r\n1.5", "1.5/0"},
        {"\v\f1.6", "1.6/0"},
        {"1.10", "1.10/0"},
        {"01.07", "1.7/0"},
        {"12.345x", "12.345/0"},
        {"1.7.2", "1.7/0"},
        {"1.2", "1.2/0"},
        {"0.0", "0.0/0"},
        {"", "1.3/0"},
        {"garbage", "1.3/0"},
        {"1.", "1.3/0"},
        {".5", "1.3/0"},
        {"1", "1.3/0"},
        {"x1.7", "1.3/0"},
        {"1 .7", "1.3/0"},
        {"1,7", "1.3/0"},
        {"-1.7", "1.3/0"},
        {"+1.7", "1.3/0"},
        {"1.-7", "1.3/0"},
        {"\xef\xbb\xbf"
         "1.7",
         "1.3/0"},
        {"99999999999", "1.3/0"},
        {"2147483647.0", "2147483647.0/0"},
    };
    // The written expectation guards against both readers being wrong in the same way.
    // "99999999999" does not throw here: with no dot after it, it falls back to 1.3 before any
    // conversion.
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        EXPECT_EQ(shown(parse_pdf_version(c.text)), c.expected);
        EXPECT_EQ(shown(parse_pdf_version(c.text)), shown(qpdf_reading(c.text)));
    }
    EXPECT_EQ(shown(parse_pdf_version("1.7", 3)), "1.7/3");
    // The extension level is kept even when the text falls back to 1.3.
    EXPECT_EQ(shown(parse_pdf_version("nonsense", 5)), "1.3/5");
}

TEST(PdfVersion, RefusesNumbersBeyondAnInt) {
    // qpdf throws std::range_error for these as well.
    for (const std::string text : {"2147483648.0", "1.99999999999", "99999999999999999999.1"}) {
        SCOPED_TRACE(text);
        // The two exception types are unrelated: std::range_error is a runtime_error, while the
        // std::out_of_range from std::stoi is a logic_error.
        EXPECT_THROW(parse_pdf_version(text), std::range_error);
        EXPECT_THROW(qpdf_reading(text), std::out_of_range);
    }
}

TEST(PdfVersion, AgreesWithQpdfOnRealHeaders) {
    TempFolder temp;
    const struct {
        std::string header;
        int extension;
    } cases[] = {{"%PDF-1.3", 0}, {"%PDF-2.0", 0}, {"%PDF-1.7", 3}, {"%PDF-9.9", 0},
                 {"%PDF-x.y", 0}, {"%PDF-1..", 0}, {"%PDF-17 ", 0}};
    int k = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        const auto path =
            pdf_with_header(temp, "v" + std::to_string(++k) + ".pdf", c.header, c.extension);
        QPDF pdf;
        // Some of these headers hold no readable version, and qpdf's warnings about them would
        // only clutter the test output.
        pdf.setSuppressWarnings(true);
        pdf.processFile(path.c_str());
        EXPECT_EQ(shown(pdf_version_of(pdf)), shown(pdf.getVersionAsPDFVersion()));
        EXPECT_EQ(pdf_version_of(pdf).getExtensionLevel(), c.extension);
    }
}

TEST(PdfVersion, MergedFileHasTheHighestVersionOfItsSources) {
    TempFolder temp;
    const auto v14 = pdf_with_header(temp, "a.pdf", "%PDF-1.4");
    const auto v20 = pdf_with_header(temp, "b.pdf", "%PDF-2.0");
    const auto v17x3 = pdf_with_header(temp, "c.pdf", "%PDF-1.7", 3);
    const auto v16 = pdf_with_header(temp, "d.pdf", "%PDF-1.6");

    EXPECT_EQ(header_of(merge_pdfs({v14, v16}, temp.file("out1.pdf"))), "%PDF-1.6");
    // The highest version stands in the middle, so taking the first or the last source's version
    // would fail.
    EXPECT_EQ(header_of(merge_pdfs({v14, v20, v16}, temp.file("out2.pdf"))), "%PDF-2.0");

    const auto extended = merge_pdfs({v16, v17x3}, temp.file("out3.pdf"));
    EXPECT_EQ(header_of(extended), "%PDF-1.7");
    QPDF pdf;
    pdf.processFile(extended.c_str());
    // The header can only say 1.7; the extension level is stored in the document catalog, so the
    // output has to be opened to see it.
    EXPECT_EQ(pdf.getExtensionLevel(), 3);
}
