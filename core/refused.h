#pragma once

#include <stdexcept>
#include <string>

namespace tandrel {

// Input the program refuses. The message is the complete text shown to the user.
class RefusedInput : public std::runtime_error {
public:
    explicit RefusedInput(const std::string& message) : std::runtime_error(message) {}
};

} // namespace tandrel
