/*
 * Runs a job on a new thread with a stack of chosen size and waits for its end, so the job need
 * only live as long as the call.
 */
#include "core/os/large_stack.h"

#include "core/os/large_stack_thread.h"

#include <windows.h>

namespace tandrel {

namespace {

DWORD WINAPI thread_main(LPVOID job) {
    run_large_stack_job(*static_cast<LargeStackJob*>(job));
    return 0;
}

} // namespace

bool run_on_large_stack_thread(LargeStackJob& job) {
    HANDLE thread = ::CreateThread(nullptr, LARGE_STACK_BYTES, thread_main, &job,
                                   STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    // False means the job never started.
    if (!thread)
        return false;
    ::WaitForSingleObject(thread, INFINITE);
    ::CloseHandle(thread);
    return true;
}

} // namespace tandrel
