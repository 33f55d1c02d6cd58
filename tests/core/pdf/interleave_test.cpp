#include "catalog_pdfs.h"
#include "core/pdf/interleave.h"
#include "core/pdf/merge.h"
#include "core/refused.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

using namespace tandrel;
using fixtures::Field;
using Strings = std::vector<std::string>;

namespace {

std::string quoted(const std::string& text) {
    std::string out = "'";
    for (const char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// What poppler reads on each page, white space trimmed; "" for a blank page.
Strings pdftotext_pages(const std::string& path) {
    const std::string text = fixtures::run_command("pdftotext " + quoted(path) + " -");
    Strings pages;
    std::size_t start = 0;
    for (auto end = text.find('\f'); end != std::string::npos;
         start = end + 1, end = text.find('\f', start)) {
        std::string page = text.substr(start, end - start);
        const auto first = page.find_first_not_of(" \n");
        pages.push_back(first == std::string::npos
                            ? ""
                            : page.substr(first, page.find_last_not_of(" \n") - first + 1));
    }
    return pages;
}

// Lines whose page indexes (after "->", "widget " and "link ", and at the start of a line when
// `leading_page`) are replaced by the text that page shows, so that two merges with the same
// pages in different orders can be compared by where things lead. Read by hand because <regex>
// trips GCC 12's -Wmaybe-uninitialized in optimised sanitizer builds.
Strings by_page_text(const Strings& lines, const Strings& texts, bool leading_page = true) {
    static constexpr std::string_view MARKS[] = {"->", "widget ", "link "};
    Strings out;
    for (const auto& line : lines) {
        // The end of a page index (-?[0-9]+) starting at `at`, or npos.
        const auto index_end = [&](std::size_t at) {
            std::size_t end = at < line.size() && line[at] == '-' ? at + 1 : at;
            const std::size_t digits = end;
            while (end < line.size() && line[end] >= '0' && line[end] <= '9')
                ++end;
            return end > digits ? end : std::string::npos;
        };
        std::string mapped;
        const auto map_index = [&](std::size_t from, std::size_t to) {
            const long long k = std::stoll(line.substr(from, to - from));
            mapped += k >= 0 && k < static_cast<long long>(texts.size())
                          ? "<" + texts[static_cast<std::size_t>(k)] + ">"
                          : "<none>";
        };
        std::size_t at = 0;
        if (leading_page) {
            if (const auto end = index_end(0); end != std::string::npos) {
                map_index(0, end);
                at = end;
            }
        }
        while (at < line.size()) {
            bool mapped_here = false;
            for (const auto mark : MARKS) {
                if (line.compare(at, mark.size(), mark) != 0)
                    continue;
                if (const auto end = index_end(at + mark.size()); end != std::string::npos) {
                    mapped += mark;
                    map_index(at + mark.size(), end);
                    at = end;
                    mapped_here = true;
                    break;
                }
            }
            if (!mapped_here)
                mapped += line[at++];
        }
        out.push_back(mapped);
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

TEST(Interleave, OrderTakesOneOfEachThenTheRest) {
    using Order = std::vector<std::size_t>;
    EXPECT_EQ(interleaved_order(3, 3, true), (Order{0, 5, 1, 4, 2, 3}));
    EXPECT_EQ(interleaved_order(3, 3, false), (Order{0, 3, 1, 4, 2, 5}));
    EXPECT_EQ(interleaved_order(4, 2, true), (Order{0, 5, 1, 4, 2, 3}));
    EXPECT_EQ(interleaved_order(1, 3, true), (Order{0, 3, 2, 1}));
    EXPECT_EQ(interleaved_order(1, 3, false), (Order{0, 1, 2, 3}));
    EXPECT_EQ(interleaved_order(0, 2, true), (Order{1, 0}));
}

// Two scans of a sheet feeder and what may come with them, read back by poppler: the order of
// the pages, a page choice on either file (made in the file's own numbering, then reversed),
// files of different lengths, a file with itself, double-sided printing, and sources before
// and after the pair.
TEST(Interleave, PagesAlternateAsScannedAndMeetTheOtherChoices) {
    TempFolder temp;
    fixtures::write_pdf(temp.file("fronts.pdf"), {.label = "F", .pages = 3});
    fixtures::write_pdf(temp.file("backs.pdf"), {.label = "B", .pages = 3});
    fixtures::write_pdf(temp.file("long.pdf"), {.label = "L", .pages = 5});
    fixtures::write_pdf(temp.file("one.pdf"), {.label = "O", .pages = 1});
    const auto f = temp.file("fronts.pdf"), b = temp.file("backs.pdf"), l = temp.file("long.pdf"),
               o = temp.file("one.pdf");
    const auto rev = Interleave::WithNextReversed, fwd = Interleave::WithNext;
    const struct {
        const char* name;
        std::vector<MergeSource> sources;
        bool double_sided;
        Strings pages;
    } cases[] = {
        {"fronts, then backs last to first",
         {{.path = f, .interleave = rev}, {b}},
         false,
         {"F-1", "B-3", "F-2", "B-2", "F-3", "B-1"}},
        {"both in order",
         {{.path = f, .interleave = fwd}, {b}},
         false,
         {"F-1", "B-1", "F-2", "B-2", "F-3", "B-3"}},
        {"the longer second file's extra pages follow",
         {{.path = f, .interleave = rev}, {l}},
         false,
         {"F-1", "L-5", "F-2", "L-4", "F-3", "L-3", "L-2", "L-1"}},
        {"the longer first file's extra pages follow",
         {{.path = l, .interleave = rev}, {b}},
         false,
         {"L-1", "B-3", "L-2", "B-2", "L-3", "B-1", "L-4", "L-5"}},
        {"a choice on each: chosen in the file's order, then reversed",
         {{.path = l, .pages = "2-4", .interleave = rev}, {b, "1,3"}},
         false,
         {"L-2", "B-3", "L-3", "B-1", "L-4"}},
        {"a backwards choice on the second",
         {{.path = f, .interleave = rev}, {b, "z-1"}},
         false,
         {"F-1", "B-1", "F-2", "B-2", "F-3", "B-3"}},
        {"a file with itself",
         {{.path = f, .interleave = rev}, {f}},
         false,
         {"F-1", "F-3", "F-2", "F-2", "F-3", "F-1"}},
        {"sources around the pair",
         {{o}, {.path = f, .interleave = rev}, {b}, {o}},
         false,
         {"O-1", "F-1", "B-3", "F-2", "B-2", "F-3", "B-1", "O-1"}},
        {"double-sided: the pair starts on a front side, and is one unit",
         {{o}, {.path = f, .interleave = rev}, {b, "1"}, {o}},
         true,
         {"O-1", "", "F-1", "B-1", "F-2", "F-3", "O-1"}},
        {"double-sided: no blank inside a pair with an odd first file",
         {{.path = f, .interleave = fwd}, {b, "1-2"}, {o}},
         true,
         {"F-1", "B-1", "F-2", "B-2", "F-3", "", "O-1"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = temp.file("out-" + std::to_string(++n) + ".pdf");
        MergeOptions options;
        options.double_sided = c.double_sided;
        merge_sources(c.sources, out, {}, options);
        EXPECT_EQ(pdftotext_pages(out), c.pages);
    }
}

// Pages move, their objects stay: every bookmark, link and form widget leads to the page it
// led to in a merge of the same files one after the other. Each file keeps its own position
// ("document_N") and its own bookmark, which opens its first page.
TEST(Interleave, BookmarksLinksAndFieldsFollowTheirPages) {
    TempFolder temp;
    fixtures::write_outlined_pdf(temp.file("a.pdf"), "A", 3, fixtures::NamedIn::NameTree);
    fixtures::write_pdf(temp.file("b.pdf"),
                        {.label = "B",
                         .pages = 2,
                         .fields = {Field{.name = "x", .value = "1", .page = 1}},
                         .link_first_to_last = true});
    fixtures::write_pdf(temp.file("c.pdf"),
                        {.label = "C", .pages = 1, .fields = {Field{.name = "y", .value = "2"}}});
    const auto a = temp.file("a.pdf"), b = temp.file("b.pdf"), c = temp.file("c.pdf");

    const auto plain = temp.file("plain.pdf"), mixed = temp.file("mixed.pdf");
    merge_sources({{a}, {b}, {c}}, plain);
    merge_sources({{.path = a, .interleave = Interleave::WithNextReversed}, {b}, {c}}, mixed);
    const auto plain_texts = fixtures::page_texts(plain);
    const auto mixed_texts = fixtures::page_texts(mixed);
    ASSERT_EQ(mixed_texts, (Strings{"A-1", "B-2", "A-2", "B-1", "A-3", "C-1"}));

    // Outline lines start with the entry's depth.
    EXPECT_EQ(by_page_text(fixtures::outline_lines(mixed), mixed_texts, false),
              by_page_text(fixtures::outline_lines(plain), plain_texts, false));
    EXPECT_EQ(by_page_text(fixtures::link_lines(mixed), mixed_texts),
              by_page_text(fixtures::link_lines(plain), plain_texts));
    EXPECT_EQ(fixtures::outline_problems(mixed), Strings{});
    EXPECT_EQ(fixtures::top_level_field_names(mixed), (Strings{"document_2", "document_3"}));
    EXPECT_EQ(fixtures::field_values(mixed), fixtures::field_values(plain));
    EXPECT_EQ(by_page_text(fixtures::document_summary(mixed), mixed_texts),
              by_page_text(fixtures::document_summary(plain), plain_texts));
}

// Labels that counted a source's pages in its own order no longer fit once they alternate:
// the pair's pages are numbered by their place, the other sources keep theirs.
TEST(Interleave, ThePairsPagesAreNumberedByTheirPlace) {
    TempFolder temp;
    fixtures::write_labelled_pdf(temp.file("roman.pdf"), "R", 2, "0 << /S /r >>");
    fixtures::write_labelled_pdf(temp.file("fronts.pdf"), "F", 2, "0 << /S /A >>");
    fixtures::write_pdf(temp.file("backs.pdf"), {.label = "B", .pages = 2});
    fixtures::write_labelled_pdf(temp.file("end.pdf"), "E", 2, "0 << /S /D /P (E-) >>");
    const auto out = temp.file("out.pdf");
    merge_sources({{temp.file("roman.pdf")},
                   {.path = temp.file("fronts.pdf"), .interleave = Interleave::WithNextReversed},
                   {temp.file("backs.pdf")},
                   {temp.file("end.pdf")}},
                  out);
    EXPECT_EQ(fixtures::page_texts(out),
              (Strings{"R-1", "R-2", "F-1", "B-2", "F-2", "B-1", "E-1", "E-2"}));
    EXPECT_EQ(fixtures::page_label_texts(out),
              (Strings{"i", "ii", "3", "4", "5", "6", "E-1", "E-2"}));
}

TEST(Interleave, RefusesAPairWithoutItsSecondFileAndNamesADamagedOne) {
    TempFolder temp;
    fixtures::write_pdf(temp.file("a.pdf"), {.label = "A", .pages = 2});
    fixtures::write_bytes(temp.file("broken.pdf"), "%PDF-1.4\nthis is no PDF\n");
    const auto a = temp.file("a.pdf");
    const auto rev = Interleave::WithNextReversed;
    const struct {
        std::vector<MergeSource> sources;
        std::string message;
    } cases[] = {
        {{{a}, {.path = a, .interleave = rev}}, INTERLEAVE_PAIR_MESSAGE},
        {{{.path = a, .interleave = rev}, {.path = a, .interleave = rev}, {a}},
         INTERLEAVE_PAIR_MESSAGE},
        {{{.path = a, .interleave = rev}, {temp.file("broken.pdf")}}, "broken.pdf: "},
        {{{.path = a, .interleave = rev}, {a, "3"}},
         "a.pdf: This file has 2 pages; there is no page 3."},
    };
    for (const auto& c : cases) {
        try {
            merge_sources(c.sources, temp.file("out.pdf"));
            ADD_FAILURE() << "merged";
        } catch (const RefusedInput& error) {
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
        }
    }
    EXPECT_EQ(temp.names(), (Strings{"a.pdf", "broken.pdf"}));
}
