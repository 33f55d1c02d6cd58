#include "core/os/posix/output_commit.h"

#include "core/names/path_rules.h"
#include "core/os/interrupt_cleanup.h"
#include "core/os/posix/output_primitives.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace tandrel {

namespace {

bool links_unsupported(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOTSUP || error == ENOSYS;
}

enum class Rename { Done, NameTaken, Unsupported };

Rename rename_no_replace(int from_folder, const std::string& from, int to_folder,
                         const std::string& to, const std::string& destination) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
    if (::renameat2(from_folder, from.c_str(), to_folder, to.c_str(), RENAME_NOREPLACE) == 0)
        return Rename::Done;
    if (errno == EEXIST)
        return Rename::NameTaken;
    if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)
        return Rename::Unsupported;
    throw_os_error("Could not save " + destination, errno);
#else
    (void)from_folder;
    (void)from;
    (void)to_folder;
    (void)to;
    (void)destination;
    return Rename::Unsupported;
#endif
}

// The final name is taken by an empty file of ours first, and the written file renamed over
// it. A signal that ends the program removes the placeholder up to the rename, covered before
// it exists, but never the written file once it has taken the name: the rename runs with the
// removal held off, and the name is let go of as soon as it holds the written file. (The
// removal only takes an empty file besides: a PDF is never empty.)
bool rename_over_reserved_name(int from_folder, const std::string& from, int to_folder,
                               const std::string& to, const std::string& destination) {
    RemovalOnInterrupt removal(to_folder, to, true);
    const int placeholder =
        ::openat(to_folder, to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (placeholder < 0) {
        if (errno == EEXIST)
            return false;
        throw_os_error("Could not save " + destination, errno);
    }
    ::close(placeholder);
    int rename_error = 0;
    auto rename_over = [&] {
        if (::renameat(from_folder, from.c_str(), to_folder, to.c_str()) != 0) {
            rename_error = errno;
            ::unlinkat(to_folder, to.c_str(), 0); // our own empty placeholder
        }
    };
    // A handler on another thread may be removing the placeholder right now; the written
    // file must not take its name then, or it would be removed in its place.
    if (!removal.release_after(rename_over)) {
        while (true)
            ::pause(); // until the handler ends the program
    }
    if (rename_error != 0)
        throw_os_error("Could not save " + destination, rename_error);
    return true;
}

bool cannot_sync_folders(int error) {
    return error == EINVAL || error == EROFS || error == ENOTSUP || error == EOPNOTSUPP ||
           error == ENOSYS;
}

// A new name is only as lasting as the folder that holds it: until the folder is forced to
// disk too, a power cut can lose the name of a file already reported saved. Where the file
// system cannot sync folders (it says so with EINVAL and the like; some FUSE and network
// file systems, or a folder on a read-only view) there is nothing more to do, and the merge
// stands. Any other failure, such as EIO, fails the merge with the system's message, as a
// failed write does; but the file is under its name by then and stays there, complete and
// readable: removing it now would take one more change to a disk that just failed one, and
// the user is better served by being told what is the case than by a file that vanishes.
void sync_folder_of(int folder, const std::string& name, const std::string& destination) {
    int fd = folder;
    if (folder == AT_FDCWD) {
        const std::string path = path_folder(name);
        fd = ::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // A folder this process may write in but not read cannot be synced by it either.
        if (fd < 0)
            return;
    }
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    if (fd != folder)
        ::close(fd);
    if (error == 0 || cannot_sync_folders(error))
        return;
    throw std::runtime_error(
        "The merged file was saved as " + destination +
        ", but the disk failed to confirm that its name is stored: " + std::strerror(error));
}

} // namespace

void throw_name_taken(const std::string& destination) {
    throw_os_error("Could not save " + destination, EEXIST);
}

bool commit_unless_taken(const std::string& written, const std::string& destination) {
    return commit_unless_taken_at(AT_FDCWD, written, AT_FDCWD, destination, destination);
}

bool commit_unless_taken_at(int written_folder, const std::string& written_name, int folder,
                            const std::string& name, const std::string& destination) {
    if (::linkat(written_folder, written_name.c_str(), folder, name.c_str(), 0) == 0) {
        // The file is saved under its name now; a failure here leaves a second name for it,
        // which the caller's clean-up tries once more to remove.
        const int unlink_error =
            ::unlinkat(written_folder, written_name.c_str(), 0) == 0 ? 0 : errno;
        // One sync of the folder stores both: the new name and the temporary one gone.
        sync_folder_of(folder, name, destination);
        if (unlink_error != 0)
            throw std::runtime_error(
                "The merged file was saved as " + destination + ", but its temporary copy " +
                written_name + " beside it could not be removed: " + std::strerror(unlink_error));
        return true;
    }
    const int link_error = errno;
    if (link_error == EEXIST)
        return false;
    if (!links_unsupported(link_error))
        throw_os_error("Could not save " + destination, link_error);
    switch (rename_no_replace(written_folder, written_name, folder, name, destination)) {
    case Rename::Done:
        sync_folder_of(folder, name, destination);
        return true;
    case Rename::NameTaken:
        return false;
    case Rename::Unsupported:
        break;
    }
    if (!rename_over_reserved_name(written_folder, written_name, folder, name, destination))
        return false;
    sync_folder_of(folder, name, destination);
    return true;
}

bool link_unnamed_unless_taken(int fd, int folder, const std::string& name,
                               const std::string& destination) {
    const std::string path = descriptor_path(fd);
    if (::linkat(AT_FDCWD, path.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        sync_folder_of(folder, name, destination);
        return true;
    }
    if (errno == EEXIST)
        return false;
    throw_os_error("Could not save " + destination, errno);
}

} // namespace tandrel
