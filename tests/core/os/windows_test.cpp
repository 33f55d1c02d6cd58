// What only Windows does: its name and letter-case rules, tandrel-merge.exe's wide arguments,
// and its small main-thread stack. Built for Windows only (the tests run under Wine in CI).
#include "core/names/names.h"
#include "core/os/large_stack.h"
#include "core/os/windows/windows_text.h"
#include "core/pdf/merge.h"
#include "merge_outcome.h"
#include "odd_pdfs.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace tandrel;

namespace {

using Strings = std::vector<std::string>;

struct MergeRun {
    DWORD status = 0;
    std::string output; // stdout and stderr together, line ends as "\n"
};

// tandrel-merge.exe, which the build puts beside this program.
std::wstring merge_program() {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
    path.resize(path.find_last_of(L"\\/") + 1);
    return path + L"tandrel-merge.exe";
}

// Runs tandrel-merge.exe with `args` (UTF-8) through CreateProcessW, as a shell would.
MergeRun run_merge(const Strings& args) {
    const std::wstring program = merge_program();
    std::wstring line = L"\"" + program + L"\"";
    for (const auto& arg : args)
        line += L" \"" + wide_text(arg) + L"\"";
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE read_end = nullptr;
    HANDLE write_end = nullptr;
    MergeRun run;
    if (!CreatePipe(&read_end, &write_end, &inherit, 0)) {
        run.output = "CreatePipe: " + system_message(GetLastError());
        return run;
    }
    SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = write_end;
    startup.hStdError = write_end;
    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &startup, &process);
    CloseHandle(write_end);
    if (!started) {
        run.output = "CreateProcessW: " + system_message(GetLastError());
        CloseHandle(read_end);
        return run;
    }
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(read_end, buffer, sizeof buffer, &got, nullptr) && got > 0)
        run.output.append(buffer, got);
    CloseHandle(read_end);
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &run.status);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    run.output.erase(std::remove(run.output.begin(), run.output.end(), '\r'), run.output.end());
    return run;
}

std::string with_separator(std::string path, char separator) {
    std::replace_if(
        path.begin(), path.end(), [](char c) { return c == '/' || c == '\\'; }, separator);
    return path;
}

} // namespace

TEST(WindowsCommandLine, MergesFilesWhoseNamesTheAnsiCodePageCannotSpell) {
    TempFolder temp;
    const Strings sources = {temp.file("café.pdf"), temp.file("文档 😀.pdf")};
    fixtures::write_pdf(sources[0], {.label = "A"});
    fixtures::write_pdf(sources[1], {.label = "B", .pages = 2});
    const auto out = temp.file("résumé 𝄞.pdf");
    const MergeRun run = run_merge({out, sources[0], sources[1]});
    EXPECT_EQ(run.status, 0u);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(fixtures::page_texts(out), (Strings{"A-1", "B-1", "B-2"}));
    EXPECT_EQ(temp.names(), (Strings{"café.pdf", "résumé 𝄞.pdf", "文档 😀.pdf"}));
}

TEST(WindowsCommandLine, ReservedNamesAndColonsAreRefusedBeforeAnyWork) {
    struct Case {
        const char* name;
        const char* message;
    };
    const Case cases[] = {
        {"COM1.pdf", RESERVED_NAME_MESSAGE}, {"aux.pdf", RESERVED_NAME_MESSAGE},
        {"CON.pdf", RESERVED_NAME_MESSAGE},  {"lpt9.PDF", RESERVED_NAME_MESSAGE},
        {"nul", RESERVED_NAME_MESSAGE},      {"Con .pdf", RESERVED_NAME_MESSAGE},
        {"a:b.pdf", BAD_CHARACTERS_MESSAGE}, {"out.pdf.", TRAILING_PERIOD_MESSAGE},
    };
    TempFolder temp;
    fixtures::write_pdf(temp.file("a.pdf"), {.label = "A"});
    fixtures::write_pdf(temp.file("b.pdf"), {.label = "B"});
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // With sources that do not exist as well: the name is refused before anything is read.
        for (const auto& sources :
             {Strings{temp.file("a.pdf"), temp.file("b.pdf")},
              Strings{temp.file("missing 1.pdf"), temp.file("missing 2.pdf")}}) {
            Strings args = {temp.file(test.name)};
            args.insert(args.end(), sources.begin(), sources.end());
            const MergeRun run = run_merge(args);
            EXPECT_EQ(run.status, 1u);
            EXPECT_EQ(run.output, std::string("tandrel-merge: ") + test.message + "\n");
        }
    }
    EXPECT_EQ(temp.names(), (Strings{"a.pdf", "b.pdf"}));
}

TEST(WindowsNames, ADestinationTakenInOtherLetterCaseOrSpellingIsNeverReplaced) {
    TempFolder temp;
    const Strings sources = {temp.file("a.pdf"), temp.file("b.pdf")};
    fixtures::write_pdf(sources[0], {.label = "A"});
    fixtures::write_pdf(sources[1], {.label = "B"});
    fixtures::write_bytes(temp.file("Taken.pdf"), "kept");
    for (const auto& destination :
         {temp.file("TAKEN.PDF"), with_separator(temp.file("taken.pdf"), '/'),
          with_separator(temp.file("Taken.pdf"), '\\')}) {
        SCOPED_TRACE(destination);
        EXPECT_NE(merge_error(sources, destination), "");
        EXPECT_EQ(fixtures::read_bytes(temp.file("Taken.pdf")), "kept");
        EXPECT_EQ(temp.names(), (Strings{"Taken.pdf", "a.pdf", "b.pdf"}));
    }
}

TEST(WindowsNames, ASourceNamedInOtherLetterCaseOrSpellingIsNoDestination) {
    TempFolder temp;
    const Strings sources = {temp.file("Alpha.pdf"), temp.file("beta.pdf")};
    fixtures::write_pdf(sources[0], {.label = "A"});
    fixtures::write_pdf(sources[1], {.label = "B"});
    for (const auto& destination :
         {temp.file("ALPHA.PDF"), with_separator(temp.file("Beta.pdf"), '/'),
          with_separator(temp.file("alpha.pdf"), '\\')}) {
        SCOPED_TRACE(destination);
        EXPECT_EQ(merge_error(sources, destination), DESTINATION_IS_SOURCE_MESSAGE);
    }
    EXPECT_EQ(temp.names(), (Strings{"Alpha.pdf", "beta.pdf"}));
}

// The main thread of a Windows program has a stack of 2 MiB or less, which deep input
// overflows; the merges run on the large-stack thread, as the window and tandrel-merge run them.
TEST(WindowsStack, DeeplyNestedObjectsMergeOnTheLargeStackThread) {
    TempFolder temp;
    fixtures::write_pdf(temp.file("a.pdf"), {.label = "A"});
    fixtures::write_deeply_nested_pdf(temp.file("deep.pdf"), 100000);
    std::string message = "not run";
    run_with_large_stack([&] {
        message = merge_error({temp.file("a.pdf"), temp.file("deep.pdf")}, temp.file("out.pdf"));
    });
    EXPECT_EQ(message, "");
    EXPECT_EQ(fixtures::page_texts(temp.file("out.pdf")).size(), 2u);
}

// A source that cannot be opened is reported in Windows' own words, which its users know, not
// in the C runtime's ("No such file or directory").
TEST(WindowsFiles, ASourceThatCannotBeOpenedIsToldInWindowsWords) {
    TempFolder temp;
    fixtures::write_pdf(temp.file("a.pdf"), {.label = "A"});
    fixtures::write_pdf(temp.file("locked.pdf"), {.label = "L"});
    // Held open by another program that lets no one else read it.
    const HANDLE holder = CreateFileW(wide_text(temp.file("locked.pdf")).c_str(), GENERIC_READ, 0,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE) << system_message(GetLastError());
    const struct {
        const char* name;
        DWORD error;
    } cases[] = {{"gone.pdf", ERROR_FILE_NOT_FOUND}, {"locked.pdf", ERROR_SHARING_VIOLATION}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(merge_error({temp.file("a.pdf"), temp.file(test.name)}, temp.file("out.pdf")),
                  std::string(test.name) + ": " + system_message(test.error));
    }
    CloseHandle(holder);
    EXPECT_EQ(temp.names(), (Strings{"a.pdf", "locked.pdf"}));
}

// While it is written, the merged file is a hidden file beside the user's (Explorer shows no
// half-written file); the file it becomes is an ordinary one. (Wine shows names starting with a
// dot as hidden unless its prefix says otherwise, which scripts/windows-build.sh sets.)
TEST(WindowsFiles, TheFileBeingWrittenIsHiddenAndTheMergedFileIsNot) {
    TempFolder temp;
    fixtures::write_pdf(temp.file("a.pdf"), {.label = "A"});
    fixtures::write_pdf(temp.file("b.pdf"), {.label = "B"});
    Strings written;
    std::vector<DWORD> attributes;
    const auto message =
        merge_error({temp.file("a.pdf"), temp.file("b.pdf")}, temp.file("out.pdf"), [&](int p) {
            if (p <= 90 || !written.empty())
                return;
            for (const auto& name : temp.names())
                if (name.rfind(".tandrel-", 0) == 0) {
                    written.push_back(name);
                    attributes.push_back(GetFileAttributesW(wide_text(temp.file(name)).c_str()));
                }
        });
    ASSERT_EQ(message, "");
    ASSERT_EQ(written.size(), 1u);
    ASSERT_NE(attributes[0], INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(attributes[0] & FILE_ATTRIBUTE_HIDDEN) << written[0];
    const DWORD merged = GetFileAttributesW(wide_text(temp.file("out.pdf")).c_str());
    ASSERT_NE(merged, INVALID_FILE_ATTRIBUTES);
    EXPECT_FALSE(merged & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(temp.names(), (Strings{"a.pdf", "b.pdf", "out.pdf"}));
}

// tandrel-merge.exe declares itself able to take paths over 260 characters, so that Windows
// (with long paths enabled) lets its wide path calls through.
TEST(WindowsCommandLine, DeclaresLongPathAwareness) {
    const HMODULE program =
        LoadLibraryExW(merge_program().c_str(), nullptr,
                       LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(program, nullptr) << system_message(GetLastError());
    const HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_NE(found, nullptr) << "no manifest";
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(program, found)));
    const std::string manifest(bytes, SizeofResource(program, found));
    FreeLibrary(program);
    const auto at = manifest.find("<longPathAware");
    ASSERT_NE(at, std::string::npos) << manifest;
    EXPECT_EQ(manifest.substr(manifest.find('>', at) + 1, 4), "true");
}
