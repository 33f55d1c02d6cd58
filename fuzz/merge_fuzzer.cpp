// libFuzzer target: arbitrary bytes as a PDF, checked like a dropped file and, when accepted,
// merged after a small form (so the input's form, names and links meet another source's) and
// again after itself; then once more with a page choice that leaves its first page out and
// keeps the rest backwards, and with blank pages for double-sided printing (so what left-out
// pages held meets what kept ones hold). Any exception is a refusal; a crash, leak, hang or
// sanitizer report is a finding.
#include "core/pdf/file_check.h"
#include "core/pdf/merge.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

const char* const FORM_PDF =
    "%PDF-1.4\n"
    "1 0 obj << /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [4 0 R] /DA (/F1 0 Tf 0 g) "
    "/DR << /Font << /F1 5 0 R >> >> >> >> endobj\n"
    "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
    "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Annots [4 0 R] >> endobj\n"
    "4 0 obj << /Type /Annot /Subtype /Widget /FT /Tx /T (Name) /V (Ann) /Rect [72 500 300 530] "
    "/DA (/F1 12 Tf 0 g) /P 3 0 R >> endobj\n"
    "5 0 obj << /Type /Font /Subtype /Type1 /BaseFont /Courier >> endobj\n"
    "trailer << /Root 1 0 R >>\n%%EOF\n";

struct Workspace {
    std::string folder;
    std::string form;
    std::string input;
    std::string output;
    Workspace() {
        char pattern[] = "/tmp/tandrel-fuzz-XXXXXX";
        folder = ::mkdtemp(pattern);
        form = folder + "/form.pdf";
        input = folder + "/input.pdf";
        output = folder + "/out.pdf";
        write(form, FORM_PDF, std::char_traits<char>::length(FORM_PDF));
    }
    ~Workspace() {
        for (const auto* path : {&form, &input, &output})
            std::remove(path->c_str());
        ::rmdir(folder.c_str());
    }
    static void write(const std::string& path, const void* data, std::size_t size) {
        FILE* file = std::fopen(path.c_str(), "wb");
        if (file == nullptr)
            std::abort();
        // An empty input comes with no data at all.
        if (size > 0)
            std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Workspace workspace;
    Workspace::write(workspace.input, data, size);
    try {
        tandrel::check_file(workspace.input);
        tandrel::merge_pdfs({workspace.form, workspace.input, workspace.input}, workspace.output);
    } catch (const std::exception&) {
    }
    std::remove(workspace.output.c_str());
    try {
        tandrel::MergeOptions options;
        options.double_sided = true;
        options.page_choices = {"", "z-2", "1"};
        tandrel::merge_pdfs({workspace.form, workspace.input, workspace.input}, workspace.output,
                            {}, options);
    } catch (const std::exception&) {
    }
    std::remove(workspace.output.c_str());
    return 0;
}
