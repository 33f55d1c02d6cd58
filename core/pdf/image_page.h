#pragma once

#include <memory>
#include <string>

class QPDF;

namespace tandrel {

enum class ImageKind { None, Jpeg, Png };

// What the first bytes of a file say it is: JPEG or PNG by their signatures, else None.
ImageKind image_kind(const std::string& first_bytes);

// A one-page document showing the image in `bytes`: the page is the image's size at its
// resolution (72 dpi when it gives none), turned and mirrored as its EXIF orientation says.
// A JPEG's data is embedded as it is (DCT); a PNG's losslessly, its alpha as a soft mask.
// Throws RefusedInput (BROKEN_IMAGE_MESSAGE) for a damaged image.
std::shared_ptr<QPDF> image_document(const std::string& bytes, ImageKind kind);

} // namespace tandrel
