#pragma once

#include <string>

namespace tandrel {

// Makes SIGINT, SIGTERM and SIGHUP (Ctrl+C, `kill`, a closed terminal, a logout) remove the
// temporary files of merges under way before the program ends as the signal would end it.
// A signal the program was started with ignored (`nohup`) stays ignored. Call once, early in
// `main`, before any thread starts.
void remove_temporary_files_when_interrupted();

// While it lives, `path` is removed should one of those signals end the program. The path is
// kept in a fixed buffer, since the signal handler may not allocate; when every buffer is in
// use, or the path is longer than one, the file is simply not covered.
class RemovalOnInterrupt {
public:
    explicit RemovalOnInterrupt(const std::string& path);
    ~RemovalOnInterrupt();
    RemovalOnInterrupt(const RemovalOnInterrupt&) = delete;
    RemovalOnInterrupt& operator=(const RemovalOnInterrupt&) = delete;

private:
    int slot_ = -1;
};

} // namespace tandrel
