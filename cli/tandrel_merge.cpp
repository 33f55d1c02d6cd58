// tandrel-merge: the merge engine for scripts and benchmarks.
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

const char* const USAGE =
    "Usage: tandrel-merge OUTPUT.pdf INPUT.pdf [--pages PAGES] INPUT.pdf...\n"
    "\n"
    "Combines the input PDFs, in the order given, into a new file OUTPUT.pdf.\n"
    "--pages after an input takes only those of its pages, in that order: numbers and\n"
    "ranges separated by commas, z for the last page, a range may run backwards\n"
    "(\"1-3,7,10-z\", \"z-1\").\n"
    "Bookmarks, links and form fields are kept; each input's form fields are placed\n"
    "under \"document_N\", N being its position. The inputs are only read.\n"
    "OUTPUT.pdf must not exist yet: an existing file is never replaced.\n"
    "\n"
    "Prints nothing on success. On failure prints the reason and exits with status 1;\n"
    "wrong usage exits with status 2.\n";

// `args` are the arguments after the program name, as UTF-8 on Windows and as the system's
// bytes elsewhere.
int run(const std::vector<std::string>& args) {
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    std::size_t first = 0;
    if (!args.empty() && args[0] == "--")
        first = 1;
    if (args.size() < first + 1) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    if (args[first].empty()) {
        std::fputs("tandrel-merge: OUTPUT is empty; give the name of the PDF file to create.\n",
                   stderr);
        return 2;
    }
#ifdef _WIN32
    // Windows gives the reserved names (CON, COM1, ...) to devices whatever the folder and
    // extension, and a colon names a stream of another file: a merge written there is lost
    // or fails only at its end. The window's filename rules say so first, in its words.
    try {
        tandrel::output_name(tandrel::path_name(args[first]));
    } catch (const tandrel::RefusedInput& error) {
        std::fprintf(stderr, "tandrel-merge: %s\n", error.what());
        return 1;
    }
#endif
    tandrel::tune_allocator();
    tandrel::raise_open_file_limit();
    tandrel::remove_temporary_files_when_interrupted();
    const std::string output = args[first];
    std::vector<std::string> inputs;
    std::vector<std::string> page_choices;
    for (std::size_t k = first + 1; k < args.size(); ++k) {
        if (args[k] != "--pages") {
            inputs.push_back(args[k]);
            page_choices.emplace_back();
            continue;
        }
        if (inputs.empty() || k + 1 == args.size() || !page_choices.back().empty()) {
            std::fputs("tandrel-merge: --pages follows an input, once, and is followed by the "
                       "pages to take.\n",
                       stderr);
            return 2;
        }
        page_choices.back() = args[++k];
    }
    bool refused = false;
    // The window checks each file as it is added and lists every refusal; the merge stops at
    // the first. Reading every input twice, once to check and once to merge, made up a fifth
    // of a merge of many small files. So the full check, which opens every input, runs only
    // when the part that reads nothing fails or when the merge refuses: then it lists the
    // same refusals the window would have, and the merge's own message stands when it finds
    // none. Fewer than two inputs are left to the merge, which says how many are needed.
    const auto report_refusals = [&] {
        const auto checked = tandrel::check_files(inputs);
        for (const auto& line : checked.errors)
            std::fprintf(stderr, "tandrel-merge: %s\n", line.c_str());
        return !checked.errors.empty();
    };
    try {
        // On a large stack, as in the window: qpdf recurses once per nested object.
        tandrel::run_with_large_stack([&] {
            const bool may_merge = inputs.size() < 2 || std::all_of(inputs.begin(), inputs.end(),
                                                                    tandrel::has_pdf_name_and_kind);
            if (!may_merge) {
                refused = report_refusals();
                if (refused)
                    return;
            }
            try {
                tandrel::MergeOptions options;
                options.leave_output_to_exit = true;
                options.page_choices = page_choices;
                tandrel::merge_pdfs(inputs, output, {}, options);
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
