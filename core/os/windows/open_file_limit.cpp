#include "core/os/open_file_limit.h"

namespace tandrel {

// Windows has no soft limit on open files for a process to lift.
void raise_open_file_limit() {}

std::size_t sources_kept_open() {
    // The C runtime's own table of files, not the system, sets the bound here.
    return MOST_SOURCES_KEPT_OPEN;
}

} // namespace tandrel
