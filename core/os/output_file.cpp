#include "core/os/output_file.h"

#include "core/names/path_rules.h"

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <stdexcept>
#include <sys/stat.h>
#include <vector>

#ifdef _WIN32
#include "core/os/windows_text.h"
#include <io.h>
#else
#include <unistd.h>
#endif

namespace tandrel {

namespace {

[[noreturn]] void throw_os_error(const std::string& what, int error) {
    throw std::runtime_error(what + ": " + std::strerror(error));
}

#ifdef _WIN32

[[noreturn]] void throw_system_error(const std::string& what, DWORD error) {
    throw std::runtime_error(what + ": " + system_message(error));
}

long long write_some(int fd, const unsigned char* data, std::size_t length) {
    const auto chunk = static_cast<unsigned>(std::min<std::size_t>(length, 1u << 30));
    return ::_write(fd, data, chunk);
}
int sync_file(int fd) {
    return ::_commit(fd);
}
// For the flush on another thread while the file is written: _commit holds the C runtime's
// lock on the descriptor while it flushes, which would stop the writer meanwhile. The
// handle below it can be flushed while the writer goes on.
int flush_beside_writer(int fd) {
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
    return ::FlushFileBuffers(handle) ? 0 : EIO;
}
int close_file(int fd) {
    return ::_close(fd);
}
void remove_file(const std::string& path) {
    ::_wunlink(wide_text(path).c_str());
}

// Creates the file exclusively and returns a C runtime descriptor for it, or -1 when the name
// is taken. FILE_SHARE_DELETE lets an interrupted program remove the file while it is open.
int create_new_file(const std::string& path, const std::string& folder) {
    const HANDLE handle =
        CreateFileW(wide_text(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                    nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
            return -1;
        throw_system_error("Could not create a file in " + folder, error);
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        throw_os_error("Could not create a file in " + folder, EMFILE);
    }
    return fd;
}

#else

long long write_some(int fd, const unsigned char* data, std::size_t length) {
    return ::write(fd, data, length);
}
int sync_file(int fd) {
    return ::fsync(fd);
}
int flush_beside_writer(int fd) {
    return sync_file(fd) == 0 ? 0 : errno;
}
int close_file(int fd) {
    return ::close(fd);
}
void remove_file(const std::string& path) {
    ::unlink(path.c_str());
}

// Creates the file exclusively, readable and writable by its owner only, and returns its
// descriptor, or -1 when the name is taken.
int create_new_file(const std::string& path, const std::string& folder) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST)
        throw_os_error("Could not create a file in " + folder, errno);
    return fd;
}

#endif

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
    DescriptorPipeline(int fd, BackgroundFlush& background_flush)
        : Pipeline("temporary output", nullptr), fd_(fd), background_flush_(background_flush) {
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

    // qpdf's writer finishes its pipelines after every stream, which would mean one write
    // call per stream; the buffer is written when full and by flush() at the end instead.
    void finish() override {}

    // Writes what is still buffered. Call once the writer has returned.
    void flush() {
        write_all(buffer_.data(), buffer_.size());
        buffer_.clear();
    }

    // The errno of the first failed write, or 0.
    int first_error() const { return error_; }

private:
    static constexpr std::size_t CAPACITY = 1 << 16;
    static constexpr std::size_t FLUSH_EVERY = std::size_t{16} << 20;

    void write_all(unsigned char const* data, std::size_t length) {
        while (length > 0 && error_ == 0) {
            const long long written = write_some(fd_, data, length);
            if (written < 0) {
                if (errno != EINTR)
                    error_ = errno;
                continue;
            }
            data += written;
            length -= static_cast<std::size_t>(written);
            unflushed_ += static_cast<std::size_t>(written);
        }
        if (unflushed_ >= FLUSH_EVERY && error_ == 0) {
            background_flush_.request();
            unflushed_ = 0;
        }
    }

    int fd_;
    int error_ = 0;
    std::size_t unflushed_ = 0;
    std::vector<unsigned char> buffer_;
    BackgroundFlush& background_flush_;
};

std::string join(const std::string& folder, const std::string& name) {
    if (folder.empty() || folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

} // namespace

TemporaryOutput::TemporaryOutput(const std::string& destination) : destination_(destination) {
    const std::string folder = path_folder(destination);
    static constexpr char LETTERS[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device entropy;
    std::mt19937 random(entropy());
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string unique(6, 'X');
        for (char& c : unique)
            c = LETTERS[random() % (sizeof LETTERS - 1)];
        path_ = join(folder, ".tandrel-" + unique + ".tmp");
        // Covered before it exists, so that no moment passes in which an interrupt would
        // leave the file behind.
        removal_on_interrupt_.emplace(path_);
        fd_ = create_new_file(path_, folder);
        if (fd_ >= 0)
            return;
        removal_on_interrupt_.reset();
    }
    path_.clear();
    throw_os_error("Could not create a file in " + folder, EEXIST);
}

TemporaryOutput::~TemporaryOutput() {
    close_quietly();
    if (!committed_ && !path_.empty())
        remove_file(path_);
}

int TemporaryOutput::flush_file() {
    return flush_beside_writer(fd_);
}

void TemporaryOutput::close_quietly() {
    // Never close the descriptor under a flush still running on it.
    background_flush_.finish();
    if (fd_ >= 0) {
        close_file(fd_);
        fd_ = -1;
    }
}

void TemporaryOutput::write(QPDFWriter& writer) {
    DescriptorPipeline pipeline(fd_, background_flush_);
    try {
        writer.setOutputPipeline(&pipeline);
        writer.write();
        pipeline.flush();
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
    // The rest goes to disk while the caller reads the file back.
    background_flush_.request();
}

void TemporaryOutput::force_to_disk() {
    if (fd_ < 0)
        return;
    // Linux reports a failed write-back once per open file, to the first flush that asks;
    // when that was a background one, the last flush succeeds. So its failure counts.
    const int background_error = background_flush_.finish();
    if (background_error != 0) {
        close_quietly();
        throw_os_error("Could not save " + destination_, background_error);
    }
    if (sync_file(fd_) != 0) {
        const int error = errno;
        close_quietly();
        throw_os_error("Could not save " + destination_, error);
    }
    const int fd = fd_;
    fd_ = -1;
    if (close_file(fd) != 0)
        throw_os_error("Could not save " + destination_, errno);
}

namespace {

// The destination's own folder with the name "<base> (<number>).pdf", where a destination that
// is itself such an alternative counts on from its number: "Report (2).pdf" is followed by
// "Report (3).pdf", not by "Report (2) (2).pdf".
struct Alternatives {
    explicit Alternatives(const std::string& destination)
        : folder(path_folder(destination)), base(path_stem(destination)) {
        const auto open = base.rfind(" (");
        if (open == std::string::npos || base.back() != ')')
            return;
        const std::string digits = base.substr(open + 2, base.size() - open - 3);
        if (digits.empty() || digits.size() > 9 || digits[0] == '0' ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            return;
        const long number = std::stol(digits);
        if (number < 2)
            return;
        base.resize(open);
        next = number + 1;
    }

    std::string take() { return join(folder, base + " (" + std::to_string(next++) + ").pdf"); }

    std::string folder;
    std::string base;
    long next = 2;
};

} // namespace

const std::string& TemporaryOutput::commit(NameTaken when_taken) {
    force_to_disk();
    // Others may keep taking names, but not forever; past this the last failure stands.
    constexpr int ATTEMPTS = 1000;
    Alternatives alternatives(destination_);
    for (int attempt = 1;; ++attempt) {
        if (commit_unless_taken(path_, destination_)) {
            committed_ = true;
            return destination_;
        }
        if (when_taken == NameTaken::Fail || attempt == ATTEMPTS)
            throw_name_taken(destination_);
        destination_ = alternatives.take();
    }
}

void commit_without_replacing(const std::string& written, const std::string& destination) {
    if (!commit_unless_taken(written, destination))
        throw_name_taken(destination);
}

#ifdef _WIN32

void throw_name_taken(const std::string& destination) {
    throw_system_error("Could not save " + destination, ERROR_FILE_EXISTS);
}

bool commit_unless_taken(const std::string& written, const std::string& destination) {
    // Without MOVEFILE_REPLACE_EXISTING the rename fails when the destination exists.
    if (MoveFileExW(wide_text(written).c_str(), wide_text(destination).c_str(),
                    MOVEFILE_WRITE_THROUGH))
        return true;
    const DWORD error = GetLastError();
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS)
        return false;
    throw_system_error("Could not save " + destination, error);
}

#else

namespace {

bool links_unsupported(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOTSUP || error == ENOSYS;
}

enum class Rename { Done, NameTaken, Unsupported };

Rename rename_no_replace(const std::string& from, const std::string& to) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return Rename::Done;
    if (errno == EEXIST)
        return Rename::NameTaken;
    if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)
        return Rename::Unsupported;
    throw_os_error("Could not save " + to, errno);
#else
    (void)from;
    (void)to;
    return Rename::Unsupported;
#endif
}

bool rename_over_reserved_name(const std::string& from, const std::string& to) {
    const int placeholder = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (placeholder < 0) {
        if (errno == EEXIST)
            return false;
        throw_os_error("Could not save " + to, errno);
    }
    ::close(placeholder);
    if (::rename(from.c_str(), to.c_str()) != 0) {
        const int error = errno;
        ::unlink(to.c_str()); // our own empty placeholder
        throw_os_error("Could not save " + to, error);
    }
    return true;
}

} // namespace

void throw_name_taken(const std::string& destination) {
    throw_os_error("Could not save " + destination, EEXIST);
}

bool commit_unless_taken(const std::string& written, const std::string& destination) {
    if (::link(written.c_str(), destination.c_str()) == 0) {
        // The file is saved under its name now; a failure here leaves a second name for it,
        // which the caller's clean-up tries once more to remove.
        if (::unlink(written.c_str()) != 0)
            throw_os_error("Could not finish saving " + destination, errno);
        return true;
    }
    const int link_error = errno;
    if (link_error == EEXIST)
        return false;
    if (!links_unsupported(link_error))
        throw_os_error("Could not save " + destination, link_error);
    switch (rename_no_replace(written, destination)) {
    case Rename::Done:
        return true;
    case Rename::NameTaken:
        return false;
    case Rename::Unsupported:
        break;
    }
    return rename_over_reserved_name(written, destination);
}

#endif

} // namespace tandrel
