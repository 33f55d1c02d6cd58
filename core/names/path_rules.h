#pragma once

#include <string>

namespace tandrel {

// Path parts. Paths are native text (UTF-8 bytes on Linux).

// The last component of the path.
std::string path_name(const std::string& path);

// The text from the last dot to the end of the name, leaving aside dots at the very start of
// the name; empty when there is no such dot ("..pdf" has no extension).
std::string path_extension(const std::string& path);

// The name cut before its last dot; the whole name when it has no dot or when the cut would
// leave nothing or only dots.
std::string path_stem(const std::string& path);

// The path without its last component.
std::string path_folder(const std::string& path);

// Absolute against the current folder with every symbolic link resolved, also when the path
// (or its tail) does not exist.
std::string resolve_path(const std::string& path);

// Windows compares paths without regard to letter case and treats both slashes alike.
std::string fold_windows_path(const std::string& path);

// The key under which two resolved paths denote the same file on this platform.
std::string same_file_key(const std::string& resolved_path);

// Whether two paths, in any form, denote the same file.
bool same_file(const std::string& a, const std::string& b);

} // namespace tandrel
