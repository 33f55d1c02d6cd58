#pragma once

// The calls under the temporary output file that go through an open folder, which the
// POSIX form alone has: the file is found wherever its folder moves meanwhile.

#include "core/os/output_primitives.h"

#include <string>

namespace tandrel {

// The folder open for the calls relative to it below, or -1 with errno set.
int open_folder(const std::string& folder);

// A new file in the folder that has no name until one is given to it by
// link_unnamed_unless_taken(), so that however the program ends, nothing of it is left;
// readable and writable by its owner only. -1 where the system or the folder's file system
// cannot make one.
int create_unnamed_file(int folder_fd);

// A path by which the open file can be opened again, or "" where there is none.
std::string descriptor_path(int fd);

// As create_new_file, by its name in the folder open as `folder_fd`.
int create_new_file_at(int folder_fd, const std::string& name, const std::string& folder);

} // namespace tandrel
