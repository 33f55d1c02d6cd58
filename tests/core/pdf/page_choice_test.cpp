// Choosing pages of a source, and blank pages for printing on both sides.
#include "catalog_pdfs.h"
#include "core/pdf/merge.h"
#include "core/pdf/page_choice.h"
#include "core/refused.h"
#include "left_out_pdfs.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <filesystem>
#include <set>

using namespace tandrel;
using Strings = std::vector<std::string>;
using Indexes = std::vector<std::size_t>;

namespace {

std::string refusal(const std::string& text, std::size_t pages) {
    try {
        parse_page_choice(text, pages);
    } catch (const RefusedInput& error) {
        return error.what();
    }
    return "accepted";
}

// Gives every page of the file at `path` the media box (or another box) `box`.
void resize_pages(const std::string& path, const std::string& box,
                  const std::string& key = "/MediaBox") {
    const std::string resized = path + ".resized";
    {
        // Closed before the rename: Windows renames no file over one that is open.
        QPDF pdf;
        pdf.processFile(path.c_str());
        for (auto page : pdf.getAllPages())
            page.replaceKey(key, QPDFObjectHandle::parse(box));
        QPDFWriter writer(pdf, resized.c_str());
        writer.write();
    }
    std::filesystem::rename(resized, path);
}

bool contains(const Strings& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace

TEST(PageChoice, ReadsPagesRangesAndTheLastPage) {
    const struct {
        const char* text;
        std::size_t pages;
        Indexes chosen;
        const char* described;
    } cases[] = {
        {"", 3, {0, 1, 2}, "1\u20133"},
        {"  ", 2, {0, 1}, "1\u20132"},
        {"1-3, 7", 9, {0, 1, 2, 6}, "1\u20133, 7"},
        {"10-z", 12, {9, 10, 11}, "10\u201312"},
        {"z-1", 3, {2, 1, 0}, "3\u20131"},
        {"2,Z", 4, {1, 3}, "2, 4"},
        {" 3 - 2 , 5", 5, {2, 1, 4}, "3\u20132, 5"},
        {"4", 4, {3}, "4"},
        // Blanks around pages, commas and dashes, of any kind, are for reading only.
        {"1 - 3 , 7", 9, {0, 1, 2, 6}, "1\u20133, 7"},
        {" 10-z ", 12, {9, 10, 11}, "10\u201312"},
        {"\t2 ,\n z\t-\t11 ", 13, {1, 12, 11, 10}, "2, 13\u201311"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto chosen = parse_page_choice(c.text, c.pages);
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_EQ(describe_page_choice(chosen), c.described);
    }
}

TEST(PageChoice, SaysWhatIsWrong) {
    const std::string how = "Write the pages as in 1-3, 7, 10-z: page numbers or ranges, "
                            "separated by commas, z for the last page.";
    EXPECT_EQ(refusal("4", 3), "This file has 3 pages; there is no page 4.");
    EXPECT_EQ(refusal("1-2", 1), "This file has 1 page; there is no page 2.");
    EXPECT_EQ(refusal("0-2", 3), "Pages are counted from 1. " + how);
    EXPECT_EQ(refusal("1-3, 2", 3), "Page 2 is chosen twice. Choose each page once.");
    for (const char* bad : {"a", "1-", "-2", "1,,2", "1-2-3", "2,", "1;2", "99999999999"})
        EXPECT_EQ(refusal(bad, 3), how) << bad;
}

// A blank inside a page is no separator: "1 2" is neither page 12 nor pages 1 and 2, and the
// refusal quotes the page it found it in.
TEST(PageChoice, RefusesABlankInsideAPage) {
    const std::string how = "Write the pages as in 1-3, 7, 10-z: page numbers or ranges, "
                            "separated by commas, z for the last page.";
    const struct {
        const char* text;
        std::string refusal;
    } cases[] = {
        {"1 2", "1 2"},
        {" 1 0-12 ", "1 0"},
        {"z 1", "z 1"},
        {"3, 1-1  2", "1  2"},
        {"1 2 3", "1 2 3"},
        {"Z\t4 - 5", "Z\t4"},
        // Not pages on both sides of the blank: the general advice.
        {"1 a", ""},
        {"1 - 2 - 3", ""},
        {"page 2", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(refusal(c.text, 20),
                  c.refusal.empty() ? how
                                    : "There is a blank inside \"" + c.refusal +
                                          "\". Write each page number without blanks, and put "
                                          "a comma between pages, as in 1, 2.");
    }
}

TEST(PageChoice, TheMergeTakesTheChosenPagesAndDropsWhatLedToOthers) {
    TempFolder temp;
    const auto outlined = temp.file("book.pdf");
    fixtures::write_outlined_pdf(outlined, "A", 4, fixtures::NamedIn::NameTree);
    const auto form = temp.file("form.pdf");
    fixtures::write_pdf(form, {.label = "F",
                               .pages = 3,
                               .fields = {{.name = "first", .value = "1", .page = 0},
                                          {.name = "third", .value = "3", .page = 2}}});
    const auto out = temp.file("out.pdf");
    MergeOptions options;
    options.page_choices = {"1, 3", "z-2"};
    merge_pdfs({outlined, form}, out, {}, options);

    EXPECT_EQ(fixtures::page_texts(out), (Strings{"A-1", "A-3", "F-3", "F-2"}));
    // Bookmarks of pages left out are gone; those of the pages kept lead to their copies.
    const auto outline = fixtures::outline_lines(out);
    for (const auto& line : outline) {
        EXPECT_EQ(line.find("Chapter 2"), std::string::npos) << line;
        EXPECT_EQ(line.find("Chapter 4"), std::string::npos) << line;
    }
    EXPECT_TRUE(contains(outline, "1:Chapter 1->0")) << testing::PrintToString(outline);
    EXPECT_TRUE(contains(outline, "1:Chapter 3->1")) << testing::PrintToString(outline);
    // Page 1's links: to page 3 still, to the left-out pages 2 and 4 no more.
    const auto links = fixtures::link_lines(out);
    EXPECT_TRUE(contains(links, "0->1")) << testing::PrintToString(links);
    for (const auto& link : links) {
        EXPECT_NE(link, "0->2");
        EXPECT_NE(link, "0->3");
    }
    EXPECT_TRUE(contains(links, "0->none")) << testing::PrintToString(links);
    EXPECT_EQ(fixtures::targets_leading_nowhere(out), 0);
    // The field of the page left out is gone with its page.
    const auto fields = fixtures::field_values(out);
    EXPECT_EQ(fields.count("document_2.third"), 1u) << testing::PrintToString(fields);
    EXPECT_EQ(fields.count("document_2.first"), 0u) << testing::PrintToString(fields);

    // Every page, in another order, is a choice too.
    const auto reversed = temp.file("reversed.pdf");
    options.page_choices = {"z-1", "2"};
    merge_pdfs({form, outlined}, reversed, {}, options);
    EXPECT_EQ(fixtures::page_texts(reversed), (Strings{"F-3", "F-2", "F-1", "A-2"}));
}

TEST(PageChoice, DoubleSidedStartsEverySourceOnAnOddPage) {
    TempFolder temp;
    Strings sources;
    for (const auto& [label, pages] : {std::pair{"A", 1}, {"B", 2}, {"C", 3}, {"D", 1}}) {
        sources.push_back(temp.file(std::string(label) + ".pdf"));
        fixtures::write_pdf(sources.back(), {.label = label, .pages = pages});
    }
    resize_pages(sources.front(), "[0 0 595 842]"); // A4, where the others are Letter
    MergeOptions options;
    options.double_sided = true;
    // C's choice leaves it 2 pages: no blank after it. D is last: none after it either.
    options.page_choices = {"", "", "1, 3", ""};
    const auto out = temp.file("out.pdf");
    merge_pdfs(sources, out, {}, options);
    // "?": a page that shows no text.
    EXPECT_EQ(fixtures::page_texts(out), (Strings{"A-1", "?", "B-1", "B-2", "C-1", "C-3", "D-1"}));
    // The blank page has the size of the page before it.
    QPDF written;
    written.processFile(out.c_str());
    auto pages = written.getAllPages();
    EXPECT_EQ(pages.at(1).getKey("/MediaBox").unparse(), "[ 0 0 595 842 ]");

    // A page cropped: the blank page has the size it shows, not the size of its media box.
    resize_pages(sources.front(), "[10 20 300 900]", "/CropBox");
    const auto cropped = temp.file("cropped.pdf");
    merge_pdfs(sources, cropped, {}, options);
    QPDF cropped_pdf;
    cropped_pdf.processFile(cropped.c_str());
    auto blank = cropped_pdf.getAllPages().at(1);
    EXPECT_EQ(blank.getKey("/MediaBox").unparse(), "[ 10 20 300 842 ]");
}

TEST(PageChoice, ChosenPagesKeepTheirLabels) {
    TempFolder temp;
    const auto roman = temp.file("roman.pdf");
    fixtures::write_labelled_pdf(roman, "R", 4, "0 << /S /r >> 2 << /S /D /P (A-) /St 5 >>");
    const auto plain = temp.file("plain.pdf");
    fixtures::write_labelled_pdf(plain, "P", 1, "");
    MergeOptions options;
    options.page_choices = {"z, 2"};
    const auto out = temp.file("out.pdf");
    merge_pdfs({roman, plain}, out, {}, options);
    EXPECT_EQ(fixtures::page_texts(out), (Strings{"R-4", "R-2", "P-1"}));
    EXPECT_EQ(fixtures::page_label_texts(out), (Strings{"A-6", "ii", "3"}));
}

// A bookmark that leads to a page left out stays, leading nowhere, while bookmarks under it
// lead to pages that are kept.
TEST(PageChoice, ABookmarkOfALeftOutPageKeepsTheBookmarksUnderIt) {
    TempFolder temp;
    const auto book = temp.file("book.pdf");
    fixtures::write_pdf(book, {.label = "B", .pages = 3});
    const auto rewritten = book + ".new";
    {
        QPDF pdf;
        pdf.processFile(book.c_str());
        const auto pages = pdf.getAllPages();
        auto outlines = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Outlines >>"));
        auto part = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Title (Part) >>"));
        auto chapter = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Title (Chapter) >>"));
        part.replaceKey("/Dest",
                        QPDFObjectHandle::newArray({pages[1], QPDFObjectHandle::newName("/Fit")}));
        chapter.replaceKey(
            "/Dest", QPDFObjectHandle::newArray({pages[2], QPDFObjectHandle::newName("/Fit")}));
        chapter.replaceKey("/Parent", part);
        part.replaceKey("/Parent", outlines);
        part.replaceKey("/First", chapter);
        part.replaceKey("/Last", chapter);
        part.replaceKey("/Count", QPDFObjectHandle::newInteger(1));
        outlines.replaceKey("/First", part);
        outlines.replaceKey("/Last", part);
        outlines.replaceKey("/Count", QPDFObjectHandle::newInteger(2));
        pdf.getRoot().replaceKey("/Outlines", outlines);
        // The writer keeps the name it is given until it is done.
        QPDFWriter writer(pdf, rewritten.c_str());
        writer.write();
    }
    // Closed first: Windows renames no file over one that is open.
    std::filesystem::rename(rewritten, book);
    const auto other = temp.file("other.pdf");
    fixtures::write_pdf(other, {.label = "O"});
    const auto out = temp.file("out.pdf");
    MergeOptions options;
    options.page_choices = {"1, 3", ""};
    merge_pdfs({book, other}, out, {}, options);

    EXPECT_EQ(fixtures::page_texts(out), (Strings{"B-1", "B-3", "O-1"}));
    const auto outline = fixtures::outline_lines(out);
    EXPECT_TRUE(contains(outline, "2:Chapter->1")) << testing::PrintToString(outline);
    EXPECT_TRUE(contains(outline, "1:Part->none")) << testing::PrintToString(outline);
}
