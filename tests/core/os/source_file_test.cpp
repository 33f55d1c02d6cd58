#include "core/os/source_file.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"
#include "utf8_path.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <unistd.h>

using namespace tandrel;

namespace {

std::string pattern_bytes(std::size_t size) {
    std::string bytes(size, '\0');
    std::mt19937 random(static_cast<unsigned>(size));
    for (auto& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

std::string read_at(SourceFile& file, qpdf_offset_t offset, std::size_t length) {
    std::string out(length, '\0');
    file.seek(offset, SEEK_SET);
    out.resize(file.read(out.data(), length));
    return out;
}

// The names of the files in `folder` that this process holds open, as the system lists them.
std::set<std::string> open_in(const std::string& folder) {
    std::set<std::string> names;
#ifdef _WIN32
    // Windows lists no process's open files, but one that the C runtime holds open (shared
    // for reading and writing, not for deleting) cannot be renamed, which tells the same.
    for (const auto& entry : std::filesystem::directory_iterator(fs_path(folder))) {
        const std::wstring name = entry.path().wstring();
        const std::wstring moved = name + L".moved";
        if (::_wrename(name.c_str(), moved.c_str()) == 0)
            ::_wrename(moved.c_str(), name.c_str());
        else
            names.insert(utf8_string(entry.path().filename()));
    }
    return names;
#endif
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const auto target = std::filesystem::read_symlink(entry.path(), error);
        if (!error && target.parent_path() == folder)
            names.insert(target.filename().string());
    }
    return names;
}

} // namespace

// The reads qpdf makes: the end first, then back to the table and the objects, small pieces
// and whole streams, and reads at and past the end. Every answer must be the file's bytes.
TEST(SourceFileReads, GiveTheFilesBytesWhereverQpdfReads) {
    TempFolder temp;
    for (const std::size_t size : {std::size_t{1}, std::size_t{1000}, std::size_t{65535},
                                   std::size_t{65536}, std::size_t{65537}, std::size_t{300000}}) {
        SCOPED_TRACE(size);
        const std::string path = temp.file(std::to_string(size) + ".pdf");
        const std::string bytes = pattern_bytes(size);
        fixtures::write_bytes(path, bytes);
        for (const bool released : {false, true}) {
            SCOPED_TRACE(released);
            SourceFile file(path);
            if (released)
                file.release();
            file.seek(-std::min<qpdf_offset_t>(1024, static_cast<qpdf_offset_t>(size)), SEEK_END);
            const qpdf_offset_t tail = file.tell();
            EXPECT_EQ(read_at(file, tail, 1024), bytes.substr(static_cast<std::size_t>(tail)));
            std::mt19937 random(7);
            for (int k = 0; k < 200; ++k) {
                const std::size_t offset = random() % (size + 10);
                const std::size_t length = k % 10 == 0 ? random() % 200000 : random() % 300;
                const std::string expected =
                    offset < size ? bytes.substr(offset, length) : std::string();
                ASSERT_EQ(read_at(file, static_cast<qpdf_offset_t>(offset), length), expected)
                    << "offset " << offset << " length " << length;
                // The stream copier's reads, which leave the position alone.
                const qpdf_offset_t position = file.tell();
                std::string span(length, '\0');
                span.resize(
                    file.read_span(span.data(), length, static_cast<qpdf_offset_t>(offset)));
                ASSERT_EQ(span, expected) << "span at " << offset << " length " << length;
                ASSERT_EQ(file.tell(), position);
            }
            EXPECT_EQ(read_at(file, static_cast<qpdf_offset_t>(size), 10), "");
        }
    }
}

// An end of the file before the end it had when it was opened is no end: the file was cut
// short. Every read from then on fails, so that qpdf, which asks again where a read came
// back empty, cannot go on reading forever, nor from a file other than the one it parsed.
TEST(SourceFileReads, AFileThatShrankFailsEveryReadFromThenOn) {
    TempFolder temp;
    const std::string path = temp.file("shrinks.pdf");
    const std::string bytes = pattern_bytes(200000);
    fixtures::write_bytes(path, bytes);
    SourceFile file(path);
    EXPECT_EQ(read_at(file, 0, 100), bytes.substr(0, 100));
    ASSERT_EQ(::truncate(path.c_str(), 1000), 0);
    EXPECT_FALSE(file.changed());
    // Past the new end, through the window and past it; then before it, which would read.
    for (const auto& [offset, length] :
         std::vector<std::pair<qpdf_offset_t, std::size_t>>{{150000, 100}, {900, 200000}}) {
        EXPECT_THROW(read_at(file, offset, length), std::runtime_error);
        EXPECT_TRUE(file.changed());
    }
    EXPECT_THROW(read_at(file, 0, 10), std::runtime_error);
    char buffer[200];
    EXPECT_THROW(file.read_span(buffer, sizeof buffer, 0), std::runtime_error);
    EXPECT_EQ(file.failure(), "The file changed while it was being read.");
    // Where the file ends as it did when it was opened, the end is no change.
    SourceFile whole(path);
    EXPECT_EQ(read_at(whole, 900, 200), bytes.substr(900, 100));
    EXPECT_FALSE(whole.changed());
}

// Released sources hold descriptors only while they are among the most recently read, and
// every read still gives the file's bytes.
TEST(SourceFileReads, ReleasedFilesStayOpenOnlyWhileAmongTheMostRecentlyRead) {
    TempFolder temp;
    RecentlyRead recent(2);
    std::vector<std::unique_ptr<SourceFile>> files;
    std::vector<std::string> contents;
    for (int k = 0; k < 4; ++k) {
        const std::string name = std::to_string(k) + ".pdf";
        contents.push_back(pattern_bytes(1000 + static_cast<std::size_t>(k)));
        fixtures::write_bytes(temp.file(name), contents.back());
        files.push_back(std::make_unique<SourceFile>(temp.file(name)));
        ASSERT_EQ(read_at(*files.back(), 0, 10), contents.back().substr(0, 10));
        files.back()->release(&recent);
    }
    EXPECT_EQ(open_in(temp.path()), (std::set<std::string>{"2.pdf", "3.pdf"}));

    const struct {
        int read;
        std::set<std::string> open_after;
    } steps[] = {
        {0, {"0.pdf", "3.pdf"}}, {3, {"0.pdf", "3.pdf"}}, {1, {"1.pdf", "3.pdf"}},
        {0, {"0.pdf", "1.pdf"}}, {2, {"0.pdf", "2.pdf"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.read);
        const auto k = static_cast<std::size_t>(step.read);
        EXPECT_EQ(read_at(*files[k], 500, 600), contents[k].substr(500, 600));
        EXPECT_EQ(open_in(temp.path()), step.open_after);
    }
    files[2].reset();
    EXPECT_EQ(open_in(temp.path()), std::set<std::string>{"0.pdf"});
    char read = 0;
    EXPECT_EQ(files[3]->read_span(&read, 1, 7), 1u);
    EXPECT_EQ(read, contents[3][7]);
    EXPECT_EQ(open_in(temp.path()), (std::set<std::string>{"0.pdf", "3.pdf"}));
}

// A released source opens its file again for each read. Another file put under its name in
// between, even one with the same bytes, is not the file that was parsed.
TEST(SourceFileReads, AReleasedFileFoundReplacedWhenOpenedAgainFails) {
    TempFolder temp;
    const std::string path = temp.file("swapped.pdf");
    const std::string bytes = pattern_bytes(5000);
    fixtures::write_bytes(path, bytes);
    SourceFile file(path);
    EXPECT_EQ(read_at(file, 0, 100), bytes.substr(0, 100));
    file.release();
    EXPECT_EQ(read_at(file, 100, 100), bytes.substr(100, 100));

    fixtures::write_bytes(temp.file("copy"), bytes);
    // With the time of the last write put back, as copying programs do.
    std::filesystem::last_write_time(fs_path(temp.file("copy")),
                                     std::filesystem::last_write_time(fs_path(path)));
#ifdef _WIN32
    // And the creation time, which Windows lets a program set: only the file id is left.
    {
        const auto times_of = [](const std::string& name, DWORD access) {
            return ::CreateFileW(fs_path(name).c_str(), access, FILE_SHARE_READ, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        };
        const HANDLE original = times_of(path, GENERIC_READ);
        const HANDLE copy = times_of(temp.file("copy"), FILE_WRITE_ATTRIBUTES);
        FILETIME created{}, written{};
        ASSERT_TRUE(::GetFileTime(original, &created, nullptr, &written));
        ASSERT_TRUE(::SetFileTime(copy, &created, nullptr, &written));
        ::CloseHandle(original);
        ::CloseHandle(copy);
    }
#endif
    // Replacing the name, on Windows as well (where rename() will not).
    std::filesystem::rename(fs_path(temp.file("copy")), fs_path(path));
    EXPECT_THROW(read_at(file, 200, 100), std::runtime_error);
    EXPECT_TRUE(file.changed());
}
