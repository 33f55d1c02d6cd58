#include "core/os/output_primitives.h"

#include "core/os/windows/windows_text.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <io.h>

namespace tandrel {

long long write_some(int fd, const unsigned char* data, std::size_t length) {
    const auto chunk = static_cast<unsigned>(std::min<std::size_t>(length, 1u << 30));
    return ::_write(fd, data, chunk);
}
int sync_file(int fd) {
    return ::_commit(fd);
}
// _commit holds the C runtime's lock on the descriptor while it flushes, which would stop
// the writer meanwhile. The handle below it can be flushed while the writer goes on.
int flush_beside_writer(int fd) {
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    return ::FlushFileBuffers(handle) ? 0 : EIO;
}
int close_file(int fd) {
    return ::_close(fd);
}
void remove_file(const std::string& path) {
    ::_wunlink(wide_text(path).c_str());
}

// FILE_SHARE_DELETE lets an interrupted program remove the file while it is open. The file is
// hidden while it is written, as a dot at the start of a name hides it elsewhere, so that Explorer
// does not show a half-written file beside the user's; the commit shows it again.
int create_new_file(const std::string& path, const std::string& folder) {
    const HANDLE handle =
        CreateFileW(wide_text(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                    nullptr, CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
            return -1;
        throw_system_error("Could not create a file in " + folder, error);
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        throw_os_error("Could not create a file in " + folder, EMFILE);
    }
    return fd;
}

} // namespace tandrel
