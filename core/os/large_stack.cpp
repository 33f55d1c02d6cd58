#include "core/os/large_stack.h"

#include <exception>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <pthread.h>
#endif

namespace tandrel {

namespace {

struct Job {
    const std::function<void()>* work;
    std::exception_ptr failure;
};

void run_job(Job& job) {
    try {
        (*job.work)();
    } catch (...) {
        job.failure = std::current_exception();
    }
}

#ifdef _WIN32
DWORD WINAPI thread_main(LPVOID job) {
    run_job(*static_cast<Job*>(job));
    return 0;
}

bool run_on_thread(Job& job) {
    HANDLE thread = ::CreateThread(nullptr, LARGE_STACK_BYTES, thread_main, &job,
                                   STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    if (!thread)
        return false;
    ::WaitForSingleObject(thread, INFINITE);
    ::CloseHandle(thread);
    return true;
}
#else
void* thread_main(void* job) {
    run_job(*static_cast<Job*>(job));
    return nullptr;
}

bool run_on_thread(Job& job) {
    pthread_attr_t attributes;
    if (::pthread_attr_init(&attributes) != 0)
        return false;
    pthread_t thread;
    const bool started = ::pthread_attr_setstacksize(&attributes, LARGE_STACK_BYTES) == 0 &&
                         ::pthread_create(&thread, &attributes, thread_main, &job) == 0;
    ::pthread_attr_destroy(&attributes);
    if (started)
        ::pthread_join(thread, nullptr);
    return started;
}
#endif

} // namespace

void run_with_large_stack(const std::function<void()>& work) {
    Job job{&work, nullptr};
    if (!run_on_thread(job))
        throw std::runtime_error(LARGE_STACK_MISSING_MESSAGE);
    if (job.failure)
        std::rethrow_exception(job.failure);
}

} // namespace tandrel
