/*
 * Fills a FileStat from a path, following symbolic links, or from a descriptor.
 */
#include "core/os/file_stat.h"

namespace tandrel {

int stat_path(const std::string& path, FileStat& info) {
    return ::stat(path.c_str(), &info);
}

int stat_descriptor(int fd, FileStat& info) {
    return ::fstat(fd, &info);
}

} // namespace tandrel
