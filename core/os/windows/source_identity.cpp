#include "core/os/source_identity.h"

#include "core/os/file_stat.h"
#include "core/os/windows/windows_text.h"

#include <cerrno>
#include <cstring>
#include <io.h>
#include <stdexcept>

namespace tandrel {

namespace {

// The C runtime puts the drive's number in st_dev for stat but the descriptor for fstat, and
// no inode in st_ino: neither tells files apart, and its times go by the second. The file
// information of a handle has the volume's serial number, the file's index on it and times
// in 100 ns steps (kept as such: as nanoseconds since 1601 they would not fit).
FileIdentity identity_of_handle(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION file{};
    if (!::GetFileInformationByHandle(handle, &file))
        throw std::runtime_error(system_message(::GetLastError()));
    const auto joined = [](DWORD high, DWORD low) {
        return static_cast<unsigned long long>(high) << 32 | low;
    };
    FileIdentity identity;
    identity.device = file.dwVolumeSerialNumber;
    identity.inode = joined(file.nFileIndexHigh, file.nFileIndexLow);
    identity.size = static_cast<long long>(joined(file.nFileSizeHigh, file.nFileSizeLow));
    identity.modified_ns = static_cast<long long>(
        joined(file.ftLastWriteTime.dwHighDateTime, file.ftLastWriteTime.dwLowDateTime));
    identity.changed_ns = static_cast<long long>(
        joined(file.ftCreationTime.dwHighDateTime, file.ftCreationTime.dwLowDateTime));
    return identity;
}

} // namespace

FileIdentity identity_of(int fd, const FileStat&) {
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    if (handle == INVALID_HANDLE_VALUE)
        throw std::runtime_error(std::strerror(EBADF));
    return identity_of_handle(handle);
}

FileIdentity identify_file(const std::string& path) {
    // Asking for the attributes only, and sharing everything, works on a file another program
    // holds open for itself.
    const HANDLE handle = ::CreateFileW(wide_text(path).c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        throw std::runtime_error(system_message(::GetLastError()));
    try {
        const FileIdentity identity = identity_of_handle(handle);
        ::CloseHandle(handle);
        return identity;
    } catch (...) {
        ::CloseHandle(handle);
        throw;
    }
}

} // namespace tandrel
