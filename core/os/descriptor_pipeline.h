#pragma once

#include "core/os/background_flush.h"

#include <qpdf/Pipeline.hh>

#include <cstddef>
#include <vector>

namespace tandrel {

// Writes to a file descriptor and keeps the first failure for the caller. stdio hides a
// full disk: fwrite and fflush can succeed there while the file ends up truncated.
//
// Nothing here throws: qpdf's writer finishes its stream pipelines from destructors, so an
// exception thrown from write() or finish() can end the program. The first error is kept,
// everything after it is dropped, and `first_error()` tells once the writer has returned.
//
// Every FLUSH_EVERY bytes the data written so far is forced to disk in the background, so
// that the flush before the commit has only the rest left to do.
class DescriptorPipeline : public Pipeline {
public:
    DescriptorPipeline(int fd, BackgroundFlush& background_flush);

    void write(unsigned char const* data, size_t length) override;

    // qpdf's writer finishes its pipelines after every stream, which would mean one write
    // call per stream; the buffer is written when full and by flush() at the end instead.
    void finish() override {}

    // Writes what is still buffered. Call once the writer has returned.
    void flush();

    // The errno of the first failed write, or 0.
    int first_error() const { return error_; }

private:
    static constexpr std::size_t CAPACITY = 1 << 16;
    static constexpr std::size_t FLUSH_EVERY = std::size_t{16} << 20;

    void write_all(unsigned char const* data, std::size_t length);

    int fd_;
    int error_ = 0;
    std::size_t unflushed_ = 0;
    std::vector<unsigned char> buffer_;
    BackgroundFlush& background_flush_;
};

} // namespace tandrel
