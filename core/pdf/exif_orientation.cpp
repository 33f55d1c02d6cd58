#include "core/pdf/exif_orientation.h"

#include "core/pdf/image_bytes.h"

namespace tandrel {

int exif_orientation(const std::string& tiff) {
    try {
        if (tiff.size() < 8)
            return 1;
        const bool little = tiff.compare(0, 2, "II") == 0;
        if (!little && tiff.compare(0, 2, "MM") != 0)
            return 1;
        const std::uint32_t ifd = read_number(tiff, 4, 4, little);
        const std::uint32_t entries = read_number(tiff, ifd, 2, little);
        for (std::uint32_t k = 0; k < entries; ++k) {
            // Each entry is 12 bytes; read_number refuses one past the end.
            const std::size_t entry = std::size_t{ifd} + 2 + std::size_t{k} * 12;
            if (read_number(tiff, entry, 2, little) != 0x0112)
                continue;
            // A SHORT (type 3), one of it, held in the entry itself.
            if (read_number(tiff, entry + 2, 2, little) != 3 ||
                read_number(tiff, entry + 4, 4, little) != 1)
                return 1;
            const std::uint32_t value = read_number(tiff, entry + 8, 2, little);
            return value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
        }
    } catch (const RefusedInput&) {
    }
    return 1;
}

} // namespace tandrel
