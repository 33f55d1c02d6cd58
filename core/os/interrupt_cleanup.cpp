#include "core/os/interrupt_cleanup.h"

#include "core/os/interrupt_slots.h"

#include <csignal>

namespace tandrel {

namespace interrupt_slots {

static_assert(std::atomic<int>::is_always_lock_free, "the handler relies on lock-free atomics");
static_assert(FREE == 0, "the slots start zeroed, that is FREE");

std::array<std::atomic<int>, COUNT> states{};

int take_free() {
    for (std::size_t k = 0; k < COUNT; ++k) {
        int expected = FREE;
        if (states[k].compare_exchange_strong(expected, FILLING))
            return static_cast<int>(k);
    }
    return -1;
}

void remove_files_and_end(int signal_number) {
    // Every file is claimed before any is removed: a removal can take a while (a network or
    // user-space file system), and meanwhile another thread must not go on to let go of a
    // file and change it, such as renaming the written file over its placeholder.
    bool claimed[COUNT] = {};
    for (std::size_t k = 0; k < COUNT; ++k)
        claimed[k] = claim_for_removal(k);
    for (std::size_t k = 0; k < COUNT; ++k) {
        if (claimed[k])
            remove_claimed(k);
    }
    // End the way the signal would have, so the parent sees what happened. A fault raised by
    // an instruction comes again when the handler returns, now with its default action.
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

} // namespace interrupt_slots

RemovalOnInterrupt::~RemovalOnInterrupt() {
    release();
}

bool RemovalOnInterrupt::release() {
    if (slot_ < 0)
        return true;
    // Fails only when the handler has claimed the slot: the program is ending then.
    int expected = interrupt_slots::ARMED;
    const bool released =
        interrupt_slots::states[static_cast<std::size_t>(slot_)].compare_exchange_strong(
            expected, interrupt_slots::FREE);
    slot_ = -1;
    return released;
}

} // namespace tandrel
