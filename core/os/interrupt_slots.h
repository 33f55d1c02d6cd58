#pragma once

// The slots of RemovalOnInterrupt, between interrupt_cleanup.cpp and each system's form of it
// (posix/ and windows/interrupt_cleanup.cpp). The state of each slot is kept here; what a
// slot names, and how the handler removes it, is the platform's, kept under the same index.

#include <array>
#include <atomic>
#include <cstddef>
#include <string>

namespace tandrel::interrupt_slots {

// A slot moves FREE -> FILLING -> ARMED while a path is registered, ARMED -> FREE when it is
// let go, and ARMED -> REMOVING once the handler has claimed it (the program ends then).
// ARMED -> REPLACING -> FREE while release_after() changes what the name holds: the handler
// waits for it to pass.
enum State : int { FREE, FILLING, ARMED, REMOVING, REPLACING };

// Several merges can run at once in one process; a few slots cover them.
constexpr std::size_t COUNT = 8;

// The characters a slot holds for its name, the terminating null among them. The name is
// kept in a fixed buffer, since the signal handler may not allocate.
constexpr std::size_t PATH_CAPACITY = 4096;

extern std::array<std::atomic<int>, COUNT> states;

// Whether `text` fits a slot's buffer and holds no null that would cut it short.
template <class Char> bool fits(const std::basic_string<Char>& text) {
    return text.size() < PATH_CAPACITY && text.find(Char{}) == text.npos;
}

// A free slot, now FILLING, or -1 when every slot is in use.
int take_free();

// The body of the signal handler: removes the file of every slot it can claim, then ends the
// program the way the signal would have.
void remove_files_and_end(int signal_number);

// Each platform's, safe in a signal handler: claims the slot for the handler (ARMED ->
// REMOVING), false when it holds nothing to remove; and removes what a claimed slot names.
bool claim_for_removal(std::size_t slot);
void remove_claimed(std::size_t slot);

} // namespace tandrel::interrupt_slots
