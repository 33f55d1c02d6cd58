/*
 * Makes image bytes from pixel grids and turns PDF pages back into pixels for comparison. png_file
 * encodes by itself, from palette and bit packing through row filters to checksummed chunks, while
 * jpeg_file hands a temporary PPM to the `convert` program. The EXIF functions build a small TIFF
 * block and splice it into finished JPEG bytes. render_page runs `pdftoppm` and parses the PPM it
 * prints.
 */
#include "image_files.h"

#include "catalog_pdfs.h"
#include "pdf_fixtures.h"

#include <qpdf/Pl_Buffer.hh>
#include <qpdf/Pl_Flate.hh>

#include <array>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace fixtures {

namespace {

// Single quotes for the shell: a quote inside closes the string, adds an escaped quote and opens
// it again, so it's becomes 'it'\''s'.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (const char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The bitwise, reflected CRC-32 that PNG chunks carry. The cast to unsigned char matters: a
// negative char would sign-extend and disturb the upper 24 bits.
std::uint32_t crc32(const std::string& bytes) {
    std::uint32_t c = 0xffffffffu;
    for (const char ch : bytes) {
        c ^= static_cast<unsigned char>(ch);
        for (int k = 0; k < 8; ++k)
            c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xffffffffu;
}

std::string be32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

std::string deflate(const std::string& data) {
    Pl_Buffer buffer("png");
    Pl_Flate flate("png", &buffer, Pl_Flate::a_deflate);
    flate.write(reinterpret_cast<const unsigned char*>(data.data()), data.size());
    // The compressed tail reaches the buffer at finish, which must come before the buffer is
    // fetched.
    flate.finish();
    auto out = buffer.getBufferSharedPointer();
    return std::string(reinterpret_cast<const char*>(out->getBuffer()), out->getSize());
}

// PNG's Paeth predictor: the neighbour (left, above, above left) nearest to a + b - c. Ties go to
// a, then b, and a decoder must break them the same way. With a = 10, b = 20, c = 15, p is 15 and
// the result is c.
int paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Writes the low `count` bits of `value`, highest first, from bit offset `bit`, where bit 0 is the
// top bit of the first byte. It can set bits but not clear them, so the row must start zeroed.
// Four bits of 5 at offset 4 give the byte 0x05.
void put_bits(std::string& row, std::size_t bit, int count, unsigned value) {
    for (int i = count - 1; i >= 0; --i, ++bit) {
        if ((value >> i) & 1u)
            row[bit / 8] = static_cast<char>(row[bit / 8] | (0x80 >> (bit % 8)));
    }
}

} // namespace

// The halves split by integer division, so an odd size gives the extra column or row to the right
// or bottom: width 5 has 2 columns left and 3 right.
Pixels quadrants(int width, int height) {
    Pixels p{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool right = x >= width / 2, bottom = y >= height / 2;
            p.rgba.push_back(!bottom ? (right ? Rgba{0, 200, 0} : Rgba{220, 0, 0})
                                     : (right ? Rgba{230, 230, 0} : Rgba{0, 0, 210}));
        }
    }
    return p;
}

// Both sides must be at least 2, since the ramps divide by width - 1 and height - 1. Every fourth
// pixel along a row is fully transparent; elsewhere alpha falls by 3 per column and wraps after x
// = 85 (x = 86 gives 253).
Pixels pattern(int width, int height) {
    Pixels p{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            p.rgba.push_back({static_cast<std::uint8_t>(x * 255 / (width - 1)),
                              static_cast<std::uint8_t>(y * 255 / (height - 1)),
                              static_cast<std::uint8_t>((x / 3 + y / 2) % 2 ? 240 : 20),
                              static_cast<std::uint8_t>((x + y) % 4 == 0 ? 0 : 255 - x * 3)});
    }
    return p;
}

std::string png_compressed(const std::string& data) {
    return deflate(data);
}

// The length counts the data alone, while the checksum covers type and data.
std::string png_chunk(const std::string& type, const std::string& data) {
    return be32(static_cast<std::uint32_t>(data.size())) + type + data + be32(crc32(type + data));
}

std::string png_file(const Pixels& pixels, const PngRecipe& recipe) {
    const int channels = recipe.color_type == 2   ? 3
                         : recipe.color_type == 4 ? 2
                         : recipe.color_type == 6 ? 4
                                                  : 1;
    std::map<std::uint32_t, int> palette;
    std::string plte, trns;
    const auto key = [](Rgba c) {
        return (std::uint32_t{c.r} << 24) | (c.g << 16) | (c.b << 8) | c.a;
    };
    // Colours get indexes in order of first appearance. Alpha is part of the key, so one colour
    // with two alphas takes two entries, which keeps `plte` and `trns` in step.
    if (recipe.color_type == 3) {
        for (const auto& c : pixels.rgba) {
            if (palette.emplace(key(c), static_cast<int>(palette.size())).second) {
                plte += {static_cast<char>(c.r), static_cast<char>(c.g), static_cast<char>(c.b)};
                trns += static_cast<char>(c.a);
            }
        }
        if (palette.size() > (1u << recipe.depth))
            throw std::logic_error("too many colours for the palette");
    }
    const std::size_t bits = static_cast<std::size_t>(channels) * recipe.depth;
    // Rows are padded to whole bytes: 10 pixels of 1 bit take 2 bytes. The filters look back `bpp`
    // bytes, which is 1 even when a pixel is smaller than a byte.
    const std::size_t row_bytes = (pixels.width * bits + 7) / 8;
    const std::size_t bpp = (bits + 7) / 8;
    std::string raw, previous(row_bytes, '\0');
    for (int y = 0; y < pixels.height; ++y) {
        std::string row(row_bytes, '\0');
        for (int x = 0; x < pixels.width; ++x) {
            const Rgba c = pixels.at(x, y);
            std::vector<unsigned> samples;
            switch (recipe.color_type) {
            case 0:
                samples = {c.r};
                break;
            case 2:
                samples = {c.r, c.g, c.b};
                break;
            case 3:
                samples = {static_cast<unsigned>(palette.at(key(c)))};
                break;
            case 4:
                samples = {c.r, c.a};
                break;
            default:
                samples = {c.r, c.g, c.b, c.a};
            }
            for (std::size_t s = 0; s < samples.size(); ++s) {
                unsigned v = samples[s];
                // Shallow samples keep their top bits (200 at depth 2 becomes 3). Depth 16 repeats
                // the byte, so 255 becomes 65535. A palette index must not be scaled.
                if (recipe.color_type != 3 && recipe.depth < 8)
                    v >>= 8 - recipe.depth;
                if (recipe.depth == 16)
                    v = v * 257;
                put_bits(row, (x * channels + s) * recipe.depth, recipe.depth, v);
            }
        }
        // Cycling the filter by row makes an image of five or more rows use all five PNG filter
        // types.
        const int filter = y % 5;
        raw += static_cast<char>(filter);
        for (std::size_t i = 0; i < row_bytes; ++i) {
            const int a = i >= bpp ? static_cast<unsigned char>(row[i - bpp]) : 0;
            const int b = static_cast<unsigned char>(previous[i]);
            const int c = i >= bpp ? static_cast<unsigned char>(previous[i - bpp]) : 0;
            const int v = static_cast<unsigned char>(row[i]);
            const int predicted = filter == 1   ? a
                                  : filter == 2 ? b
                                  : filter == 3 ? (a + b) / 2
                                  : filter == 4 ? paeth(a, b, c)
                                                : 0;
            // Differences are taken modulo 256: 5 predicted as 10 is stored as 251, and a
            // decoder's 251 + 10 wraps back to 5.
            raw += static_cast<char>((v - predicted) & 0xff);
        }
        // Prediction works from unfiltered bytes, which is what a decoder has restored by then, so
        // the row is kept as it was before filtering.
        previous = row;
    }
    std::string ihdr = be32(pixels.width) + be32(pixels.height);
    ihdr += {static_cast<char>(recipe.depth), static_cast<char>(recipe.color_type), 0, 0, 0};
    std::string out = "\x89PNG\r\n\x1a\n" + png_chunk("IHDR", ihdr);
    // Extra chunks go straight after IHDR, ahead of the palette and the image data.
    for (const auto& [type, data] : recipe.extra_chunks)
        out += png_chunk(type, data);
    if (recipe.color_type == 3) {
        out += png_chunk("PLTE", plte);
        if (recipe.palette_alpha)
            out += png_chunk("tRNS", trns);
    }
    const std::string data = deflate(raw);
    // The + 1 keeps a piece from being empty, so the loop advances. 100 bytes in 3 pieces give 34,
    // 34 and 32; very short data may give fewer chunks than asked for.
    const std::size_t piece = data.size() / recipe.idat_pieces + 1;
    for (std::size_t at = 0; at < data.size(); at += piece)
        out += png_chunk("IDAT", data.substr(at, piece));
    return out + png_chunk("IEND", "");
}

// Alpha is dropped, as PPM has none. `convert_options` goes in unquoted so that the shell splits
// it into separate arguments. The temporary names are fixed, so concurrent calls need different
// folders.
std::string jpeg_file(const std::string& folder, const Pixels& pixels,
                      const std::string& convert_options) {
    std::string ppm =
        "P6\n" + std::to_string(pixels.width) + " " + std::to_string(pixels.height) + "\n255\n";
    for (const auto& c : pixels.rgba)
        ppm += {static_cast<char>(c.r), static_cast<char>(c.g), static_cast<char>(c.b)};
    const std::string in = folder + "/jpeg-source.ppm", out = folder + "/jpeg-made.jpg";
    write_bytes(in, ppm);
    run_command("convert " + quoted(in) + " -quality 95 " + convert_options + " " + quoted(out));
    const std::string jpeg = read_bytes(out);
    std::remove(in.c_str());
    std::remove(out.c_str());
    return jpeg;
}

std::string exif_block(int orientation, bool little) {
    const auto n16 = [&](unsigned v) {
        return little ? std::string{static_cast<char>(v), static_cast<char>(v >> 8)}
                      : std::string{static_cast<char>(v >> 8), static_cast<char>(v)};
    };
    const auto n32 = [&](std::uint32_t v) {
        return little ? std::string{static_cast<char>(v), static_cast<char>(v >> 8),
                                    static_cast<char>(v >> 16), static_cast<char>(v >> 24)}
                      : be32(v);
    };
    // TIFF header, IFD0 at 8 with two entries: a resolution unit, then the orientation.
    std::string tiff = (little ? std::string("II") : std::string("MM")) + n16(42) + n32(8);
    tiff += n16(2);
    // An entry is 12 bytes: tag, type, count, value. A 16-bit value sits at the front of its
    // 4-byte field in either byte order, hence the n16(0) after it.
    tiff += n16(0x0128) + n16(3) + n32(1) + n16(2) + n16(0);
    tiff += n16(0x0112) + n16(3) + n32(1) + n16(static_cast<unsigned>(orientation)) + n16(0);
    tiff += n32(0);
    return tiff;
}

std::string with_exif_orientation(const std::string& jpeg, int orientation, bool little) {
    return with_exif(jpeg, exif_block(orientation, little));
}

// The segment goes right after the JPEG's two-byte start marker. Its big-endian length includes
// the length field itself: the 38 bytes of exif_block plus the 6-byte "Exif" prefix give 46.
// `tiff` must be small enough for that to fit 16 bits.
std::string with_exif(const std::string& jpeg, const std::string& tiff) {
    const std::string app1 = std::string("Exif\0\0", 6) + tiff;
    const std::string segment = std::string("\xFF\xE1") +
                                static_cast<char>((app1.size() + 2) >> 8) +
                                static_cast<char>((app1.size() + 2) & 0xff) + app1;
    return jpeg.substr(0, 2) + segment + jpeg.substr(2);
}

// `page` counts from 0, pdftoppm from 1. With no output name given, pdftoppm writes the image to
// standard output.
Pixels render_page(const std::string& pdf, int page, int dpi) {
    const std::string ppm =
        run_command("pdftoppm -r " + std::to_string(dpi) + " -f " + std::to_string(page + 1) +
                    " -l " + std::to_string(page + 1) + " " + quoted(pdf));
    // "P6\n<w> <h>\n255\n" then the samples.
    std::size_t at = 2;
    const auto number = [&] {
        at = ppm.find_first_not_of(" \n", at);
        const auto end = ppm.find_first_of(" \n", at);
        const int value = std::stoi(ppm.substr(at, end - at));
        at = end;
        return value;
    };
    Pixels p;
    p.width = number();
    p.height = number();
    number();
    // Exactly one byte separates the header from the samples. Skipping whitespace in general could
    // swallow samples whose value happens to be 10 or 32.
    ++at;
    for (int i = 0; i < p.width * p.height; ++i) {
        const std::size_t s = at + static_cast<std::size_t>(i) * 3;
        p.rgba.push_back({static_cast<std::uint8_t>(ppm[s]), static_cast<std::uint8_t>(ppm[s + 1]),
                          static_cast<std::uint8_t>(ppm[s + 2])});
    }
    return p;
}

} // namespace fixtures
