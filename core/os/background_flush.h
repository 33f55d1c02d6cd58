#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace tandrel {

// Runs a flush of a file being written on a thread of its own whenever asked, so that the
// writer goes on while the disk catches up. Asks that come while a flush runs are served by
// one more flush after it. `flush` returns 0 or the errno of its failure; the first failure
// is kept for finish().
//
// Flushing a large output only at its end made the merge wait for the disk as long as it
// had spent writing: on virtual and network disks a flush takes about as long as the data
// it forces out.
class BackgroundFlush {
public:
    explicit BackgroundFlush(std::function<int()> flush) : flush_(std::move(flush)) {}
    ~BackgroundFlush() { finish(); }
    BackgroundFlush(const BackgroundFlush&) = delete;
    BackgroundFlush& operator=(const BackgroundFlush&) = delete;

    // Starts a flush without waiting for it. The thread is made on the first ask; if none
    // can be made, nothing is flushed early and the caller's last flush does it all.
    void request();

    // Waits for the flush under way and the one asked for, then ends the thread. Returns the
    // errno of the first failed flush, or 0. Call it before the file is closed.
    int finish();

    // Whether a flush that started after the last request() has ended: all that was written
    // before that request is on disk then (or its failure is kept for finish()). False when
    // nothing was asked for, or no thread could be made.
    bool flushed_after_last_request();

private:
    void run();

    std::function<int()> flush_;
    std::mutex mutex_;
    std::condition_variable asked_;
    bool pending_ = false;
    bool stopping_ = false;
    bool unavailable_ = false;
    int error_ = 0;
    unsigned long long requests_ = 0;
    unsigned long long flushed_through_ = 0; // requests_ when the last ended flush started
    std::thread thread_;
};

} // namespace tandrel
