#include "core/os/open_file_limit.h"

#include <algorithm>
#include <sys/resource.h>

namespace tandrel {

void raise_open_file_limit() {
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max)
        return;
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

std::size_t sources_kept_open() {
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return MOST_SOURCES_KEPT_OPEN;
    // A quarter of the limit, and never fewer than 32 descriptors, stay free for the
    // output, the reopened source, qpdf and the toolkit's own files and sockets.
    const auto soft = static_cast<std::size_t>(limit.rlim_cur);
    const std::size_t headroom = std::max<std::size_t>(32, soft / 4);
    // Each open source also keeps its read-ahead window (64 KiB). Beyond a couple of hundred
    // sources that memory buys nothing: 300 small files merged no faster kept open, with
    // twice the peak memory (36 against 17 MB).
    return std::min<std::size_t>(MOST_SOURCES_KEPT_OPEN, soft > headroom ? soft - headroom : 0);
}

} // namespace tandrel
