#include "core/os/interrupt_cleanup.h"

#include "core/os/interrupt_slots.h"
#include "core/os/windows/windows_text.h"

#include <array>
#include <csignal>
#include <cstring>

namespace tandrel {

using namespace interrupt_slots;

namespace {

// What each slot names: the file's path in UTF-16, ready for the handler.
std::array<std::array<wchar_t, PATH_CAPACITY>, COUNT> paths;

extern "C" void remove_and_end(int signal_number) {
    remove_files_and_end(signal_number);
}

} // namespace

namespace interrupt_slots {

// No name is replaced under a slot here (release_after() is POSIX's): a slot that is not
// armed holds nothing to remove.
bool claim_for_removal(std::size_t slot) {
    int expected = ARMED;
    return states[slot].compare_exchange_strong(expected, REMOVING);
}

void remove_claimed(std::size_t slot) {
    // The file is open with FILE_SHARE_DELETE, so it goes when the process lets go of it.
    DeleteFileW(paths[slot].data());
}

} // namespace interrupt_slots

void remove_temporary_files_when_interrupted() {
    for (const int signal_number : {SIGINT, SIGTERM})
        std::signal(signal_number, remove_and_end);
}

RemovalOnInterrupt::RemovalOnInterrupt(const std::string& path) {
    const std::wstring wide = wide_text(path);
    if (!fits(wide))
        return;
    slot_ = take_free();
    if (slot_ < 0)
        return;
    auto& slot_path = paths[static_cast<std::size_t>(slot_)];
    std::memcpy(slot_path.data(), wide.data(), wide.size() * sizeof(wchar_t));
    slot_path[wide.size()] = L'\0';
    states[static_cast<std::size_t>(slot_)].store(ARMED);
}

} // namespace tandrel
