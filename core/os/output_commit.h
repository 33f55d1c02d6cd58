#pragma once

#include <string>

namespace tandrel {

// Makes `destination` name the file at `written`, failing if anything exists under that
// name, and removes the name `written`. Hard link first; on file systems without links an
// atomic no-replace rename; where even that is missing, the final name is reserved by
// creating it exclusively and the written file is renamed over that placeholder of ours.
// Returns once the new name is on disk too (the folder forced there, or on Windows the rename
// written through); a folder the disk failed to store after the name was given throws,
// saying the file was saved (see sync_folder_of in posix/output_commit.cpp). Each platform's
// form is in posix/ and windows/output_commit.cpp.
void commit_without_replacing(const std::string& written, const std::string& destination);

// The same, but returns false instead of failing when the name is taken.
bool commit_unless_taken(const std::string& written, const std::string& destination);

// Fails with the system's message for a name that exists.
[[noreturn]] void throw_name_taken(const std::string& destination);

} // namespace tandrel
