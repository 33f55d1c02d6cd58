/*
 * Gives the Windows form of the platform functions; the file key borrows the core's own folding
 * rule, which works on text alone.
 */
#include "core/names/platform_names.h"

#include "core/names/path_rules.h"

namespace tandrel::platform {

bool is_path_separator(char c) {
    return c == '/' || c == '\\';
}

std::filesystem::path fs_path(const std::string& path) {
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

std::string path_text(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string same_file_key(const std::string& resolved_path) {
    return fold_windows_path(resolved_path);
}

std::size_t file_system_units(char32_t c) {
    // Code points above U+FFFF need a surrogate pair.
    return c > 0xFFFF ? 2 : 1;
}

std::tm local_time(std::time_t now) {
    std::tm local{};
    // The result comes first here, the reverse of localtime_r.
    localtime_s(&local, &now);
    return local;
}

} // namespace tandrel::platform
