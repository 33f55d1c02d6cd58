// A file system for tests that mirrors a folder and misbehaves as real ones may: it fails
// chosen flushes, the way a disk whose write-back failed reports it (once, to the first fsync
// or fdatasync that asks), and it answers reads as network and user-space file systems are
// allowed to: with fewer bytes than asked for, and from files that shrink while they are read.
//
// Usage: flaky_flush_fs FOLDER MOUNTPOINT FAILING [OPTION...]
//   FAILING          which flush fails with EIO, counting from 1 over all files; 0 fails none.
//   cap=N            no read returns more than N bytes.
//   short=OFFSET     a read that starts before OFFSET and reaches past it stops at OFFSET;
//                    several may be given.
//   shrink=N:NAME:SIZE  the Nth read (counting from 1 over all files) first cuts the file
//                    NAME of the folder to SIZE bytes.
//   nolink=1         no hard links and no renames with flags, as on a FAT drive.
//   slow_create=NAME:MS  creating the file NAME takes MS milliseconds after it exists.
//   close_fails=1    closing a file opened for writing fails with EIO, as a network file
//                    system reports a write-back that failed at close.
//   unlink_fails=1   no name can be removed (EBUSY).
//   taken_on_rename=1  with nolink=1: when a rename with flags is refused, another program
//                    takes its target name that moment (a file holding "taken").
//   fsyncdir_fails=ERROR  a sync of a folder fails with EIO (ERROR "EIO"), or says the file
//                    system cannot sync folders (ERROR "EINVAL"). Without it folders are
//                    synced in the mirrored folder. Not counted among the flushes above.
// Reads go past the kernel's page cache (direct I/O), so a program's read gets exactly what
// the functions below answer. Returns once mounted (the file system runs on in the
// background); `fusermount3 -u MOUNTPOINT` ends it.
#define FUSE_USE_VERSION 31

#include <fuse.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

int folder_fd = -1;
long failing_flush = 0;
long flushes = 0;
size_t read_cap = 0; // 0: none
std::vector<off_t> short_at;
long reads = 0;
long shrink_at_read = 0; // 0: never
std::string shrink_name;
off_t shrink_size = 0;
bool no_links = false;
std::string slow_name;
long slow_ms = 0;
bool close_fails = false;
bool unlink_fails = false;
bool taken_on_rename = false;
int fsyncdir_error = 0;

// FUSE paths start with "/"; they are looked up below the mirrored folder.
const char* relative(const char* path) {
    return path[1] == '\0' ? "." : path + 1;
}

int truncateat_folder(const std::string& name, off_t size) {
    const int fd = openat(folder_fd, name.c_str(), O_WRONLY);
    if (fd < 0)
        return -1;
    const int outcome = ftruncate(fd, size);
    close(fd);
    return outcome;
}

// Reads the options after FAILING; false on one it does not know.
bool read_options(int count, char* options[]) {
    for (int k = 0; k < count; ++k) {
        const std::string option = options[k];
        const auto equals = option.find('=');
        if (equals == std::string::npos)
            return false;
        const std::string key = option.substr(0, equals);
        const std::string value = option.substr(equals + 1);
        if (key == "cap") {
            read_cap = std::stoul(value);
        } else if (key == "short") {
            short_at.push_back(static_cast<off_t>(std::stoll(value)));
        } else if (key == "shrink") {
            const auto first = value.find(':');
            const auto last = value.rfind(':');
            if (first == std::string::npos || first == last)
                return false;
            shrink_at_read = std::stol(value.substr(0, first));
            shrink_name = value.substr(first + 1, last - first - 1);
            shrink_size = static_cast<off_t>(std::stoll(value.substr(last + 1)));
        } else if (key == "nolink") {
            no_links = value == "1";
        } else if (key == "close_fails") {
            close_fails = value == "1";
        } else if (key == "taken_on_rename") {
            taken_on_rename = value == "1";
        } else if (key == "fsyncdir_fails") {
            if (value == "EIO")
                fsyncdir_error = EIO;
            else if (value == "EINVAL")
                fsyncdir_error = EINVAL;
            else
                return false;
        } else if (key == "unlink_fails") {
            unlink_fails = value == "1";
        } else if (key == "slow_create") {
            const auto colon = value.rfind(':');
            if (colon == std::string::npos)
                return false;
            slow_name = value.substr(0, colon);
            slow_ms = std::stol(value.substr(colon + 1));
        } else {
            return false;
        }
    }
    return true;
}

int result(long value) {
    return value < 0 ? -errno : static_cast<int>(value);
}

int descriptor(const fuse_file_info* fi) {
    return static_cast<int>(fi->fh);
}

int fs_getattr(const char* path, struct stat* st, struct fuse_file_info* fi) {
    if (fi)
        return result(fstat(descriptor(fi), st));
    return result(fstatat(folder_fd, relative(path), st, AT_SYMLINK_NOFOLLOW));
}

int fs_readlink(const char* path, char* out, size_t size) {
    const ssize_t length = readlinkat(folder_fd, relative(path), out, size - 1);
    if (length < 0)
        return -errno;
    out[length] = '\0';
    return 0;
}

int fs_readdir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t offset,
               struct fuse_file_info* fi, enum fuse_readdir_flags flags) {
    (void)offset;
    (void)fi;
    (void)flags;
    const int fd = openat(folder_fd, relative(path), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return -errno;
    DIR* dir = fdopendir(fd);
    if (!dir) {
        close(fd);
        return -errno;
    }
    for (struct dirent* entry; (entry = readdir(dir));)
        fill(buffer, entry->d_name, nullptr, 0, static_cast<fuse_fill_dir_flags>(0));
    closedir(dir);
    return 0;
}

int fs_create(const char* path, mode_t mode, struct fuse_file_info* fi) {
    const int fd = openat(folder_fd, relative(path), fi->flags, mode);
    if (fd < 0)
        return -errno;
    fi->fh = static_cast<uint64_t>(fd);
    if (!slow_name.empty() && slow_name == relative(path))
        usleep(static_cast<useconds_t>(slow_ms * 1000));
    return 0;
}

int fs_open(const char* path, struct fuse_file_info* fi) {
    const int fd = openat(folder_fd, relative(path), fi->flags);
    if (fd < 0)
        return -errno;
    fi->fh = static_cast<uint64_t>(fd);
    fi->direct_io = 1;
    return 0;
}

int fs_read(const char* path, char* out, size_t size, off_t offset, struct fuse_file_info* fi) {
    (void)path;
    if (++reads == shrink_at_read) {
        if (truncateat_folder(shrink_name, shrink_size) != 0)
            return -errno;
    }
    if (read_cap != 0)
        size = std::min(size, read_cap);
    for (const off_t at : short_at) {
        if (offset < at && at < offset + static_cast<off_t>(size))
            size = static_cast<size_t>(at - offset);
    }
    return result(pread(descriptor(fi), out, size, offset));
}

int fs_write(const char* path, const char* data, size_t size, off_t offset,
             struct fuse_file_info* fi) {
    (void)path;
    return result(pwrite(descriptor(fi), data, size, offset));
}

int fs_fsync(const char* path, int datasync, struct fuse_file_info* fi) {
    (void)path;
    if (++flushes == failing_flush)
        return -EIO;
    return result(datasync ? fdatasync(descriptor(fi)) : fsync(descriptor(fi)));
}

int fs_fsyncdir(const char* path, int datasync, struct fuse_file_info* fi) {
    (void)fi;
    if (fsyncdir_error != 0)
        return -fsyncdir_error;
    const int fd = openat(folder_fd, relative(path), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return -errno;
    const int outcome = result(datasync ? fdatasync(fd) : fsync(fd));
    close(fd);
    return outcome;
}

// Called at each close of a descriptor; what it answers is what close() returns.
int fs_flush(const char* path, struct fuse_file_info* fi) {
    (void)path;
    // The flags FUSE passes here are not the open's; the mirrored descriptor has them.
    if (close_fails && (fcntl(descriptor(fi), F_GETFL) & O_ACCMODE) != O_RDONLY)
        return -EIO;
    return 0;
}

int fs_release(const char* path, struct fuse_file_info* fi) {
    (void)path;
    close(descriptor(fi));
    return 0;
}

int fs_unlink(const char* path) {
    if (unlink_fails)
        return -EBUSY;
    return result(unlinkat(folder_fd, relative(path), 0));
}

int fs_link(const char* from, const char* to) {
    if (no_links)
        return -EPERM;
    return result(linkat(folder_fd, relative(from), folder_fd, relative(to), 0));
}

int fs_rename(const char* from, const char* to, unsigned int flags) {
    if (no_links && flags != 0) {
        if (taken_on_rename) {
            const int fd = openat(folder_fd, relative(to), O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (fd >= 0) {
                const bool written = write(fd, "taken", 5) == 5;
                close(fd);
                if (!written)
                    return -EIO;
            }
        }
        return -EINVAL;
    }
    return result(renameat2(folder_fd, relative(from), folder_fd, relative(to), flags));
}

int fs_mkdir(const char* path, mode_t mode) {
    return result(mkdirat(folder_fd, relative(path), mode));
}

int fs_rmdir(const char* path) {
    return result(unlinkat(folder_fd, relative(path), AT_REMOVEDIR));
}

int fs_chmod(const char* path, mode_t mode, struct fuse_file_info* fi) {
    if (fi)
        return result(fchmod(descriptor(fi), mode));
    return result(fchmodat(folder_fd, relative(path), mode, 0));
}

int fs_truncate(const char* path, off_t size, struct fuse_file_info* fi) {
    if (fi)
        return result(ftruncate(descriptor(fi), size));
    const int fd = openat(folder_fd, relative(path), O_WRONLY);
    if (fd < 0)
        return -errno;
    const int outcome = result(ftruncate(fd, size));
    close(fd);
    return outcome;
}

int fs_utimens(const char* path, const struct timespec times[2], struct fuse_file_info* fi) {
    if (fi)
        return result(futimens(descriptor(fi), times));
    return result(utimensat(folder_fd, relative(path), times, AT_SYMLINK_NOFOLLOW));
}

void* fs_init(struct fuse_conn_info* connection, struct fuse_config* config) {
    (void)connection;
    // Every call reaches the functions above: no cached attributes or names.
    config->use_ino = 0;
    config->entry_timeout = 0;
    config->attr_timeout = 0;
    config->negative_timeout = 0;
    return nullptr;
}

fuse_operations operations() {
    fuse_operations ops{};
    ops.getattr = fs_getattr;
    ops.readlink = fs_readlink;
    ops.mkdir = fs_mkdir;
    ops.unlink = fs_unlink;
    ops.rmdir = fs_rmdir;
    ops.rename = fs_rename;
    ops.link = fs_link;
    ops.chmod = fs_chmod;
    ops.truncate = fs_truncate;
    ops.open = fs_open;
    ops.read = fs_read;
    ops.write = fs_write;
    ops.flush = fs_flush;
    ops.release = fs_release;
    ops.fsync = fs_fsync;
    ops.fsyncdir = fs_fsyncdir;
    ops.readdir = fs_readdir;
    ops.init = fs_init;
    ops.create = fs_create;
    ops.utimens = fs_utimens;
    return ops;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4 || !read_options(argc - 4, argv + 4)) {
        fprintf(
            stderr,
            "usage: %s FOLDER MOUNTPOINT FAILING [cap=N] [short=OFFSET]... "
            "[shrink=N:NAME:SIZE] [nolink=1] [slow_create=NAME:MS] [fsyncdir_fails=EIO|EINVAL]\n",
            argv[0]);
        return 2;
    }
    folder_fd = open(argv[1], O_RDONLY | O_DIRECTORY);
    if (folder_fd < 0) {
        perror(argv[1]);
        return 1;
    }
    failing_flush = strtol(argv[3], nullptr, 10);
    // One thread: the counts need no lock.
    char single_thread[] = "-s";
    char option[] = "-o";
    char name[] = "fsname=flaky_flush_fs";
    char* fuse_argv[] = {argv[0], single_thread, option, name, argv[2], nullptr};
    const fuse_operations ops = operations();
    return fuse_main(5, fuse_argv, &ops, nullptr);
}
