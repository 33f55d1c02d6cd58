#pragma once

#include <cstddef>
#include <string>

namespace tandrel {

// The operating system's calls under the temporary output file, one form per platform
// (posix/ and windows/output_primitives.cpp; the calls relative to an open folder, which only
// POSIX has, are declared in posix/output_primitives.h). Each returns what the system call
// returns; errno tells the failure.

[[noreturn]] void throw_os_error(const std::string& what, int error);

long long write_some(int fd, const unsigned char* data, std::size_t length);
int sync_file(int fd);
// For the flush on another thread while the file is written: 0 or the errno of its failure.
int flush_beside_writer(int fd);
int close_file(int fd);
void remove_file(const std::string& path);

// Creates the file exclusively, readable and writable by its owner only, and returns its
// descriptor, or -1 when the name is taken. Other failures throw naming `folder`.
int create_new_file(const std::string& path, const std::string& folder);

// `name` in `folder`.
std::string join_path(const std::string& folder, const std::string& name);

} // namespace tandrel
