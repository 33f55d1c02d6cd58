#pragma once

#include <string>

namespace tandrel {

// Makes `destination` name the file at `written`, failing if anything exists under that
// name, and removes the name `written`. Hard link first; on file systems without links an
// atomic no-replace rename; where even that is missing, the final name is reserved by
// creating it exclusively and the written file is renamed over that placeholder of ours.
// Returns once the new name is on disk too (the folder forced there, or on Windows the rename
// written through); a folder the disk failed to store after the name was given throws,
// saying the file was saved (see sync_folder_of in the source).
void commit_without_replacing(const std::string& written, const std::string& destination);

// The same, but returns false instead of failing when the name is taken.
bool commit_unless_taken(const std::string& written, const std::string& destination);

#ifndef _WIN32
// commit_unless_taken() relative to folders open as descriptors (AT_FDCWD for the current
// one), so that it finds the files wherever their folders have moved; `destination` is for
// the messages.
bool commit_unless_taken_at(int written_folder, const std::string& written_name, int folder,
                            const std::string& name, const std::string& destination);

// Gives the unnamed file open as `fd` (see create_unnamed_file) the name `name` in the folder
// open as `folder`, failing if anything exists under that name; false when it does.
bool link_unnamed_unless_taken(int fd, int folder, const std::string& name,
                               const std::string& destination);
#endif

// Fails with the system's message for a name that exists.
[[noreturn]] void throw_name_taken(const std::string& destination);

} // namespace tandrel
