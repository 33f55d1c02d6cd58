#pragma once

#include <cstddef>

namespace tandrel {

// Lifts the process's soft limit on open files to its hard limit, as desktop programs do: a
// merge of many sources reads them all again while the output is written, and the default
// soft limit (1,024 on most Linux desktops) is far below what the system allows. Call once
// at start-up; where the limit cannot be changed nothing happens.
void raise_open_file_limit();

// How many sources a merge may keep open while it writes the output: the open-file limit
// less what the output, qpdf and the interface toolkit need for themselves, and at most
// MOST_SOURCES_KEPT_OPEN. Above it, each source lets go of its descriptor between reads.
std::size_t sources_kept_open();

inline constexpr std::size_t MOST_SOURCES_KEPT_OPEN = 200;

} // namespace tandrel
