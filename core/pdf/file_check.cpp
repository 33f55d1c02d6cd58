/*
 * Decides which input files can be used and turns each refusal into a line of text. For listed
 * files the name and kind are tested first, then the PDF is opened to count its pages; for command
 * line inputs the opening itself is the test. The single-file check throws, and the loops over
 * many files catch per file, so one bad input does not stop the rest.
 */
#include "core/pdf/file_check.h"

#include "core/names/ascii_case.h"
#include "core/names/path_rules.h"
#include "core/os/file_stat.h"
#include "core/os/source_file.h"
#include "core/pdf/pdf_open.h"
#include "core/pdf/source_open.h"
#include "core/refused.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace tandrel {

std::string size_text(std::uintmax_t bytes) {
    constexpr std::uintmax_t MIB = 1048576;
    if (bytes < MIB) {
        const std::uintmax_t kib = bytes / 1024;
        return std::to_string(kib < 1 ? std::uintmax_t{1} : kib) + " KB";
    }
    // Whole arithmetic rather than printf, whose decimal mark follows the user's locale
    // once the interface has set it. Halves round to even, as printf rounds.
    std::uintmax_t tenths = bytes / MIB * 10 + bytes % MIB * 10 / MIB;
    // What is left below a tenth, scaled by ten. For 1.25 MiB tenths is 12 and rest is exactly
    // half of MIB; 12 is even, so it stays "1.2 MB". For 1.75 MiB the same tie meets 17, which is
    // odd and becomes "1.8 MB".
    const std::uintmax_t rest = bytes % MIB * 10 % MIB;
    if (rest * 2 > MIB || (rest * 2 == MIB && tenths % 2 == 1))
        ++tenths;
    // Splitting after the rounding lets a carry through: 19 tenths rounded up to 20 gives "2.0
    // MB".
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " MB";
}

namespace {

bool has_pdf_extension(const std::string& path) {
    return equals_ignoring_ascii_case<char>(path_extension(path), ".pdf");
}

bool is_regular_file(const std::string& path, FileStat& info) {
    return stat_path(path, info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

bool has_pdf_name_and_kind(const std::string& path) {
    FileStat info{};
    return has_pdf_extension(path) && is_regular_file(path, info);
}

bool is_regular_file_path(const std::string& path) {
    FileStat info{};
    return is_regular_file(path, info);
}

FileRecord check_file(const std::string& path) {
    FileStat info{};
    // The extension is tested first, so a path with another ending is refused without touching the
    // disk.
    if (!has_pdf_extension(path) || !is_regular_file(path, info))
        throw RefusedInput(NOT_A_PDF_MESSAGE);

    const auto pdf = read_pdf(path);
    FileRecord record;
    record.pages = static_cast<int>(QPDFPageDocumentHelper(*pdf).getAllPages().size());
    // Asked again after the reading, as the file may have changed or gone since the first look;
    // the size shown is the later one.
    if (stat_path(path, info) != 0)
        throw std::runtime_error(std::strerror(errno));
    record.size_text = size_text(static_cast<std::uintmax_t>(info.st_size));
    record.path = resolve_path(path);
    return record;
}

std::vector<std::string> check_sources(const std::vector<MergeSource>& sources) {
    std::vector<std::string> errors;
    for (const auto& source : sources) {
        try {
            // Any name: the command line takes images and PDFs by what they hold.
            if (!is_regular_file_path(source.path))
                throw RefusedInput(NOT_A_PDF_MESSAGE);
            // The opened source is dropped at once: only whether opening throws matters here.
            open_merge_source(std::make_shared<SourceFile>(source.path), source.password);
        } catch (const std::exception& error) {
            errors.push_back(path_name(source.path) + ": " + error.what());
        }
    }
    return errors;
}

CheckResult check_files(const std::vector<std::string>& paths) {
    CheckResult result;
    for (const auto& path : paths) {
        try {
            // The record is added only once check_file has returned, so a path lands in accepted
            // or in errors, not both.
            result.accepted.push_back(check_file(path));
        } catch (const std::exception& error) {
            result.errors.push_back(path_name(path) + ": " + error.what());
        }
    }
    return result;
}

} // namespace tandrel
