// make_alike OUTDIR [COUNT]: writes the benchmark set alike/ into OUTDIR: COUNT (100) letters
// of 1 to 3 pages from one generator. Each embeds the same two Type 1 font programs (Nimbus
// Sans, regular and bold, from Debian's fonts-urw-base35) and the same logo, a Flate image of
// about 200 KB, with text of its own. Every page shows a marker "[alike-N pK]" for
// check-merge.py. The output is the same on every run.
#include <qpdf/Pl_Flate.hh>
#include <qpdf/Pl_String.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Builds each letter in a QPDF document of its own: the two fonts and the logo are made once per
// file and shared by its pages, then each page gets text drawn from a generator seeded with the
// letter's number. The shared parts come out the same in each file, so that letters differ in
// text, marker and page count. Font names are appended straight to this folder, so its trailing
// slash matters.
const std::string FONTS = "/usr/share/fonts/type1/urw-base35/";

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path + " (install fonts-urw-base35)");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Compresses in memory: flate passes its output to sink, which appends to out. finish() has to
// come before the return, because zlib holds data back until then.
std::string deflated(const std::string& data) {
    std::string out;
    Pl_String sink("deflated", nullptr, out);
    Pl_Flate flate("deflate", &sink, Pl_Flate::a_deflate);
    flate.writeString(data);
    flate.finish();
    return out;
}

// A Type 1 font dictionary with its program embedded whole, widths from its AFM file.
QPDFObjectHandle embedded_font(QPDF& pdf, const std::string& name) {
    const std::string program = read_file(FONTS + name + ".t1");
    std::istringstream afm(read_file(FONTS + name + ".afm"));
    std::map<std::string, std::string> header;
    std::map<int, int> widths;
    for (std::string line; std::getline(afm, line);) {
        // The space after C keeps header lines such as CapHeight out of this branch. A line "C 65
        // ; WX 667 ; N A ;" sets widths[65] to 667; glyphs without a code carry -1 and fail the
        // range test.
        if (line.rfind("C ", 0) == 0) {
            int code = -1, width = 0;
            if (std::sscanf(line.c_str(), "C %d ; WX %d", &code, &width) == 2 && code >= 32 &&
                code <= 126)
                widths[code] = width;
            continue;
        }
        // Other lines are split at their first space into key and value; emplace keeps the first
        // value when a key repeats.
        const auto space = line.find(' ');
        if (space != std::string::npos)
            header.emplace(line.substr(0, space), line.substr(space + 1));
    }
    // Clear text up to eexec, the encrypted part, and the trailer of zeros.
    const auto eexec = program.find("eexec");
    // The line end after eexec still counts as clear text, so /Length2 starts at the first
    // encrypted byte.
    const auto clear_end = program.find_first_not_of("\r\n", eexec + 5);
    // Walks back from cleartomark over the zeros and line ends before it, so that they count as
    // trailer. The three lengths add up to program.size().
    auto trailer = program.rfind("cleartomark");
    while (trailer > clear_end &&
           std::string("0\r\n").find(program[trailer - 1]) != std::string::npos)
        --trailer;
    auto file = QPDFObjectHandle::newStream(&pdf, program);
    file.getDict().replaceKey("/Length1", QPDFObjectHandle::newInteger(clear_end));
    file.getDict().replaceKey("/Length2", QPDFObjectHandle::newInteger(trailer - clear_end));
    file.getDict().replaceKey("/Length3", QPDFObjectHandle::newInteger(program.size() - trailer));

    auto descriptor = QPDFObjectHandle::parse(
        "<< /Type /FontDescriptor /FontName /" + name + " /Flags 32 /FontBBox [" +
        header["FontBBox"] + "] /ItalicAngle " + header["ItalicAngle"] + " /Ascent " +
        header["Ascender"] + " /Descent " + header["Descender"] + " /CapHeight " +
        header["CapHeight"] + " /StemV " + (header.count("StdVW") ? header["StdVW"] : "80") +
        " >>");
    descriptor.replaceKey("/FontFile", file);
    auto width_array = QPDFObjectHandle::newArray();
    // One entry for each code from /FirstChar to /LastChar, 95 in all. A code the AFM file lacks
    // gets 0 rather than being skipped, which would shift the widths after it.
    for (int code = 32; code <= 126; ++code)
        width_array.appendItem(QPDFObjectHandle::newInteger(widths.count(code) ? widths[code] : 0));
    auto font = QPDFObjectHandle::parse("<< /Type /Font /Subtype /Type1 /BaseFont /" + name +
                                        " /FirstChar 32 /LastChar 126 /Encoding "
                                        "/WinAnsiEncoding >>");
    font.replaceKey("/Widths", pdf.makeIndirectObject(width_array));
    font.replaceKey("/FontDescriptor", pdf.makeIndirectObject(descriptor));
    return pdf.makeIndirectObject(font);
}

// A 320 x 240 picture: smooth colour with a little noise, so that it compresses to about
// 200 KB. The same bytes for every letter.
QPDFObjectHandle logo(QPDF& pdf) {
    const int width = 320, height = 240;
    // The C++ standard fixes the sequence of mt19937 for a given seed. Its raw values are used
    // because the results of the library's distributions may differ between implementations.
    std::mt19937 random(7);
    std::string pixels;
    pixels.reserve(width * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The gradient runs from 0 to 254 and the XOR changes only the low three bits, so the
            // value stays within a byte.
            pixels += static_cast<char>((x * 255 / width) ^ (random() & 7));
            pixels += static_cast<char>((y * 255 / height) ^ (random() & 7));
            pixels += static_cast<char>(((x + y) * 127 / (width + height) + 96) ^ (random() & 7));
        }
    }
    auto image = QPDFObjectHandle::newStream(&pdf);
    // The dictionary goes in first: replaceStreamData then adds /Filter and /Length to it, and a
    // later replaceDict would drop them.
    image.replaceDict(QPDFObjectHandle::parse(
        "<< /Type /XObject /Subtype /Image /Width 320 /Height 240 /ColorSpace /DeviceRGB "
        "/BitsPerComponent 8 >>"));
    image.replaceStreamData(deflated(pixels), QPDFObjectHandle::newName("/FlateDecode"),
                            QPDFObjectHandle::newNull());
    return image;
}

const char* const WORDS[] = {
    "account", "balance", "invoice", "payment", "customer", "service", "period",  "amount",
    "please",  "thank",   "you",     "for",     "your",     "order",   "the",     "of",
    "and",     "to",      "in",      "due",     "date",     "number",  "contact", "office",
    "monthly", "summary", "total",   "charges", "credit",   "debit",   "notice",  "regards"};

// The generator is taken by reference, so each call continues its sequence. The words hold no
// parentheses or backslashes, so the result can stand in a PDF string unescaped.
std::string words(std::mt19937& random, int count) {
    std::string line;
    for (int k = 0; k < count; ++k) {
        if (k)
            line += ' ';
        line += WORDS[random() % std::size(WORDS)];
    }
    return line;
}

void write_letter(const std::string& path, int number) {
    QPDF pdf;
    pdf.emptyPDF();
    auto regular = embedded_font(pdf, "NimbusSans-Regular");
    auto bold = embedded_font(pdf, "NimbusSans-Bold");
    auto image = logo(pdf);
    std::mt19937 random(static_cast<unsigned>(1000 + number));
    // Letters 0, 1, 2 and 3 get 1, 2, 3 and 1 pages; the default 100 letters make 199.
    const int pages = 1 + number % 3;
    QPDFPageDocumentHelper helper(pdf);
    for (int p = 1; p <= pages; ++p) {
        // An image fills the unit square, so cm gives its size in points: 160 x 120 keeps the 4:3
        // shape of the logo.
        std::string content = "q 160 0 0 120 400 690 cm /Logo Do Q\n";
        content += "BT /F2 16 Tf 56 760 Td ([alike-" + std::to_string(number) + " p" +
                   std::to_string(p) + "] Letter " + std::to_string(number) + ") Tj ET\n";
        content += "BT /F1 11 Tf 14 TL 56 660 Td\n";
        // The ' operator moves down by the leading (14 TL) before it shows its string, so the 40
        // lines run from y 646 to 100. Each has 8 to 13 words.
        for (int line = 0; line < 40; ++line)
            content += "(" + words(random, 8 + static_cast<int>(random() % 6)) + ") '\n";
        content += "ET\n";
        auto page = QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 595 842] >>");
        auto resources = QPDFObjectHandle::newDictionary();
        auto fonts = QPDFObjectHandle::newDictionary();
        fonts.replaceKey("/F1", regular);
        fonts.replaceKey("/F2", bold);
        resources.replaceKey("/Font", fonts);
        auto xobjects = QPDFObjectHandle::newDictionary();
        xobjects.replaceKey("/Logo", image);
        resources.replaceKey("/XObject", xobjects);
        page.replaceKey("/Resources", resources);
        page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, content));
        helper.addPage(QPDFPageObjectHelper(pdf.makeIndirectObject(page)), false);
    }
    QPDFWriter writer(pdf, path.c_str());
    // Without a static ID the file's /ID would depend on the time of writing and differ on every
    // run.
    writer.setStaticID(true);
    writer.write();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_alike OUTDIR [COUNT]\n");
        return 2;
    }
    const std::string folder = argv[1];
    const int count = argc > 2 ? std::stoi(argv[2]) : 100;
    try {
        for (int number = 0; number < count; ++number) {
            char name[32];
            // Three digits keep the names in numeric order up to 999. OUTDIR has to exist, as
            // nothing here creates it.
            std::snprintf(name, sizeof name, "/letter-%03d.pdf", number);
            write_letter(folder + name, number);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_alike: %s\n", error.what());
        return 1;
    }
    return 0;
}
