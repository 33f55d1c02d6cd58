// What several sources hold identically is written once: letters from one generator share
// their font program and logo. Every page must still look and read as in its source, and
// what differs, if only in its bytes, must stay apart.
#include "core/pdf/merge.h"
#include "image_pdfs.h"
#include "merge_outcome.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <qpdf/Pl_Flate.hh>
#include <qpdf/Pl_String.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>

using namespace tandrel;
using Strings = std::vector<std::string>;

namespace {

const std::string FONT_FOLDER = "/usr/share/fonts/truetype/dejavu/";

bool have_tools() {
    return std::system("command -v pdftoppm >/dev/null 2>&1 && command -v pdftotext "
                       ">/dev/null 2>&1") == 0 &&
           std::ifstream(FONT_FOLDER + "DejaVuSansMono.ttf").good() &&
           std::ifstream(FONT_FOLDER + "DejaVuSansMono-Bold.ttf").good();
}

std::string noise(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    std::mt19937 random(seed);
    for (auto& byte : bytes)
        byte = static_cast<char>(random() & 0x3f);
    return bytes;
}

struct Letter {
    std::string text;
    std::string font_file = "DejaVuSansMono.ttf"; // embedded whole, as /FontFile2
    unsigned logo_seed = 1;                       // the logo's pixels
    bool logo_compressed = true;                  // else stored as raw pixels
    bool with_field = false; // a text field "Signature" whose widget all letters share alike
    bool encrypted = false;  // RC4, opens without a password
    // The pages' resources are one object of their own that also holds a stamp of this
    // letter's own: it is never shared, but what it names may be.
    bool stamped = false;
    int pages = 2;
};

// A letter of `pages` pages: text in the embedded font on each, the logo on each, and on the
// first a link to the last page. Sources made with the same settings hold byte-identical
// font, logo, font dictionary and widths.
void write_letter(const std::string& path, const Letter& letter) {
    QPDF pdf;
    pdf.emptyPDF();
    std::ifstream in(FONT_FOLDER + letter.font_file, std::ios::binary);
    const std::string program{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto font_file = QPDFObjectHandle::newStream(&pdf, program);
    font_file.getDict().replaceKey(
        "/Length1", QPDFObjectHandle::newInteger(static_cast<long long>(program.size())));
    auto descriptor = QPDFObjectHandle::parse(
        "<< /Type /FontDescriptor /FontName /DejaVuSansMono /Flags 33 "
        "/FontBBox [-558 -375 718 1042] /ItalicAngle 0 /Ascent 928 /Descent -236 "
        "/CapHeight 729 /StemV 80 >>");
    descriptor.replaceKey("/FontFile2", font_file);
    auto widths = QPDFObjectHandle::newArray();
    for (int code = 32; code <= 126; ++code)
        widths.appendItem(QPDFObjectHandle::newInteger(602));
    auto font = QPDFObjectHandle::parse("<< /Type /Font /Subtype /TrueType /BaseFont "
                                        "/DejaVuSansMono /FirstChar 32 /LastChar 126 "
                                        "/Encoding /WinAnsiEncoding >>");
    font.replaceKey("/FontDescriptor", pdf.makeIndirectObject(descriptor));
    font.replaceKey("/Widths", pdf.makeIndirectObject(widths));
    font = pdf.makeIndirectObject(font);

    auto logo = QPDFObjectHandle::newStream(&pdf);
    logo.replaceDict(QPDFObjectHandle::parse("<< /Type /XObject /Subtype /Image /Width 160 "
                                             "/Height 120 /ColorSpace /DeviceRGB "
                                             "/BitsPerComponent 8 >>"));
    const std::string pixels = noise(160 * 120 * 3, letter.logo_seed);
    if (letter.logo_compressed)
        logo.replaceStreamData(fixtures::deflated(pixels),
                               QPDFObjectHandle::newName("/FlateDecode"),
                               QPDFObjectHandle::newNull());
    else
        logo.replaceStreamData(pixels, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());

    auto shared_resources = QPDFObjectHandle::newNull();
    if (letter.stamped) {
        auto stamp = QPDFObjectHandle::newStream(&pdf, noise(16 * 16 * 3, 7 + letter.text[0]));
        stamp.replaceDict(QPDFObjectHandle::parse("<< /Type /XObject /Subtype /Image /Width 16 "
                                                  "/Height 16 /ColorSpace /DeviceRGB "
                                                  "/BitsPerComponent 8 >>"));
        shared_resources =
            pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Font << >> /XObject << >> >>"));
        shared_resources.getKey("/XObject").replaceKey("/Stamp", stamp);
    }
    QPDFPageDocumentHelper pages(pdf);
    for (int k = 1; k <= letter.pages; ++k) {
        auto page = QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 300 200] >>");
        auto resources = letter.stamped
                             ? shared_resources
                             : QPDFObjectHandle::parse("<< /Font << >> /XObject << >> >>");
        resources.getKey("/Font").replaceKey("/F1", font);
        resources.getKey("/XObject").replaceKey("/Logo", logo);
        page.replaceKey("/Resources", resources);
        page.replaceKey(
            "/Contents",
            QPDFObjectHandle::newStream(
                &pdf, std::string(letter.stamped ? "q 40 0 0 40 20 130 cm /Stamp Do Q " : "") +
                          "q 80 0 0 60 200 130 cm /Logo Do Q BT /F1 14 Tf 20 100 Td (" +
                          letter.text + "-" + std::to_string(k) + ") Tj ET\n"));
        pages.addPage(QPDFPageObjectHelper(pdf.makeIndirectObject(page)), false);
    }
    auto all = pdf.getAllPages();
    auto annots = QPDFObjectHandle::newArray();
    auto link = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Annot /Subtype /Link /Rect [20 20 120 40] /Border [0 0 0] >>"));
    link.replaceKey("/Dest",
                    QPDFObjectHandle::newArray({all.back(), QPDFObjectHandle::newName("/Fit")}));
    annots.appendItem(link);
    if (letter.with_field) {
        auto appearance = QPDFObjectHandle::newStream(&pdf, "/Tx BMC EMC\n");
        appearance.replaceDict(
            QPDFObjectHandle::parse("<< /Type /XObject /Subtype /Form /BBox [0 0 100 20] >>"));
        auto widget = pdf.makeIndirectObject(QPDFObjectHandle::parse(
            "<< /Type /Annot /Subtype /Widget /FT /Tx /T (Signature) /V (same) "
            "/Rect [150 20 250 40] /F 4 /DA (/F1 10 Tf 0 g) >>"));
        widget.replaceKey("/AP", QPDFObjectHandle::parse("<< >>"));
        widget.getKey("/AP").replaceKey("/N", appearance);
        widget.replaceKey("/P", all.front());
        annots.appendItem(widget);
        auto acroform = QPDFObjectHandle::parse("<< /DA (/F1 0 Tf 0 g) /DR << /Font << >> >> >>");
        acroform.getKey("/DR").getKey("/Font").replaceKey("/F1", font);
        acroform.replaceKey("/Fields", QPDFObjectHandle::newArray({widget}));
        pdf.getRoot().replaceKey("/AcroForm", pdf.makeIndirectObject(acroform));
    }
    all.front().replaceKey("/Annots", annots);

    QPDFWriter writer(pdf, path.c_str());
    writer.setStaticID(true);
    writer.setCompressStreams(false);
    if (letter.encrypted)
        writer.setR3EncryptionParametersInsecure("", "owner", true, true, true, true, true, true,
                                                 qpdf_r3p_full);
    writer.write();
}

std::string run(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    char buffer[65536];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get()))
        out.append(buffer, n);
    return out;
}

// Every page drawn by poppler, as PPM bytes.
Strings rendered(const std::string& path) {
    TempFolder pictures;
    run("pdftoppm -r 36 '" + path + "' '" + pictures.file("page") + "' 2>/dev/null");
    Strings pages;
    for (const auto& name : pictures.names())
        pages.push_back(fixtures::read_bytes(pictures.file(name)));
    return pages;
}

// The text of every page.
Strings texts(const std::string& path) {
    const std::string all = run("pdftotext '" + path + "' - 2>/dev/null");
    Strings pages;
    for (std::size_t start = 0, end; (end = all.find('\f', start)) != std::string::npos;
         start = end + 1)
        pages.push_back(all.substr(start, end - start));
    return pages;
}

// Every page of the output against the page of the source it came from: drawn alike to the
// pixel and with the same text.
void expect_pages_as_in_sources(const std::string& output, const Strings& sources) {
    const Strings pictures = rendered(output);
    const Strings words = texts(output);
    std::size_t at = 0;
    for (const auto& source : sources) {
        const Strings expected_pictures = rendered(source);
        const Strings expected_words = texts(source);
        ASSERT_FALSE(expected_pictures.empty());
        ASSERT_EQ(expected_pictures.size(), expected_words.size());
        for (std::size_t k = 0; k < expected_pictures.size(); ++k, ++at) {
            SCOPED_TRACE(source + " page " + std::to_string(k + 1));
            ASSERT_LT(at, pictures.size());
            ASSERT_LT(at, words.size());
            EXPECT_TRUE(pictures[at] == expected_pictures[k]);
            EXPECT_EQ(words[at], expected_words[k]);
        }
    }
    EXPECT_EQ(pictures.size(), at);
    EXPECT_EQ(words.size(), at);
}

struct Written {
    std::set<QPDFObjGen> font_programs, logos, font_dictionaries, pages;
    std::size_t warnings = 0;
};

// The distinct objects the output's pages use.
Written written_objects(const std::string& path) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    Written written;
    for (auto page : pdf.getAllPages()) {
        written.pages.insert(page.getObjGen());
        auto resources = page.getKey("/Resources");
        auto font = resources.getKey("/Font").getKey("/F1");
        written.font_dictionaries.insert(font.getObjGen());
        written.font_programs.insert(
            font.getKey("/FontDescriptor").getKey("/FontFile2").getObjGen());
        written.logos.insert(resources.getKey("/XObject").getKey("/Logo").getObjGen());
    }
    written.warnings = pdf.getWarnings().size();
    return written;
}

QPDFObjectHandle image_on(QPDFObjectHandle page) {
    return page.getKey("/Resources").getKey("/XObject").getKey("/Im1");
}

std::string stream_bytes(QPDFObjectHandle stream, bool decoded) {
    auto data = decoded ? stream.getStreamData(qpdf_dl_generalized) : stream.getRawStreamData();
    return {reinterpret_cast<const char*>(data->getBuffer()), data->getSize()};
}

} // namespace

TEST(SharedObjects, EachSharedResourceIsWrittenOnceAndEveryPageLooksAsInItsSource) {
    if (!have_tools())
        GTEST_SKIP() << "poppler-utils or fonts-dejavu-core is not installed";
    struct Case {
        const char* name;
        std::vector<Letter> letters;
        std::size_t font_programs, logos, font_dictionaries;
    };
    const Case cases[] = {
        {"letters from one generator",
         {{.text = "Ann"}, {.text = "Bob"}, {.text = "Cy", .pages = 3}},
         1,
         1,
         1},
        // Another program under the same name, as a subset of other glyphs would be.
        {"the same font name with another program",
         {{.text = "Ann"}, {.text = "Bob", .font_file = "DejaVuSansMono-Bold.ttf"}},
         2,
         1,
         2},
        // Same dictionary and same length: only the data tells them apart.
        {"logos of the same size and kind with other pixels",
         {{.text = "Ann", .logo_compressed = false},
          {.text = "Bob", .logo_seed = 2, .logo_compressed = false},
          {.text = "Cy", .logo_compressed = false}},
         1,
         2,
         1},
        {"resources in an object of their own, with a stamp of each letter",
         {{.text = "Ann", .stamped = true}, {.text = "Bob", .stamped = true}},
         1,
         1,
         1},
        {"an encrypted source keeps its own copies",
         {{.text = "Ann"}, {.text = "Bob", .encrypted = true}, {.text = "Cy"}},
         2,
         2,
         2},
    };
    TempFolder temp;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Strings sources;
        for (std::size_t k = 0; k < test.letters.size(); ++k) {
            sources.push_back(temp.file("letter" + std::to_string(k) + ".pdf"));
            write_letter(sources.back(), test.letters[k]);
        }
        const auto out = temp.file("out.pdf");
        std::remove(out.c_str());
        ASSERT_EQ(merge_error(sources, out), "");

        const Written written = written_objects(out);
        EXPECT_EQ(written.font_programs.size(), test.font_programs);
        EXPECT_EQ(written.logos.size(), test.logos);
        EXPECT_EQ(written.font_dictionaries.size(), test.font_dictionaries);
        EXPECT_EQ(written.warnings, 0u);
        expect_pages_as_in_sources(out, sources);
    }
}

TEST(SharedObjects, PagesLinksAndFieldsStayOnePerSourceWhenSourcesAreAlike) {
    if (!have_tools())
        GTEST_SKIP() << "poppler-utils or fonts-dejavu-core is not installed";
    TempFolder temp;
    const auto letter = temp.file("letter.pdf");
    write_letter(letter, {.text = "Ann", .with_field = true});
    const Strings sources{letter, letter, letter};
    const auto out = merge_pdfs(sources, temp.file("out.pdf"));

    const Written written = written_objects(out);
    EXPECT_EQ(written.pages.size(), 6u);
    EXPECT_EQ(written.font_programs.size(), 1u);
    EXPECT_EQ(written.logos.size(), 1u);
    EXPECT_EQ(fixtures::link_lines(out), (Strings{"0->1", "2->3", "4->5"}));
    EXPECT_EQ(fixtures::field_values(out),
              (std::map<std::string, std::string>{{"document_1.Signature", "same"},
                                                  {"document_2.Signature", "same"},
                                                  {"document_3.Signature", "same"}}));
    EXPECT_EQ(fixtures::widget_field_names(out),
              (Strings{"document_1.Signature", "document_2.Signature", "document_3.Signature"}));
    expect_pages_as_in_sources(out, sources);

    // Together a merge of three copies is smaller than two separate letters.
    EXPECT_LT(fixtures::read_bytes(out).size(), 2 * fixtures::read_bytes(letter).size());
}

TEST(SharedObjects, LargeStreamsSharedOrNotHoldTheirSourcesData) {
    // Large images go straight from the source file to the output; the copy that is kept
    // must still carry the data, whichever source it came from.
    TempFolder temp;
    fixtures::write_image_pdf(temp.file("a.pdf"), 1);
    fixtures::write_image_pdf(temp.file("b.pdf"), 2);
    const Strings sources{temp.file("a.pdf"), temp.file("b.pdf"), temp.file("a.pdf")};
    const auto out = merge_pdfs(sources, temp.file("out.pdf"));

    QPDF merged;
    merged.processFile(out.c_str());
    std::vector<QPDFObjectHandle> written = merged.getAllPages();
    ASSERT_EQ(written.size(), 15u);
    std::set<QPDFObjGen> images;
    for (std::size_t source = 0; source < sources.size(); ++source) {
        QPDF original;
        original.processFile(sources[source].c_str());
        std::vector<QPDFObjectHandle> pages = original.getAllPages();
        for (std::size_t k = 0; k < 4; ++k) {
            SCOPED_TRACE(std::to_string(source) + " image " + std::to_string(k));
            auto expected = image_on(pages[k]);
            auto image = image_on(written[5 * source + k]);
            images.insert(image.getObjGen());
            // Data without a filter is compressed on the way; the rest is written as it is.
            const bool kept = expected.getDict().getKey("/Filter").isName();
            EXPECT_EQ(stream_bytes(image, !kept), stream_bytes(expected, !kept));
        }
    }
    // a.pdf's two copies share each image; b.pdf's are its own.
    EXPECT_EQ(images.size(), 8u);
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_EQ(image_on(written[k]).getObjGen(), image_on(written[10 + k]).getObjGen());
    EXPECT_TRUE(merged.getWarnings().empty());
}

namespace {

// A one-page PDF whose page paints an image and sets a graphics state, both its own objects.
void write_resource_pdf(const std::string& path, const std::string& state,
                        const std::string& image_data) {
    QPDF pdf;
    pdf.emptyPDF();
    auto image = QPDFObjectHandle::newStream(&pdf, image_data);
    image.replaceDict(QPDFObjectHandle::parse(
        "<< /Type /XObject /Subtype /Image /Width " + std::to_string(image_data.size() / 3) +
        " /Height 1 /ColorSpace /DeviceRGB /BitsPerComponent 8 >>"));
    auto resources = QPDFObjectHandle::parse("<< >>");
    resources.replaceKey("/ExtGState",
                         QPDFObjectHandle::newDictionary(
                             {{"/G0", pdf.makeIndirectObject(QPDFObjectHandle::parse(state))}}));
    resources.replaceKey("/XObject", QPDFObjectHandle::newDictionary({{"/Im0", image}}));
    auto page = pdf.makeIndirectObject(
        QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 200 200] >>"));
    page.replaceKey("/Resources", resources);
    page.replaceKey("/Contents",
                    QPDFObjectHandle::newStream(&pdf, "q /G0 gs 200 0 0 20 0 0 cm /Im0 Do Q"));
    QPDFPageDocumentHelper(pdf).addPage(QPDFPageObjectHelper(page), false);
    QPDFWriter writer(pdf, path.c_str());
    writer.setCompressStreams(false);
    writer.write();
}

} // namespace

// Resources that look alike are shared only when every value and every byte of data is the
// same: one number, string or name apart, or data alike at both ends but not in the middle,
// and each page keeps its own.
TEST(SharedObjects, ObjectsOneValueOrOneByteApartStayApart) {
    const std::string state = "<< /Type /ExtGState /CA 0.5 /LW 2 /D [ [ 3 ] 0 ] /N (one) >>";
    const auto data = [](std::size_t size, std::size_t changed_at) {
        std::string bytes(size, '\x40');
        if (changed_at < size)
            bytes[changed_at] = '\x41';
        return bytes;
    };
    constexpr std::size_t NONE = std::string::npos;
    const struct {
        const char* name;
        std::string second_state;
        std::size_t image_size, second_changed_at;
        bool shared;
    } cases[] = {
        {"all alike", state, 3000, NONE, true},
        {"a real apart", "<< /Type /ExtGState /CA 0.6 /LW 2 /D [ [ 3 ] 0 ] /N (one) >>", 3000, NONE,
         false},
        {"an integer apart", "<< /Type /ExtGState /CA 0.5 /LW 3 /D [ [ 3 ] 0 ] /N (one) >>", 3000,
         NONE, false},
        {"a string apart", "<< /Type /ExtGState /CA 0.5 /LW 2 /D [ [ 3 ] 0 ] /N (two) >>", 3000,
         NONE, false},
        {"data apart in the middle", state, 60000, 30000, false},
        {"large data apart in the middle", state, 6 * 1024 * 1024, 3 * 1024 * 1024, false},
        {"large data alike", state, 6 * 1024 * 1024, NONE, true},
    };
    TempFolder temp;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto a = temp.file("a.pdf");
        const auto b = temp.file("b.pdf");
        write_resource_pdf(a, state, data(c.image_size, NONE));
        write_resource_pdf(b, c.second_state, data(c.image_size, c.second_changed_at));
        const auto out = temp.file("out.pdf");
        std::remove(out.c_str());
        // a twice: its data, once found repeated, is kept for the comparison with b's.
        ASSERT_EQ(merge_error({a, a, b}, out), "");

        QPDF merged;
        merged.processFile(out.c_str());
        const auto pages = merged.getAllPages();
        ASSERT_EQ(pages.size(), 3u);
        const auto state_of = [](QPDFObjectHandle page) {
            return page.getKey("/Resources").getKey("/ExtGState").getKey("/G0");
        };
        const auto image_of = [](QPDFObjectHandle page) {
            return page.getKey("/Resources").getKey("/XObject").getKey("/Im0");
        };
        const std::string expected_states[] = {state, state, c.second_state};
        const std::string expected_data[] = {data(c.image_size, NONE), data(c.image_size, NONE),
                                             data(c.image_size, c.second_changed_at)};
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(state_of(pages[k]).unparseResolved(),
                      QPDFObjectHandle::parse(expected_states[k]).unparseResolved())
                << "page " << k;
            const auto buffer = image_of(pages[k]).getStreamData(qpdf_dl_all);
            EXPECT_TRUE(std::string(reinterpret_cast<const char*>(buffer->getBuffer()),
                                    buffer->getSize()) == expected_data[k])
                << "page " << k << "'s image data";
        }
        // The same objects when shared, and only then.
        EXPECT_EQ(image_of(pages[0]).getObjGen(), image_of(pages[1]).getObjGen());
        const bool state_shared = state_of(pages[0]).getObjGen() == state_of(pages[2]).getObjGen();
        const bool image_shared = image_of(pages[0]).getObjGen() == image_of(pages[2]).getObjGen();
        EXPECT_EQ(state_shared && image_shared, c.shared);
    }
}

namespace {

// A PDF of one page per image in `images`, each a grey image of the given bytes, stored as
// they are.
void write_images_pdf(const std::string& path, const Strings& images) {
    QPDF pdf;
    pdf.emptyPDF();
    for (const auto& data : images) {
        auto image = QPDFObjectHandle::newStream(&pdf, data);
        image.replaceDict(QPDFObjectHandle::parse(
            "<< /Type /XObject /Subtype /Image /Width " + std::to_string(data.size() / 64) +
            " /Height 64 /ColorSpace /DeviceGray /BitsPerComponent 8 >>"));
        auto page = pdf.makeIndirectObject(
            QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 200 200] >>"));
        page.replaceKey("/Resources",
                        QPDFObjectHandle::newDictionary(
                            {{"/XObject", QPDFObjectHandle::newDictionary({{"/Im0", image}})}}));
        page.replaceKey("/Contents",
                        QPDFObjectHandle::newStream(&pdf, "q 200 0 0 200 0 0 cm /Im0 Do Q"));
        QPDFPageDocumentHelper(pdf).addPage(QPDFPageObjectHelper(page), false);
    }
    QPDFWriter writer(pdf, path.c_str());
    writer.setCompressStreams(false);
    writer.write();
}

} // namespace

// Many images of one size whose first and last 8 KB are the same, as scans or renderings from
// one template are: each repeat is found and each image that differs, if in one byte of its
// middle, keeps its own data.
TEST(SharedObjects, ManyStreamsAlikeAtBothEndsAreSharedOnlyWhereWhollyAlike) {
    constexpr std::size_t SIZE = 32 * 1024, EDGE = 8 * 1024;
    constexpr unsigned DISTINCT = 24;
    const auto image = [&](unsigned seed) {
        std::string bytes = noise(SIZE, 99);
        const std::string middle = noise(SIZE - 2 * EDGE, seed);
        bytes.replace(EDGE, middle.size(), middle);
        return bytes;
    };
    Strings first, second;
    for (unsigned k = 0; k < 3 * DISTINCT; ++k)
        first.push_back(image(k % DISTINCT)); // each image three times in one file
    for (unsigned k = 0; k < DISTINCT; ++k)
        second.push_back(image(DISTINCT - 1 - k)); // and again, in another order
    // One byte apart from image 0 at places through the middle, and from each other.
    for (std::size_t at : {EDGE, EDGE + 1, SIZE / 2, SIZE - EDGE - 1}) {
        second.push_back(image(0));
        second.back()[at] = static_cast<char>(second.back()[at] ^ 1);
    }
    TempFolder temp;
    write_images_pdf(temp.file("first.pdf"), first);
    write_images_pdf(temp.file("second.pdf"), second);
    const auto out = temp.file("out.pdf");
    ASSERT_EQ(merge_error({temp.file("first.pdf"), temp.file("second.pdf")}, out), "");

    QPDF merged;
    merged.processFile(out.c_str());
    std::vector<QPDFObjectHandle> pages = merged.getAllPages();
    Strings expected = first;
    expected.insert(expected.end(), second.begin(), second.end());
    ASSERT_EQ(pages.size(), expected.size());
    std::map<std::string, std::set<QPDFObjGen>> written;
    for (std::size_t k = 0; k < pages.size(); ++k) {
        auto stream = pages[k].getKey("/Resources").getKey("/XObject").getKey("/Im0");
        EXPECT_TRUE(stream_bytes(stream, true) == expected[k]) << "page " << k << "'s image";
        written[expected[k]].insert(stream.getObjGen());
    }
    // One object for each distinct image, and no object for two.
    ASSERT_EQ(written.size(), DISTINCT + 4);
    std::set<QPDFObjGen> all;
    for (const auto& [data, objects] : written) {
        EXPECT_EQ(objects.size(), 1u);
        all.insert(objects.begin(), objects.end());
    }
    EXPECT_EQ(all.size(), written.size());
    EXPECT_TRUE(merged.getWarnings().empty());
}
