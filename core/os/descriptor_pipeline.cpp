/*
 * Gathers small writes in a 64 KiB buffer, sends them to the descriptor and asks for a background
 * flush once at least 16 MiB has gone out since the last request.
 */
#include "core/os/descriptor_pipeline.h"

#include "core/os/output_primitives.h"

#include <cerrno>

namespace tandrel {

DescriptorPipeline::DescriptorPipeline(int fd, BackgroundFlush& background_flush)
    : Pipeline("temporary output", nullptr), fd_(fd), background_flush_(background_flush) {
    buffer_.reserve(CAPACITY);
}

void DescriptorPipeline::write(unsigned char const* data, size_t length) {
    if (error_ != 0)
        return;
    // Buffered bytes go out first, so a large block written directly still lands after them.
    if (buffer_.size() + length > CAPACITY)
        flush();
    if (length >= CAPACITY) {
        write_all(data, length);
        return;
    }
    buffer_.insert(buffer_.end(), data, data + length);
}

void DescriptorPipeline::flush() {
    write_all(buffer_.data(), buffer_.size());
    buffer_.clear();
}

void DescriptorPipeline::write_all(unsigned char const* data, std::size_t length) {
    while (length > 0 && error_ == 0) {
        const long long written = write_some(fd_, data, length);
        if (written < 0) {
            // An interrupted call is simply repeated; another error is kept and ends the loop.
            if (errno != EINTR)
                error_ = errno;
            continue;
        }
        // A call may take only part of the data; the loop sends the rest.
        data += written;
        length -= static_cast<std::size_t>(written);
        unflushed_ += static_cast<std::size_t>(written);
    }
    if (unflushed_ >= FLUSH_EVERY && error_ == 0) {
        background_flush_.request();
        unflushed_ = 0;
    }
}

} // namespace tandrel
