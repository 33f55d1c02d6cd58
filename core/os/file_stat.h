#pragma once

// The status of a file named by a UTF-8 path, or of an open descriptor, with a 64-bit size on
// every system. Windows' narrow stat() reads the path in the ANSI code page, which cannot
// spell every name, and its struct stat holds a 32-bit size. Each system's calls are in
// posix/file_stat.cpp and windows/file_stat.cpp.

#include <string>
#include <sys/stat.h>

namespace tandrel {

// The callers read the fields common to both (st_mode, st_size), so the type is named here.
#ifdef _WIN32
using FileStat = struct _stat64;
#else
using FileStat = struct stat;
#endif

int stat_path(const std::string& path, FileStat& info);
int stat_descriptor(int fd, FileStat& info);

} // namespace tandrel
