/*
 * Reads the first bytes of a source to choose between building an image document and parsing a
 * PDF. Both paths use the same SourceFile and its moving read position, so each rewinds before
 * reading.
 */
#include "core/pdf/source_open.h"

#include "core/names/ascii_case.h"
#include "core/names/path_rules.h"
#include "core/os/source_file.h"
#include "core/pdf/image_page.h"
#include "core/pdf/pdf_open.h"
#include "core/refused.h"

#include <qpdf/QPDF.hh>

#include <algorithm>
#include <cstdio>

namespace tandrel {

namespace {

// Returns at most `limit` bytes from the start; a read of 0 ends the loop early, so a shorter
// input yields a shorter string, not an error.
std::string read_from(SourceFile& input, std::size_t limit) {
    input.seek(0, SEEK_SET);
    std::string bytes;
    char buffer[65536];
    while (bytes.size() < limit) {
        const std::size_t got = input.read(buffer, std::min(sizeof buffer, limit - bytes.size()));
        if (got == 0)
            break;
        bytes.append(buffer, got);
    }
    return bytes;
}

} // namespace

std::shared_ptr<QPDF> open_merge_source(const std::shared_ptr<SourceFile>& input,
                                        const std::string& password) {
    const std::string start = read_from(*input, 1024);
    const ImageKind kind = image_kind(start);
    if (kind != ImageKind::None) {
        // The whole file, once: its size was fixed when it was opened.
        const auto size = static_cast<std::size_t>(input->file_size());
        return image_document(read_from(*input, size), kind);
    }
    const bool pdf_name =
        equals_ignoring_ascii_case<char>(path_extension(input->getName()), ".pdf");
    // An empty "a.txt" is refused here, while an empty "a.PDF" goes on to read_pdf.
    if (!pdf_name && start.find("%PDF-") == std::string::npos)
        throw RefusedInput(NOT_MERGEABLE_MESSAGE);
    // The check above moved the position by up to 1024 bytes.
    input->seek(0, SEEK_SET);
    return read_pdf(input, password);
}

} // namespace tandrel
