#pragma once

// File systems mounted for the length of a test: the test file system of flaky_flush_fs.cpp
// mirroring a folder. Mounting needs root and /dev/fuse; tests skip without them.

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace test_mounts {

inline bool run_quietly(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

inline bool can_mount_fuse() {
    return ::geteuid() == 0 && ::access("/dev/fuse", R_OK | W_OK) == 0;
}

// A file system mounted on a folder while it lives.
class Mount {
public:
    Mount(const std::string& folder, const std::string& mount_command, const std::string& unmount)
        : unmount_(unmount) {
        ::mkdir(folder.c_str(), 0755);
        mounted_ = ::geteuid() == 0 && run_quietly(mount_command);
    }
    ~Mount() {
        if (mounted_)
            run_quietly(unmount_);
    }
    Mount(const Mount&) = delete;
    Mount& operator=(const Mount&) = delete;
    bool mounted() const { return mounted_; }

private:
    std::string unmount_;
    bool mounted_ = false;
};

// A tmpfs of the given options ("size=2m", "ro,size=1m") on `disk`.
class Tmpfs : public Mount {
public:
    Tmpfs(const std::string& disk, const std::string& options)
        : Mount(disk, "mount -t tmpfs -o " + options + " tmpfs '" + disk + "'",
                "umount -l '" + disk + "'") {}
};

#ifdef FLAKY_FLUSH_FS_BINARY
// The test file system mirroring `backing` (made here) on `disk`, failing the flush numbered
// `failing_flush` (none for 0), with its options (see the program).
class FlakyDisk : public Mount {
public:
    FlakyDisk(const std::string& backing, const std::string& disk, const std::string& options,
              int failing_flush = 0)
        : Mount(disk,
                (::mkdir(backing.c_str(), 0755), std::string(FLAKY_FLUSH_FS_BINARY)) + " '" +
                    backing + "' '" + disk + "' " + std::to_string(failing_flush) + " " + options,
                "fusermount3 -u '" + disk + "' || umount -l '" + disk + "'") {}
};
#endif

} // namespace test_mounts
