#pragma once

#include <memory>
#include <string>

class QPDF;
class InputSource;

namespace tandrel {

// Opens a PDF for merging or counting. Only the empty password is tried.
//
// Throws RefusedInput for a password-protected document or one without pages, and
// std::runtime_error with qpdf's or the OS's own message (without the path, which the
// caller puts in front) for anything else.
//
// qpdf reads stream data lazily, so the returned document keeps reading its file: whoever
// holds the pointer decides how long the file stays in use.
std::shared_ptr<QPDF> read_pdf(const std::string& path);

// The same, reading through the given qpdf input source (the merge uses one that can let go
// of its file descriptor between reads). A `password` that is not empty is tried as the
// document's user password and as its owner password; when it opens neither, the refusal
// is WRONG_PASSWORD_MESSAGE. The password is never part of a message.
std::shared_ptr<QPDF> read_pdf(const std::shared_ptr<InputSource>& input,
                               const std::string& password = "");

// The message of a qpdf or OS failure without the file's path, which qpdf puts in front and
// the caller already names.
std::string clean_error_message(const std::exception& error);

inline constexpr const char* PASSWORD_MESSAGE =
    "This PDF is password protected. Save an unlocked copy first.";
inline constexpr const char* WRONG_PASSWORD_MESSAGE =
    "The password given for this PDF does not open it.";
inline constexpr const char* NO_PAGES_MESSAGE = "This PDF has no pages.";

} // namespace tandrel
