/*
 * Hands out numbered names in the destination's folder from a counter that only goes up.
 */
#include "core/os/alternative_names.h"

#include "core/names/names.h"
#include "core/names/path_rules.h"
#include "core/os/output_primitives.h"

namespace tandrel {

AlternativeNames::AlternativeNames(const std::string& destination, const std::string& numbered_from)
    : destination_(destination), folder_(path_folder(destination)),
      name_(path_name(numbered_from.empty() ? destination : numbered_from)) {}

std::string AlternativeNames::take() {
    std::string name = join_path(folder_, numbered_name(name_, next_++));
    // One skip is enough as long as different numbers give different names.
    if (name == destination_)
        name = join_path(folder_, numbered_name(name_, next_++));
    return name;
}

} // namespace tandrel
