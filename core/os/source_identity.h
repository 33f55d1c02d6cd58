#pragma once

#include "core/os/file_stat.h"

#include <string>

namespace tandrel {

// What tells us a file is still the one we opened: qpdf reads stream data from the sources
// only while the output is written, so a source replaced or rewritten in between would be
// copied into the output half old, half new.
//
// The change time counts as well: a program can rewrite a file at its old size and put its
// modification time back, but it cannot set the change time, which every write, rename and
// new link moves.
struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long modified_ns = 0;
    long long changed_ns = 0;

    bool operator==(const FileIdentity& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               modified_ns == other.modified_ns && changed_ns == other.changed_ns;
    }
};

// Throws with the OS's message when the file cannot be examined.
FileIdentity identify_file(const std::string& path);

// The identity of the open file `fd`, of which fstat found `info`. On Windows, whose C
// runtime has no inode, all of it comes from the descriptor's handle instead: the volume's
// serial number and the file's index on it stand for device and inode, so a file put in the
// place of another is told apart even with the same size and times, and the times of the
// last write and of creation stand for modification and change.
FileIdentity identity_of(int fd, const FileStat& info);

} // namespace tandrel
