#pragma once

#include <stdexcept>
#include <string>

namespace tandrel {

// Input the program refuses. The message is the complete text shown to the user.
class RefusedInput : public std::runtime_error {
public:
    explicit RefusedInput(const std::string& message) : std::runtime_error(message) {}
};

// The refusal of anything that is not a readable PDF file, by its name or its contents.
inline constexpr const char* NOT_A_PDF_MESSAGE = "Please choose a PDF file.";

} // namespace tandrel
