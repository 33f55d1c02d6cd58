#pragma once

#include "core/merge.h"

#include <string>
#include <vector>

// Runs the merge and returns its failure message, or "" when it succeeded.
inline std::string merge_error(const std::vector<std::string>& paths,
                               const std::string& destination,
                               const tandrel::ProgressCallback& progress = {}) {
    try {
        tandrel::merge_pdfs(paths, destination, progress);
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}
