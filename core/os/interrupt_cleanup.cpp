#include "core/os/interrupt_cleanup.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#ifdef _WIN32
#include "core/os/windows_text.h"
#else
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <time.h>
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
// ARMED -> REPLACING -> FREE while release_after() changes what the name holds: the handler
// waits for it to pass.
enum SlotState : int { FREE, FILLING, ARMED, REMOVING, REPLACING };

struct Slot {
    std::atomic<int> state{FREE};
    std::array<PathChar, PATH_CAPACITY> path{};
#ifndef _WIN32
    int folder_fd = AT_FDCWD;
    bool only_if_empty = false;
#endif
};

static_assert(std::atomic<int>::is_always_lock_free, "the handler relies on lock-free atomics");

// Several merges can run at once in one process; a few slots cover them.
std::array<Slot, 8> slots;

#ifndef _WIN32
// The signals whose handler removes the files, held back by release_after(). Filled before
// any thread starts.
sigset_t handled_signals;

// Claims the slot for the handler. A name being replaced on another thread is waited for:
// removed now, the name could already hold the file that must stay. It cannot be this
// thread's, which holds the signals back meanwhile, and one rename or removal takes only
// as long as the file system takes to answer it.
bool claim_for_removal(Slot& slot) {
    for (;;) {
        int expected = ARMED;
        if (slot.state.compare_exchange_strong(expected, REMOVING))
            return true;
        if (expected != REPLACING)
            return false;
        const timespec pause{0, 1000000};
        ::nanosleep(&pause, nullptr);
    }
}
#else
bool claim_for_removal(Slot& slot) {
    int expected = ARMED;
    return slot.state.compare_exchange_strong(expected, REMOVING);
}
#endif

void remove_file(const Slot& slot) {
#ifdef _WIN32
    // The file is open with FILE_SHARE_DELETE, so it goes when the process lets go of it.
    DeleteFileW(slot.path.data());
#else
    if (slot.only_if_empty) {
        struct stat info {};
        if (::fstatat(slot.folder_fd, slot.path.data(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || info.st_size != 0)
            return;
    }
    ::unlinkat(slot.folder_fd, slot.path.data(), 0);
#endif
}

extern "C" void remove_and_end(int signal_number) {
    // Every file is claimed before any is removed: a removal can take a while (a network or
    // user-space file system), and meanwhile another thread must not go on to let go of a
    // file and change it, such as renaming the written file over its placeholder.
    bool claimed[slots.size()] = {};
    for (std::size_t k = 0; k < slots.size(); ++k)
        claimed[k] = claim_for_removal(slots[k]);
    for (std::size_t k = 0; k < slots.size(); ++k) {
        if (claimed[k])
            remove_file(slots[k]);
    }
    // End the way the signal would have, so the parent sees what happened. A fault raised by
    // an instruction comes again when the handler returns, now with its default action.
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

int claim_slot(const std::basic_string<PathChar>& text) {
    if (text.size() >= PATH_CAPACITY || text.find(PathChar{}) != text.npos)
        return -1;
    for (std::size_t k = 0; k < slots.size(); ++k) {
        int expected = FREE;
        if (!slots[k].state.compare_exchange_strong(expected, FILLING))
            continue;
        std::memcpy(slots[k].path.data(), text.data(), text.size() * sizeof(PathChar));
        slots[k].path[text.size()] = PathChar{};
        return static_cast<int>(k);
    }
    return -1;
}

} // namespace

void remove_temporary_files_when_interrupted() {
#ifdef _WIN32
    for (const int signal_number : {SIGINT, SIGTERM})
        std::signal(signal_number, remove_and_end);
#else
    // Every signal whose default action ends the process.
    std::vector<int> ending = {SIGHUP,  SIGINT,    SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
                               SIGFPE,  SIGUSR1,   SIGSEGV, SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
                               SIGXCPU, SIGVTALRM, SIGPROF, SIGSYS,  SIGIO};
#ifdef SIGSTKFLT
    ending.push_back(SIGSTKFLT);
#endif
#ifdef SIGPWR
    ending.push_back(SIGPWR);
#endif
#ifdef SIGRTMIN
    for (int real_time = SIGRTMIN; real_time <= SIGRTMAX; ++real_time)
        ending.push_back(real_time);
#endif
    struct sigaction action {};
    action.sa_handler = remove_and_end;
    sigemptyset(&action.sa_mask);
    sigemptyset(&handled_signals);
    for (const int signal_number : ending) {
        sigaddset(&action.sa_mask, signal_number);
        sigaddset(&handled_signals, signal_number);
    }
    for (const int signal_number : ending) {
        struct sigaction previous {};
        if (::sigaction(signal_number, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal_number, &action, nullptr);
    }
    // A file beyond `ulimit -f` then fails its write with EFBIG, which the merge reports.
    struct sigaction previous {};
    if (::sigaction(SIGXFSZ, nullptr, &previous) == 0 && previous.sa_handler == SIG_DFL)
        std::signal(SIGXFSZ, SIG_IGN);
#endif
}

RemovalOnInterrupt::RemovalOnInterrupt(const std::string& path) {
#ifdef _WIN32
    slot_ = claim_slot(wide_text(path));
#else
    slot_ = claim_slot(path);
    if (slot_ >= 0) {
        slots[static_cast<std::size_t>(slot_)].folder_fd = AT_FDCWD;
        slots[static_cast<std::size_t>(slot_)].only_if_empty = false;
    }
#endif
    if (slot_ >= 0)
        slots[static_cast<std::size_t>(slot_)].state.store(ARMED);
}

#ifndef _WIN32
RemovalOnInterrupt::RemovalOnInterrupt(int folder_fd, const std::string& name, bool only_if_empty) {
    slot_ = claim_slot(name);
    if (slot_ < 0)
        return;
    slots[static_cast<std::size_t>(slot_)].folder_fd = folder_fd;
    slots[static_cast<std::size_t>(slot_)].only_if_empty = only_if_empty;
    slots[static_cast<std::size_t>(slot_)].state.store(ARMED);
}
#endif

RemovalOnInterrupt::~RemovalOnInterrupt() {
    release();
}

bool RemovalOnInterrupt::release() {
    if (slot_ < 0)
        return true;
    // Fails only when the handler has claimed the slot: the program is ending then.
    int expected = ARMED;
    const bool released =
        slots[static_cast<std::size_t>(slot_)].state.compare_exchange_strong(expected, FREE);
    slot_ = -1;
    return released;
}

#ifndef _WIN32
bool RemovalOnInterrupt::release_after(void (*replace)(void*), void* context) {
    if (slot_ < 0) {
        replace(context);
        return true;
    }
    Slot& slot = slots[static_cast<std::size_t>(slot_)];
    slot_ = -1;
    // Held back first: a handler run on this thread while the slot is REPLACING would wait
    // for itself.
    sigset_t previous;
    ::pthread_sigmask(SIG_BLOCK, &handled_signals, &previous);
    int expected = ARMED;
    const bool replacing = slot.state.compare_exchange_strong(expected, REPLACING);
    if (replacing) {
        replace(context);
        slot.state.store(FREE);
    }
    // A signal that came meanwhile is handled here, with the name let go of.
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return replacing;
}
#endif

} // namespace tandrel
