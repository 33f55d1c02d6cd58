#pragma once

#include <functional>
#include <pthread.h>
#include <stdexcept>

// Runs `work` on a thread with a stack of `bytes` and waits for it. Windows gives a thread
// 1 MiB; a smaller stack stands in for deep input there: recursion that grows with the input
// overflows it.
inline void run_on_stack_of(std::size_t bytes, const std::function<void()>& work) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, bytes);
    pthread_t thread;
    auto trampoline = [](void* argument) -> void* {
        (*static_cast<const std::function<void()>*>(argument))();
        return nullptr;
    };
    const int started =
        pthread_create(&thread, &attributes, trampoline, const_cast<std::function<void()>*>(&work));
    pthread_attr_destroy(&attributes);
    if (started != 0)
        throw std::runtime_error("cannot start a thread");
    pthread_join(thread, nullptr);
}
