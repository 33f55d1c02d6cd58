#include "core/os/source_identity.h"

#include "core/os/file_stat.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace tandrel {

FileIdentity identity_of(const FileStat& info) {
    FileIdentity identity;
    identity.device = static_cast<unsigned long long>(info.st_dev);
    identity.inode = static_cast<unsigned long long>(info.st_ino);
    identity.size = static_cast<long long>(info.st_size);
#ifdef _WIN32
    // The C runtime puts the drive's number in st_dev for stat but the descriptor for fstat,
    // and no inode in st_ino: neither tells files apart.
    identity.device = 0;
    identity.modified_ns = static_cast<long long>(info.st_mtime) * 1000000000LL;
    identity.changed_ns = static_cast<long long>(info.st_ctime) * 1000000000LL;
#else
    identity.modified_ns =
        static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
    identity.changed_ns =
        static_cast<long long>(info.st_ctim.tv_sec) * 1000000000LL + info.st_ctim.tv_nsec;
#endif
    return identity;
}

FileIdentity identify_file(const std::string& path) {
    FileStat info{};
    if (stat_path(path, info) != 0)
        throw std::runtime_error(std::strerror(errno));
    return identity_of(info);
}

} // namespace tandrel
