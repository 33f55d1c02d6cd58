#pragma once

#include <filesystem>
#include <string>

// Paths in the tests are UTF-8 text, as in the core. std::filesystem takes a narrow string
// in the system's code page on Windows, so there they cross as char8_t text.
inline std::filesystem::path fs_path(const std::string& utf8) {
#ifdef _WIN32
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
#else
    return utf8;
#endif
}

inline std::string utf8_string(const std::filesystem::path& path) {
#ifdef _WIN32
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
#else
    return path.string();
#endif
}
