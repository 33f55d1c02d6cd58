#pragma once

#include <string>

namespace tandrel {

// Makes every signal whose default would end the program (Ctrl+C, `kill`, a closed terminal,
// a logout, a timer, a broken pipe, a CPU limit, a crash) remove the temporary files of
// merges under way before the program ends as the signal would end it. A signal the program
// was started with ignored (`nohup`) stays ignored. The signal sent when a file outgrows the
// size limit (`ulimit -f`) is ignored instead, so that the write fails with a message and
// the merge cleans up as after any failed write. Call once, early in `main`, before any
// thread starts. On Windows: Ctrl+C (SIGINT) and SIGTERM. Each system's form is in posix/
// and windows/interrupt_cleanup.cpp.
void remove_temporary_files_when_interrupted();

// While it lives, a file is removed should one of those signals end the program. The name is
// kept in a fixed buffer, since the signal handler may not allocate; when every buffer is in
// use, or the name is longer than one, the file is simply not covered.
class RemovalOnInterrupt {
public:
    explicit RemovalOnInterrupt(const std::string& path);
    ~RemovalOnInterrupt();

    // Lets go of the file before it is lost anyway, so that a signal no longer removes it.
    // False when a signal's handler has claimed it already: the program is ending then, and
    // the caller must not change the file.
    bool release();

// Folders open as descriptors, and signals held back on one thread, are POSIX's alone.
#ifndef _WIN32
    // `name` in the folder open as `folder_fd`, found there wherever the folder has moved.
    // With `only_if_empty`, only an empty file: a placeholder that a rename may replace with
    // the very file that must stay.
    RemovalOnInterrupt(int folder_fd, const std::string& name, bool only_if_empty = false);

    // Runs `replace`, which puts another file under the name or removes it, then lets go of
    // the name. Until `replace` has returned the name stays covered, yet no handler removes
    // anything meanwhile: on this thread the signals are held back until it is done, and a
    // handler on another thread waits for it. So a signal never finds the name half-way:
    // before, the file is removed as ever; after, the name is let go of and what now holds
    // it stays. False, without running `replace`, when a handler has claimed the file
    // already (the program is ending). `replace` must neither throw nor end the program.
    bool release_after(void (*replace)(void*), void* context);

    template <class Replace> bool release_after(Replace& replace) {
        return release_after([](void* c) { (*static_cast<Replace*>(c))(); }, &replace);
    }
#endif
    RemovalOnInterrupt(const RemovalOnInterrupt&) = delete;
    RemovalOnInterrupt& operator=(const RemovalOnInterrupt&) = delete;

private:
    int slot_ = -1;
};

} // namespace tandrel
