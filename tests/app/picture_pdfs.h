#pragma once

#include <QImage>
#include <QString>

#include <array>
#include <optional>
#include <string>
#include <vector>

// PDFs whose pages are pictures a wrong turn, a wrong crop or a wrong scale cannot hide:
// red fills the lower left quarter of the media box, blue the upper right, and a green bar
// runs along the top of the left half; the rest is white paper.
struct PicturePage {
    double width = 200;
    double height = 300;
    int rotate = 0;
    // The crop box, x0 y0 x1 y1, when the page has one.
    std::optional<std::array<double, 4>> crop;
};

// Writes the pages to `path`; with `roman_labels`, the first two pages are labelled "i",
// "ii" and the others "1", "2", ...
void write_picture_pdf(const std::string& path, const std::vector<PicturePage>& pages,
                       bool roman_labels = false);

// Page `page` (from 0) of `path`, its crop box, as pdftoppm draws it to fit `size` pixels
// (its longer side that long); a null image when pdftoppm fails.
QImage pdftoppm_page(const QString& path, int page, QSize size);

// How far apart two images of one size are: the share of pixels whose colour differs by more
// than `tolerance` in some channel. Sizes may differ by the one pixel that rounding up or
// down makes (the common part is compared); 1 when they differ by more.
double differing_share(const QImage& a, const QImage& b, int tolerance);
