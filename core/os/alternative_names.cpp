#include "core/os/alternative_names.h"

#include "core/names/path_rules.h"
#include "core/os/output_primitives.h"

namespace tandrel {

AlternativeNames::AlternativeNames(const std::string& destination)
    : folder_(path_folder(destination)), base_(path_stem(destination)) {
    const auto open = base_.rfind(" (");
    if (open == std::string::npos || base_.back() != ')')
        return;
    const std::string digits = base_.substr(open + 2, base_.size() - open - 3);
    if (digits.empty() || digits.size() > 9 || digits[0] == '0' ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return;
    const long number = std::stol(digits);
    if (number < 2)
        return;
    base_.resize(open);
    next_ = number + 1;
}

std::string AlternativeNames::take() {
    return join_path(folder_, base_ + " (" + std::to_string(next_++) + ").pdf");
}

} // namespace tandrel
