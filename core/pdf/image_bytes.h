#pragma once

#include "core/refused.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace tandrel {

// Image files are read whole and parsed from memory; every offset and length taken from one
// is checked against what is there before it is used.
inline constexpr const char* BROKEN_IMAGE_MESSAGE =
    "This image is damaged or of a kind that cannot be merged.";

[[noreturn]] inline void refuse_broken_image() {
    throw RefusedInput(BROKEN_IMAGE_MESSAGE);
}

// Big-endian (or, with `little`, little-endian) numbers at `at`; a read past the end refuses.
inline std::uint32_t read_number(const std::string& bytes, std::size_t at, std::size_t size,
                                 bool little = false) {
    if (at > bytes.size() || size > bytes.size() - at)
        refuse_broken_image();
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[at + (little ? size - 1 - i : i)]);
        value = (value << 8) | byte;
    }
    return value;
}

} // namespace tandrel
