#include "core/pdf/jpeg_image.h"

#include "core/pdf/exif_orientation.h"
#include "core/pdf/image_bytes.h"

namespace tandrel {

namespace {

bool is_frame_header(unsigned marker) {
    // SOF0 to SOF15, less DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

void read_density(const std::string& segment, JpegInfo& info) {
    // "JFIF\0", version (2), units (1), X density (2), Y density (2).
    if (segment.size() < 12 || segment.compare(0, 5, std::string("JFIF\0", 5)) != 0)
        return;
    const unsigned units = read_number(segment, 7, 1);
    const double x = read_number(segment, 8, 2);
    const double y = read_number(segment, 10, 2);
    if (x == 0 || y == 0 || (units != 1 && units != 2))
        return; // no unit: only an aspect ratio
    const double per_inch = units == 2 ? 2.54 : 1.0;
    info.dpi_x = x * per_inch;
    info.dpi_y = y * per_inch;
}

} // namespace

JpegInfo read_jpeg_info(const std::string& bytes) {
    if (read_number(bytes, 0, 2) != 0xFFD8)
        refuse_broken_image();
    JpegInfo info;
    bool have_frame = false;
    bool adobe = false;
    std::size_t at = 2;
    for (;;) {
        if (read_number(bytes, at, 1) != 0xFF)
            refuse_broken_image();
        // Fill bytes may come before a marker.
        while (read_number(bytes, at + 1, 1) == 0xFF)
            ++at;
        const unsigned marker = read_number(bytes, at + 1, 1);
        at += 2;
        if (marker == 0xD8 || marker == 0xD9 || marker == 0x01 ||
            (marker >= 0xD0 && marker <= 0xD7)) {
            if (marker == 0xD9 || marker == 0xD8)
                refuse_broken_image(); // an image that ends, or starts again, before its scan
            continue;
        }
        const std::uint32_t length = read_number(bytes, at, 2);
        if (length < 2 || length > bytes.size() - at)
            refuse_broken_image();
        const std::string segment = bytes.substr(at + 2, length - 2);
        if (marker == 0xDA) {
            if (!have_frame)
                refuse_broken_image();
            // The image must end: an EOI after the scan's start. Data after it is left alone.
            if (bytes.find("\xFF\xD9", at + length) == std::string::npos)
                refuse_broken_image();
            break;
        }
        if (is_frame_header(marker)) {
            if (have_frame)
                refuse_broken_image();
            // Precision (1), height (2), width (2), components (1).
            info.bits = static_cast<int>(read_number(segment, 0, 1));
            info.height = read_number(segment, 1, 2);
            info.width = read_number(segment, 3, 2);
            info.components = static_cast<int>(read_number(segment, 5, 1));
            // A height of 0 is given later in the scan (DNL), which PDF readers do not take.
            if (info.width == 0 || info.height == 0 || info.bits != 8 ||
                (info.components != 1 && info.components != 3 && info.components != 4))
                refuse_broken_image();
            // Arithmetic coding (C9 to CB, CD to CF) and lossless JPEG are not in PDF's DCT.
            if (marker != 0xC0 && marker != 0xC1 && marker != 0xC2)
                refuse_broken_image();
            have_frame = true;
        } else if (marker == 0xE0) {
            read_density(segment, info);
        } else if (marker == 0xE1 && segment.compare(0, 6, std::string("Exif\0\0", 6)) == 0) {
            info.orientation = exif_orientation(segment.substr(6));
        } else if (marker == 0xEE && segment.compare(0, 5, "Adobe") == 0) {
            adobe = true;
        }
        at += length;
    }
    info.inverted_cmyk = adobe && info.components == 4;
    return info;
}

} // namespace tandrel
