/*
 * Opens a source without blocking, puts the descriptor back into blocking mode once the caller has
 * accepted it, and reads with pread, which leaves the file offset alone.
 */
#include "core/os/source_file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace tandrel {

int SourceFile::open_descriptor() {
    // Non-blocking, so that opening a FIFO returns at once and can be refused.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        fail("open");
    return fd;
}

void SourceFile::finish_open(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        // close() may overwrite errno, from which fail() takes its message and code.
        const int error = errno;
        ::close(fd);
        errno = error;
        fail("open");
    }
}

std::size_t SourceFile::read_some(int fd, char* out, std::size_t length, qpdf_offset_t offset) {
    while (true) {
        const auto got = ::pread(fd, out, length, static_cast<off_t>(offset));
        // Zero is the end of the file, where read_at() stops asking.
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            fail("read");
    }
}

} // namespace tandrel
