#include "core/os/interrupt_cleanup.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>

#ifdef _WIN32
#include "core/os/windows_text.h"
#else
#include <unistd.h>
#endif

namespace tandrel {

namespace {

#ifdef _WIN32
using PathChar = wchar_t;
#else
using PathChar = char;
#endif

constexpr std::size_t PATH_CAPACITY = 4096;

// A slot moves FREE -> FILLING -> ARMED while a path is registered, ARMED -> FREE when it is
// let go, and ARMED -> REMOVING once the handler has claimed it (the program ends then).
enum SlotState : int { FREE, FILLING, ARMED, REMOVING };

struct Slot {
    std::atomic<int> state{FREE};
    std::array<PathChar, PATH_CAPACITY> path{};
};

static_assert(std::atomic<int>::is_always_lock_free, "the handler relies on lock-free atomics");

// Several merges can run at once in one process; a few slots cover them.
std::array<Slot, 8> slots;

void remove_file(const PathChar* path) {
#ifdef _WIN32
    // The file is open with FILE_SHARE_DELETE, so it goes when the process lets go of it.
    DeleteFileW(path);
#else
    ::unlink(path);
#endif
}

extern "C" void remove_and_end(int signal_number) {
    for (auto& slot : slots) {
        int expected = ARMED;
        if (slot.state.compare_exchange_strong(expected, REMOVING))
            remove_file(slot.path.data());
    }
    // End the way the signal would have, so the parent sees what happened.
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

} // namespace

void remove_temporary_files_when_interrupted() {
#ifdef _WIN32
    for (const int signal_number : {SIGINT, SIGTERM})
        std::signal(signal_number, remove_and_end);
#else
    struct sigaction action {};
    action.sa_handler = remove_and_end;
    sigemptyset(&action.sa_mask);
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&action.sa_mask, signal_number);
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction previous {};
        if (::sigaction(signal_number, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal_number, &action, nullptr);
    }
#endif
}

RemovalOnInterrupt::RemovalOnInterrupt(const std::string& path) {
#ifdef _WIN32
    const std::wstring text = wide_text(path);
#else
    const std::string& text = path;
#endif
    if (text.size() >= PATH_CAPACITY || text.find(PathChar{}) != text.npos)
        return;
    for (std::size_t k = 0; k < slots.size(); ++k) {
        int expected = FREE;
        if (!slots[k].state.compare_exchange_strong(expected, FILLING))
            continue;
        std::memcpy(slots[k].path.data(), text.data(), text.size() * sizeof(PathChar));
        slots[k].path[text.size()] = PathChar{};
        slots[k].state.store(ARMED);
        slot_ = static_cast<int>(k);
        return;
    }
}

RemovalOnInterrupt::~RemovalOnInterrupt() {
    if (slot_ < 0)
        return;
    // Fails only when the handler has claimed the slot: the program is ending then.
    int expected = ARMED;
    slots[static_cast<std::size_t>(slot_)].state.compare_exchange_strong(expected, FREE);
}

} // namespace tandrel
