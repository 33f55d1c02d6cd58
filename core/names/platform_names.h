#pragma once

// What names and paths are on each system; core/names/posix/ and core/names/windows/ hold the
// two forms, and the build takes one.

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <string>

namespace tandrel::platform {

// Whether `c` separates a path's components ('/' everywhere, '\\' too on Windows).
bool is_path_separator(char c);

// Paths are UTF-8 text in the core; std::filesystem on Windows reads and writes narrow
// strings in the ANSI code page, so there they cross as char8_t text.
std::filesystem::path fs_path(const std::string& path);
std::string path_text(const std::filesystem::path& path);

// The form of a resolved path under which two paths name the same file: the path itself, or
// on Windows the path without regard to letter case or slash direction.
std::string same_file_key(const std::string& resolved_path);

// How many units of its file system a name's character takes (bytes of UTF-8, or UTF-16
// code units on Windows).
std::size_t file_system_units(char32_t c);

// The local calendar time of `now`.
std::tm local_time(std::time_t now);

} // namespace tandrel::platform
