#pragma once

#include <memory>
#include <string>

class QPDF;

namespace tandrel {

class SourceFile;

// Opens one source of a merge by what it holds, whatever its name: a JPEG or PNG image
// becomes a one-page document (image_document); anything else is read as a PDF with
// `password` (read_pdf). A file whose name does not end in ".pdf" must show a PDF header
// within its first 1024 bytes, as PDF readers ask, or it is refused as
// NOT_MERGEABLE_MESSAGE rather than handed to qpdf's repair of damaged files.
std::shared_ptr<QPDF> open_merge_source(const std::shared_ptr<SourceFile>& input,
                                        const std::string& password);

inline constexpr const char* NOT_MERGEABLE_MESSAGE = "Please choose a PDF, JPEG or PNG file.";

} // namespace tandrel
