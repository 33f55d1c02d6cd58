#include "core/os/source_file.h"

#include "core/os/file_stat.h"
#include "core/refused.h"

#include <qpdf/QPDFSystemError.hh>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace tandrel {

SourceFile::SourceFile(std::string path) : path_(std::move(path)) {}

void RecentlyRead::note(SourceFile& file) {
    // Reads come in runs from one file: the common case needs no search of the list.
    if (!order_.empty() && order_.front() == &file)
        return;
    order_.remove(&file);
    order_.push_front(&file);
    if (order_.size() > capacity_) {
        order_.back()->close_file();
        order_.pop_back();
    }
}

void RecentlyRead::forget(const SourceFile& file) {
    order_.remove(const_cast<SourceFile*>(&file));
}

SourceFile::~SourceFile() {
    if (recent_)
        recent_->forget(*this);
    close_file();
}

int SourceFile::open_regular_file() {
    const int fd = open_descriptor();
    FileStat info{};
    if (stat_descriptor(fd, info) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        fail("examine");
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        if (failure_.empty())
            failure_ = NOT_A_PDF_MESSAGE;
        throw RefusedInput(NOT_A_PDF_MESSAGE);
    }
    finish_open(fd);
    FileIdentity found;
    try {
        found = identity_of(fd, info);
    } catch (const std::exception& error) {
        ::close(fd);
        if (failure_.empty())
            failure_ = error.what();
        throw;
    }
    if (size_ < 0) {
        size_ = static_cast<qpdf_offset_t>(info.st_size);
        identity_ = found;
    } else if (!(found == identity_)) {
        // Released and opened again, it is another file now, or this one rewritten.
        ::close(fd);
        fail_changed();
    }
    return fd;
}

int SourceFile::open_file() {
    if (changed_)
        fail_changed();
    if (fd_ < 0)
        fd_ = open_regular_file();
    return fd_;
}

void SourceFile::fail_changed() {
    changed_ = true;
    static const char* const CHANGED = "The file changed while it was being read.";
    if (failure_.empty())
        failure_ = CHANGED;
    throw std::runtime_error(CHANGED);
}

void SourceFile::fail(const std::string& operation) {
    const int error = errno;
    if (failure_.empty())
        failure_ = std::strerror(error);
    throw QPDFSystemError(operation + " " + path_, error);
}

void SourceFile::fail_in_system_words(const std::string& text) {
    if (failure_.empty())
        failure_ = text;
    // Only the text: it follows the file's name wherever it is shown, as strerror's does.
    throw std::runtime_error(text);
}

void SourceFile::close_file() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

void SourceFile::release(RecentlyRead* recent) {
    released_ = true;
    recent_ = recent;
    if (fd_ >= 0)
        done_reading_released();
    std::vector<char>().swap(window_);
    window_length_ = 0;
}

void SourceFile::done_reading_released() {
    if (recent_)
        recent_->note(*this);
    else
        close_file();
}

std::size_t SourceFile::read_at(int fd, char* out, std::size_t length, qpdf_offset_t offset) {
    std::size_t done = 0;
    while (done < length) {
        const std::size_t got =
            read_some(fd, out + done, length - done, offset + static_cast<qpdf_offset_t>(done));
        if (got == 0)
            break;
        done += got;
    }
    // An end before the size found at the first open: the file was cut short since. Taking
    // it for the end would let qpdf read on from a file that no longer is what it parsed,
    // and ask again and again for the bytes that went missing.
    if (done < length && offset + static_cast<qpdf_offset_t>(done) < size_)
        fail_changed();
    return done;
}

void SourceFile::survey(Span* span, bool counted) {
    survey_ = span;
    survey_counted_ = counted;
}

std::size_t SourceFile::read_span(char* out, std::size_t length, qpdf_offset_t offset) {
    const int fd = open_file();
    const std::size_t done = read_at(fd, out, length, offset);
    if (released_)
        done_reading_released();
    return done;
}

size_t SourceFile::read(char* out, size_t length) {
    last_offset = position_;
    if (survey_) {
        if (!survey_counted_ || position_ >= size_)
            return 0;
        if (!survey_->file) {
            survey_->file = this;
            survey_->offset = position_;
        } else if (survey_->file != this ||
                   survey_->offset + static_cast<qpdf_offset_t>(survey_->length) != position_) {
            survey_->in_one_piece = false;
        }
        const auto noted = static_cast<std::size_t>(
            std::min<qpdf_offset_t>(static_cast<qpdf_offset_t>(length), size_ - position_));
        survey_->length += noted;
        position_ += static_cast<qpdf_offset_t>(noted);
        return noted;
    }
    const int fd = open_file();
    std::size_t done = 0;
    if (released_) {
        done = read_at(fd, out, length, position_);
        position_ += static_cast<qpdf_offset_t>(done);
        done_reading_released();
        return done;
    }

    while (done < length) {
        const qpdf_offset_t window_end = window_start_ + static_cast<qpdf_offset_t>(window_length_);
        if (position_ >= window_start_ && position_ < window_end) {
            const std::size_t available = static_cast<std::size_t>(window_end - position_);
            const std::size_t take = std::min(available, length - done);
            std::memcpy(out + done, window_.data() + (position_ - window_start_), take);
            done += take;
            position_ += static_cast<qpdf_offset_t>(take);
            continue;
        }
        if (length - done >= WINDOW) {
            // Large reads (stream data) go straight to the caller's buffer.
            // All that was asked for, or all up to the end of the file.
            const std::size_t got = read_at(fd, out + done, length - done, position_);
            done += got;
            position_ += static_cast<qpdf_offset_t>(got);
            break;
        }
        if (position_ >= size_)
            break; // qpdf's parser often asks for more at the end of the file
        // Never larger than the file: hundreds of small sources each hold one.
        window_.resize(static_cast<std::size_t>(std::min<qpdf_offset_t>(size_, WINDOW)));
        // qpdf starts at the end of the file and then goes back to the cross-reference
        // table and the objects. So the window reaches back as far as the file's end
        // allows: a small file is read whole, once.
        const qpdf_offset_t span = static_cast<qpdf_offset_t>(WINDOW);
        window_start_ = std::clamp<qpdf_offset_t>(size_ - span, 0, position_);
        window_length_ = read_at(fd, window_.data(), window_.size(), window_start_);
        // The window holds the position (read_at fills it or fails), but never loop without
        // getting on.
        if (position_ >= window_start_ + static_cast<qpdf_offset_t>(window_length_))
            break;
    }
    return done;
}

void SourceFile::seek(qpdf_offset_t offset, int whence) {
    qpdf_offset_t target = offset;
    if (whence == SEEK_CUR) {
        target = position_ + offset;
    } else if (whence == SEEK_END) {
        open_file();
        target = size_ + offset;
        if (released_)
            done_reading_released();
    }
    if (target < 0)
        throw std::runtime_error(path_ + ": seek before the start of the file");
    position_ = target;
}

void SourceFile::unreadCh(char) {
    if (position_ > 0)
        --position_;
}

qpdf_offset_t SourceFile::findAndSkipNextEOL() {
    char chunk[4096];
    while (true) {
        const qpdf_offset_t start = tell();
        const std::size_t length = read(chunk, sizeof chunk);
        if (length == 0)
            return tell();
        const char* begin = chunk;
        const char* end = chunk + length;
        const char* eol = std::find_if(begin, end, [](char c) { return c == '\r' || c == '\n'; });
        if (eol == end)
            continue;
        const qpdf_offset_t result = start + (eol - begin);
        seek(result + 1, SEEK_SET);
        char c = 0;
        while (read(&c, 1) == 1) {
            if (c != '\r' && c != '\n') {
                unreadCh(c);
                break;
            }
        }
        return result;
    }
}

} // namespace tandrel
