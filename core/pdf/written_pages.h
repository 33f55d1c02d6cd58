#pragma once

#include <cstddef>
#include <string>

namespace tandrel {

// The number of pages of a PDF this program has just written, read back from the file.
//
// The file must be whole: no recovery of a damaged cross-reference table is attempted, so a
// truncated file throws. The page tree root's /Count is taken when it agrees with its /Kids
// (the tree qpdf builds is flat) and every kid is an object the cross-reference table lists.
// Unlike counting through every page object, this parses only the object stream holding the
// root, not every object stream of the file. Throws with qpdf's message or a description of
// the damage.
std::size_t count_written_pages(const std::string& path);

// The last check before the commit: the file at `path` must read back whole with `expected`
// pages. Throws a message naming `destination` (the hidden temporary name means nothing to
// the user) when it does not.
void check_written_pages(const std::string& path, std::size_t expected,
                         const std::string& destination);

} // namespace tandrel
