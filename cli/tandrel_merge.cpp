// tandrel-merge: the merge engine for scripts and benchmarks.
#include "cli/merge_arguments.h"
#include "core/os/allocator.h"
#include "core/os/interrupt_cleanup.h"
#include "core/os/large_stack.h"
#include "core/os/open_file_limit.h"
#include "core/pdf/file_check.h"
#include "core/pdf/merge.h"
#include "core/refused.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#ifdef _WIN32
#include "core/names/names.h"
#include "core/names/path_rules.h"
#include "core/os/windows/windows_text.h"
#endif

namespace {

// One line of standard input, without its line break, into `password`; false at its end.
bool read_password_line(std::string& password) {
    password.clear();
    int c = 0;
    while ((c = std::getchar()) != EOF && c != '\n')
        password.push_back(static_cast<char>(c));
    if (!password.empty() && password.back() == '\r')
        password.pop_back();
    return c == '\n' || !password.empty();
}

// `args` are the arguments after the program name, as UTF-8 on Windows and as the system's
// bytes elsewhere.
int run(const std::vector<std::string>& args) {
    const auto parsed = tandrel_cli::parse_merge_arguments(args);
    if (parsed.help) {
        std::fputs(tandrel_cli::USAGE, stdout);
        return 0;
    }
    if (!parsed.usage_error.empty()) {
        std::fprintf(stderr, "tandrel-merge: %s\n", parsed.usage_error.c_str());
        return 2;
    }
    if (parsed.output.empty() && parsed.inputs.empty()) {
        std::fputs(tandrel_cli::USAGE, stderr);
        return 2;
    }
    if (parsed.output.empty()) {
        std::fputs("tandrel-merge: OUTPUT is empty; give the name of the PDF file to create.\n",
                   stderr);
        return 2;
    }
#ifdef _WIN32
    // Windows gives the reserved names (CON, COM1, ...) to devices whatever the folder and
    // extension, and a colon names a stream of another file: a merge written there is lost
    // or fails only at its end. The window's filename rules say so first, in its words.
    try {
        tandrel::output_name(tandrel::path_name(parsed.output));
    } catch (const tandrel::RefusedInput& error) {
        std::fprintf(stderr, "tandrel-merge: %s\n", error.what());
        return 1;
    }
#endif
    tandrel::tune_allocator();
    tandrel::raise_open_file_limit();
    tandrel::remove_temporary_files_when_interrupted();
    const std::string& output = parsed.output;
    std::vector<tandrel::MergeSource> inputs = parsed.inputs;
    for (const std::size_t k : parsed.password_from_stdin) {
        if (!read_password_line(inputs[k].password)) {
            std::fputs("tandrel-merge: --password - found no line on standard input.\n", stderr);
            return 2;
        }
    }
    std::vector<std::string> paths;
    for (const auto& input : inputs)
        paths.push_back(input.path);
    bool refused = false;
    // The window checks each file as it is added and lists every refusal; the merge stops at
    // the first. Reading every input twice, once to check and once to merge, made up a fifth
    // of a merge of many small files. So the full check, which opens every input, runs only
    // when the part that reads nothing fails or when the merge refuses: then it lists the
    // same refusals the window would have, and the merge's own message stands when it finds
    // none. Fewer than two inputs are left to the merge, which says how many are needed.
    const auto report_refusals = [&] {
        const auto errors = tandrel::check_sources(inputs);
        for (const auto& line : errors)
            std::fprintf(stderr, "tandrel-merge: %s\n", line.c_str());
        return !errors.empty();
    };
    try {
        // On a large stack, as in the window: qpdf recurses once per nested object.
        tandrel::run_with_large_stack([&] {
            const bool may_merge = inputs.size() < 2 || std::all_of(paths.begin(), paths.end(),
                                                                    tandrel::is_regular_file_path);
            if (!may_merge) {
                refused = report_refusals();
                if (refused)
                    return;
            }
            try {
                tandrel::MergeOptions options = parsed.options;
                options.leave_output_to_exit = true;
                tandrel::merge_sources(inputs, output, {}, options);
            } catch (const tandrel::RefusedInput&) {
                if (inputs.size() >= 2 && report_refusals()) {
                    refused = true;
                    return;
                }
                throw;
            }
        });
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tandrel-merge: %s\n", error.what());
        return 1;
    }
    if (refused)
        return 1;
    // The merge is written, synced and committed: end without destructors, which would
    // free the output document that the merge left alone for this.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(0);
}

} // namespace

#ifdef _WIN32
// The wide-character entry point: main's char arguments would be in the ANSI code page, which
// cannot spell every file name.
int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> args;
    for (int k = 1; k < argc; ++k)
        args.push_back(tandrel::utf8_text(argv[k]));
    return run(args);
}
#else
int main(int argc, char** argv) {
    return run(std::vector<std::string>(argv + 1, argv + argc));
}
#endif
