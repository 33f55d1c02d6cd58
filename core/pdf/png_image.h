#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tandrel {

// A PNG made ready for a PDF image: its samples as a PDF image stream holds them.
struct PngImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int bits = 8;        // per component
    int colors = 1;      // components of the colour samples: 1 gray or palette index, 3 RGB
    std::string palette; // RGB triples for a palette image, else empty
    // The colour samples: with `predicted`, the file's own zlib data as it is (PNG's row
    // filters are the PDF's predictor 15); otherwise unfiltered rows, not compressed.
    std::string data;
    bool predicted = false;
    std::string alpha; // one row of 8- or 16-bit alpha samples per row, empty when opaque
    int alpha_bits = 8;
    // A colour that shows as transparent (tRNS of gray and RGB images), one value per
    // component.
    std::vector<std::uint32_t> transparent_color;
    double dpi_x = 72; // 72 when the file says nothing
    double dpi_y = 72;
    int orientation = 1; // EXIF (eXIf chunk), 1 to 8
};

// Reads a whole PNG file. Every chunk's CRC is checked and the image data inflated once,
// never to more than the header's size says it holds; that size is refused before anything
// is allocated when the data could not hold it (zlib's largest ratio is about 1032 to 1).
// Non-interlaced images without alpha keep their compressed data; the others are unfiltered,
// put together from their interlace passes, and their alpha split off. Throws RefusedInput
// (BROKEN_IMAGE_MESSAGE) for a damaged file or one this does not take.
PngImage read_png(const std::string& bytes);

} // namespace tandrel
