#include "core/os/output_commit.h"

#include "core/os/output_primitives.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace tandrel {

void commit_without_replacing(const std::string& written, const std::string& destination) {
    if (!commit_unless_taken(written, destination))
        throw_name_taken(destination);
}

#ifdef _WIN32

void throw_name_taken(const std::string& destination) {
    throw_system_error("Could not save " + destination, ERROR_FILE_EXISTS);
}

bool commit_unless_taken(const std::string& written, const std::string& destination) {
    // Without MOVEFILE_REPLACE_EXISTING the rename fails when the destination exists.
    if (MoveFileExW(wide_text(written).c_str(), wide_text(destination).c_str(),
                    MOVEFILE_WRITE_THROUGH))
        return true;
    const DWORD error = GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
        return false;
    throw_system_error("Could not save " + destination, error);
}

#else

namespace {

bool links_unsupported(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOTSUP || error == ENOSYS;
}

enum class Rename { Done, NameTaken, Unsupported };

Rename rename_no_replace(const std::string& from, const std::string& to) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return Rename::Done;
    if (errno == EEXIST)
        return Rename::NameTaken;
    if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)
        return Rename::Unsupported;
    throw_os_error("Could not save " + to, errno);
#else
    (void)from;
    (void)to;
    return Rename::Unsupported;
#endif
}

bool rename_over_reserved_name(const std::string& from, const std::string& to) {
    const int placeholder = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (placeholder < 0) {
        if (errno == EEXIST)
            return false;
        throw_os_error("Could not save " + to, errno);
    }
    ::close(placeholder);
    if (::rename(from.c_str(), to.c_str()) != 0) {
        const int error = errno;
        ::unlink(to.c_str()); // our own empty placeholder
        throw_os_error("Could not save " + to, error);
    }
    return true;
}

} // namespace

void throw_name_taken(const std::string& destination) {
    throw_os_error("Could not save " + destination, EEXIST);
}

bool commit_unless_taken(const std::string& written, const std::string& destination) {
    if (::link(written.c_str(), destination.c_str()) == 0) {
        // The file is saved under its name now; a failure here leaves a second name for it,
        // which the caller's clean-up tries once more to remove.
        if (::unlink(written.c_str()) != 0)
            throw_os_error("Could not finish saving " + destination, errno);
        return true;
    }
    const int link_error = errno;
    if (link_error == EEXIST)
        return false;
    if (!links_unsupported(link_error))
        throw_os_error("Could not save " + destination, link_error);
    switch (rename_no_replace(written, destination)) {
    case Rename::Done:
        return true;
    case Rename::NameTaken:
        return false;
    case Rename::Unsupported:
        break;
    }
    return rename_over_reserved_name(written, destination);
}

#endif

} // namespace tandrel
