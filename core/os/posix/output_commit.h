#pragma once

// The commit through open folders, which the POSIX form alone has.

#include "core/os/output_commit.h"

#include <string>

namespace tandrel {

// commit_unless_taken() relative to folders open as descriptors (AT_FDCWD for the current
// one), so that it finds the files wherever their folders have moved; `destination` is for
// the messages.
bool commit_unless_taken_at(int written_folder, const std::string& written_name, int folder,
                            const std::string& name, const std::string& destination);

// Gives the unnamed file open as `fd` (see create_unnamed_file) the name `name` in the folder
// open as `folder`, failing if anything exists under that name; false when it does.
bool link_unnamed_unless_taken(int fd, int folder, const std::string& name,
                               const std::string& destination);

} // namespace tandrel
