#pragma once

#include <string>

namespace tandrel {

// Decodes UTF-8 into code points; a byte that does not start a valid sequence becomes U+FFFD.
std::u32string utf8_decode(const std::string& text);

std::string utf8_encode(const std::u32string& text);

} // namespace tandrel
