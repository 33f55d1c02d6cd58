#include "catalog_pdfs.h"
#include "child_run.h"
#include "core/pdf/image_bytes.h"
#include "core/pdf/image_page.h"
#include "core/pdf/merge.h"
#include "core/pdf/source_open.h"
#include "core/refused.h"
#include "image_files.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <filesystem>
#include <random>

using namespace tandrel;
using fixtures::Pixels;
using fixtures::PngRecipe;
using fixtures::Rgba;
using Strings = std::vector<std::string>;

namespace {

struct PageImage {
    double width = 0, height = 0; // the page's media box
    std::string filter;
    std::string raw; // the image stream as stored
    bool has_smask = false;
};

PageImage page_image(const std::string& path, std::size_t page) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    auto object = QPDFPageDocumentHelper(pdf).getAllPages().at(page).getObjectHandle();
    PageImage out;
    auto box = object.getKey("/MediaBox");
    out.width = box.getArrayItem(2).getNumericValue();
    out.height = box.getArrayItem(3).getNumericValue();
    auto xobjects = object.getKey("/Resources").getKey("/XObject");
    if (!xobjects.isDictionary())
        return out; // a blank page
    auto image = xobjects.getKey(*xobjects.getKeys().begin());
    auto filter = image.getDict().getKey("/Filter");
    out.filter = filter.isName() ? filter.getName() : "";
    const auto raw = image.getRawStreamData();
    out.raw.assign(reinterpret_cast<const char*>(raw->getBuffer()), raw->getSize());
    out.has_smask = image.getDict().hasKey("/SMask");
    return out;
}

Rgba over_white(Rgba c) {
    const auto mix = [&](int v) {
        return static_cast<std::uint8_t>((v * c.a + 255 * (255 - c.a) + 127) / 255);
    };
    return {mix(c.r), mix(c.g), mix(c.b), 255};
}

// Page `page` drawn by poppler at four pixels a point, each 4 x 4 block's centre taken: the
// image's pixels where the page has one point per pixel, without the blending of neighbours
// that drawing at one pixel a point gives at the edges of each.
Pixels rendered(const std::string& pdf, int page) {
    const Pixels fine = fixtures::render_page(pdf, page, 288);
    Pixels out{fine.width / 4, fine.height / 4, {}};
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x)
            out.rgba.push_back(fine.at(4 * x + 2, 4 * y + 2));
    }
    return out;
}

// The largest difference of one channel between the two, or 999 when their sizes differ.
int largest_difference(const Pixels& a, const Pixels& b) {
    if (a.width != b.width || a.height != b.height)
        return 999;
    int most = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i) {
        most = std::max({most, std::abs(a.rgba[i].r - b.rgba[i].r),
                         std::abs(a.rgba[i].g - b.rgba[i].g), std::abs(a.rgba[i].b - b.rgba[i].b)});
    }
    return most;
}

// The concatenated data of a PNG's IDAT chunks.
std::string idat_data(const std::string& png) {
    std::string data;
    for (std::size_t at = 8; at + 8 <= png.size();) {
        const std::size_t length = (std::size_t{static_cast<unsigned char>(png[at])} << 24) |
                                   (std::size_t{static_cast<unsigned char>(png[at + 1])} << 16) |
                                   (std::size_t{static_cast<unsigned char>(png[at + 2])} << 8) |
                                   static_cast<unsigned char>(png[at + 3]);
        if (png.compare(at + 4, 4, "IDAT") == 0)
            data += png.substr(at + 8, length);
        at += 12 + length;
    }
    return data;
}

class ImageInputs : public ::testing::Test {
protected:
    // Merges a one-page PDF and the file `name` holding `bytes`; returns the output.
    std::string merge_image(const std::string& name, const std::string& bytes) {
        fixtures::write_bytes(temp.file(name), bytes);
        const std::string out = temp.file("out-" + std::to_string(++count) + ".pdf");
        merge_sources({source(temp.file("a.pdf")), source(temp.file(name))}, out);
        return out;
    }
    static MergeSource source(const std::string& path, const std::string& pages = "") {
        MergeSource s;
        s.path = path;
        s.pages = pages;
        return s;
    }
    void SetUp() override { fixtures::write_pdf(temp.file("a.pdf"), {.label = "A"}); }
    TempFolder temp;
    int count = 0;
};

} // namespace

// Every kind of PNG, each row with another of the five filters: the page poppler draws is the
// image's pixels (over white where it is transparent), one point per pixel at 72 dpi. Opaque
// images that are not interlaced keep their compressed data as it is in the file.
TEST_F(ImageInputs, PngPagesShowTheImagesPixels) {
    const Pixels colours = fixtures::pattern(23, 17);
    Pixels opaque = colours;
    for (auto& c : opaque.rgba)
        c.a = 255;
    const Pixels four = fixtures::quadrants(9, 6);
    Pixels two = four;
    for (auto& c : two.rgba)
        c = c.r > 100 ? Rgba{255, 255, 255} : Rgba{0, 0, 0};
    Pixels four_clear = four;
    four_clear.rgba[0].a = 0;
    four_clear.rgba[8].a = 0;
    const auto gray = [](Pixels p, int depth) {
        for (auto& c : p.rgba) {
            const int levels = (1 << depth) - 1;
            const auto v = static_cast<std::uint8_t>((c.r >> (8 - depth)) * 255 / levels);
            c = {v, v, v, c.a};
        }
        return p;
    };
    const auto no_alpha = [](Pixels p) {
        for (auto& c : p.rgba)
            c.a = 255;
        return p;
    };
    const struct {
        const char* name;
        Pixels pixels;
        PngRecipe recipe;
        Pixels expected; // before laying over white
        bool kept_compressed;
    } cases[] = {
        {"RGB 8", opaque, {.color_type = 2}, opaque, true},
        {"RGB 16, data in three IDAT chunks",
         opaque,
         {.color_type = 2, .depth = 16, .idat_pieces = 3},
         opaque,
         true},
        {"gray 8", opaque, {.color_type = 0}, gray(opaque, 8), true},
        {"gray 1", two, {.color_type = 0, .depth = 1}, gray(two, 1), true},
        {"palette 2", four, {.color_type = 3, .depth = 2}, four, true},
        {"palette 8 with transparent entries",
         four_clear,
         {.color_type = 3, .depth = 8, .palette_alpha = true},
         four_clear,
         false},
        {"palette 4 with tRNS all opaque",
         four,
         {.color_type = 3, .depth = 4, .palette_alpha = true},
         four,
         false},
        {"RGBA 8", colours, {.color_type = 6}, colours, false},
        {"RGBA 16", colours, {.color_type = 6, .depth = 16}, colours, false},
        {"gray and alpha 8", colours, {.color_type = 4}, gray(colours, 8), false},
        {"RGB with ancillary chunks it does not know",
         opaque,
         {.color_type = 2,
          .extra_chunks = {{"tEXt", "Comment\0hello"}, {"gAMA", std::string("\0\0\xb1\x8f", 4)}}},
         no_alpha(opaque),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string png = fixtures::png_file(c.pixels, c.recipe);
        const std::string out = merge_image("image.png", png);
        Pixels expected = c.expected;
        for (auto& p : expected.rgba)
            p = over_white(p);
        const PageImage image = page_image(out, 1);
        EXPECT_EQ(image.width, c.pixels.width);
        EXPECT_EQ(image.height, c.pixels.height);
        EXPECT_LE(largest_difference(rendered(out, 1), expected), 3);
        if (c.kept_compressed) {
            EXPECT_EQ(image.filter, "/FlateDecode");
            EXPECT_EQ(image.raw, idat_data(png));
        }
        // Transparency is a soft mask, which only images unpacked here have.
        EXPECT_EQ(image.has_smask, !c.kept_compressed);
    }
}

// Interlaced files, as ImageMagick writes them (Adam7), with and without alpha.
TEST_F(ImageInputs, InterlacedPngsAreReassembled) {
    const Pixels colours = fixtures::pattern(21, 19);
    const struct {
        const char* name;
        const char* format;
        bool alpha;
    } cases[] = {{"RGBA", "PNG32:", true}, {"RGB", "PNG24:", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fixtures::write_bytes(temp.file("plain.png"),
                              fixtures::png_file(colours, {.color_type = c.alpha ? 6 : 2}));
        fixtures::run_command("convert '" + temp.file("plain.png") + "' -interlace PNG " +
                              c.format + "'" + temp.file("laced.png") + "'");
        const std::string laced = fixtures::read_bytes(temp.file("laced.png"));
        ASSERT_EQ(laced[28], 1) << "not interlaced";
        const std::string out = merge_image("image.png", laced);
        Pixels expected = colours;
        for (auto& p : expected.rgba)
            p = over_white(c.alpha ? p : Rgba{p.r, p.g, p.b, 255});
        EXPECT_LE(largest_difference(rendered(out, 1), expected), 3);
    }
}

// The JPEG's bytes are the image stream's, untouched, and the merged file grows by about
// their size; gray, colour and Adobe's inverted CMYK show their colours.
TEST_F(ImageInputs, JpegDataIsEmbeddedAsItIs) {
    const Pixels four = fixtures::quadrants(64, 48);
    merge_sources({source(temp.file("a.pdf")), source(temp.file("a.pdf"))}, temp.file("pdfs.pdf"));
    const auto without = std::filesystem::file_size(temp.file("pdfs.pdf"));
    const struct {
        const char* name;
        const char* options;
        bool gray;
        // Readers turn CMYK into RGB each their own way; inverted inks would be off by some 200.
        int tolerance;
    } cases[] = {{"colour", "", false, 40},
                 {"gray", "-colorspace Gray", true, 40},
                 {"CMYK", "-colorspace CMYK", false, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string jpeg = fixtures::jpeg_file(temp.path(), four, c.options);
        const std::string out = merge_image("photo.jpg", jpeg);
        const PageImage image = page_image(out, 1);
        EXPECT_EQ(image.filter, "/DCTDecode");
        EXPECT_EQ(image.raw, jpeg);
        const auto grown = std::filesystem::file_size(out) - without;
        EXPECT_GE(grown, jpeg.size());
        EXPECT_LE(grown, jpeg.size() + 1024);
        const Pixels page = rendered(out, 1);
        ASSERT_EQ(page.width, 64);
        ASSERT_EQ(page.height, 48);
        for (const auto& [x, y] : {std::pair{16, 12}, {48, 12}, {16, 36}, {48, 36}}) {
            Rgba want = four.at(x, y);
            if (c.gray) {
                const int v = (want.r * 299 + want.g * 587 + want.b * 114) / 1000;
                want = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v),
                        static_cast<std::uint8_t>(v)};
            }
            const Rgba got = page.at(x, y);
            EXPECT_LE(std::max({std::abs(got.r - want.r), std::abs(got.g - want.g),
                                std::abs(got.b - want.b)}),
                      c.tolerance)
                << x << "," << y;
        }
    }
}

// Each of EXIF's eight orientations, in either byte order: the page takes the turned size and
// shows each corner where a viewer of the photo would.
TEST_F(ImageInputs, JpegPagesFollowTheExifOrientation) {
    const int w = 64, h = 32;
    const Pixels stored = fixtures::quadrants(w, h);
    const std::string jpeg = fixtures::jpeg_file(temp.path(), stored);
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        const std::string out = merge_image(
            "photo.jpg", fixtures::with_exif_orientation(jpeg, orientation, orientation % 2 == 0));
        const bool turned = orientation >= 5;
        const Pixels page = rendered(out, 1);
        ASSERT_EQ(page.width, turned ? h : w);
        ASSERT_EQ(page.height, turned ? w : h);
        // Where each shown pixel comes from in the stored image.
        const auto stored_at = [&](int x, int y) {
            switch (orientation) {
            case 2:
                return stored.at(w - 1 - x, y);
            case 3:
                return stored.at(w - 1 - x, h - 1 - y);
            case 4:
                return stored.at(x, h - 1 - y);
            case 5:
                return stored.at(y, x);
            case 6:
                return stored.at(y, h - 1 - x);
            case 7:
                return stored.at(w - 1 - y, h - 1 - x);
            case 8:
                return stored.at(w - 1 - y, x);
            default:
                return stored.at(x, y);
            }
        };
        for (const auto& [fx, fy] :
             {std::pair{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}}) {
            const int x = static_cast<int>(fx * page.width), y = static_cast<int>(fy * page.height);
            const Rgba want = stored_at(x, y), got = page.at(x, y);
            EXPECT_LE(std::max({std::abs(got.r - want.r), std::abs(got.g - want.g),
                                std::abs(got.b - want.b)}),
                      40)
                << x << "," << y;
        }
    }
}

// The page's size: half the pixels' size in points at 144 dpi (JFIF's density, PNG's pHYs),
// turned by PNG's eXIf, unturned by an EXIF block whose offsets lead outside it, and at most
// 200 inches a side, larger images scaled to fit.
TEST_F(ImageInputs, ThePageIsTheImagesSizeAtItsResolution) {
    const Pixels four = fixtures::quadrants(60, 40);
    const std::string jpeg = fixtures::jpeg_file(temp.path(), four);
    const std::string dense =
        fixtures::jpeg_file(temp.path(), four, "-density 144 -units PixelsPerInch");
    // 5669 pixels per metre (144 dpi) both ways, the unit being the metre.
    const std::string phys("\x00\x00\x16\x25\x00\x00\x16\x25\x01", 9);
    std::string stray_exif = fixtures::exif_block(6, true);
    stray_exif[4] = '\x7f';  // the first directory's offset, far past the end
    std::string wide = jpeg; // its frame header claiming 30000 x 20000 pixels
    const auto sof = wide.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    wide.replace(sof + 5, 4, std::string("\x4e\x20\x75\x30", 4));
    const struct {
        const char* file;
        std::string bytes;
        double width, height;
    } cases[] = {
        {"dense.jpg", dense, 30, 20},
        {"dense.png", fixtures::png_file(four, {.extra_chunks = {{"pHYs", phys}}}), 30, 20},
        {"turned.png",
         fixtures::png_file(four, {.extra_chunks = {{"eXIf", fixtures::exif_block(8, false)}}}), 40,
         60},
        {"stray.jpg", fixtures::with_exif(jpeg, stray_exif), 60, 40},
        {"wide.jpg", wide, 14400, 9600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const PageImage image = page_image(merge_image(c.file, c.bytes), 1);
        EXPECT_NEAR(image.width, c.width, 0.01);
        EXPECT_NEAR(image.height, c.height, 0.01);
    }
}

namespace {

// `png` with the 4-byte big-endian number at `at` replaced and the CRC of the chunk starting
// at `chunk` made right again: damage that the CRC does not reveal.
std::string patched(std::string png, std::size_t chunk, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        png[at + i] = static_cast<char>(value >> (24 - 8 * i));
    const std::size_t length = (std::size_t{static_cast<unsigned char>(png[chunk + 2])} << 8) |
                               static_cast<unsigned char>(png[chunk + 3]);
    const std::string fixed =
        fixtures::png_chunk(png.substr(chunk + 4, 4), png.substr(chunk + 8, length));
    return png.replace(chunk, fixed.size(), fixed);
}

} // namespace

// Damaged and hostile images are refused in one sentence, the file named, nothing written,
// and a header that claims a huge image costs nothing: it is refused before any allocation.
TEST_F(ImageInputs, BrokenImagesAreRefused) {
    const Pixels four = fixtures::quadrants(16, 8);
    const std::string png = fixtures::png_file(four, {});
    const std::string jpeg = fixtures::jpeg_file(temp.path(), four);
    std::string wrong_crc = png;
    wrong_crc[20] ^= 1; // the IHDR's width, its CRC left as it was
    std::string no_eoi = jpeg.substr(0, jpeg.size() - 2);
    std::string zero_width = jpeg;
    const auto sof = zero_width.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    zero_width[sof + 7] = 0;
    zero_width[sof + 8] = 0;
    std::string long_segment = jpeg;
    long_segment[4] = '\x7f'; // the first segment's length runs past the end
    long_segment[5] = '\x7f';
    // Valid chunks throughout: a 100000 x 100000 RGB header over a few bytes of data, and a
    // 16 x 80 header over the data of 16 x 8 (too little once inflated).
    const std::string huge = patched(patched(png, 8, 16, 100000), 8, 20, 100000);
    const std::string short_data = patched(png, 8, 20, 80);
    // A 16-bit RGBA header whose size, counted in 64 bits, is 2^64 + 47,969 bytes, over 47,969
    // bytes of data: a count that wrapped round would take the data for the whole image.
    std::string ihdr(13, '\0');
    for (int i = 0; i < 4; ++i) {
        ihdr[static_cast<std::size_t>(i)] = static_cast<char>(1073937423u >> (24 - 8 * i));
        ihdr[static_cast<std::size_t>(4 + i)] = static_cast<char>(2147092521u >> (24 - 8 * i));
    }
    ihdr[8] = 16;
    ihdr[9] = 6;
    const std::string wrapping =
        png.substr(0, 8) + fixtures::png_chunk("IHDR", ihdr) +
        fixtures::png_chunk("IDAT", fixtures::png_compressed(std::string(47969, '\0'))) +
        fixtures::png_chunk("IEND", "");
    const struct {
        const char* name;
        std::string file;
        std::string bytes;
    } cases[] = {
        {"wrong CRC", "a.png", wrong_crc},
        {"cut in its data", "b.png", png.substr(0, png.size() - 30)},
        {"only the signature", "c.png", png.substr(0, 8)},
        {"cut inside the second chunk's length and type", "c2.png", png.substr(0, 40)},
        {"a claimed 100000 x 100000", "d.png", huge},
        {"less data than the header says", "e.png", short_data},
        {"a size past 2^64 bytes", "e2.png", wrapping},
        {"JPEG cut after its frame header", "f.jpg", jpeg.substr(0, sof + 20)},
        {"JPEG without the end of its image", "g.jpg", no_eoi},
        {"JPEG of width 0", "h.jpg", zero_width},
        {"JPEG segment past the end", "i.jpg", long_segment},
        {"only a JPEG's first bytes", "j.jpg", jpeg.substr(0, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fixtures::write_bytes(temp.file(c.file), c.bytes);
        const std::string file = temp.file(c.file), a = temp.file("a.pdf"),
                          out = temp.file("out.pdf");
        // In a child with little memory: an allocation of the claimed size would fail it.
        const auto outcome = run_guarded(
            [&] {
                try {
                    merge_sources({source(a), source(file)}, out);
                    return std::string("merged");
                } catch (const RefusedInput& error) {
                    return std::string(error.what());
                }
            },
            120, std::size_t{512} << 20);
        EXPECT_EQ(outcome.text, c.file + ": " + BROKEN_IMAGE_MESSAGE);
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    // Named as an image, holding neither an image nor a PDF.
    fixtures::write_bytes(temp.file("notes.jpg"), "just some text\n");
    try {
        merge_sources({source(temp.file("a.pdf")), source(temp.file("notes.jpg"))},
                      temp.file("out.pdf"));
        ADD_FAILURE() << "merged";
    } catch (const RefusedInput& error) {
        EXPECT_EQ(std::string(error.what()), std::string("notes.jpg: ") + NOT_MERGEABLE_MESSAGE);
    }
}

// An image is a one-page source like any other: its bookmark, double-sided's blank page after
// it, a page choice, the same image twice, and a name that does not say what it is.
TEST_F(ImageInputs, AnImageIsAOnePageSource) {
    const std::string png = fixtures::png_file(fixtures::quadrants(20, 10), {});
    fixtures::write_bytes(temp.file("scan.pdf"), png); // a PNG, whatever its name says
    fixtures::write_bytes(temp.file("image"), png);
    fixtures::write_pdf(temp.file("b.pdf"), {.label = "B", .pages = 2});
    MergeOptions options;
    options.double_sided = true;
    const std::string out = temp.file("out.pdf");
    merge_sources({source(temp.file("scan.pdf"), "z"), source(temp.file("image")),
                   source(temp.file("b.pdf"))},
                  out, {}, options);
    EXPECT_EQ(fixtures::page_texts(out), (Strings{"?", "?", "?", "?", "B-1", "B-2"}));
    EXPECT_EQ(page_image(out, 0).raw, idat_data(png));
    EXPECT_EQ(page_image(out, 2).raw, idat_data(png));
    EXPECT_EQ(page_image(out, 1).width, 20); // the blank page takes the image's size
    const Strings outline = fixtures::outline_lines(out);
    EXPECT_EQ(outline, (Strings{"0:scan->0", "0:image->2", "0:b->4"}));
}

namespace {

// `png` with each chunk's CRC made right again, as far as its chunk lengths lead.
std::string recrc(std::string png) {
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::size_t length = (std::size_t{static_cast<unsigned char>(png[at])} << 24) |
                                   (std::size_t{static_cast<unsigned char>(png[at + 1])} << 16) |
                                   (std::size_t{static_cast<unsigned char>(png[at + 2])} << 8) |
                                   static_cast<unsigned char>(png[at + 3]);
        if (length > png.size() - at - 12)
            break;
        const std::string fixed =
            fixtures::png_chunk(png.substr(at + 4, 4), png.substr(at + 8, length));
        png.replace(at, fixed.size(), fixed);
        at += 12 + length;
    }
    return png;
}

} // namespace

// Damage anywhere: bytes changed (PNG chunks given right CRCs again, so the damage reaches the
// header and the data) and files cut short. Each image either makes a page or is refused in
// the one sentence; nothing else is thrown, nothing crashes, nothing grows past the memory
// given. The damage is the same on every run.
TEST_F(ImageInputs, DamagedImagesAreRefusedOrShownNeverMore) {
    const Pixels colours = fixtures::pattern(13, 11);
    const std::vector<std::pair<std::string, std::string>> originals{
        {"png", fixtures::png_file(colours, {.color_type = 6})},
        {"png", fixtures::png_file(colours, {.color_type = 2, .depth = 16})},
        {"png", fixtures::png_file(fixtures::quadrants(9, 6),
                                   {.color_type = 3, .depth = 2, .palette_alpha = true})},
        {"laced", ""},
        {"jpeg",
         fixtures::with_exif_orientation(fixtures::jpeg_file(temp.path(), colours), 6, false)},
    };
    fixtures::write_bytes(temp.file("plain.png"), originals[0].second);
    fixtures::run_command("convert '" + temp.file("plain.png") + "' -interlace PNG PNG32:'" +
                          temp.file("laced.png") + "'");
    const std::string laced = fixtures::read_bytes(temp.file("laced.png"));
    const auto outcome = run_guarded(
        [&] {
            std::mt19937 random(20261218);
            std::string problems;
            int pages = 0, refused = 0;
            for (const auto& [kind, given] : originals) {
                const std::string& original = kind == "laced" ? laced : given;
                const bool png = kind != "jpeg";
                for (int round = 0; round < 400; ++round) {
                    std::string bytes = original;
                    if (round % 4 == 3) {
                        bytes.resize(random() % bytes.size());
                    } else {
                        for (int n = 0; n <= round % 3; ++n) {
                            // Headers and the first chunks most often: that is where the
                            // numbers are.
                            const std::size_t at =
                                random() % 2 ? random() % std::min<std::size_t>(bytes.size(), 64)
                                             : random() % bytes.size();
                            bytes[at] = static_cast<char>(random());
                        }
                        if (png)
                            bytes = recrc(bytes);
                    }
                    try {
                        const auto kind_read = image_kind(bytes.substr(0, 16));
                        if (kind_read == ImageKind::None)
                            continue;
                        image_document(bytes, kind_read);
                        ++pages;
                    } catch (const RefusedInput& error) {
                        ++refused;
                        if (std::string(error.what()) != BROKEN_IMAGE_MESSAGE)
                            problems += std::string(error.what()) + "\n";
                    } catch (const std::exception& error) {
                        problems +=
                            kind + " round " + std::to_string(round) + ": " + error.what() + "\n";
                    }
                }
            }
            return problems + "pages " + std::to_string(pages > 0) + " refused " +
                   std::to_string(refused > 0);
        },
        300, std::size_t{1} << 30);
    EXPECT_EQ(outcome.signal, 0);
    EXPECT_FALSE(outcome.timed_out);
    EXPECT_EQ(outcome.text, "pages 1 refused 1");
}
