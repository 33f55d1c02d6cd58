#include "core/merge.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

using namespace tandrel;
using fixtures::NamedIn;
using Strings = std::vector<std::string>;

namespace {

// The outline lines a 3-page outlined source contributes, with its pages starting at `first`.
Strings source_outline(const std::string& title, int first) {
    const auto at = [&](int page) { return std::to_string(first + page); };
    return {"0:" + title + "->" + at(0), "1:Chapter 1->" + at(0),
            "2:Section 1.1->" + at(0),   "1:Chapter 2->" + at(1) + ":closed:red",
            "2:Section 2.1->" + at(1),   "1:Chapter 3->" + at(2),
            "2:Section 3.1->" + at(2)};
}

// The links on the first page of a 3-page outlined source starting at `first`.
Strings source_links(int first) {
    const auto at = [&](int page) {
        return std::to_string(first) + "->" + std::to_string(first + page);
    };
    return {at(2), at(1), at(2), std::to_string(first) + "->uri", std::to_string(first) + "->none"};
}

void append(Strings& to, const Strings& more) {
    to.insert(to.end(), more.begin(), more.end());
}

} // namespace

TEST(Bookmarks, EachSourceGetsAnEntryWithItsOwnOutlineAndLinksLandOnItsOwnPages) {
    TempFolder temp;
    const auto tree = temp.file("tree.pdf");
    const auto catalog = temp.file("catalog.pdf");
    const auto plain = temp.file("plain.v2.pdf");
    fixtures::write_outlined_pdf(tree, "T", 3, NamedIn::NameTree);
    fixtures::write_outlined_pdf(catalog, "C", 3, NamedIn::CatalogDests);
    fixtures::write_pdf(plain, {.label = "P", .pages = 2});

    // The same file twice: each copy's names lead into its own pages.
    const auto out = merge_pdfs({tree, plain, catalog, tree}, temp.file("out.pdf"));

    Strings outline = source_outline("tree", 0);
    outline.push_back("0:plain.v2->3");
    append(outline, source_outline("catalog", 5));
    append(outline, source_outline("tree", 8));
    EXPECT_EQ(fixtures::outline_lines(out), outline);

    Strings links = source_links(0);
    append(links, source_links(5));
    append(links, source_links(8));
    EXPECT_EQ(fixtures::link_lines(out), links);

    EXPECT_EQ(fixtures::page_texts(out), (Strings{"T-1", "T-2", "T-3", "P-1", "P-2", "C-1", "C-2",
                                                  "C-3", "T-1", "T-2", "T-3"}));
}

TEST(Bookmarks, AnIndependentReaderFindsNoNamedDestinationsLeft) {
    if (std::system("command -v pdftotext >/dev/null 2>&1 && command -v pdfinfo >/dev/null 2>&1"))
        GTEST_SKIP() << "poppler-utils is not installed";
    TempFolder temp;
    const auto a = temp.file("a.pdf");
    fixtures::write_outlined_pdf(a, "A", 3, NamedIn::NameTree);
    const auto out = merge_pdfs({a, a}, temp.file("out.pdf"));
    // pdfinfo -dests lists named destinations; an output without any means every target
    // is explicit, and its page count is read independently of qpdf.
    const std::string command = "pdfinfo '" + out + "' 2>&1; pdfinfo -dests '" + out + "' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string text;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get()))
        text.append(buffer, n);
    const auto pages = text.find("Pages:");
    ASSERT_NE(pages, std::string::npos) << text;
    EXPECT_EQ(std::stoi(text.substr(pages + 6)), 6) << text;
    EXPECT_EQ(text.find("chapter."), std::string::npos) << text;
}
