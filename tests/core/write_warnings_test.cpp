// Which of qpdf's warnings while writing fail a merge: every warning of lost data, except a
// decoding failure that qpdf itself answered by copying that stream unchanged.
#include "core/pdf/write_warnings.h"

#include <gtest/gtest.h>

using namespace tandrel;

namespace {

const char* const COPIED_RAW = "stream will be re-processed without filtering to avoid data loss";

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
