#pragma once

#include <string>

namespace tandrel {

// The orientation (1 to 8) an EXIF block records for its image, 1 (as stored) when it
// records none or one out of range. `tiff` is the block from its TIFF header on ("II*\0" or
// "MM\0*"). Damaged blocks count as recording none: a photo still shows, only unturned.
int exif_orientation(const std::string& tiff);

} // namespace tandrel
