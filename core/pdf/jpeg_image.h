#pragma once

#include <cstdint>
#include <string>

namespace tandrel {

struct JpegInfo {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int components = 0; // 1 gray, 3 colour, 4 CMYK
    int bits = 8;
    double dpi_x = 72; // 72 when the file says nothing
    double dpi_y = 72;
    int orientation = 1;        // EXIF, 1 to 8
    bool inverted_cmyk = false; // Adobe's CMYK JPEGs store their inks inverted
};

// Reads a JPEG's markers up to its first scan: size, components and precision from the frame
// header, density from JFIF, orientation from EXIF, Adobe's marker. The scan data is not
// decoded (the PDF carries it as it is); the file must end its image (an EOI after the scan).
// Throws RefusedInput (BROKEN_IMAGE_MESSAGE) for anything else.
JpegInfo read_jpeg_info(const std::string& bytes);

} // namespace tandrel
