/*
 * Wraps one image file in a new PDF by drawing it through a single transformation matrix, so
 * orientation never touches the pixels. The signature check picks the kind, and the matching
 * reader supplies size, resolution and orientation. From these come the page size and matrix,
 * while a separate step builds the image object for the same document. The page then ties them
 * together: its content stream sets the matrix and draws the image by its resource name.
 */
#include "core/pdf/image_page.h"

#include "core/pdf/image_bytes.h"
#include "core/pdf/jpeg_image.h"
#include "core/pdf/png_image.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QUtil.hh>

#include <algorithm>
#include <array>

namespace tandrel {

namespace {

// The largest page side most readers take (200 inches); a larger image is scaled to fit.
constexpr double LARGEST_SIDE = 14400;

// The matrix holds the six operands a to f of the PDF cm operator: a point (x, y) of the unit
// square lands at (ax + cy + e, bx + dy + f). The image's top row lies at y = 1.
struct Placement {
    double width = 0, height = 0; // the page
    std::array<double, 6> matrix{};
};

// Where the image's unit square goes on the page for each EXIF orientation: `w` and `h` are
// the stored image's size in points; orientations 5 to 8 swap the page's sides.
Placement place(double w, double h, int orientation) {
    // One factor for both sides keeps the proportions, and the 1.0 prevents enlarging. For 28800
    // by 7200 points the smallest of 1, 0.5 and 2 is 0.5, giving 14400 by 3600.
    const double scale = std::min({1.0, LARGEST_SIDE / w, LARGEST_SIDE / h});
    w *= scale;
    h *= scale;
    const bool turned = orientation >= 5;
    Placement p{turned ? h : w, turned ? w : h, {}};
    switch (orientation) {
    case 2: // mirrored left to right
        // A negative factor runs the image off the page, so the last two numbers shift it back:
        // with w = 200, x from 0 to 1 lands at 200 down to 0.
        p.matrix = {-w, 0, 0, h, w, 0};
        break;
    case 3: // upside down
        p.matrix = {-w, 0, 0, -h, w, h};
        break;
    case 4: // mirrored top to bottom
        p.matrix = {w, 0, 0, -h, 0, h};
        break;
    case 5: // mirrored over the diagonal from the top left
        p.matrix = {0, -w, -h, 0, h, w};
        break;
    case 6: // to be turned a quarter clockwise
        // With w = 200 and h = 100 the page is 100 by 200, and the stored top left corner (0, 1)
        // lands at (100, 200), the page's top right.
        p.matrix = {0, -w, h, 0, 0, w};
        break;
    case 7: // mirrored over the other diagonal
        p.matrix = {0, w, h, 0, 0, 0};
        break;
    case 8: // to be turned a quarter anticlockwise
        p.matrix = {0, w, -h, 0, h, 0};
        break;
    default:
        p.matrix = {w, 0, 0, h, 0, 0};
    }
    return p;
}

// PDF units are 1/72 inch: 300 pixels at 150 dpi make 144 points. The resolution must not be zero.
double points(std::uint32_t pixels, double dpi) {
    return static_cast<double>(pixels) * 72.0 / dpi;
}

// Holds the entries that colour images and soft masks share; callers add the colour space.
QPDFObjectHandle image_dictionary(std::uint32_t width, std::uint32_t height, int bits) {
    auto dict = QPDFObjectHandle::newDictionary();
    dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
    dict.replaceKey("/Width", QPDFObjectHandle::newInteger(width));
    dict.replaceKey("/Height", QPDFObjectHandle::newInteger(height));
    dict.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(bits));
    return dict;
}

QPDFObjectHandle jpeg_image(QPDF& pdf, const std::string& bytes, const JpegInfo& info) {
    auto image = QPDFObjectHandle::newStream(&pdf, bytes);
    auto dict = image_dictionary(info.width, info.height, info.bits);
    // read_jpeg_info accepts only 1, 3 or 4 components, so the last branch means 4.
    const char* space = info.components == 1   ? "/DeviceGray"
                        : info.components == 3 ? "/DeviceRGB"
                                               : "/DeviceCMYK";
    dict.replaceKey("/ColorSpace", QPDFObjectHandle::newName(space));
    // Each pair maps one ink's samples backwards: a stored 0 reads as full ink and a stored 255 as
    // none.
    if (info.inverted_cmyk)
        dict.replaceKey("/Decode", QPDFObjectHandle::parse("[1 0 1 0 1 0 1 0]"));
    // Declared already compressed: the writer copies the bytes as they are.
    image.replaceStreamData(bytes, QPDFObjectHandle::newName("/DCTDecode"),
                            QPDFObjectHandle::newNull());
    // Merged key by key into the stream's own dictionary, because replacing that dictionary would
    // lose the /Filter just set.
    for (const auto& key : dict.getKeys())
        image.getDict().replaceKey(key, dict.getKey(key));
    return image;
}

// Empties the pixel and alpha data of `png` once the streams have them, so the caller must not use
// those afterwards.
QPDFObjectHandle png_image(QPDF& pdf, PngImage& png) {
    auto image = QPDFObjectHandle::newStream(&pdf);
    auto dict = image_dictionary(png.width, png.height, png.bits);
    if (!png.palette.empty()) {
        auto indexed = QPDFObjectHandle::newArray();
        indexed.appendItem(QPDFObjectHandle::newName("/Indexed"));
        indexed.appendItem(QPDFObjectHandle::newName("/DeviceRGB"));
        // /Indexed wants the highest index, not the count: a palette of 12 bytes has 4 colours and
        // gives 3.
        indexed.appendItem(
            QPDFObjectHandle::newInteger(static_cast<long long>(png.palette.size() / 3) - 1));
        indexed.appendItem(QPDFObjectHandle::newString(png.palette));
        dict.replaceKey("/ColorSpace", indexed);
    } else {
        dict.replaceKey("/ColorSpace",
                        QPDFObjectHandle::newName(png.colors == 3 ? "/DeviceRGB" : "/DeviceGray"));
    }
    if (!png.transparent_color.empty()) {
        auto mask = QPDFObjectHandle::newArray();
        // A colour key mask takes a lowest and highest value per component. Writing each value
        // twice matches exactly one colour: (255, 0, 0) becomes [255 255 0 0 0 0].
        for (const auto value : png.transparent_color) {
            mask.appendItem(QPDFObjectHandle::newInteger(value));
            mask.appendItem(QPDFObjectHandle::newInteger(value));
        }
        dict.replaceKey("/Mask", mask);
    }
    // Here the data is still deflated and each row still starts with its PNG filter byte. The
    // reader needs these parameters to find the rows: 100 columns of 3 colours at 8 bits take 301
    // bytes each.
    if (png.predicted) {
        auto parms = QPDFObjectHandle::newDictionary();
        parms.replaceKey("/Predictor", QPDFObjectHandle::newInteger(15));
        parms.replaceKey("/Colors", QPDFObjectHandle::newInteger(png.colors));
        parms.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(png.bits));
        parms.replaceKey("/Columns", QPDFObjectHandle::newInteger(png.width));
        image.replaceStreamData(png.data, QPDFObjectHandle::newName("/FlateDecode"), parms);
    } else {
        // The writer compresses it.
        image.replaceStreamData(png.data, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
    }
    png.data.clear();
    if (!png.alpha.empty()) {
        auto mask = QPDFObjectHandle::newStream(&pdf, png.alpha);
        // The mask has the image's dimensions but its own bit depth, which may differ from the
        // colour samples'.
        auto mask_dict = image_dictionary(png.width, png.height, png.alpha_bits);
        mask_dict.replaceKey("/ColorSpace", QPDFObjectHandle::newName("/DeviceGray"));
        for (const auto& key : mask_dict.getKeys())
            mask.getDict().replaceKey(key, mask_dict.getKey(key));
        dict.replaceKey("/SMask", mask);
        png.alpha.clear();
    }
    for (const auto& key : dict.getKeys())
        image.getDict().replaceKey(key, dict.getKey(key));
    return image;
}

} // namespace

ImageKind image_kind(const std::string& first_bytes) {
    // Input shorter than the signature compares unequal, so an empty or cut-off start falls
    // through to None.
    if (first_bytes.compare(0, 3, "\xFF\xD8\xFF") == 0)
        return ImageKind::Jpeg;
    if (first_bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0)
        return ImageKind::Png;
    return ImageKind::None;
}

std::shared_ptr<QPDF> image_document(const std::string& bytes, ImageKind kind) {
    auto pdf = QPDF::create();
    pdf->setSuppressWarnings(true);
    pdf->emptyPDF();
    QPDFObjectHandle image;
    Placement placement;
    if (kind == ImageKind::Jpeg) {
        const JpegInfo info = read_jpeg_info(bytes);
        placement = place(points(info.width, info.dpi_x), points(info.height, info.dpi_y),
                          info.orientation);
        image = jpeg_image(*pdf, bytes, info);
    } else if (kind == ImageKind::Png) {
        PngImage png = read_png(bytes);
        placement =
            place(points(png.width, png.dpi_x), points(png.height, png.dpi_y), png.orientation);
        image = png_image(*pdf, png);
    } else {
        // Does not return, so past this point both the image and its placement are set.
        refuse_broken_image();
    }

    std::string matrix;
    // The trailing space separates the operands and keeps the last one apart from "cm". An upright
    // image of 200 by 100 points gives 200 0 0 100 0 0.
    for (const double value : placement.matrix)
        matrix += QUtil::double_to_string(value, 4) + " ";
    auto page = pdf->makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Page >>"));
    page.replaceKey("/MediaBox",
                    QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{
                        QPDFObjectHandle::newInteger(0), QPDFObjectHandle::newInteger(0),
                        QPDFObjectHandle::newReal(placement.width, 4),
                        QPDFObjectHandle::newReal(placement.height, 4)}));
    auto xobjects = QPDFObjectHandle::newDictionary();
    // This key must match the name drawn in the content stream below.
    xobjects.replaceKey("/Im0", image);
    auto resources = QPDFObjectHandle::newDictionary();
    resources.replaceKey("/XObject", xobjects);
    page.replaceKey("/Resources", resources);
    page.replaceKey("/Contents",
                    QPDFObjectHandle::newStream(pdf.get(), "q " + matrix + "cm /Im0 Do Q\n"));
    // The false appends the page instead of putting it first.
    QPDFPageDocumentHelper(*pdf).addPage(QPDFPageObjectHelper(page), false);
    return pdf;
}

} // namespace tandrel
