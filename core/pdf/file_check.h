#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/pdf/merge_source.h"
#include "core/refused.h"

namespace tandrel {

struct FileRecord {
    std::string path; // absolute, symbolic links resolved
    int pages = 0;    // at least 1
    std::string size_text;
};

struct CheckResult {
    std::vector<FileRecord> accepted;
    std::vector<std::string> errors; // "name: message", in the order of the paths
};

// "1.5 MB" from 1 MiB up, otherwise whole kibibytes rounded down and at least "1 KB".
std::string size_text(std::uintmax_t bytes);

// The part of check_file that reads nothing: a regular file whose name ends in ".pdf".
bool has_pdf_name_and_kind(const std::string& path);

// The part of check_sources that reads nothing: a regular file, whatever its name.
bool is_regular_file_path(const std::string& path);

// Decides whether one candidate can be listed. Throws with the user-facing message if not.
FileRecord check_file(const std::string& path);

// Checks every path in order; a refused path becomes an error line and the run goes on.
CheckResult check_files(const std::vector<std::string>& paths);

// For the command line, where an input comes with its password and may be an image: each
// input opened as the merge opens it (open_merge_source), whatever its name. Returns the
// error lines, as check_files words them.
std::vector<std::string> check_sources(const std::vector<MergeSource>& sources);

} // namespace tandrel
