#include "core/os/source_file.h"

#include "core/os/windows/windows_text.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <io.h>

namespace tandrel {

// Opened through Windows itself rather than _wopen, so that a failure is told in Windows' words
// ("The system cannot find the file specified.") instead of the C runtime's. The sharing is
// _wopen's: others may read and write the file meanwhile, as they could before.
int SourceFile::open_descriptor() {
    const HANDLE handle =
        CreateFileW(wide_text(path_).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        fail_in_system_words(system_message(GetLastError()));
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        fail("open");
    }
    return fd;
}

// The open does not wait on anything here, so it leaves nothing to undo.
void SourceFile::finish_open(int) {}

// No positioned read in the C runtime: a seek, then a read from there. The C runtime keeps
// the system's code of a failed call in _doserrno; its words are the ones a user knows.
std::size_t SourceFile::read_some(int fd, char* out, std::size_t length, qpdf_offset_t offset) {
    while (true) {
        _doserrno = 0;
        if (::_lseeki64(fd, offset, SEEK_SET) < 0) {
            if (_doserrno != 0)
                fail_in_system_words(system_message(_doserrno));
            fail("seek");
        }
        const auto got =
            ::_read(fd, out, static_cast<unsigned>(std::min<std::size_t>(length, 1 << 30)));
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR) {
            if (_doserrno != 0)
                fail_in_system_words(system_message(_doserrno));
            fail("read");
        }
    }
}

} // namespace tandrel
