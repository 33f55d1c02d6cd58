#include "core/os/output_file.h"

#include "core/names/path_rules.h"
#include "core/os/posix/output_commit.h"
#include "core/os/posix/output_primitives.h"

#include <cerrno>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace tandrel {

// Everything after the file's creation goes through the folder's descriptor.

TemporaryOutput::TemporaryOutput(const std::string& destination) : destination_(destination) {
    const std::string folder = path_folder(destination);
    folder_fd_ = open_folder(folder);
    if (folder_fd_ < 0)
        throw_os_error("Could not create a file in " + folder, errno);
    fd_ = create_unnamed_file(folder_fd_);
    if (fd_ >= 0) {
        path_ = descriptor_path(fd_);
        return;
    }
    try {
        for (int attempt = 0; attempt < 100; ++attempt) {
            name_ = unique_hidden_name();
            // Covered before it exists, so that no moment passes in which an interrupt would
            // leave the file behind.
            removal_on_interrupt_.emplace(folder_fd_, name_);
            fd_ = create_new_file_at(folder_fd_, name_, folder);
            if (fd_ >= 0) {
                path_ = descriptor_path(fd_);
                if (path_.empty())
                    path_ = join_path(folder, name_);
                return;
            }
            removal_on_interrupt_.reset();
        }
        throw_os_error("Could not create a file in " + folder, EEXIST);
    } catch (...) {
        removal_on_interrupt_.reset();
        name_.clear();
        ::close(folder_fd_);
        throw;
    }
}

TemporaryOutput::~TemporaryOutput() {
    close_quietly();
    if (!committed_ && !name_.empty())
        ::unlinkat(folder_fd_, name_.c_str(), 0);
    // Let go of the name before the descriptor it is relative to.
    removal_on_interrupt_.reset();
    ::close(folder_fd_);
}

void TemporaryOutput::check_folder_in_place() const {
    // The file would get its name in the folder wherever it went, not where the user asked.
    struct stat opened {};
    struct stat now {};
    const std::string folder = path_folder(destination_);
    if (::fstat(folder_fd_, &opened) != 0 ||
        ::stat(folder.empty() ? "." : folder.c_str(), &now) != 0 || opened.st_dev != now.st_dev ||
        opened.st_ino != now.st_ino)
        throw std::runtime_error("Could not save " + destination_ + ": The folder " + folder +
                                 " was moved or removed while the merged file was written.");
}

bool TemporaryOutput::name_unless_taken() {
    const std::string name = path_name(destination_);
    return name_.empty()
               ? link_unnamed_unless_taken(fd_, folder_fd_, name, destination_)
               : commit_unless_taken_at(folder_fd_, name_, folder_fd_, name, destination_);
}

} // namespace tandrel
