#pragma once

#include "core/os/background_flush.h"
#include "core/os/interrupt_cleanup.h"

#include <optional>
#include <string>

class QPDFWriter;

namespace tandrel {

// A new file beside the destination that becomes the destination only at the commit.
// Readable and writable by its owner only, which it stays under its final name. Where the file
// system allows it the file has no name until the commit, so that no way of ending the program, not
// even SIGKILL, leaves it behind; elsewhere it is created exclusively with a unique hidden ".tmp"
// name and removed by the destructor unless committed, or by a signal that ends the program.
// Outside Windows everything after its creation goes through the folder's descriptor, so it is
// found wherever the folder moves meanwhile. Its messages name the destination or its folder, never
// the hidden name, which means nothing to the user.
class TemporaryOutput {
public:
    explicit TemporaryOutput(const std::string& destination);
    ~TemporaryOutput();
    TemporaryOutput(const TemporaryOutput&) = delete;
    TemporaryOutput& operator=(const TemporaryOutput&) = delete;

    // A path by which the written file can be read until the commit.
    const std::string& path() const { return path_; }

    // Serialises through a checked write loop, gives the file its final access rights and
    // starts forcing it to disk in the background, so that the file can be read back
    // meanwhile. A write error throws with the OS's message.
    void write(QPDFWriter& writer);

    // Waits until the written data is on disk and closes the file. The file is synced once
    // after its last write: by the background flush when one started after it, else here. A
    // sync or close error throws with the OS's message. commit() does it first when it was
    // not done.
    void force_to_disk();

    enum class NameTaken {
        Fail,         // the name was asked for: a file there ends the merge
        TakeNextFree, // the name was only found free: go on to "<stem> (N).pdf"
    };

    // Gives the written file the destination's name without ever replacing a file there, and
    // returns the name it got.
    // With TakeNextFree the names tried next are the numbered names of `numbered_from`, the
    // name the destination was picked from (see AlternativeNames).
    const std::string& commit(NameTaken when_taken = NameTaken::Fail,
                              const std::string& numbered_from = {});

private:
    void close_quietly();
    int flush_file(); // 0 or the errno of the failed flush
    static std::string unique_hidden_name();

    // Each platform's (posix/ and windows/output_file.cpp), with the constructor and the
    // destructor.
    void check_folder_in_place() const;
    bool name_unless_taken(); // gives the file destination_ as its name; false when taken

    std::string destination_;
    std::string path_;
    int fd_ = -1;
    bool committed_ = false;
    bool on_disk_ = false; // force_to_disk() has done it
    int folder_fd_ = -1;   // the folder open as a descriptor; -1 on Windows, which goes by path
    std::string name_;     // in the folder; "" for a file without a name
    // Flushes `fd_` while the file is written and read back.
    BackgroundFlush background_flush_{[this] { return flush_file(); }};
    // Declared last: it lets go of the path only after the destructor has removed the file.
    std::optional<RemovalOnInterrupt> removal_on_interrupt_;
};

} // namespace tandrel
