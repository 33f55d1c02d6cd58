// Linked into the core tests: when TANDREL_REACHED names a file, each special case the core
// marks with reached() is appended to it once a process, for scripts/check-reached.sh.
#include "core/reached.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

namespace {

void note(const char* marker) {
    static std::mutex mutex;
    static std::set<const char*> noted;
    const std::lock_guard<std::mutex> lock(mutex);
    // Once a process: a marker on a path taken for every stream would make the log huge.
    if (!noted.insert(marker).second)
        return;
    // Opened for each line, in append mode: tests run in several processes at once.
    if (FILE* file = std::fopen(std::getenv("TANDREL_REACHED"), "a")) {
        std::fprintf(file, "%s\n", marker);
        std::fclose(file);
    }
}

const bool listening = [] {
    const char* log = std::getenv("TANDREL_REACHED");
    if (log != nullptr && *log != '\0')
        tandrel::set_reached_hook(&note);
    return true;
}();

} // namespace
