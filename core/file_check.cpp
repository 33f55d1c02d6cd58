/*
 * Opens files as PDFs to learn their page count, size and resolved path, or the reason they cannot
 * be used. A single check reports failure by throwing; the check of a list turns each exception
 * into a line of text, so one bad file does not keep the others from being checked.
 */
#include "core/file_check.h"

#include "core/ascii_case.h"
#include "core/path_rules.h"
#include "core/pdf_open.h"
#include "core/refused.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>

namespace tandrel {

std::string size_text(std::uintmax_t bytes) {
    constexpr std::uintmax_t MIB = 1048576;
    char text[64];
    if (bytes >= MIB) {
        std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / MIB);
    } else {
        // Whole division rounds down: 1536 bytes give "1 KB". Anything below 1024, even an empty
        // file, is shown as "1 KB" rather than "0 KB".
        const std::uintmax_t kib = bytes / 1024;
        std::snprintf(text, sizeof text, "%ju KB", kib < 1 ? std::uintmax_t{1} : kib);
    }
    return text;
}

namespace {

bool has_pdf_extension(const std::string& path) {
    return equals_ignoring_ascii_case<char>(path_extension(path), ".pdf");
}

// stat follows symbolic links, so a link to a regular file passes. `info` is filled only if stat
// succeeds.
bool is_regular_file(const std::string& path, struct stat& info) {
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

FileRecord check_file(const std::string& path) {
    struct stat info {};
    if (!has_pdf_extension(path) || !is_regular_file(path, info))
        throw RefusedInput(NOT_A_PDF_MESSAGE);

    const auto pdf = read_pdf(path);
    FileRecord record;
    record.pages = static_cast<int>(QPDFPageDocumentHelper(*pdf).getAllPages().size());
    // Asks again because the file may have changed or vanished while it was being read; the size
    // shown is the one after reading.
    if (::stat(path.c_str(), &info) != 0)
        throw std::runtime_error(std::strerror(errno));
    record.size_text = size_text(static_cast<std::uintmax_t>(info.st_size));
    record.path = resolve_path(path);
    return record;
}

CheckResult check_files(const std::vector<std::string>& paths) {
    CheckResult result;
    for (const auto& path : paths) {
        try {
            result.accepted.push_back(check_file(path));
        } catch (const std::exception& error) {
            // The two lists do not line up with `paths` by index, so each error line carries the
            // file's name.
            result.errors.push_back(path_name(path) + ": " + error.what());
        }
    }
    return result;
}

} // namespace tandrel
