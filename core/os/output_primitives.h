#pragma once

#include <cstddef>
#include <string>

#ifdef _WIN32
#include "core/os/windows_text.h"
#endif

namespace tandrel {

// The operating system's calls under the temporary output file, one form per platform. Each
// returns what the system call returns; errno tells the failure.

[[noreturn]] void throw_os_error(const std::string& what, int error);

#ifdef _WIN32
[[noreturn]] void throw_system_error(const std::string& what, DWORD error);
#endif

long long write_some(int fd, const unsigned char* data, std::size_t length);
int sync_file(int fd);
// For the flush on another thread while the file is written: 0 or the errno of its failure.
int flush_beside_writer(int fd);
int close_file(int fd);
void remove_file(const std::string& path);

// Gives the open file the access rights every program gives a file it creates: read and
// write for all, less the process's umask (0644 under the usual umask 0022). 0 or the errno of
// the failure. On Windows the file has its folder's inherited rights from its creation, as
// every new file does there, and nothing is changed.
int give_ordinary_mode(int fd);

// Creates the file exclusively, readable and writable by its owner only, and returns its
// descriptor, or -1 when the name is taken. Other failures throw naming `folder`.
int create_new_file(const std::string& path, const std::string& folder);

#ifndef _WIN32
// The folder open for the calls relative to it below, or -1 with errno set.
int open_folder(const std::string& folder);

// A new file in the folder that has no name until one is given to it by link_unnamed(), so
// that however the program ends, nothing of it is left; readable and writable by its owner
// only. -1 where the system or the folder's file system cannot make one.
int create_unnamed_file(int folder_fd);

// A path by which the open file can be opened again, or "" where there is none.
std::string descriptor_path(int fd);

// As create_new_file, by its name in the folder open as `folder_fd`.
int create_new_file_at(int folder_fd, const std::string& name, const std::string& folder);
#endif

// `name` in `folder`.
std::string join_path(const std::string& folder, const std::string& name);

} // namespace tandrel
