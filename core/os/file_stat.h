#pragma once

// The status of a file named by a UTF-8 path, or of an open descriptor, with a 64-bit size on
// every system. Windows' narrow stat() reads the path in the ANSI code page, which cannot
// spell every name, and its struct stat holds a 32-bit size.

#include <string>
#include <sys/stat.h>

#ifdef _WIN32
#include "core/os/windows_text.h"
#endif

namespace tandrel {

#ifdef _WIN32
using FileStat = struct _stat64;

inline int stat_path(const std::string& path, FileStat& info) {
    return ::_wstat64(wide_text(path).c_str(), &info);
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
