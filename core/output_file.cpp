#include "core/output_file.h"

#include "core/path_rules.h"

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDFWriter.hh>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#endif

namespace tandrel {

namespace {

[[noreturn]] void throw_os_error(const std::string& what, int error) {
    throw std::runtime_error(what + ": " + std::strerror(error));
}

// Writes to a file descriptor and keeps the first failure for the caller. stdio hides a
// full disk: fwrite and fflush can succeed there while the file ends up truncated.
//
// Nothing here throws: qpdf's writer finishes its stream pipelines from destructors, so an
// exception thrown from write() or finish() can end the program. The first error is kept,
// everything after it is dropped, and `first_error()` tells once the writer has returned.
class DescriptorPipeline : public Pipeline {
public:
    explicit DescriptorPipeline(int fd) : Pipeline("temporary output", nullptr), fd_(fd) {
        buffer_.reserve(CAPACITY);
    }

    void write(unsigned char const* data, size_t length) override {
        if (error_ != 0)
            return;
        if (buffer_.size() + length > CAPACITY)
            flush();
        if (length >= CAPACITY) {
            write_all(data, length);
            return;
        }
        buffer_.insert(buffer_.end(), data, data + length);
    }

    void finish() override { flush(); }

    // The errno of the first failed write, or 0.
    int first_error() const { return error_; }

private:
    static constexpr std::size_t CAPACITY = 1 << 16;

    void flush() {
        write_all(buffer_.data(), buffer_.size());
        buffer_.clear();
    }

    void write_all(unsigned char const* data, std::size_t length) {
        while (length > 0 && error_ == 0) {
            const ssize_t written = ::write(fd_, data, length);
            if (written < 0) {
                if (errno != EINTR)
                    error_ = errno;
                continue;
            }
            data += written;
            length -= static_cast<std::size_t>(written);
        }
    }

    int fd_;
    int error_ = 0;
    std::vector<unsigned char> buffer_;
};

std::string join(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

} // namespace

TemporaryOutput::TemporaryOutput(const std::string& destination) : destination_(destination) {
    const std::string folder = path_folder(destination);
    std::string pattern = join(folder, ".tandrel-XXXXXX.tmp");
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // mkostemps creates the file exclusively, with mode 0600.
    fd_ = ::mkostemps(buffer.data(), 4, O_CLOEXEC);
    if (fd_ < 0)
        throw_os_error("Could not create a file in " + folder, errno);
    path_ = buffer.data();
}

TemporaryOutput::~TemporaryOutput() {
    close_quietly();
    if (!committed_ && !path_.empty())
        ::unlink(path_.c_str());
}

void TemporaryOutput::close_quietly() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

void TemporaryOutput::write(QPDFWriter& writer) {
    DescriptorPipeline pipeline(fd_);
    try {
        writer.setOutputPipeline(&pipeline);
        writer.write();
    } catch (...) {
        close_quietly();
        // A failed write usually makes qpdf stumble later on; the disk's reason comes first.
        if (pipeline.first_error() != 0)
            throw_os_error("Could not write " + destination_, pipeline.first_error());
        throw;
    }
    if (pipeline.first_error() != 0) {
        close_quietly();
        throw_os_error("Could not write " + destination_, pipeline.first_error());
    }
    if (::fsync(fd_) != 0) {
        const int error = errno;
        close_quietly();
        throw_os_error("Could not save " + destination_, error);
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        throw_os_error("Could not save " + destination_, errno);
}

void TemporaryOutput::commit() {
    commit_without_replacing(path_, destination_);
    committed_ = true;
}

#ifdef _WIN32

void commit_without_replacing(const std::string& written, const std::string& destination) {
    // Without MOVEFILE_REPLACE_EXISTING the rename fails when the destination exists.
    const auto wide = [](const std::string& text) {
        const int length = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
        std::wstring out(static_cast<std::size_t>(length), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, out.data(), length);
        return out;
    };
    if (!MoveFileExW(wide(written).c_str(), wide(destination).c_str(), MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = GetLastError();
        char message[512] = {};
        FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                       0, message, sizeof message, nullptr);
        throw std::runtime_error("Could not save " + destination + ": " + message);
    }
}

#else

namespace {

bool links_unsupported(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOTSUP || error == ENOSYS;
}

// Returns false when the file system does not offer a no-replace rename.
bool rename_no_replace(const std::string& from, const std::string& to) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)
        return false;
    throw_os_error("Could not save " + to, errno);
#else
    (void)from;
    (void)to;
    return false;
#endif
}

void rename_over_reserved_name(const std::string& from, const std::string& to) {
    const int placeholder = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (placeholder < 0)
        throw_os_error("Could not save " + to, errno);
    ::close(placeholder);
    if (::rename(from.c_str(), to.c_str()) != 0) {
        const int error = errno;
        ::unlink(to.c_str()); // our own empty placeholder
        throw_os_error("Could not save " + to, error);
    }
}

} // namespace

void commit_without_replacing(const std::string& written, const std::string& destination) {
    if (::link(written.c_str(), destination.c_str()) == 0) {
        // The file is saved under its name now; a failure here leaves a second name for it,
        // which the caller's clean-up tries once more to remove.
        if (::unlink(written.c_str()) != 0)
            throw_os_error("Could not finish saving " + destination, errno);
        return;
    }
    const int link_error = errno;
    if (!links_unsupported(link_error))
        throw_os_error("Could not save " + destination, link_error);
    if (rename_no_replace(written, destination))
        return;
    rename_over_reserved_name(written, destination);
}

#endif

} // namespace tandrel
