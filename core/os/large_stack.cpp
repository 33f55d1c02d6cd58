/*
 * Runs work on a large-stack thread and carries its exception back: the job record stores what was
 * thrown there, and the caller rethrows it.
 */
#include "core/os/large_stack.h"

#include "core/os/large_stack_thread.h"

#include <stdexcept>

namespace tandrel {

void run_large_stack_job(LargeStackJob& job) {
    try {
        (*job.work)();
    } catch (...) {
        job.failure = std::current_exception();
    }
}

void run_with_large_stack(const std::function<void()>& work) {
    LargeStackJob job{&work, nullptr};
    if (!run_on_large_stack_thread(job))
        throw std::runtime_error(LARGE_STACK_MISSING_MESSAGE);
    if (job.failure)
        std::rethrow_exception(job.failure);
}

} // namespace tandrel
