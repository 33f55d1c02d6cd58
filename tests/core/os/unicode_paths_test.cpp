// Paths are UTF-8 text in the core on every system; Windows' file system takes UTF-16, so each
// crossing there converts. Sources of 2 GiB or more need 64-bit sizes and offsets throughout.
#include "core/names/path_rules.h"
#include "core/pdf/file_check.h"
#include "core/pdf/merge.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"
#include "utf8_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace tandrel;

namespace {

using Strings = std::vector<std::string>;

// A one-page PDF of `hole` zero bytes plus its objects: the objects come first, the
// cross-reference table and trailer after the hole, so the reader must seek past it. The hole
// is left unwritten (a sparse file where the file system allows).
void write_pdf_with_hole(const std::string& path, std::uint64_t hole) {
    const std::string head = "%PDF-1.4\n";
    const std::vector<std::string> objects = {
        "1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n",
        "2 0 obj\n<< /Type /Pages /Kids [3 0 R] /Count 1 >>\nendobj\n",
        "3 0 obj\n<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>\nendobj\n"};
    std::string body = head;
    std::vector<std::size_t> offsets;
    for (const auto& object : objects) {
        offsets.push_back(body.size());
        body += object;
    }
    const std::uint64_t xref = body.size() + hole;
    std::string tail = "xref\n0 4\n0000000000 65535 f \n";
    for (const auto offset : offsets) {
        char line[24];
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
        tail += line;
    }
    tail += "trailer\n<< /Size 4 /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    {
        std::ofstream out(fs_path(path), std::ios::binary | std::ios::trunc);
        out << body;
    }
    std::filesystem::resize_file(fs_path(path), xref);
    std::ofstream out(fs_path(path), std::ios::binary | std::ios::app);
    out << tail;
    ASSERT_TRUE(out.flush()) << path;
}

} // namespace

TEST(UnicodePaths, SourcesAndDestinationsKeepTheirNames) {
    // Latin letters, CJK and characters beyond the Basic Multilingual Plane (two UTF-16 units).
    const Strings names = {"café", "文档 résumé", "😀 𝄞 notes"};
    TempFolder temp;
    const Strings labels = {"A", "B", "C"};
    Strings sources;
    for (std::size_t k = 0; k < names.size(); ++k) {
        sources.push_back(temp.file(names[k] + ".pdf"));
        fixtures::write_pdf(sources.back(), {.label = labels[k]});
    }

    const auto checked = check_files(sources);
    EXPECT_EQ(checked.errors, Strings{});
    ASSERT_EQ(checked.accepted.size(), names.size());
    for (std::size_t k = 0; k < names.size(); ++k) {
        EXPECT_EQ(path_name(checked.accepted[k].path), names[k] + ".pdf");
        EXPECT_TRUE(same_file(checked.accepted[k].path, sources[k])) << checked.accepted[k].path;
    }

    for (const auto& name : names) {
        SCOPED_TRACE(name);
        const std::string destination = temp.file(name + " merged.pdf");
        const auto written = merge_pdfs(sources, destination);
        EXPECT_EQ(path_name(written), name + " merged.pdf");
        EXPECT_EQ(fixtures::page_texts(destination), (Strings{"A-1", "B-1", "C-1"}));
        EXPECT_EQ(fixtures::info_entry(destination, "/Title"), name + " merged");
        // A destination that names a source, through its own spelling of the path.
        try {
            merge_pdfs(sources, resolve_path(sources[1]));
            ADD_FAILURE() << "a source was taken as the destination";
        } catch (const RefusedInput& error) {
            EXPECT_STREQ(error.what(), DESTINATION_IS_SOURCE_MESSAGE);
        }
    }
    Strings expected;
    for (const auto& name : names) {
        expected.push_back(name + " merged.pdf");
        expected.push_back(name + ".pdf");
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(temp.names(), expected);
}

TEST(LargeSources, AFileOfTwoGibibytesOrMoreIsCheckedSizedAndMerged) {
    TempFolder temp;
    const auto large = temp.file("large.pdf");
    write_pdf_with_hole(large, std::uint64_t{2} << 30);
    const auto plain = temp.file("plain.pdf");
    fixtures::write_pdf(plain, {.label = "P"});

    const auto checked = check_files({large});
    EXPECT_EQ(checked.errors, Strings{});
    ASSERT_EQ(checked.accepted.size(), 1u);
    EXPECT_EQ(checked.accepted[0].pages, 1);
    EXPECT_EQ(checked.accepted[0].size_text, "2048.0 MB");

    const auto out = merge_pdfs({plain, large}, temp.file("out.pdf"));
    EXPECT_EQ(fixtures::page_texts(out), (Strings{"P-1", "?"}));
}
