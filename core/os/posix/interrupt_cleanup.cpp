#include "core/os/interrupt_cleanup.h"

#include "core/os/interrupt_slots.h"

#include <array>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace tandrel {

using namespace interrupt_slots;

namespace {

// What each slot names: a name in a folder open as a descriptor (AT_FDCWD for a path).
struct Target {
    std::array<char, PATH_CAPACITY> path{};
    int folder_fd = AT_FDCWD;
    bool only_if_empty = false;
};

std::array<Target, COUNT> targets;

// The signals whose handler removes the files, held back by release_after(). Filled before
// any thread starts.
sigset_t handled_signals;

extern "C" void remove_and_end(int signal_number) {
    remove_files_and_end(signal_number);
}

int claim_slot(const std::string& name, int folder_fd, bool only_if_empty) {
    if (!fits(name))
        return -1;
    const int slot = take_free();
    if (slot < 0)
        return -1;
    Target& target = targets[static_cast<std::size_t>(slot)];
    std::memcpy(target.path.data(), name.data(), name.size());
    target.path[name.size()] = '\0';
    target.folder_fd = folder_fd;
    target.only_if_empty = only_if_empty;
    states[static_cast<std::size_t>(slot)].store(ARMED);
    return slot;
}

} // namespace

namespace interrupt_slots {

// A name being replaced on another thread is waited for: removed now, the name could already
// hold the file that must stay. It cannot be this thread's, which holds the signals back
// meanwhile, and one rename or removal takes only as long as the file system takes to answer
// it.
bool claim_for_removal(std::size_t slot) {
    for (;;) {
        int expected = ARMED;
        if (states[slot].compare_exchange_strong(expected, REMOVING))
            return true;
        if (expected != REPLACING)
            return false;
        const timespec pause{0, 1000000};
        ::nanosleep(&pause, nullptr);
    }
}

void remove_claimed(std::size_t slot) {
    const Target& target = targets[slot];
    if (target.only_if_empty) {
        struct stat info {};
        if (::fstatat(target.folder_fd, target.path.data(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || info.st_size != 0)
            return;
    }
    ::unlinkat(target.folder_fd, target.path.data(), 0);
}

} // namespace interrupt_slots

void remove_temporary_files_when_interrupted() {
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
}

RemovalOnInterrupt::RemovalOnInterrupt(const std::string& path) {
    slot_ = claim_slot(path, AT_FDCWD, false);
}

RemovalOnInterrupt::RemovalOnInterrupt(int folder_fd, const std::string& name, bool only_if_empty) {
    slot_ = claim_slot(name, folder_fd, only_if_empty);
}

bool RemovalOnInterrupt::release_after(void (*replace)(void*), void* context) {
    if (slot_ < 0) {
        replace(context);
        return true;
    }
    std::atomic<int>& state = states[static_cast<std::size_t>(slot_)];
    slot_ = -1;
    // Held back first: a handler run on this thread while the slot is REPLACING would wait
    // for itself.
    sigset_t previous;
    ::pthread_sigmask(SIG_BLOCK, &handled_signals, &previous);
    int expected = ARMED;
    const bool replacing = state.compare_exchange_strong(expected, REPLACING);
    if (replacing) {
        replace(context);
        state.store(FREE);
    }
    // A signal that came meanwhile is handled here, with the name let go of.
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return replacing;
}

} // namespace tandrel
