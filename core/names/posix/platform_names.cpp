/*
 * Gives the POSIX form of the platform functions: paths cross into std::filesystem as the same
 * bytes, and the resolved text itself serves as the key.
 */
#include "core/names/platform_names.h"

namespace tandrel::platform {

bool is_path_separator(char c) {
    return c == '/';
}

std::filesystem::path fs_path(const std::string& path) {
    return std::filesystem::path(path);
}

std::string path_text(const std::filesystem::path& path) {
    return path.string();
}

std::string same_file_key(const std::string& resolved_path) {
    return resolved_path;
}

std::size_t file_system_units(char32_t c) {
    // U+00E9 takes 2 bytes, U+20AC takes 3.
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

std::tm local_time(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

} // namespace tandrel::platform
