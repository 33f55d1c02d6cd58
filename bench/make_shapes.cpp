// make_shapes OUTDIR: writes small sources of shapes real files can have, whose cost must grow
// no faster than the file (bench/run-shapes.sh merges each of them):
//   small.pdf    one page, merged beside each shape
//   pages.pdf    10,000 pages (merged with --pages 1)
//   layers.pdf   1,000 layer groups and 1,000 alternate configurations
//   ids.pdf      a tagged file of 8,000 structure elements sharing one /ID
//   streams.pdf  800 images of 32 KB stored uncompressed, alike in their first and last
//                8 KB and different in between
//   parents.pdf  a tagged file with a parent tree of a million entries in one flat /Nums
// The output is the same on every run.
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Handles = std::vector<QPDFObjectHandle>;

// Each shape has a function that writes one file. Most start from an empty document made here, add
// pages through add_page, hang further structures on the page or the root, and finish in write(),
// which fixes the settings that keep the output repeatable. parents() goes its own way and
// assembles the bytes of its file itself, cross-reference table included. Sizes are constants in
// the code, so a change to one also changes what the benchmark measures.
std::shared_ptr<QPDF> new_pdf() {
    auto pdf = QPDF::create();
    pdf->emptyPDF();
    return pdf;
}

QPDFObjectHandle font(QPDF& pdf) {
    return pdf.makeIndirectObject(
        QPDFObjectHandle::parse("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"));
}

// A page drawing `content`, with `resources` (a dictionary, made if null) holding /F1.
QPDFObjectHandle add_page(QPDF& pdf, const std::string& content, QPDFObjectHandle resources,
                          QPDFObjectHandle f1) {
    if (resources.isNull())
        resources = QPDFObjectHandle::newDictionary();
    // Handles refer to shared objects, so this also changes the caller's dictionary, and a /Font
    // entry already in it would be replaced.
    auto fonts = QPDFObjectHandle::newDictionary();
    fonts.replaceKey("/F1", f1);
    resources.replaceKey("/Font", fonts);
    auto page = pdf.makeIndirectObject(
        QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 612 792] >>"));
    page.replaceKey("/Resources", resources);
    page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, content));
    QPDFPageDocumentHelper(pdf).addPage(page, false);
    // The new page was appended last, so back() is that page; ids() uses it to set /StructParents
    // and to point elements at it.
    return pdf.getAllPages().back();
}

// The words go into the PDF string unescaped, so they must not hold backslashes or unbalanced
// parentheses.
std::string text(const std::string& words, int y = 700) {
    return "BT /F1 12 Tf 72 " + std::to_string(y) + " Td (" + words + ") Tj ET\n";
}

void write(QPDF& pdf, const std::string& path, bool compress = true) {
    QPDFWriter writer(pdf, path.c_str());
    // The /ID is derived from the content of the file instead of the time, so equal content gives
    // an equal file.
    writer.setDeterministicID(true);
    writer.setCompressStreams(compress);
    writer.setObjectStreamMode(qpdf_o_generate);
    writer.write();
}

void small(const std::string& path) {
    auto pdf = new_pdf();
    add_page(*pdf, text("small-1"), QPDFObjectHandle::newNull(), font(*pdf));
    write(*pdf, path);
}

void pages(const std::string& path) {
    auto pdf = new_pdf();
    auto f1 = font(*pdf);
    // The font is one indirect object shared by all the pages, while each page has its own
    // resources dictionary and content stream.
    for (int k = 1; k <= 10000; ++k)
        add_page(*pdf, text("pages-" + std::to_string(k)), QPDFObjectHandle::newNull(), f1);
    write(*pdf, path);
}

// One page with a band in each group. The default configuration hides every tenth group; the
// alternate configurations show one group each, half of them by a base state of OFF and the
// others by hiding that group's neighbour.
void layers(const std::string& path) {
    constexpr int GROUPS = 1000;
    auto pdf = new_pdf();
    Handles groups;
    auto properties = QPDFObjectHandle::newDictionary();
    std::string content = text("layers-1", 750);
    for (int g = 0; g < GROUPS; ++g) {
        groups.push_back(pdf->makeIndirectObject(
            QPDFObjectHandle::parse("<< /Type /OCG /Name (Layer " + std::to_string(g) + ") >>")));
        properties.replaceKey("/L" + std::to_string(g), groups.back());
        // Bands are one point high, at y 100 to 699. Group 600 starts again at 100, so later
        // groups lie over earlier ones, and the title at 750 stays clear.
        content += "/OC /L" + std::to_string(g) + " BDC 72 " + std::to_string(100 + g % 600) +
                   " 468 1 re f EMC\n";
    }
    auto resources = QPDFObjectHandle::newDictionary();
    resources.replaceKey("/Properties", properties);
    add_page(*pdf, content, resources, font(*pdf));

    Handles hidden;
    // Groups 0, 10, 20 up to 990, which is 100 of the 1,000.
    for (int g = 0; g < GROUPS; g += 10)
        hidden.push_back(groups[static_cast<std::size_t>(g)]);
    auto config = QPDFObjectHandle::newDictionary();
    config.replaceKey("/OFF", QPDFObjectHandle::newArray(hidden));
    config.replaceKey("/Order", QPDFObjectHandle::newArray(groups));
    Handles configs;
    for (int c = 0; c < GROUPS; ++c) {
        auto alternate = QPDFObjectHandle::parse("<< /Name (View " + std::to_string(c) + ") >>");
        const auto& group = groups[static_cast<std::size_t>(c)];
        // Each configuration names one or two groups, 1,500 references in all, so the file stays
        // small. Spelling out every group's state in each one would take a million entries. The
        // odd branch can use c - 1 because 0 takes the even one.
        if (c % 2 == 0) {
            alternate.replaceKey("/BaseState", QPDFObjectHandle::newName("/OFF"));
            alternate.replaceKey("/ON", QPDFObjectHandle::newArray({group}));
        } else {
            alternate.replaceKey("/ON", QPDFObjectHandle::newArray({group}));
            alternate.replaceKey(
                "/OFF", QPDFObjectHandle::newArray({groups[static_cast<std::size_t>(c - 1)]}));
        }
        configs.push_back(alternate);
    }
    auto oc = QPDFObjectHandle::newDictionary();
    oc.replaceKey("/OCGs", QPDFObjectHandle::newArray(groups));
    oc.replaceKey("/D", config);
    oc.replaceKey("/Configs", QPDFObjectHandle::newArray(configs));
    pdf->getRoot().replaceKey("/OCProperties", oc);
    write(*pdf, path);
}

// 8,000 paragraphs on 80 pages, each a structure element with the ID (shared).
void ids(const std::string& path) {
    constexpr int PAGES = 80, PER_PAGE = 100;
    auto pdf = new_pdf();
    auto f1 = font(*pdf);
    auto root = pdf->makeIndirectObject(QPDFObjectHandle::parse("<< /Type /StructTreeRoot >>"));
    auto document =
        pdf->makeIndirectObject(QPDFObjectHandle::parse("<< /Type /StructElem /S /Document >>"));
    // Parents and children point at each other, which works because the elements are indirect
    // objects and are written as references.
    document.replaceKey("/P", root);
    Handles elements, nums;
    for (int p = 0; p < PAGES; ++p) {
        std::string content;
        for (int m = 0; m < PER_PAGE; ++m)
            content +=
                "/P << /MCID " + std::to_string(m) + " >> BDC " +
                text("ids-" + std::to_string(p + 1) + " para " + std::to_string(m), 760 - 7 * m) +
                "EMC\n";
        auto page = add_page(*pdf, content, QPDFObjectHandle::newNull(), f1);
        // This number is the page's key in the parent tree, where the entry added below has to
        // carry the same p.
        page.replaceKey("/StructParents", QPDFObjectHandle::newInteger(p));
        Handles on_page;
        for (int m = 0; m < PER_PAGE; ++m) {
            auto element = pdf->makeIndirectObject(QPDFObjectHandle::parse(
                "<< /Type /StructElem /S /P /ID (shared) /K " + std::to_string(m) + " >>"));
            element.replaceKey("/P", document);
            element.replaceKey("/Pg", page);
            // Order matters: a reader finds the element for an MCID by its index in this array, so
            // element m must sit at position m.
            on_page.push_back(element);
            elements.push_back(element);
        }
        // A number tree is a flat list of key and value pairs with keys in ascending order, which
        // the rising p provides.
        nums.push_back(QPDFObjectHandle::newInteger(p));
        nums.push_back(QPDFObjectHandle::newArray(on_page));
    }
    document.replaceKey("/K", QPDFObjectHandle::newArray(elements));
    root.replaceKey("/K", QPDFObjectHandle::newArray({document}));
    auto parent_tree = QPDFObjectHandle::newDictionary();
    parent_tree.replaceKey("/Nums", QPDFObjectHandle::newArray(nums));
    root.replaceKey("/ParentTree", pdf->makeIndirectObject(parent_tree));
    // One past the highest key in use, 79.
    root.replaceKey("/ParentTreeNextKey", QPDFObjectHandle::newInteger(PAGES));
    auto id_tree = QPDFObjectHandle::newDictionary();
    // A name tree holds a key once, so the ID that all 8,000 elements carry leads to the first of
    // them.
    id_tree.replaceKey("/Names", QPDFObjectHandle::newArray(
                                     {QPDFObjectHandle::newString("shared"), elements.front()}));
    root.replaceKey("/IDTree", pdf->makeIndirectObject(id_tree));
    pdf->getRoot().replaceKey("/StructTreeRoot", root);
    pdf->getRoot().replaceKey("/MarkInfo", QPDFObjectHandle::parse("<< /Marked true >>"));
    write(*pdf, path);
}

// 800 grey images of 128 x 256, eight to a page, stored as they are: the first and last 8 KB
// of each are one gradient, the 16 KB between are the image's own.
void streams(const std::string& path) {
    constexpr int IMAGES = 800, PER_PAGE = 8, WIDTH = 128, HEIGHT = 256, EDGE = 8192;
    auto pdf = new_pdf();
    auto f1 = font(*pdf);
    // Declared outside the loops so that the sequence runs on from image to image; restarting it
    // for each would make all the images equal.
    std::uint32_t state = 12345;
    for (int p = 0; p < IMAGES / PER_PAGE; ++p) {
        auto xobjects = QPDFObjectHandle::newDictionary();
        std::string content = text("streams-" + std::to_string(p + 1), 760);
        for (int i = 0; i < PER_PAGE; ++i) {
            std::string pixels(WIDTH * HEIGHT, '\0');
            for (std::size_t b = 0; b < pixels.size(); ++b) {
                // Of 32,768 bytes, the first 8,192 and those from 24,576 on depend on their
                // position alone and are equal in every image. Comparing lengths and ends
                // therefore cannot tell two images apart; the 16,384 bytes between have to be
                // read.
                if (b < EDGE || b >= pixels.size() - EDGE) {
                    pixels[b] = static_cast<char>(b % 251);
                } else {
                    // A linear congruential step that wraps modulo 2^32. The top byte is used
                    // because the low bits of such a generator repeat after short periods. The
                    // first step from 12345 gives 87,628,868, whose top byte is 5.
                    state = state * 1664525u + 1013904223u;
                    pixels[b] = static_cast<char>(state >> 24);
                }
            }
            auto image = QPDFObjectHandle::newStream(pdf.get(), pixels);
            auto dict = image.getDict();
            dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
            dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
            dict.replaceKey("/Width", QPDFObjectHandle::newInteger(WIDTH));
            dict.replaceKey("/Height", QPDFObjectHandle::newInteger(HEIGHT));
            dict.replaceKey("/ColorSpace", QPDFObjectHandle::newName("/DeviceGray"));
            dict.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
            const std::string name = "/Im" + std::to_string(i);
            xobjects.replaceKey(name, image);
            content +=
                "q 64 0 0 128 " + std::to_string(40 + 70 * i) + " 300 cm " + name + " Do Q\n";
        }
        auto resources = QPDFObjectHandle::newDictionary();
        resources.replaceKey("/XObject", xobjects);
        add_page(*pdf, content, resources, f1);
    }
    // Compression is off so that the pixels are stored as they are, at full size.
    write(*pdf, path, false);
}

// Written as text: a million-item array through qpdf's objects would make the generator the
// slow part. One page with one paragraph (key 0); keys 1 to 999,999 stand for annotations and
// name that paragraph's element.
void parents(const std::string& path) {
    constexpr int ENTRIES = 1000000;
    const std::string content = "/P << /MCID 0 >> BDC BT /F1 12 Tf 72 700 Td (parents-1) Tj ET "
                                "EMC\n";
    // Object numbers are positions plus one: objects[0] is "1 0 obj". The references in these
    // strings are written by hand, so inserting or moving an entry means renumbering them.
    std::vector<std::string> objects{
        "<< /Type /Catalog /Pages 2 0 R /StructTreeRoot 5 0 R /MarkInfo << /Marked true >> >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R "
        "/StructParents 0 /Resources << /Font << /F1 9 0 R >> >> >>",
        "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream",
        "<< /Type /StructTreeRoot /K 6 0 R /ParentTree 8 0 R /ParentTreeNextKey " +
            std::to_string(ENTRIES) + " >>",
        "<< /Type /StructElem /S /Document /P 5 0 R /K [7 0 R] >>",
        "<< /Type /StructElem /S /P /P 6 0 R /Pg 3 0 R /K 0 >>",
        "",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    // Key 0 belongs to the page and holds an array indexed by MCID. The other keys hold a direct
    // reference to the element, the form used for a single object such as an annotation.
    std::string nums = "<< /Nums [0 [7 0 R]";
    // An entry takes at most 13 bytes: a separator, six digits and " 7 0 R". Reserving 14 each
    // avoids regrowing a string of many megabytes.
    nums.reserve(static_cast<std::size_t>(ENTRIES) * 14);
    for (int k = 1; k < ENTRIES; ++k) {
        nums += k % 8 == 0 ? '\n' : ' ';
        nums += std::to_string(k);
        nums += " 7 0 R";
    }
    nums += "] >>";
    // Fills the empty slot left above for object 8, the /ParentTree of the structure root.
    objects[7] = std::move(nums);

    // The comment with four bytes above 127 marks the file as binary for tools that guess from its
    // first bytes.
    std::string file = "%PDF-1.7\n%\xe2\xe3\xcf\xd3\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, so it is the offset of its first byte. The header
        // is 15 bytes long, so object 1 starts at 15.
        offsets.push_back(file.size());
        file += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = file.size();
    file += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    char entry[32];
    for (auto offset : offsets) {
        // A cross-reference entry must be exactly 20 bytes, including the space before the line
        // end, because readers find entries by multiplying.
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        file += entry;
    }
    file += "trailer\n<< /Size " + std::to_string(objects.size() + 1) +
            " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    // Binary mode matters: translated line ends would shift every offset recorded above.
    std::ofstream out(path, std::ios::binary);
    out << file;
    // One test covers everything: a failed open or write leaves the stream in a failed state,
    // which flush() does not clear.
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
}

} // namespace

int main(int argc, char** argv) {
    // Exactly one argument is taken. The folder has to exist already; the first shape that throws
    // ends the run with status 1, and files written before it stay.
    if (argc != 2) {
        std::cerr << "usage: make_shapes OUTDIR\n";
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    try {
        small(dir + "small.pdf");
        pages(dir + "pages.pdf");
        layers(dir + "layers.pdf");
        ids(dir + "ids.pdf");
        streams(dir + "streams.pdf");
        parents(dir + "parents.pdf");
    } catch (const std::exception& error) {
        std::cerr << "make_shapes: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
