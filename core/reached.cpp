/*
 * Hands markers to one process-wide hook, if set.
 */
#include "core/reached.h"

#include <atomic>

namespace tandrel {

namespace {

std::atomic<ReachedHook> hook{nullptr};

} // namespace

void reached(const char* marker) {
    // One load, so a concurrent reset cannot null the tested pointer.
    if (const ReachedHook heard = hook.load(std::memory_order_relaxed))
        heard(marker);
}

void set_reached_hook(ReachedHook new_hook) {
    hook.store(new_hook, std::memory_order_relaxed);
}

} // namespace tandrel
