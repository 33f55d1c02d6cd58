#pragma once

// Image files for the tests of images as merge inputs: PNGs written here, byte by byte, and
// JPEGs made by ImageMagick's convert from pixels given here.

#include <cstdint>
#include <string>
#include <vector>

namespace fixtures {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba&) const = default;
};

// Pixels row by row from the top.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<Rgba> rgba;
    Rgba at(int x, int y) const { return rgba[static_cast<std::size_t>(y * width + x)]; }
};

// Four quadrants: red top left, green top right, blue bottom left, yellow bottom right.
Pixels quadrants(int width, int height);

// Pixels of every kind of value (a smooth pattern with sharp edges), alpha varying too.
Pixels pattern(int width, int height);

struct PngRecipe {
    int color_type = 2; // 0 gray, 2 RGB, 3 palette, 4 gray+alpha, 6 RGBA
    int depth = 8;      // 8 or 16 (1, 2, 4, 8 for palette and gray)
    // Chunks put before IDAT, each written whole: type then data (CRC added).
    std::vector<std::pair<std::string, std::string>> extra_chunks;
    bool palette_alpha = false; // a tRNS chunk for the palette
    int idat_pieces = 1;        // the data split into this many IDAT chunks
};

// A PNG of `pixels` (gray types take the red channel; palette types index the distinct
// colours, at most 2^depth of them), each row with the next of PNG's five filters in turn.
std::string png_file(const Pixels& pixels, const PngRecipe& recipe);

// A PNG chunk with its length and CRC.
std::string png_chunk(const std::string& type, const std::string& data);

// `data` compressed as PNG's IDAT holds it (zlib).
std::string png_compressed(const std::string& data);

// A JPEG of `pixels` (alpha ignored) made by convert at quality 95; `convert_options` go
// before the output (e.g. "-colorspace Gray", "-colorspace CMYK").
std::string jpeg_file(const std::string& folder, const Pixels& pixels,
                      const std::string& convert_options = "");

// An EXIF block (from its TIFF header on) recording `orientation`, as PNG's eXIf chunk holds it.
std::string exif_block(int orientation, bool little_endian);

// `jpeg` with an EXIF APP1 segment holding `tiff` put right after its start.
std::string with_exif(const std::string& jpeg, const std::string& tiff);

// `jpeg` with an EXIF APP1 segment recording `orientation` put right after its start.
std::string with_exif_orientation(const std::string& jpeg, int orientation, bool little_endian);

// The pixels poppler renders of page `page` (from 0) of a PDF at `dpi`.
Pixels render_page(const std::string& pdf, int page, int dpi);

} // namespace fixtures
