/*
 * Turns POSIX stat data into a file's identity, whether the file is named by path or already open,
 * so that both ways give comparable values.
 */
#include "core/os/source_identity.h"

#include "core/os/file_stat.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace tandrel {

FileIdentity identity_of(int, const FileStat& info) {
    FileIdentity identity;
    identity.device = static_cast<unsigned long long>(info.st_dev);
    identity.inode = static_cast<unsigned long long>(info.st_ino);
    identity.size = static_cast<long long>(info.st_size);
    // Seconds and nanoseconds become one count: 5 s and 20 ns give 5000000020.
    identity.modified_ns =
        static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
    identity.changed_ns =
        static_cast<long long>(info.st_ctim.tv_sec) * 1000000000LL + info.st_ctim.tv_nsec;
    return identity;
}

FileIdentity identify_file(const std::string& path) {
    FileStat info{};
    if (stat_path(path, info) != 0)
        throw std::runtime_error(std::strerror(errno));
    // The descriptor goes unused here, so -1 will do.
    return identity_of(-1, info);
}

} // namespace tandrel
