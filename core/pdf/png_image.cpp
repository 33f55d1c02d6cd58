/*
 * Parses a PNG chunk by chunk, checks it against its header and turns its pixels into what a PDF
 * image can hold. The chunk loop gathers header, palette, transparency and compressed data; the
 * header then fixes the exact inflated size, and a bounded sink holds the inflater to it. Opaque,
 * non-interlaced images keep their compressed data and are inflated only to prove that size. The
 * others are unfiltered, reassembled from their passes and parted from their alpha. The row and
 * bit helpers index without bounds checks, so they rely on the header and size checks having run
 * first.
 */
#include "core/pdf/png_image.h"

#include "core/pdf/exif_orientation.h"
#include "core/pdf/image_bytes.h"

#include <qpdf/Pipeline.hh>
#include <qpdf/Pl_Flate.hh>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace tandrel {

namespace {

// Collects inflated data, refusing to grow past the size the header promises.
class BoundedSink : public Pipeline {
public:
    // With `keep` false the bytes are only counted, which proves the size without holding the
    // pixels in memory.
    BoundedSink(std::size_t limit, bool keep)
        : Pipeline("png data", nullptr), limit_(limit), keep_(keep) {}
    void write(unsigned char const* data, size_t length) override {
        // size_ never passes limit_, so this subtraction cannot wrap, as adding a huge length to
        // size_ could.
        if (length > limit_ - size_)
            refuse_broken_image();
        size_ += length;
        if (keep_)
            data_.append(reinterpret_cast<const char*>(data), length);
    }
    void finish() override {}
    std::size_t size() const { return size_; }
    std::string& data() { return data_; }

private:
    std::size_t limit_;
    bool keep_;
    std::size_t size_ = 0;
    std::string data_;
};

// The caller must have checked that the range lies within `bytes`. The table is built on the first
// call and shared by later ones.
std::uint32_t crc32_of(const std::string& bytes, std::size_t at, std::size_t length) {
    // PNG's CRC-32 (the zlib one); a few lines rather than a direct dependency on zlib.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xffffffffu;
    for (std::size_t i = at; i < at + length; ++i)
        c = table[(c ^ static_cast<unsigned char>(bytes[i])) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

struct Header {
    std::uint32_t width = 0, height = 0;
    int depth = 0, color_type = 0;
    bool interlaced = false;
    // Samples per pixel; a palette index counts as one. The default stands for type 6 (RGBA)
    // alone, because check_header has refused any other type before this is used.
    int channels() const {
        switch (color_type) {
        case 0:
        case 3:
            return 1;
        case 2:
            return 3;
        case 4:
            return 2;
        default:
            return 4;
        }
    }
    // From 1 for one-bit gray to 64 for 16-bit RGBA. Rows are padded to whole bytes, so 10 one-bit
    // pixels take (10 + 7) / 8 = 2 bytes.
    std::size_t pixel_bits() const { return static_cast<std::size_t>(channels()) * depth; }
    // Bytes of one filtered row of `w` pixels, without its filter byte.
    std::size_t row_bytes(std::uint64_t w) const { return (w * pixel_bits() + 7) / 8; }
};

// Adam7: the first column and row of each pass and the steps between them.
constexpr std::array<std::array<int, 4>, 7> PASSES{{{0, 0, 8, 8},
                                                    {4, 0, 8, 8},
                                                    {0, 4, 4, 8},
                                                    {2, 0, 4, 4},
                                                    {0, 2, 2, 4},
                                                    {1, 0, 2, 2},
                                                    {0, 1, 1, 2}}};

// How many columns or rows of the image a pass covers, rounded up. With start 4 and step 8, a size
// of 5 gives (5 - 4 + 7) / 8 = 1. A size of 4 gives 0, and the comparison keeps the unsigned
// subtraction from wrapping there.
std::uint64_t pass_size(std::uint64_t size, int start, int step) {
    return size > static_cast<std::uint64_t>(start) ? (size - start + step - 1) / step : 0;
}

void check_header(const Header& h) {
    const int d = h.depth;
    const bool ok =
        (h.color_type == 0 && (d == 1 || d == 2 || d == 4 || d == 8 || d == 16)) ||
        (h.color_type == 3 && (d == 1 || d == 2 || d == 4 || d == 8)) ||
        ((h.color_type == 2 || h.color_type == 4 || h.color_type == 6) && (d == 8 || d == 16));
    // PNG's own limit is 2^31 - 1 pixels a side.
    if (!ok || h.width == 0 || h.height == 0 || h.width > 0x7fffffffu || h.height > 0x7fffffffu)
        refuse_broken_image();
}

// The inflated size the header promises: each row of each pass with its filter byte.
std::uint64_t inflated_size(const Header& h) {
    std::uint64_t total = 0;
    const auto add_rows = [&](std::uint64_t w, std::uint64_t rows) {
        if (w == 0 || rows == 0)
            return;
        // A row is under 2^35 bytes (width < 2^31, at most 64 bits a pixel), but rows of it
        // can pass 2^64: such a size is more than any limit below, so it saturates rather than
        // wrapping round to a small one that the data could then match.
        const std::uint64_t row = 1 + h.row_bytes(w);
        if (rows > (UINT64_MAX - total) / row)
            total = UINT64_MAX;
        else
            total += rows * row;
    };
    if (!h.interlaced) {
        add_rows(h.width, h.height);
    } else {
        // A pass without pixels has no filter bytes either. An interlaced 8-bit gray image of one
        // pixel has only its first pass, 2 bytes in all.
        for (const auto& p : PASSES)
            add_rows(pass_size(h.width, p[0], p[2]), pass_size(h.height, p[1], p[3]));
    }
    return total;
}

// Picks whichever of left (a), above (b) and above left (c) is nearest to a + b - c. With 10, 20
// and 12 the estimate is 18 and the distances 8, 2 and 6, so it returns 20. Ties must go to a,
// then b, or the decoded bytes would differ from the encoder's.
int paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes PNG's row filters in place over `rows` rows of `length` bytes each, every row
// preceded by its filter byte; returns the rows without those bytes.
std::string unfilter(const std::string& data, std::size_t at, std::uint64_t rows,
                     std::size_t length, std::size_t pixel_bytes) {
    // `data` must hold rows * (length + 1) bytes from `at` on; read_png makes sure of it by
    // comparing the inflated size with the header's.
    std::string out(static_cast<std::size_t>(rows) * length, '\0');
    for (std::size_t r = 0; r < rows; ++r) {
        const auto filter = static_cast<unsigned char>(data[at + r * (length + 1)]);
        const auto* in =
            reinterpret_cast<const unsigned char*>(data.data()) + at + r * (length + 1) + 1;
        auto* row = reinterpret_cast<unsigned char*>(out.data()) + r * length;
        // The first row has nothing above it and reads zeros instead. As each interlace pass is
        // unfiltered by its own call, no pass looks back into the one before.
        const unsigned char* up = r > 0 ? row - length : nullptr;
        for (std::size_t i = 0; i < length; ++i) {
            // Neighbours come from the output, already restored, so rows and bytes must be handled
            // in ascending order.
            const int a = i >= pixel_bytes ? row[i - pixel_bytes] : 0;
            const int b = up ? up[i] : 0;
            const int c = up && i >= pixel_bytes ? up[i - pixel_bytes] : 0;
            int value = in[i];
            switch (filter) {
            case 0:
                break;
            case 1:
                value += a;
                break;
            case 2:
                value += b;
                break;
            case 3:
                // The sum is taken as an int, so it keeps its ninth bit before being halved.
                value += (a + b) / 2;
                break;
            case 4:
                value += paeth(a, b, c);
                break;
            default:
                refuse_broken_image();
            }
            // The filters work modulo 256: 200 + 100 is stored as 44.
            row[i] = static_cast<unsigned char>(value);
        }
    }
    return out;
}

// Reads `count` bits as a number, highest bit of each byte first. In the byte 0xB4 (10110100), two
// bits from bit 4 are 01, so 1.
std::uint32_t bits_at(const std::string& data, std::size_t bit, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i, ++bit) {
        const auto byte = static_cast<unsigned char>(data[bit / 8]);
        value = (value << 1) | ((byte >> (7 - bit % 8)) & 1u);
    }
    return value;
}

// The reverse of bits_at. It changes only the bits it is given, because pixels from different
// passes can share a byte.
void put_bits(std::string& data, std::size_t bit, int count, std::uint32_t value) {
    for (int i = count - 1; i >= 0; --i, ++bit) {
        auto& byte = reinterpret_cast<unsigned char&>(data[bit / 8]);
        const unsigned mask = 1u << (7 - bit % 8);
        byte = static_cast<unsigned char>(((value >> i) & 1u) ? (byte | mask) : (byte & ~mask));
    }
}

// The whole image's unfiltered rows, from its passes when interlaced.
std::string full_rows(const Header& h, const std::string& inflated) {
    // The distance to the left neighbour in the filters, at least one byte: 1 for pixels smaller
    // than a byte, 6 for 16-bit RGB.
    const std::size_t pixel_bytes = (h.pixel_bits() + 7) / 8;
    if (!h.interlaced)
        return unfilter(inflated, 0, h.height, h.row_bytes(h.width), pixel_bytes);
    const std::size_t row = h.row_bytes(h.width);
    std::string out(static_cast<std::size_t>(h.height) * row, '\0');
    std::size_t at = 0;
    const int bits = static_cast<int>(h.pixel_bits());
    for (const auto& p : PASSES) {
        const std::uint64_t w = pass_size(h.width, p[0], p[2]);
        const std::uint64_t rows = pass_size(h.height, p[1], p[3]);
        if (w == 0 || rows == 0)
            continue;
        const std::size_t length = h.row_bytes(w);
        const std::string pass = unfilter(inflated, at, rows, length, pixel_bytes);
        // Steps over the pass just read, filter bytes included. Empty passes were skipped above
        // without moving `at`, in step with inflated_size.
        at += static_cast<std::size_t>(rows) * (length + 1);
        for (std::uint64_t r = 0; r < rows; ++r) {
            const std::uint64_t y = p[1] + r * p[3];
            for (std::uint64_t x = 0; x < w; ++x) {
                // For the pass {1, 0, 2, 2}, pixel 2 of row 1 lands in column 1 + 2 * 2 = 5 of row
                // 0 + 1 * 2 = 2.
                const std::uint64_t to_x = p[0] + x * p[2];
                // Pixels are copied in pieces of up to 8 bits: 8-bit RGB takes three, a 2-bit
                // pixel a single piece of 2.
                for (int b = 0; b < bits; b += 8) {
                    const int n = bits - b < 8 ? bits - b : 8;
                    put_bits(out, y * row * 8 + to_x * bits + b, n,
                             bits_at(pass, r * length * 8 + x * bits + b, n));
                }
            }
        }
    }
    return out;
}

// Splits the alpha channel (the last of each pixel) off rows of gray+alpha or RGBA samples.
void split_alpha(const Header& h, const std::string& rows, PngImage& image) {
    // check_header allows only 8 or 16 bits with alpha, so samples are whole bytes and rows have
    // no padding; the pixels can be walked as one run. For 16-bit RGBA that is 6 bytes of colour
    // and 2 of alpha in every 8.
    const std::size_t sample = static_cast<std::size_t>(h.depth) / 8;
    const std::size_t colour = static_cast<std::size_t>(h.channels() - 1) * sample;
    const std::size_t pixels = static_cast<std::size_t>(h.width) * h.height;
    image.data.reserve(pixels * colour);
    image.alpha.reserve(pixels * sample);
    for (std::size_t p = 0; p < pixels; ++p) {
        const std::size_t at = p * (colour + sample);
        image.data.append(rows, at, colour);
        image.alpha.append(rows, at + colour, sample);
    }
    image.alpha_bits = h.depth;
}

// Alpha of a palette image from its tRNS entries (missing entries are opaque).
void palette_alpha(const Header& h, const std::string& rows, const std::string& trns,
                   PngImage& image) {
    const std::size_t row = h.row_bytes(h.width);
    image.alpha.reserve(static_cast<std::size_t>(h.width) * h.height);
    for (std::size_t y = 0; y < h.height; ++y) {
        for (std::size_t x = 0; x < h.width; ++x) {
            // Each row starts on a byte, so the offset is counted from the row. At 4 bits and
            // width 3 a row is 2 bytes, and pixel 1 of row 1 is at bit 16 + 4 = 20. The alpha
            // itself takes a full byte per pixel, whatever the depth.
            const std::uint32_t index = bits_at(rows, y * row * 8 + x * h.depth, h.depth);
            image.alpha.push_back(index < trns.size() ? trns[index] : '\xff');
        }
    }
}

} // namespace

PngImage read_png(const std::string& bytes) {
    // Input shorter than the signature fails this comparison too, so there are at least 8 bytes
    // when the loop starts at 8.
    if (bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0)
        refuse_broken_image();
    Header h;
    PngImage image;
    std::string idat;
    std::string trns;
    bool have_header = false, ended = false;
    // `at` never passes the end of the file, which keeps the subtractions below from wrapping.
    // Only IEND ends the loop normally: a file without it is refused when its bytes run out, and
    // whatever follows it is not looked at.
    for (std::size_t at = 8; !ended;) {
        // Length, type, data and CRC: twelve bytes besides the data, all within the file.
        if (bytes.size() - at < 12)
            refuse_broken_image();
        const std::uint32_t length = read_number(bytes, at, 4);
        if (length > 0x7fffffffu || length > bytes.size() - at - 12)
            refuse_broken_image();
        const std::string type = bytes.substr(at + 4, 4);
        const std::string chunk = bytes.substr(at + 8, length);
        // The CRC covers the type and the data, but not the length in front of them.
        if (crc32_of(bytes, at + 4, std::size_t{length} + 4) !=
            read_number(bytes, at + 8 + length, 4))
            refuse_broken_image();
        at += 12 + static_cast<std::size_t>(length);
        if (!have_header && type != "IHDR")
            refuse_broken_image();
        if (type == "IHDR") {
            if (have_header || length != 13)
                refuse_broken_image();
            h.width = read_number(chunk, 0, 4);
            h.height = read_number(chunk, 4, 4);
            h.depth = static_cast<int>(read_number(chunk, 8, 1));
            h.color_type = static_cast<int>(read_number(chunk, 9, 1));
            // Compression and filter method 0 are the only ones; interlace 0 or 1 (Adam7).
            if (read_number(chunk, 10, 1) != 0 || read_number(chunk, 11, 1) != 0 ||
                read_number(chunk, 12, 1) > 1)
                refuse_broken_image();
            h.interlaced = read_number(chunk, 12, 1) == 1;
            check_header(h);
            have_header = true;
        } else if (type == "PLTE") {
            if (length % 3 != 0 || length == 0 || length > 768)
                refuse_broken_image();
            image.palette = chunk;
        } else if (type == "tRNS") {
            trns = chunk;
        } else if (type == "pHYs" && length == 9 && read_number(chunk, 8, 1) == 1) {
            // Pixels per metre.
            const double x = read_number(chunk, 0, 4), y = read_number(chunk, 4, 4);
            // A zero in either direction leaves both at their default.
            if (x > 0 && y > 0) {
                // An inch is 0.0254 metres, so 3780 pixels per metre become about 96 dpi.
                image.dpi_x = x * 0.0254;
                image.dpi_y = y * 0.0254;
            }
        } else if (type == "eXIf") {
            image.orientation = exif_orientation(chunk);
        } else if (type == "IDAT") {
            // The chunks are pieces of one zlib stream, cut anywhere, so they are joined before
            // inflating.
            idat += chunk;
        } else if (type == "IEND") {
            ended = true;
        } else if (!(type[0] & 0x20)) {
            // A lower-case first letter marks a chunk that may be ignored, such as tEXt. A pHYs
            // chunk of another length or unit also gets this far and is skipped.
            refuse_broken_image(); // a critical chunk this does not know
        }
    }
    if (idat.empty() || (h.color_type == 3 && image.palette.empty()))
        refuse_broken_image();

    const std::uint64_t expected = inflated_size(h);
    const bool opaque =
        h.color_type != 4 && h.color_type != 6 && !(h.color_type == 3 && !trns.empty());
    // Interlaced data is stored pass by pass, not in the row order a PDF image needs, so it cannot
    // be kept as it is.
    const bool keep_compressed = opaque && !h.interlaced;
    // Refused before anything is allocated or inflated when the data cannot hold it; what is
    // unfiltered in memory is held to 1 GiB besides.
    const std::uint64_t limit = keep_compressed ? std::uint64_t{1} << 34 : std::uint64_t{1} << 30;
    // Dividing avoids an overflow that multiplying the data size could bring. An image of
    // 10,000,000 bytes needs at least 9,090 bytes of compressed data to get past this.
    if (expected / 1100 > idat.size() || expected > limit)
        refuse_broken_image();
    BoundedSink sink(static_cast<std::size_t>(expected), !keep_compressed);
    try {
        Pl_Flate inflate("png", &sink, Pl_Flate::a_inflate);
        inflate.write(reinterpret_cast<const unsigned char*>(idat.data()), idat.size());
        inflate.finish();
    } catch (const RefusedInput&) {
        // The sink's refusal passes through unchanged; errors from the inflater on damaged data
        // are turned into a refusal below.
        throw;
    } catch (const std::exception&) {
        refuse_broken_image();
    }
    // The sink stops data that is too long; this catches data that is too short, which unfilter
    // would otherwise read past.
    if (sink.size() != expected)
        refuse_broken_image();

    image.width = h.width;
    image.height = h.height;
    image.bits = h.depth;
    image.colors = h.color_type == 2 || h.color_type == 6 ? 3 : 1;
    if ((h.color_type == 0 || h.color_type == 2) && !trns.empty()) {
        // Two bytes for each component, whatever the depth: 2 for gray, 6 for RGB.
        if (trns.size() != static_cast<std::size_t>(2 * image.colors))
            refuse_broken_image();
        for (int c = 0; c < image.colors; ++c)
            image.transparent_color.push_back(read_number(trns, 2 * c, 2));
    }
    if (keep_compressed) {
        image.data = std::move(idat);
        image.predicted = true;
        return image;
    }
    std::string rows = full_rows(h, sink.data());
    sink.data().clear();
    if (h.color_type == 4 || h.color_type == 6) {
        split_alpha(h, rows, image);
    } else {
        // The alpha is looked up from the indexes in `rows`, so this must come before they are
        // moved into the image.
        if (h.color_type == 3 && !trns.empty())
            palette_alpha(h, rows, trns, image);
        image.data = std::move(rows);
    }
    return image;
}

} // namespace tandrel
