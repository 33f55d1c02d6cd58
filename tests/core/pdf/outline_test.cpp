/*
 * Merges sources with bookmarks, links and named destinations, then reads the result back as lines
 * of text and compares them with lines worked out by hand. Page numbers in those lines count from
 * 0 over the whole merged file, so the expected values depend on the order and page counts of the
 * sources before each one. Malformed outlines are merged under a time and memory guard, and a very
 * deep one on a small stack, because a lost loop or depth limit would otherwise hang or crash the
 * test program. One test reads the names with poppler's pdfinfo, so that qpdf does not vouch for
 * its own output.
 */
#include "child_run.h"
#include "core/pdf/merge.h"
#include "merge_outcome.h"
#include "odd_pdfs.h"
#include "pdf_fixtures.h"
#include "small_stack.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

using namespace tandrel;
using fixtures::NamedIn;
using Strings = std::vector<std::string>;

namespace {

// The outline lines a 3-page outlined source contributes, with its pages starting at `first`.
Strings source_outline(const std::string& title, int first) {
    // A line is level, title and target page, then any marks. With `first` 5, Chapter 2 becomes
    // "1:Chapter 2->6:closed:red".
    const auto at = [&](int page) { return std::to_string(first + page); };
    return {"0:" + title + "->" + at(0), "1:Chapter 1->" + at(0),
            "2:Section 1.1->" + at(0),   "1:Chapter 2->" + at(1) + ":closed:red",
            "2:Section 2.1->" + at(1),   "1:Chapter 3->" + at(2),
            "2:Section 3.1->" + at(2)};
}

// The links on the first page of a 3-page outlined source starting at `first`.
Strings source_links(int first) {
    // The part before the arrow is the page holding the link, the part after it the target. With
    // `first` 8 the lines are 8->10, 8->9, 8->10, 8->uri and 8->none.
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
    // The two outlined sources keep their named destinations in different places, a name tree and
    // the catalog's /Dests, and both must resolve after the merge.
    fixtures::write_outlined_pdf(tree, "T", 3, NamedIn::NameTree);
    fixtures::write_outlined_pdf(catalog, "C", 3, NamedIn::CatalogDests);
    fixtures::write_pdf(plain, {.label = "P", .pages = 2});

    // The same file twice: each copy's names lead into its own pages.
    const auto out = merge_pdfs({tree, plain, catalog, tree}, temp.file("out.pdf"));

    // The sources have 3, 2, 3 and 3 pages, so they start at 0, 3, 5 and 8. The plain file has no
    // outline and gets just its own entry, whose title loses only the last extension.
    Strings outline = source_outline("tree", 0);
    outline.push_back("0:plain.v2->3");
    append(outline, source_outline("catalog", 5));
    append(outline, source_outline("tree", 8));
    EXPECT_EQ(fixtures::outline_lines(out), outline);
    EXPECT_EQ(fixtures::outline_problems(out), Strings{});

    Strings links = source_links(0);
    append(links, source_links(5));
    append(links, source_links(8));
    EXPECT_EQ(fixtures::link_lines(out), links);

    EXPECT_EQ(fixtures::page_texts(out), (Strings{"T-1", "T-2", "T-3", "P-1", "P-2", "C-1", "C-2",
                                                  "C-3", "T-1", "T-2", "T-3"}));
}

TEST(Bookmarks, AnIndependentReaderFindsEachCopysNamesOnItsOwnPages) {
    // The shell returns non-zero when either tool is absent, and the test is then skipped rather
    // than failed.
    if (std::system("command -v pdftotext >/dev/null 2>&1 && command -v pdfinfo >/dev/null 2>&1"))
        GTEST_SKIP() << "poppler-utils is not installed";
    TempFolder temp;
    const auto a = temp.file("a.pdf");
    fixtures::write_outlined_pdf(a, "A", 3, NamedIn::NameTree);
    const auto out = merge_pdfs({a, a}, temp.file("out.pdf"));
    // pdfinfo -dests lists named destinations with their pages: the first copy keeps its
    // names, the second's are renamed and open its own pages. The page count is read
    // independently of qpdf.
    const std::string command = "pdfinfo '" + out + "' 2>&1; pdfinfo -dests '" + out + "' 2>&1";
    // The pipe is closed by pclose on every way out, including the early return of a failed
    // ASSERT.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string text;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get()))
        text.append(buffer, n);
    const auto pages = text.find("Pages:");
    ASSERT_NE(pages, std::string::npos) << text;
    EXPECT_EQ(std::stoi(text.substr(pages + 6)), 6) << text;
    Strings dests;
    // Reading starts at the heading of the destination list, so quotes in the general information
    // before it are not taken for names.
    std::istringstream lines(text.substr(text.find("Destination")));
    for (std::string line; std::getline(lines, line);) {
        const auto quote = line.find('"');
        // stoi reads the page number at the start of the line and stops at the first character
        // that is no digit; the rest is kept from the quote on.
        if (quote != std::string::npos)
            dests.push_back(std::to_string(std::stoi(line)) + " " + line.substr(quote));
    }
    // Sorting as text gives page order only because all six page numbers have one digit.
    std::sort(dests.begin(), dests.end());
    EXPECT_EQ(dests, (Strings{"1 \"chapter.1\"", "2 \"chapter.2\"", "3 \"chapter.3\"",
                              "4 \"chapter.1-2\"", "5 \"chapter.2-2\"", "6 \"chapter.3-2\""}))
        << text;
}

TEST(Bookmarks, LoopedUntitledOrDeepOutlinesComeOutSound) {
    using fixtures::OddOutline;
    // The file's own entry is level 0, so the 64 levels kept are d0 at level 1 to d63 at level 64;
    // of 100 levels the last 36 are dropped.
    Strings deep = {"0:odd->1"};
    for (int level = 0; level < 64; ++level)
        deep.push_back(std::to_string(level + 1) + ":d" + std::to_string(level) + "->1");
    struct Case {
        const char* name;
        OddOutline shape;
        int depth;
        Strings lines;
    };
    const Case cases[] = {
        {"looped by /Next", OddOutline::NextLoop, 0, {"0:odd->1", "1:a->1", "1:b->1"}},
        {"looped by /First", OddOutline::ChildLoop, 0, {"0:odd->1", "1:a->1", "2:b->1"}},
        {"an entry without title", OddOutline::Untitled, 0, {"0:odd->1", "1:->1", "1:b->1"}},
        {"100 levels deep, cut at 64", OddOutline::Deep, 100, deep},
    };
    TempFolder temp;
    const auto plain = temp.file("plain.pdf");
    fixtures::write_pdf(plain, {.label = "P"});
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const auto odd = temp.file("odd.pdf");
        fixtures::write_odd_outline_pdf(odd, test.shape, test.depth);
        const auto out = temp.file("out.pdf");
        // All cases share one folder, so the previous result is removed lest its outline be read
        // as this one's.
        std::remove(out.c_str());
        // In a child: a lost loop guard must fail here, not hang the test program.
        const auto outcome = run_guarded(
            [&] {
                merge_pdfs({plain, odd}, out);
                return std::string("merged");
            },
            60, std::size_t{2} << 30);
        ASSERT_FALSE(outcome.timed_out);
        ASSERT_EQ(outcome.signal, 0);
        ASSERT_EQ(outcome.text, "merged");
        Strings lines = fixtures::outline_lines(out);
        // front() and erase() below need at least one line.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), "0:plain->0");
        // The plain file's entry is the same in each case, so the table lists only what follows
        // it.
        lines.erase(lines.begin());
        EXPECT_EQ(lines, test.lines);
        EXPECT_EQ(fixtures::outline_problems(out), Strings{});
    }
}

TEST(Bookmarks, AnOutlineTwentyThousandLevelsDeepMergesOnAWindowsSizedStack) {
    TempFolder temp;
    const auto plain = temp.file("plain.pdf");
    const auto deep = temp.file("deep.pdf");
    fixtures::write_pdf(plain, {.label = "P"});
    fixtures::write_odd_outline_pdf(deep, fixtures::OddOutline::Deep, 20000);
    // An empty string means success, so the starting value must differ or work that never ran
    // would pass.
    std::string failure = "did not run";
    run_on_stack_of(1 << 20, [&] { failure = merge_error({plain, deep}, temp.file("out.pdf")); });
    EXPECT_EQ(failure, "");
    // One entry for each of the two files and the 64 levels kept, 66 lines in all.
    EXPECT_EQ(fixtures::outline_lines(temp.file("out.pdf")).size(), 1u + 1u + 64u);
}
