#include "core/os/output_file.h"

#include "core/os/alternative_names.h"
#include "core/os/descriptor_pipeline.h"
#include "core/os/output_commit.h"
#include "core/os/output_primitives.h"

#include <qpdf/QPDFWriter.hh>

#include <cerrno>
#include <random>

namespace tandrel {

std::string TemporaryOutput::unique_hidden_name() {
    static constexpr char LETTERS[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static thread_local std::mt19937 random(std::random_device{}());
    std::string unique(6, 'X');
    for (char& c : unique)
        c = LETTERS[random() % (sizeof LETTERS - 1)];
    return ".tandrel-" + unique + ".tmp";
}

int TemporaryOutput::flush_file() {
    return flush_beside_writer(fd_);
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
    // flush started after the last write (no thread for it).
    const bool synced = background_flush_.flushed_after_last_request();
    if (!synced && sync_file(fd_) != 0) {
        const int error = errno;
        close_quietly();
        throw_os_error("Could not save " + destination_, error);
    }
    on_disk_ = true;
    // A file without a name is given one through its descriptor: kept open until then, and
    // not synced again by commit().
    if (name_.empty())
        return;
    const int fd = fd_;
    fd_ = -1;
    if (close_file(fd) != 0)
        throw_os_error("Could not save " + destination_, errno);
}

const std::string& TemporaryOutput::commit(NameTaken when_taken, const std::string& numbered_from) {
    force_to_disk();
    check_folder_in_place();
    // Others may keep taking names, but not forever; past this the last failure stands.
    constexpr int ATTEMPTS = 1000;
    AlternativeNames alternatives(destination_, numbered_from);
    for (int attempt = 1;; ++attempt) {
        if (name_unless_taken()) {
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
