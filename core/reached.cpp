#include "core/reached.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

namespace tandrel {

void reached(const char* marker) {
    static const char* const log = std::getenv("TANDREL_REACHED");
    if (log == nullptr || *log == '\0')
        return;
    static std::mutex mutex;
    static std::set<const char*> logged;
    const std::lock_guard<std::mutex> lock(mutex);
    // Once a process: a marker on a path taken for every stream would make the log huge.
    if (!logged.insert(marker).second)
        return;
    // Opened for each line, in append mode: tests run in several processes at once.
    if (FILE* file = std::fopen(log, "a")) {
        std::fprintf(file, "%s\n", marker);
        std::fclose(file);
    }
}

} // namespace tandrel
