#pragma once

// The status of a file named by a UTF-8 path, or of an open descriptor, with a 64-bit size on
// every system. Windows' narrow stat() reads the path in the ANSI code page, which cannot
// spell every name, and its struct stat holds a 32-bit size.

#include <string>
#include <sys/stat.h>

#ifdef _WIN32
#include <filesystem>
#endif

namespace tandrel {

#ifdef _WIN32
using FileStat = struct _stat64;

inline int stat_path(const std::string& path, FileStat& info) {
    // The UTF-16 form, without bringing windows.h to every includer.
    const std::filesystem::path wide(std::u8string(path.begin(), path.end()));
    return ::_wstat64(wide.c_str(), &info);
}

inline int stat_descriptor(int fd, FileStat& info) {
    return ::_fstat64(fd, &info);
}
#else
using FileStat = struct stat;

inline int stat_path(const std::string& path, FileStat& info) {
    return ::stat(path.c_str(), &info);
}

inline int stat_descriptor(int fd, FileStat& info) {
    return ::fstat(fd, &info);
}
#endif

} // namespace tandrel
