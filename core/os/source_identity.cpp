#include "core/os/source_identity.h"

#include "core/os/file_stat.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#ifdef _WIN32
#include "core/os/windows_text.h"

#include <fcntl.h>
#include <io.h>
#endif

namespace tandrel {

FileIdentity identity_of(int fd, const FileStat& info) {
    FileIdentity identity;
    identity.device = static_cast<unsigned long long>(info.st_dev);
    identity.inode = static_cast<unsigned long long>(info.st_ino);
    identity.size = static_cast<long long>(info.st_size);
#ifdef _WIN32
    // The C runtime puts the drive's number in st_dev for stat but the descriptor for fstat,
    // and no inode in st_ino: neither tells files apart. The handle's file information does,
    // and keeps the time of the last write to 100 ns, not to the second.
    BY_HANDLE_FILE_INFORMATION file{};
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    if (handle == INVALID_HANDLE_VALUE || !::GetFileInformationByHandle(handle, &file))
        throw std::runtime_error(system_message(::GetLastError()));
    identity.device = file.dwVolumeSerialNumber;
    identity.inode =
        static_cast<unsigned long long>(file.nFileIndexHigh) << 32 | file.nFileIndexLow;
    identity.modified_ns =
        static_cast<long long>(static_cast<unsigned long long>(file.ftLastWriteTime.dwHighDateTime)
                                   << 32 |
                               file.ftLastWriteTime.dwLowDateTime) *
        100;
    identity.changed_ns = static_cast<long long>(info.st_ctime) * 1000000000LL;
#else
    (void)fd;
    identity.modified_ns =
        static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
    identity.changed_ns =
        static_cast<long long>(info.st_ctim.tv_sec) * 1000000000LL + info.st_ctim.tv_nsec;
#endif
    return identity;
}

FileIdentity identify_file(const std::string& path) {
    FileStat info{};
#ifdef _WIN32
    // The file id comes from an open handle.
    const int fd = ::_wopen(wide_text(path).c_str(), _O_RDONLY | _O_BINARY);
    if (fd < 0)
        throw std::runtime_error(std::strerror(errno));
    FileIdentity identity;
    try {
        if (stat_descriptor(fd, info) != 0)
            throw std::runtime_error(std::strerror(errno));
        identity = identity_of(fd, info);
    } catch (...) {
        ::_close(fd);
        throw;
    }
    ::_close(fd);
    return identity;
#else
    if (stat_path(path, info) != 0)
        throw std::runtime_error(std::strerror(errno));
    return identity_of(-1, info);
#endif
}

} // namespace tandrel
