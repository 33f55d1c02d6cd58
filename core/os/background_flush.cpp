/*
 * Lets one worker thread serve flush requests while the caller goes on. A request raises a flag
 * under the mutex and wakes the worker, which clears the flag and flushes with the mutex released,
 * so new requests never wait for the disk.
 */
#include "core/os/background_flush.h"

#include <system_error>

namespace tandrel {

void BackgroundFlush::request() {
    {
        std::lock_guard lock(mutex_);
        if (unavailable_ || stopping_)
            return;
        pending_ = true;
        ++requests_;
    }
    if (!thread_.joinable()) {
        try {
            thread_ = std::thread([this] { run(); });
        } catch (const std::system_error&) {
            std::lock_guard lock(mutex_);
            unavailable_ = true;
            pending_ = false;
            requests_ = 0; // none of them is served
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

bool BackgroundFlush::flushed_after_last_request() {
    std::lock_guard lock(mutex_);
    return requests_ > 0 && flushed_through_ == requests_;
}

void BackgroundFlush::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        asked_.wait(lock, [this] { return pending_ || stopping_; });
        // Stopping counts only when nothing is pending, so a request made before finish() is still
        // served.
        if (!pending_)
            return;
        pending_ = false;
        // Taken before the flush starts: a request arriving meanwhile raises requests_ past this
        // value and stays uncovered until the next flush.
        const auto serving = requests_;
        lock.unlock();
        const int error = flush_();
        lock.lock();
        if (error != 0 && error_ == 0)
            error_ = error;
        flushed_through_ = serving;
    }
}

} // namespace tandrel
