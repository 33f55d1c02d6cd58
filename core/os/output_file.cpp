#include "core/os/output_file.h"

#include "core/names/path_rules.h"
#include "core/os/alternative_names.h"
#include "core/os/descriptor_pipeline.h"
#include "core/os/output_commit.h"
#include "core/os/output_primitives.h"

#include <qpdf/QPDFWriter.hh>

#include <cerrno>
#include <random>

namespace tandrel {

TemporaryOutput::TemporaryOutput(const std::string& destination) : destination_(destination) {
    const std::string folder = path_folder(destination);
    static constexpr char LETTERS[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device entropy;
    std::mt19937 random(entropy());
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string unique(6, 'X');
        for (char& c : unique)
            c = LETTERS[random() % (sizeof LETTERS - 1)];
        path_ = join_path(folder, ".tandrel-" + unique + ".tmp");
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
    // The rest goes to disk while the caller reads the file back.
    background_flush_.request();
}

void TemporaryOutput::force_to_disk() {
    if (fd_ < 0)
        return;
    // Linux reports a failed write-back once per open file, to the first flush that asks;
    // when that was a background one, the last flush succeeds. So its failure counts.
    const int background_error = background_flush_.finish();
    if (background_error != 0) {
        close_quietly();
        throw_os_error("Could not save " + destination_, background_error);
    }
    if (sync_file(fd_) != 0) {
        const int error = errno;
        close_quietly();
        throw_os_error("Could not save " + destination_, error);
    }
    const int fd = fd_;
    fd_ = -1;
    if (close_file(fd) != 0)
        throw_os_error("Could not save " + destination_, errno);
}

const std::string& TemporaryOutput::commit(NameTaken when_taken, const std::string& numbered_from) {
    force_to_disk();
    // Others may keep taking names, but not forever; past this the last failure stands.
    constexpr int ATTEMPTS = 1000;
    AlternativeNames alternatives(destination_, numbered_from);
    for (int attempt = 1;; ++attempt) {
        if (commit_unless_taken(path_, destination_)) {
            committed_ = true;
            return destination_;
        }
        if (when_taken == NameTaken::Fail || attempt == ATTEMPTS)
            throw_name_taken(destination_);
        destination_ = alternatives.take();
    }
}

} // namespace tandrel
