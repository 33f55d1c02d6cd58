#pragma once

#include <algorithm>
#include <string_view>

namespace tandrel {

// Letter case as Windows and PDF extensions treat it here: ASCII letters only.
template <typename Char> constexpr Char ascii_lower(Char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<Char>(c - 'A' + 'a') : c;
}

template <typename Char>
bool equals_ignoring_ascii_case(std::basic_string_view<Char> a, std::basic_string_view<Char> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](Char x, Char y) { return ascii_lower(x) == ascii_lower(y); });
}

} // namespace tandrel
