#pragma once

#include "core/pdf/merge.h"

#include <algorithm>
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

// Whether `values`, the progress reported after the last source was appended, moved up from
// 90 toward 99 while the output was written: rising, all between 91 and 99, at least one.
inline bool rises_while_writing(const std::vector<int>& values) {
    return !values.empty() && std::is_sorted(values.begin(), values.end()) &&
           std::adjacent_find(values.begin(), values.end()) == values.end() &&
           values.front() >= 91 && values.back() <= 99;
}
