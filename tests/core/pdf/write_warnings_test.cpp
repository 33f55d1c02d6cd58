// Which of qpdf's warnings while writing fail a merge: every warning of lost data, except a
// decoding failure that qpdf itself answered by copying that stream unchanged.
#include "core/pdf/write_warnings.h"

#include "merge_outcome.h"
#include "odd_pdfs.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"

#include <qpdf/QPDF.hh>

#include <gtest/gtest.h>

using namespace tandrel;

namespace {

const char* const COPIED_RAW = "stream will be re-processed without filtering to avoid data loss";
const char* const FLATE_CUT_SHORT = "input stream is complete but output may still be valid";

QPDFExc warning(const std::string& file, const std::string& detail) {
    return QPDFExc(qpdf_e_damaged_pdf, file, "object 5 0", 100, detail);
}

} // namespace

TEST(WriteWarnings, OnlyADecodingFailureCopiedRawFromTheSameFileIsForgiven) {
    const struct {
        const char* name;
        std::vector<QPDFExc> warnings;
        int unrecovered; // index of the warning that fails the merge, -1 for none
    } cases[] = {
        {"none", {}, -1},
        {"a failure copied raw",
         {warning("a.pdf", "bad LZW data"), warning("a.pdf", COPIED_RAW)},
         -1},
        {"a lone notice", {warning("a.pdf", COPIED_RAW)}, -1},
        {"a read failure", {warning("a.pdf", "unexpected EOF reading stream data")}, 0},
        {"another file's notice forgives nothing",
         {warning("b.pdf", "unexpected EOF reading stream data"), warning("a.pdf", COPIED_RAW)},
         0},
        {"a failure after a forgiven pair",
         {warning("a.pdf", "bad LZW data"), warning("a.pdf", COPIED_RAW),
          warning("a.pdf", "read error")},
         2},
        {"the Flate layer of a failure copied raw",
         {warning("a.pdf", "character out of range during base 85 decode"),
          warning("a.pdf", COPIED_RAW), warning("empty PDF", FLATE_CUT_SHORT)},
         -1},
        {"Flate data cut short, not copied raw", {warning("empty PDF", FLATE_CUT_SHORT)}, 0},
        {"a notice does not reach back two warnings",
         {warning("a.pdf", "read error"), warning("a.pdf", "bad LZW data"),
          warning("a.pdf", COPIED_RAW)},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QPDFExc* found = first_unrecovered(c.warnings);
        if (c.unrecovered < 0)
            EXPECT_EQ(found, nullptr);
        else
            EXPECT_EQ(found, &c.warnings[static_cast<std::size_t>(c.unrecovered)]);
    }
}

// A stream whose ASCII85 layer breaks off: qpdf decodes it while writing, fails, and copies it
// unchanged. The Flate layer under it, left with half its data, adds a notice of its own that
// belongs to the abandoned attempt. The merge keeps the stream exactly as the source has it.
TEST(WriteWarnings, AStreamCopiedRawAfterItsLayersBrokeOffIsMergedUnchanged) {
    TempFolder temp;
    fixtures::write_pdf(temp.file("plain.pdf"), {.label = "P"});
    const std::string raw = fixtures::write_broken_ascii85_over_flate_pdf(temp.file("broken.pdf"));
    ASSERT_EQ(merge_error({temp.file("plain.pdf"), temp.file("broken.pdf")}, temp.file("out.pdf")),
              "");
    QPDF merged;
    merged.setSuppressWarnings(true);
    merged.processFile(temp.file("out.pdf").c_str());
    auto page = merged.getAllPages().at(1);
    auto contents = page.getKey("/Contents");
    ASSERT_TRUE(contents.isStream());
    EXPECT_EQ(contents.getDict().getKey("/Filter").unparse(), "[ /ASCII85Decode /FlateDecode ]");
    const auto bytes = contents.getRawStreamData();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes->getBuffer()), bytes->getSize()),
              raw);
}
