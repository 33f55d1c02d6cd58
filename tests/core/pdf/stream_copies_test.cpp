// Large stream data is copied from the sources to the output past qpdf's own stream copy.
// Whatever way a stream takes, the output must hold the source's data, as qpdf would have
// written it.
#include "core/pdf/merge.h"
#include "image_pdfs.h"
#include "merge_outcome.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

using namespace tandrel;

TEST(StreamCopies, TheOutputHoldsEverySourcesStreamsAsQpdfWritesThem) {
    TempFolder temp;
    fixtures::write_image_pdf(temp.file("a.pdf"), 1);
    fixtures::write_image_pdf(temp.file("rc4.pdf"), 2, fixtures::Locked::Rc4);
    fixtures::write_image_pdf(temp.file("aes.pdf"), 3, fixtures::Locked::Aes256);
    fixtures::write_image_pdf(temp.file("b.pdf"), 4);
    const std::vector<std::string> sources{temp.file("a.pdf"), temp.file("rc4.pdf"),
                                           temp.file("aes.pdf"), temp.file("b.pdf")};
    ASSERT_EQ(merge_error(sources, temp.file("out.pdf")), "");

    const auto written = fixtures::page_streams(temp.file("out.pdf"));
    std::size_t page = 0;
    for (const auto& source : sources) {
        SCOPED_TRACE(source);
        const auto expected = fixtures::page_streams(source);
        ASSERT_EQ(expected.size(), 5u);
        for (std::size_t k = 0; k < expected.size(); ++k, ++page) {
            SCOPED_TRACE(k);
            ASSERT_LT(page, written.size());
            if (expected[k].filter.empty()) {
                // Compressed on the way, the data unchanged.
                EXPECT_EQ(written[page].filter, "/FlateDecode");
                EXPECT_EQ(written[page].decoded, expected[k].decoded);
            } else {
                EXPECT_EQ(written[page].filter, expected[k].filter);
                EXPECT_EQ(written[page].raw, expected[k].raw);
            }
        }
    }
    EXPECT_EQ(page, written.size());
}

TEST(StreamCopies, AStreamLargerThanOnePieceIsCopiedWholeByteForByte) {
    // Three pieces, the last one short: every piece must come from its own place in the
    // source and carry only the bytes read for it.
    TempFolder temp;
    const std::size_t size = 2 * (std::size_t{16} << 20) + 12345;
    fixtures::write_image_pdf(temp.file("a.pdf"), 1);
    fixtures::write_jpeg_pdf(temp.file("large.pdf"), 7, size);
    ASSERT_EQ(merge_error({temp.file("a.pdf"), temp.file("large.pdf")}, temp.file("out.pdf")), "");

    const auto source = fixtures::page_streams(temp.file("large.pdf"));
    const auto written = fixtures::page_streams(temp.file("out.pdf"));
    ASSERT_EQ(source.size(), 1u);
    ASSERT_EQ(source[0].raw.size(), size);
    ASSERT_EQ(written.size(), 6u);
    EXPECT_EQ(written.back().filter, "/DCTDecode");
    EXPECT_EQ(written.back().raw.size(), size);
    EXPECT_TRUE(written.back().raw == source[0].raw) << "the copied bytes differ from the source's";
}
