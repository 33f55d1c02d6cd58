#include "core/os/output_file.h"

#include "core/names/path_rules.h"
#include "core/os/alternative_names.h"
#include "core/os/descriptor_pipeline.h"
#include "core/os/output_commit.h"
#include "core/os/output_primitives.h"

#include <qpdf/QPDFWriter.hh>

#include <cerrno>
#include <random>
#include <stdexcept>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tandrel {

namespace {

std::string unique_hidden_name() {
    static constexpr char LETTERS[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static thread_local std::mt19937 random(std::random_device{}());
    std::string unique(6, 'X');
    for (char& c : unique)
        c = LETTERS[random() % (sizeof LETTERS - 1)];
    return ".tandrel-" + unique + ".tmp";
}

} // namespace

#ifdef _WIN32

TemporaryOutput::TemporaryOutput(const std::string& destination) : destination_(destination) {
    const std::string folder = path_folder(destination);
    for (int attempt = 0; attempt < 100; ++attempt) {
        path_ = join_path(folder, unique_hidden_name());
        // Covered before it exists, so that no moment passes in which an interrupt would
        // leave the file behind.
        removal_on_interrupt_.emplace(path_);
        fd_ = create_new_file(path_, folder);
        if (fd_ >= 0)
            return;
        removal_on_interrupt_.reset();
    }
    path_.clear();
    throw_os_error("Could not create a file in " + folder, EEXIST);
}

TemporaryOutput::~TemporaryOutput() {
    close_quietly();
    if (!committed_ && !path_.empty())
        remove_file(path_);
}

#else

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

#endif

int TemporaryOutput::flush_file() {
    return flush_beside_writer(fd_);
}

// Owner-only while it is written, so that no one else opens a file that is not yet what it
// will be, and given the ordinary rights once written, before the sync that stores them with
// the data. A file system that keeps no access rights (FAT, some network shares) refuses or
// ignores the change: the file has what that file system gives every file then.
void TemporaryOutput::give_final_mode() {
    const int error = tandrel::give_ordinary_mode(fd_);
    if (error != 0 && error != EPERM && error != ENOTSUP && error != EOPNOTSUPP &&
        error != ENOSYS) {
        close_quietly();
        throw_os_error("Could not save " + destination_, error);
    }
    mode_given_ = true;
}

void TemporaryOutput::close_quietly() {
    // Never close the descriptor under a flush still running on it.
    background_flush_.finish();
    if (fd_ >= 0) {
        close_file(fd_);
        fd_ = -1;
    }
}

void TemporaryOutput::write(QPDFWriter& writer) {
    DescriptorPipeline pipeline(fd_, background_flush_);
    try {
        writer.setOutputPipeline(&pipeline);
        writer.write();
        pipeline.flush();
    } catch (...) {
        close_quietly();
        // A failed write usually makes qpdf stumble later on; the disk's reason comes first.
        if (pipeline.first_error() != 0)
            throw_os_error("Could not write " + destination_, pipeline.first_error());
        throw;
    }
    if (pipeline.first_error() != 0) {
        close_quietly();
        throw_os_error("Could not write " + destination_, pipeline.first_error());
    }
    give_final_mode();
    // The rest goes to disk while the caller reads the file back: this is the file's sync,
    // which force_to_disk() then only waits for.
    background_flush_.request();
}

void TemporaryOutput::force_to_disk() {
    if (fd_ < 0 || on_disk_)
        return;
    // Linux reports a failed write-back once per open file, to the first flush that asks;
    // when that was a background one, the last flush succeeds. So its failure counts.
    const int background_error = background_flush_.finish();
    if (background_error != 0) {
        close_quietly();
        throw_os_error("Could not save " + destination_, background_error);
    }
    // A second sync would find nothing left to store, yet on network and user-space file
    // systems it is one more round trip to the server; a sync here is needed only when no
    // flush started after the last write (no thread for it) or the rights are given only now.
    const bool synced = mode_given_ && background_flush_.flushed_after_last_request();
    if (!mode_given_)
        give_final_mode();
    if (!synced && sync_file(fd_) != 0) {
        const int error = errno;
        close_quietly();
        throw_os_error("Could not save " + destination_, error);
    }
    on_disk_ = true;
#ifndef _WIN32
    // A file without a name is given one through its descriptor: kept open until then, and
    // not synced again by commit().
    if (name_.empty())
        return;
#endif
    const int fd = fd_;
    fd_ = -1;
    if (close_file(fd) != 0)
        throw_os_error("Could not save " + destination_, errno);
}

const std::string& TemporaryOutput::commit(NameTaken when_taken, const std::string& numbered_from) {
    force_to_disk();
#ifndef _WIN32
    check_folder_in_place();
#endif
    // Others may keep taking names, but not forever; past this the last failure stands.
    constexpr int ATTEMPTS = 1000;
    AlternativeNames alternatives(destination_, numbered_from);
    for (int attempt = 1;; ++attempt) {
#ifdef _WIN32
        const bool done = commit_unless_taken(path_, destination_);
#else
        const std::string name = path_name(destination_);
        const bool done =
            name_.empty()
                ? link_unnamed_unless_taken(fd_, folder_fd_, name, destination_)
                : commit_unless_taken_at(folder_fd_, name_, folder_fd_, name, destination_);
#endif
        if (done) {
            committed_ = true;
            // Forced to disk already; closing what has its name now loses nothing.
            close_quietly();
            return destination_;
        }
        if (when_taken == NameTaken::Fail || attempt == ATTEMPTS)
            throw_name_taken(destination_);
        destination_ = alternatives.take();
    }
}

} // namespace tandrel
