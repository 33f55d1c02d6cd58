#include "core/os/file_stat.h"

#include <filesystem>

namespace tandrel {

int stat_path(const std::string& path, FileStat& info) {
    // The UTF-16 form of the UTF-8 path.
    const std::filesystem::path wide(std::u8string(path.begin(), path.end()));
    return ::_wstat64(wide.c_str(), &info);
}

int stat_descriptor(int fd, FileStat& info) {
    return ::_fstat64(fd, &info);
}

} // namespace tandrel
