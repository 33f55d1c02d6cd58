/*
 * Builds PDFs with qpdf whose streams have known filters and contents, and reads those streams
 * back for comparison. Each writer starts from an empty document, hangs one stream on each page
 * and lets QPDFWriter write the file. The reader, page_streams, finds a page's stream by the keys
 * the writers use: /Im1 under /Resources when the page has resources, otherwise /Contents. A
 * change to that layout must therefore be made on both sides.
 */
#include "image_pdfs.h"

#include <qpdf/Pl_Flate.hh>
#include <qpdf/Pl_String.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <random>
#include <stdexcept>

namespace fixtures {

namespace {

// Keeps the low byte of each mt19937 output. The standard fixes that generator's sequence, so a
// size and seed give the same bytes on any platform. With one seed, a shorter result is a prefix
// of a longer one, so streams that must differ need different seeds.
std::string noise(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    std::mt19937 random(seed);
    for (auto& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

} // namespace

// The pipeline appends to `out` as compressed data arrives. finish() flushes what zlib still holds
// and must come before the return, or the end of the data would be missing.
std::string deflated(const std::string& data) {
    std::string out;
    Pl_String sink("deflated", nullptr, out);
    Pl_Flate flate("deflate", &sink, Pl_Flate::a_deflate);
    flate.writeString(data);
    flate.finish();
    return out;
}

void write_image_pdf(const std::string& path, unsigned seed, Locked locked) {
    QPDF pdf;
    pdf.emptyPDF();
    // The noise entries hardly compress, while 150000 copies of one letter shrink to almost
    // nothing. The letter follows the seed: 0 gives 'a', 27 gives 'b'.
    const struct {
        const char* filter;
        std::string data;
    } images[] = {
        {"/DCTDecode", noise(300000, seed)},
        {"/DCTDecode", noise(2000, seed + 1)},
        {"/FlateDecode", deflated(noise(200000, seed + 2))},
        {"", std::string(150000, static_cast<char>('a' + seed % 26))},
    };
    for (const auto& image : images) {
        auto xobject = QPDFObjectHandle::newStream(&pdf);
        xobject.replaceDict(QPDFObjectHandle::parse(
            "<< /Type /XObject /Subtype /Image /Width 100 /Height 100 /ColorSpace /DeviceRGB "
            "/BitsPerComponent 8 >>"));
        xobject.replaceStreamData(image.data,
                                  *image.filter ? QPDFObjectHandle::newName(image.filter)
                                                : QPDFObjectHandle::newNull(),
                                  QPDFObjectHandle::newNull());
        auto page = QPDFObjectHandle::parse(
            "<< /Type /Page /MediaBox [0 0 612 792] /Resources << /XObject << >> >> >>");
        page.getKey("/Resources").getKey("/XObject").replaceKey("/Im1", xobject);
        page.replaceKey("/Contents",
                        QPDFObjectHandle::newStream(&pdf, "q 100 0 0 100 0 0 cm /Im1 Do Q\n"));
        // Pages are appended in table order, so result i of page_streams belongs to images[i] and
        // the content stream comes fifth.
        pdf.addPage(pdf.makeIndirectObject(page), false);
    }
    auto text = QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 612 792] >>");
    std::string drawing;
    for (int line = 0; drawing.size() < 120000; ++line)
        drawing += "BT 72 " + std::to_string(700 - line % 600) + " Td (line " +
                   std::to_string(seed * 10000 + line) + ") Tj ET\n";
    text.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, drawing));
    pdf.addPage(pdf.makeIndirectObject(text), false);

    QPDFWriter writer(pdf, path.c_str());
    // By default the writer would compress the streams that have no filter, and the file would no
    // longer hold them as they were given.
    writer.setCompressStreams(false);
    if (locked == Locked::Rc4)
        writer.setR3EncryptionParametersInsecure("", "owner", true, true, true, true, true, true,
                                                 qpdf_r3p_full);
    if (locked == Locked::Aes256)
        writer.setR6EncryptionParameters("", "owner", true, true, true, true, true, true,
                                         qpdf_r3p_full, true);
    writer.write();
}

void write_jpeg_pdf(const std::string& path, unsigned seed, std::size_t size) {
    QPDF pdf;
    pdf.emptyPDF();
    auto image = QPDFObjectHandle::newStream(&pdf);
    image.replaceDict(QPDFObjectHandle::parse(
        "<< /Type /XObject /Subtype /Image /Width 100 /Height 100 /ColorSpace /DeviceRGB "
        "/BitsPerComponent 8 >>"));
    image.replaceStreamData(noise(size, seed), QPDFObjectHandle::newName("/DCTDecode"),
                            QPDFObjectHandle::newNull());
    auto page = QPDFObjectHandle::parse(
        "<< /Type /Page /MediaBox [0 0 612 792] /Resources << /XObject << >> >> >>");
    page.getKey("/Resources").getKey("/XObject").replaceKey("/Im1", image);
    page.replaceKey("/Contents",
                    QPDFObjectHandle::newStream(&pdf, "q 100 0 0 100 0 0 cm /Im1 Do Q\n"));
    pdf.addPage(pdf.makeIndirectObject(page), false);
    QPDFWriter writer(pdf, path.c_str());
    writer.write();
}

// The page has no /Resources, which is what makes page_streams take its content stream.
void write_large_flate_pdf(const std::string& path, unsigned seed) {
    QPDF pdf;
    pdf.emptyPDF();
    auto page = QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 612 792] >>");
    auto content = QPDFObjectHandle::newStream(&pdf);
    content.replaceStreamData(deflated(noise(200000, seed)),
                              QPDFObjectHandle::newName("/FlateDecode"),
                              QPDFObjectHandle::newNull());
    page.replaceKey("/Contents", content);
    pdf.addPage(pdf.makeIndirectObject(page), false);
    QPDFWriter writer(pdf, path.c_str());
    writer.setCompressStreams(false);
    writer.write();
}

std::vector<PageStream> page_streams(const std::string& path) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    std::vector<PageStream> streams;
    for (auto& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        auto object = page.getObjectHandle();
        // Starts from the content stream and swaps in the image if the page has resources. A page
        // with /Resources must therefore hold an /Im1.
        auto stream = object.getKey("/Contents");
        if (object.hasKey("/Resources"))
            stream = object.getKey("/Resources").getKey("/XObject").getKey("/Im1");
        PageStream out;
        auto filter = stream.getDict().getKey("/Filter");
        out.filter = filter.isName() ? filter.getName() : "";
        const auto raw = stream.getRawStreamData();
        out.raw.assign(reinterpret_cast<const char*>(raw->getBuffer()), raw->getSize());
        // qpdf throws when asked for decoded data it cannot produce at this level, so JPEG data is
        // left out and `decoded` stays empty. For a stream without a filter, `decoded` equals
        // `raw`.
        if (out.filter != "/DCTDecode") {
            auto decoded = stream.getStreamData(qpdf_dl_generalized);
            out.decoded.assign(reinterpret_cast<const char*>(decoded->getBuffer()),
                               decoded->getSize());
        }
        streams.push_back(out);
    }
    if (!pdf.getWarnings().empty())
        throw std::runtime_error(path + ": " + pdf.getWarnings().front().what());
    return streams;
}

} // namespace fixtures
