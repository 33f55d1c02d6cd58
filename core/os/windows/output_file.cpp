#include "core/os/output_file.h"

#include "core/names/path_rules.h"
#include "core/os/output_commit.h"
#include "core/os/output_primitives.h"

#include <cerrno>

namespace tandrel {

// Here the file is created, removed and given its name by its path.

TemporaryOutput::TemporaryOutput(const std::string& destination) : destination_(destination) {
    const std::string folder = path_folder(destination);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name_ = unique_hidden_name();
        path_ = join_path(folder, name_);
        // Covered before it exists, so that no moment passes in which an interrupt would
        // leave the file behind.
        removal_on_interrupt_.emplace(path_);
        fd_ = create_new_file(path_, folder);
        if (fd_ >= 0)
            return;
        removal_on_interrupt_.reset();
    }
    name_.clear();
    path_.clear();
    throw_os_error("Could not create a file in " + folder, EEXIST);
}

TemporaryOutput::~TemporaryOutput() {
    close_quietly();
    if (!committed_ && !path_.empty())
        remove_file(path_);
}

// Nothing to check: the file is found by its path, in the folder the destination names, and a
// folder moved meanwhile fails the rename.
void TemporaryOutput::check_folder_in_place() const {}

bool TemporaryOutput::name_unless_taken() {
    return commit_unless_taken(path_, destination_);
}

} // namespace tandrel
