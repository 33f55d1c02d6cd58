#include "core/os/source_file.h"

#include "core/os/windows/windows_text.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <io.h>

namespace tandrel {

int SourceFile::open_descriptor() {
    const int fd = ::_wopen(wide_text(path_).c_str(), _O_RDONLY | _O_BINARY);
    if (fd < 0)
        fail("open");
    return fd;
}

// The open does not wait on anything here, so it leaves nothing to undo.
void SourceFile::finish_open(int) {}

// No positioned read in the C runtime: a seek, then a read from there.
std::size_t SourceFile::read_some(int fd, char* out, std::size_t length, qpdf_offset_t offset) {
    while (true) {
        if (::_lseeki64(fd, offset, SEEK_SET) < 0)
            fail("seek");
        const auto got =
            ::_read(fd, out, static_cast<unsigned>(std::min<std::size_t>(length, 1 << 30)));
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            fail("read");
    }
}

} // namespace tandrel
