#pragma once

#include <optional>

namespace tandrel {

// Numbers read from a file are anything a 64-bit integer holds; sums of them are taken here,
// checked, as qpdf's QIntC does for conversions. nullopt: the sum does not fit.
inline std::optional<long long> checked_sum(long long a, long long b) {
    long long sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return std::nullopt;
    return sum;
}

} // namespace tandrel
