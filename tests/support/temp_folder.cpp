/*
 * Creates a folder that did not exist before, so two live objects never share one, and keeps its
 * path in path_, where both cleanup and listing start.
 */
#include "temp_folder.h"

#include "utf8_path.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

TempFolder::TempFolder() {
#ifdef _WIN32
    // No mkdtemp: a random name, taken only if the folder did not exist.
    std::random_device random;
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
        const fs::path folder =
            fs::temp_directory_path() / ("tandrel-test-" + std::to_string(random()));
        // False means the name is already taken, so path_ stays empty and the loop draws another.
        if (fs::create_directory(folder))
            path_ = utf8_string(folder);
    }
    if (path_.empty())
        throw std::runtime_error("no free temporary folder name");
#else
    std::string pattern = (fs::temp_directory_path() / "tandrel-test-XXXXXX").string();
    // Replaces the six X's in place, so pattern then holds the real name.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
#endif
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // Tests may leave read-only folders behind.
    for (auto& entry : fs::recursive_directory_iterator(fs_path(path_), ec)) {
        // The iterator opens a subfolder only when it advances, so access granted here comes in
        // time.
        if (entry.is_directory(ec))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    // The loop visits only what lies below the root.
    fs::permissions(fs_path(path_), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(fs_path(path_), ec);
}

std::vector<std::string> TempFolder::names() const {
    std::vector<std::string> names;
    for (auto& entry : fs::directory_iterator(fs_path(path_)))
        names.push_back(utf8_string(entry.path().filename()));
    // Directory iteration order is unspecified.
    std::sort(names.begin(), names.end());
    return names;
}
