/*
 * Wraps the POSIX file calls and leaves their errno to the caller. Files are created relative to a
 * folder descriptor, under an exclusive name or with none.
 */
#include "core/os/posix/output_primitives.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tandrel {

// May store fewer than `length` bytes, so the caller has to loop.
long long write_some(int fd, const unsigned char* data, std::size_t length) {
    return ::write(fd, data, length);
}
int sync_file(int fd) {
    return ::fsync(fd);
}
int flush_beside_writer(int fd) {
    // errno belongs to each thread, so the value itself is handed back.
    return sync_file(fd) == 0 ? 0 : errno;
}
int close_file(int fd) {
    return ::close(fd);
}

void remove_file(const std::string& path) {
    ::unlink(path.c_str());
}

int create_new_file(const std::string& path, const std::string& folder) {
    return create_new_file_at(AT_FDCWD, path, folder);
}

int create_new_file_at(int folder_fd, const std::string& name, const std::string& folder) {
    const int fd = ::openat(folder_fd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // A taken name returns -1, which lets the caller try another.
    if (fd < 0 && errno != EEXIST)
        throw_os_error("Could not create a file in " + folder, errno);
    return fd;
}

int open_folder(const std::string& folder) {
    return ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

std::string descriptor_path(int fd) {
#ifdef __linux__
    // Descriptor 7 gives "/proc/self/fd/7", which works only while it stays open.
    return "/proc/self/fd/" + std::to_string(fd);
#else
    (void)fd;
    return "";
#endif
}

int create_unnamed_file(int folder_fd) {
#if defined(__linux__) && defined(O_TMPFILE)
    // Giving it a name later goes through its path under /proc.
    if (::access("/proc/self/fd", X_OK) != 0)
        return -1;
    // O_EXCL is left out because with O_TMPFILE it would forbid linking the file to a name later.
    return ::openat(folder_fd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
#else
    (void)folder_fd;
    return -1;
#endif
}

} // namespace tandrel
