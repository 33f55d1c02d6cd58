#include "core/os/posix/output_primitives.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tandrel {

long long write_some(int fd, const unsigned char* data, std::size_t length) {
    return ::write(fd, data, length);
}
int sync_file(int fd) {
    return ::fsync(fd);
}
int flush_beside_writer(int fd) {
    return sync_file(fd) == 0 ? 0 : errno;
}
int close_file(int fd) {
    return ::close(fd);
}

namespace {

// umask() can only be read by setting it, and a file another thread created between setting
// and setting back would get no mask at all: world-writable. So it is read this way only
// here, while the program's statics are made, before main starts any thread; later changes
// to the umask are not seen by this reading.
const mode_t umask_at_start = [] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}();

// The umask as it is now, from the "Umask:" line Linux (4.7 and later) keeps in
// /proc/self/status, which reads it without changing it; -1 where there is none.
int umask_from_proc() {
#ifdef __linux__
    const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    std::string status;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        status.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    const auto line = status.find("\nUmask:\t");
    if (line == std::string::npos)
        return -1;
    int mask = 0;
    for (auto k = line + 8; k < status.size() && status[k] >= '0' && status[k] <= '7'; ++k)
        mask = mask * 8 + (status[k] - '0');
    return mask & 0777;
#else
    return -1;
#endif
}

} // namespace

int give_ordinary_mode(int fd) {
    const int now = umask_from_proc();
    const mode_t mask = now >= 0 ? static_cast<mode_t>(now) : umask_at_start;
    return ::fchmod(fd, 0666 & ~mask) == 0 ? 0 : errno;
}
void remove_file(const std::string& path) {
    ::unlink(path.c_str());
}

int create_new_file(const std::string& path, const std::string& folder) {
    return create_new_file_at(AT_FDCWD, path, folder);
}

int create_new_file_at(int folder_fd, const std::string& name, const std::string& folder) {
    const int fd = ::openat(folder_fd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST)
        throw_os_error("Could not create a file in " + folder, errno);
    return fd;
}

int open_folder(const std::string& folder) {
    return ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

std::string descriptor_path(int fd) {
#ifdef __linux__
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
    return ::openat(folder_fd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
#else
    (void)folder_fd;
    return -1;
#endif
}

} // namespace tandrel
