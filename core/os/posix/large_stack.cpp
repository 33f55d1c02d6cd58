/*
 * Runs a job on a thread with its own stack size and blocks until it ends.
 */
#include "core/os/large_stack.h"

#include "core/os/large_stack_thread.h"

#include <pthread.h>

namespace tandrel {

namespace {

void* thread_main(void* job) {
    run_large_stack_job(*static_cast<LargeStackJob*>(job));
    return nullptr;
}

} // namespace

bool run_on_large_stack_thread(LargeStackJob& job) {
    pthread_attr_t attributes;
    if (::pthread_attr_init(&attributes) != 0)
        return false;
    pthread_t thread;
    // A refused size skips pthread_create, so `thread` is set only when `started` is true.
    const bool started = ::pthread_attr_setstacksize(&attributes, LARGE_STACK_BYTES) == 0 &&
                         ::pthread_create(&thread, &attributes, thread_main, &job) == 0;
    ::pthread_attr_destroy(&attributes);
    // The thread uses the caller's `job` by pointer, so it must end first.
    if (started)
        ::pthread_join(thread, nullptr);
    return started;
}

} // namespace tandrel
