#pragma once

// Between large_stack.cpp and each system's thread calls (posix/ and windows/large_stack.cpp).

#include <exception>
#include <functional>

namespace tandrel {

struct LargeStackJob {
    const std::function<void()>* work;
    std::exception_ptr failure; // what `work` threw
};

// Runs the job's work and keeps what it throws: the thread's body.
void run_large_stack_job(LargeStackJob& job);

// Runs run_large_stack_job(job) on a new thread with a stack of LARGE_STACK_BYTES and waits for it;
// false when no such thread can be made.
bool run_on_large_stack_thread(LargeStackJob& job);

} // namespace tandrel
