#include "core/os/background_flush.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace tandrel;

namespace {

// A flush that blocks until released, counting the flushes that started and ended. The first
// fails with EIO.
struct HeldFlush {
    std::mutex mutex;
    std::condition_variable changed;
    int started = 0;
    int ended = 0;
    bool released = false;

    int operator()() {
        std::unique_lock lock(mutex);
        const int number = ++started;
        changed.notify_all();
        changed.wait(lock, [this] { return released; });
        ++ended;
        return number == 1 ? EIO : 0;
    }

    void wait_until_started(int count) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return started >= count; });
    }

    void release() {
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }
};

} // namespace

// The file is closed right after finish(): it must not return while a flush still runs on
// the descriptor, and asks that came during a flush are served by one more after it.
TEST(BackgroundFlush, FinishWaitsForTheFlushUnderWayAndTheOneAskedForMeanwhile) {
    HeldFlush held;
    BackgroundFlush flush([&held] { return held(); });
    flush.request();
    held.wait_until_started(1);
    flush.request();
    flush.request();
    std::thread releaser([&held] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        held.release();
    });
    const int error = flush.finish();
    releaser.join();

    EXPECT_EQ(held.ended, 2) << "the running flush and one more for the two asks";
    EXPECT_EQ(held.started, 2);
    EXPECT_EQ(error, EIO) << "the first failure is kept though the later flush succeeded";
}

TEST(BackgroundFlush, NothingAskedMeansNoFlushAndNoError) {
    int flushes = 0;
    BackgroundFlush flush([&flushes] {
        ++flushes;
        return 0;
    });
    EXPECT_EQ(flush.finish(), 0);
    flush.request(); // after finish: ignored
    EXPECT_EQ(flush.finish(), 0);
    EXPECT_EQ(flushes, 0);
}

// The file is synced once after its last write: by the background flush when one started
// after the last ask, which only a flush started after it can tell. A flush under way when
// the last ask came started before that write, and does not count.
TEST(BackgroundFlush, OnlyAFlushStartedAfterTheLastAskCoversIt) {
    std::mutex mutex;
    std::condition_variable changed;
    int allowed = 0; // flushes allowed to end, counted from 1
    int started = 0;
    int ended = 0;
    BackgroundFlush flush([&] {
        std::unique_lock lock(mutex);
        const int number = ++started;
        changed.notify_all();
        changed.wait(lock, [&] { return allowed >= number; });
        ++ended;
        changed.notify_all();
        return 0;
    });
    EXPECT_FALSE(flush.flushed_after_last_request()) << "nothing asked";
    flush.request();
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return started == 1; });
    }
    flush.request(); // comes while the first flush runs
    {
        std::unique_lock lock(mutex);
        allowed = 1;
        changed.notify_all();
        changed.wait(lock, [&] { return ended == 1 && started == 2; });
    }
    EXPECT_FALSE(flush.flushed_after_last_request()) << "the flush that ended began before";
    {
        std::lock_guard lock(mutex);
        allowed = 2;
        changed.notify_all();
    }
    EXPECT_EQ(flush.finish(), 0);
    EXPECT_TRUE(flush.flushed_after_last_request());
}
