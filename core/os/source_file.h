#pragma once

#include "core/os/source_identity.h"

#include <qpdf/InputSource.hh>

#include <cstddef>
#include <list>
#include <string>
#include <vector>

namespace tandrel {

class SourceFile;

// Released sources (see SourceFile::release) keep their descriptors while they are among the
// few read most recently. The writer reads one source's streams after the other's, so each
// is opened about once instead of once per stream, and descriptors stay bounded.
class RecentlyRead {
public:
    explicit RecentlyRead(std::size_t capacity) : capacity_(capacity) {}
    RecentlyRead(const RecentlyRead&) = delete;
    RecentlyRead& operator=(const RecentlyRead&) = delete;

    // `file` was just read: it goes first, and the least recently read beyond the capacity
    // closes its descriptor.
    void note(SourceFile& file);
    void forget(const SourceFile& file);

private:
    std::size_t capacity_;
    std::list<SourceFile*> order_; // the most recently read first
};

// qpdf's reader for a source file, with positioned reads through a read-ahead window.
//
// qpdf's own file input reads through stdio and seeks before nearly every read; on two large
// PDFs it issued some 190,000 lseek and 126,000 read calls, most of the merge's time.
// Positioned reads need no seek, and the window serves the small reads of the parser and the
// stream copier from memory.
//
// A merge of thousands of files would run out of file descriptors if every source kept one
// while the output is written; after release() the source opens its file when it is read
// and closes it again, at once or, given a RecentlyRead, once others were read since.
// Released sources read without a window.
//
// Only regular files are read: a FIFO would block the open and a device such as /dev/zero
// behind a ".pdf" link would feed qpdf's header search forever.
//
// A read returns what was asked for, up to the end of the file: the system may answer a read
// with fewer bytes (network and user-space file systems do), so each read goes on until it
// has all or the file ends. A file ends where it ended when it was first opened, and a file
// that is reopened is the file that was first opened: anything else means the file changed
// while it was read, which fails this read and every later one (see changed()).
//
// qpdf reads stream data while the output is written and turns a failed read into a warning,
// writing the stream empty. So the first failure is also kept here for the merge to ask
// about once the output is written.
class SourceFile : public InputSource {
public:
    // Where qpdf reads one stream's data, learnt without reading it (see survey()).
    struct Span {
        const SourceFile* file = nullptr;
        qpdf_offset_t offset = 0;
        std::size_t length = 0;
        bool in_one_piece = true; // one run of reads, each going on where the last stopped
    };

    explicit SourceFile(std::string path);
    ~SourceFile() override;
    SourceFile(const SourceFile&) = delete;
    SourceFile& operator=(const SourceFile&) = delete;

    // `recent`, when given, must outlive this source.
    void release(RecentlyRead* recent = nullptr);

    // While `span` is set, reads read nothing: they note in it where they are and answer
    // with their full length up to the end of the file, or with nothing when `counted` is
    // false. qpdf then walks through a stream's data as it would when writing it, and the
    // span tells where that data lies. Pass nullptr to read again.
    void survey(Span* span, bool counted);

    // Reads up to `length` bytes at `offset` straight into `out`, past the read window and
    // without moving the position: for copying stream data. Fewer only at the end of the
    // file. Failures count as failure() does.
    std::size_t read_span(char* out, std::size_t length, qpdf_offset_t offset);

    // The size found when the file was first opened, -1 before.
    qpdf_offset_t file_size() const { return size_; }

    // What the file was when it was first opened.
    const FileIdentity& identity() const { return identity_; }

    // The OS's message for the first open or read that failed, or "" while none has.
    const std::string& failure() const { return failure_; }

    // Whether the file was found cut short or replaced since it was first opened.
    bool changed() const { return changed_; }

    qpdf_offset_t findAndSkipNextEOL() override;
    std::string const& getName() const override { return path_; }
    qpdf_offset_t tell() override { return position_; }
    void seek(qpdf_offset_t offset, int whence) override;
    void rewind() override { seek(0, SEEK_SET); }
    size_t read(char* out, size_t length) override;
    void unreadCh(char) override;

private:
    friend class RecentlyRead;
    static constexpr std::size_t WINDOW = 64 * 1024;

    int open_file();
    int open_regular_file();
    [[noreturn]] void fail(const std::string& operation);
    // As fail(), with the system's own words for what went wrong (Windows' texts for its error
    // codes, which its users know, rather than the C runtime's).
    [[noreturn]] void fail_in_system_words(const std::string& text);
    [[noreturn]] void fail_changed();
    void close_file();
    void done_reading_released();
    std::size_t read_at(int fd, char* out, std::size_t length, qpdf_offset_t offset);

    // Each platform's (posix/ and windows/source_file.cpp). The file opened for reading,
    // without waiting should it be a FIFO; then, once it is known to be a regular file, made
    // ready for reads; and one read at `offset`, which may bring fewer bytes than asked for.
    // A failure throws through fail().
    int open_descriptor();
    void finish_open(int fd);
    std::size_t read_some(int fd, char* out, std::size_t length, qpdf_offset_t offset);

    std::string path_;
    std::string failure_;
    bool changed_ = false;
    FileIdentity identity_;
    int fd_ = -1;
    bool released_ = false;
    RecentlyRead* recent_ = nullptr;
    qpdf_offset_t size_ = -1;
    qpdf_offset_t position_ = 0;
    std::vector<char> window_;
    qpdf_offset_t window_start_ = 0;
    std::size_t window_length_ = 0;
    Span* survey_ = nullptr;
    bool survey_counted_ = false;
};

} // namespace tandrel
