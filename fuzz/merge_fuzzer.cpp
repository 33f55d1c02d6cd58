// libFuzzer target: arbitrary bytes as a PDF, checked like a dropped file and, when accepted,
// merged with an ordinary PDF. Any exception is a refusal; a crash, leak, hang or sanitizer
// report is a finding.
#include "core/file_check.h"
#include "core/merge.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

const char* const PLAIN_PDF =
    "%PDF-1.4\n"
    "1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
    "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
    "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >> endobj\n"
    "trailer << /Root 1 0 R >>\n%%EOF\n";

struct Workspace {
    std::string folder;
    Workspace() {
        char pattern[] = "/tmp/tandrel-fuzz-XXXXXX";
        folder = ::mkdtemp(pattern);
        write(folder + "/plain.pdf", PLAIN_PDF, std::char_traits<char>::length(PLAIN_PDF));
    }
    static void write(const std::string& path, const void* data, std::size_t size) {
        FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Workspace workspace;
    const std::string input = workspace.folder + "/input.pdf";
    const std::string output = workspace.folder + "/out.pdf";
    Workspace::write(input, data, size);
    try {
        tandrel::check_file(input);
        tandrel::merge_pdfs({workspace.folder + "/plain.pdf", input}, output);
    } catch (const std::exception&) {
    }
    std::remove(output.c_str());
    return 0;
}
