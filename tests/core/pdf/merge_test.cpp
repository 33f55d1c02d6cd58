/*
 * Merges small generated PDFs and reads the result back, checking page order, document info, form
 * fields, fonts, link targets, encrypted input and the progress numbers. The tests that merge take
 * their sources and output path from one temporary folder held by the fixture, then inspect the
 * written file through the fixtures' readers. The progress formulas are plain functions and are
 * tested without any file.
 */
#include "core/pdf/merge.h"
#include "merge_outcome.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"
#include "utf8_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace tandrel;
using fixtures::Field;
using Strings = std::vector<std::string>;

// GoogleTest builds a new fixture object for each TEST_F, so names such as "a.pdf" can be used
// again in another test without meeting the earlier file.
class Merge : public ::testing::Test {
protected:
    // Returns the full path, ready for merge_pdfs. A name used twice within one test would refer
    // to the same path.
    std::string pdf(const std::string& name, fixtures::Recipe recipe) {
        const std::string path = temp.file(name);
        fixtures::write_pdf(path, recipe);
        return path;
    }
    TempFolder temp;
};

TEST_F(Merge, WritesAllPagesInOrderWithInfoAndPrivateMode) {
    const auto a = pdf("a.pdf", {.label = "A", .pages = 2});
    const auto b = pdf("b.pdf", {.label = "B", .pages = 1});
    const auto c = pdf("c.pdf", {.label = "C", .pages = 3});
    std::vector<int> progress;
    // The sources are not in alphabetical order and one comes twice, so the page list below can
    // only come from the order of the arguments.
    const auto result =
        merge_pdfs({b, a, c, a}, temp.file("out.b.pdf"), [&](int p) { progress.push_back(p); });

#ifdef _WIN32
    // The returned path is compared in canonical form, because the temporary folder may itself be
    // reached through a symbolic link.
    EXPECT_EQ(result, utf8_string(fs::canonical(fs_path(temp.path())) / "out.b.pdf"));
#else
    EXPECT_EQ(result, fs::canonical(temp.path()).string() + "/out.b.pdf");
#endif
    EXPECT_EQ(fixtures::page_texts(result),
              (Strings{"B-1", "A-1", "A-2", "C-1", "C-2", "C-3", "A-1", "A-2"}));
    // Four source steps and the final 100 are the least there can be; with fewer, the iterator
    // ranges below would run outside the vector.
    ASSERT_GE(progress.size(), 5u);
    // One value for each source: 90 * 1/4 = 22.5 gives 22, then 45, then 67.5 gives 68, then 90.
    EXPECT_EQ(std::vector<int>(progress.begin(), progress.begin() + 4),
              (std::vector<int>{22, 45, 68, 90}));
    EXPECT_TRUE(rises_while_writing(std::vector<int>(progress.begin() + 4, progress.end() - 1)));
    EXPECT_EQ(progress.back(), 100);
    EXPECT_EQ(fixtures::info_entry(result, "/Producer"), "Tandrel");
    // Just the last extension is dropped for the title, so "out.b.pdf" becomes "out.b".
    EXPECT_EQ(fixtures::info_entry(result, "/Title"), "out.b");

#ifndef _WIN32
    // Windows has no mode bits: the file takes the folder's inherited access rights.
    struct stat info {};
    ASSERT_EQ(::stat(result.c_str(), &info), 0);
    // The mask keeps the permission bits and drops the file type that st_mode also holds.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
#endif
    EXPECT_EQ(temp.names(), (Strings{"a.pdf", "b.pdf", "c.pdf", "out.b.pdf"})) << "no .tmp left";
}

TEST(MergeProgress, SharesNinetyWithHalvesToEven) {
    EXPECT_EQ(merge_progress(1, 2), 45);
    EXPECT_EQ(merge_progress(1, 3), 30);
    EXPECT_EQ(merge_progress(1, 4), 22);
    EXPECT_EQ(merge_progress(3, 4), 68);
    EXPECT_EQ(merge_progress(1, 20), 4);
    EXPECT_EQ(merge_progress(3, 20), 14);
    // Exactly 31.5 would round to 32. The expected 31 fits dividing first: 7/20 as a double is
    // slightly under 0.35, so 90 times it lands just below the half.
    EXPECT_EQ(merge_progress(7, 20), 31);
    EXPECT_EQ(merge_progress(19, 20), 86);
    EXPECT_EQ(merge_progress(20, 20), 90);
}

// The share of nine is cut down, not rounded: 11 gives 0.99 and stays at 90, 12 gives 1.08 and
// moves to 91. Input outside 0 to 100 is held to the ends, and 100 is left for the finished merge.
TEST(MergeProgress, WritingMovesFromNinetyTowardNinetyNine) {
    const struct {
        int written;
        int progress;
    } cases[] = {{-5, 90}, {0, 90}, {11, 90}, {12, 91}, {50, 94}, {99, 98}, {100, 99}, {120, 99}};
    for (const auto& c : cases)
        EXPECT_EQ(write_progress(c.written), c.progress) << c.written;
}

TEST_F(Merge, PutsEachSourcesFieldsUnderItsPosition) {
    const auto form =
        pdf("form.pdf", {.label = "F",
                         .pages = 2,
                         .fields = {{"Name", "Ann"}, {"City", "Oslo", "/F1", "Helvetica", 1}}});
    const auto plain = pdf("plain.pdf", {.label = "P"});
    const auto other = pdf("other.pdf", {.label = "O", .fields = {{"Name", "Bob"}}});

    // Both copies have the same field names, and PDF fields with the same full name count as one
    // field; the prefix keeps their values apart.
    const auto twice = merge_pdfs({form, form}, temp.file("twice.pdf"));
    EXPECT_EQ(fixtures::field_values(twice),
              (std::map<std::string, std::string>{{"document_1.Name", "Ann"},
                                                  {"document_1.City", "Oslo"},
                                                  {"document_2.Name", "Ann"},
                                                  {"document_2.City", "Oslo"}}));

    // The source without fields still uses up position 2, so the last one becomes document_3.
    const auto gaps = merge_pdfs({form, plain, other}, temp.file("gaps.pdf"));
    EXPECT_EQ(fixtures::field_values(gaps),
              (std::map<std::string, std::string>{{"document_1.Name", "Ann"},
                                                  {"document_1.City", "Oslo"},
                                                  {"document_3.Name", "Bob"}}));
    EXPECT_EQ(fixtures::page_texts(gaps), (Strings{"F-1", "F-2", "P-1", "O-1"}));
}

// All four sources call their font /F1 but mean different fonts, so a merge that kept one /F1 for
// all would show the wrong font in three of the fields.
TEST_F(Merge, KeepsEachSourcesFormFontWhenTheNamesClash) {
    const auto helvetica = pdf("h.pdf", {.fields = {{"A", "1", "/F1", "Helvetica"}}});
    const auto courier = pdf("c.pdf", {.fields = {{"B", "2", "/F1", "Courier"}}});
    const auto times = pdf("t.pdf", {.fields = {{"C", "3", "/F1", "Times-Roman"}}});
    const auto symbol = pdf("s.pdf", {.fields = {{"D", "4", "/F1", "Symbol"}}});
    const auto out = merge_pdfs({helvetica, courier, times, symbol}, temp.file("fonts.pdf"));
    EXPECT_EQ(fixtures::field_fonts(out),
              (std::map<std::string, std::string>{{"document_1.A", "/Helvetica"},
                                                  {"document_2.B", "/Courier"},
                                                  {"document_3.C", "/Times-Roman"},
                                                  {"document_4.D", "/Symbol"}}));
}

TEST_F(Merge, LinksToLaterPagesKeepTheirTargets) {
    const auto a = pdf("a.pdf", {.label = "A", .pages = 3, .link_first_to_last = true});
    const auto b = pdf(
        "b.pdf", {.label = "B", .pages = 2, .fields = {{"X", "x"}}, .link_first_to_last = true});
    const auto out = merge_pdfs({a, b, a}, temp.file("links.pdf"));
    // Pairs are zero-based page indexes, from link to target. The sources take pages 0-2, 3-4 and
    // 5-7, so the second copy of the first file must link to its own last page, 7, and not to 2.
    EXPECT_EQ(fixtures::link_targets(out),
              (std::vector<std::pair<int, int>>{{0, 2}, {3, 4}, {5, 7}}));
}

// No password is passed to the merge, and the two sources cover a newer and an older cipher.
TEST_F(Merge, OpensEncryptedSourcesWithTheEmptyPassword) {
    const auto a = pdf("a.pdf", {.label = "A", .encryption = fixtures::Encryption::Aes256});
    const auto b = pdf("b.pdf", {.label = "B", .encryption = fixtures::Encryption::Rc4_40});
    const auto out = merge_pdfs({a, b}, temp.file("out.pdf"));
    EXPECT_EQ(fixtures::page_texts(out), (Strings{"A-1", "B-1"}));
}
