#include "render/memory_limit.h"

#include <sys/resource.h>

void limit_memory(std::uint64_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer reserves terabytes of address space for its shadow at start-up, so
    // any address-space limit would refuse every later allocation.
    (void)bytes;
#else
    const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    // Failing to lower it leaves the renderer as it was; the window's time limit still holds.
    (void)setrlimit(RLIMIT_AS, &limit);
#endif
}
