#include "core/os/background_flush.h"

#include <system_error>

namespace tandrel {

void BackgroundFlush::request() {
    {
        std::lock_guard lock(mutex_);
        if (unavailable_ || stopping_)
            return;
        pending_ = true;
    }
    if (!thread_.joinable()) {
        try {
            thread_ = std::thread([this] { run(); });
        } catch (const std::system_error&) {
            std::lock_guard lock(mutex_);
            unavailable_ = true;
            pending_ = false;
            return;
        }
    }
    asked_.notify_one();
}

int BackgroundFlush::finish() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    asked_.notify_one();
    if (thread_.joinable())
        thread_.join();
    std::lock_guard lock(mutex_);
    return error_;
}

void BackgroundFlush::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        asked_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_)
            return;
        pending_ = false;
        lock.unlock();
        const int error = flush_();
        lock.lock();
        if (error != 0 && error_ == 0)
            error_ = error;
    }
}

} // namespace tandrel
