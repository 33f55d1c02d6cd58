/*
 * Merges tagged PDFs and checks the joined structure tree from several sides: the text found under
 * each element, the raw tree objects read through qpdf, and the tree as poppler prints it. One
 * test joins sources that clash in roles, classes and IDs; the other mixes tagged and untagged
 * sources. Expected text comes from source_text, called once per source with the page it starts at
 * in the output, so the order of the merged paths sets every expected list.
 */
#include "catalog_pdfs.h"
#include "core/pdf/merge.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFNameTreeObjectHelper.hh>
#include <qpdf/QPDFNumberTreeObjectHelper.hh>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace tandrel;
using Strings = std::vector<std::string>;

namespace {

// An unreadable file makes processFile throw, which fails the test. Keep the returned pointer for
// as long as objects taken from the document are in use, since they depend on it.
std::shared_ptr<QPDF> open(const std::string& path) {
    auto pdf = QPDF::create();
    pdf->processFile(path.c_str());
    return pdf;
}

// The text lines a source's pages give in tagged_text, its pages starting at `first` (from 1).
Strings source_text(const std::string& label, const std::string& heading, int first) {
    Strings lines;
    for (int k = 1; k <= 2; ++k) {
        // With first = 3, the two pages of source B give "3:B-1:/H2", "3:B body 1:/P", "4:B-2:/H2"
        // and "4:B body 2:/P".
        const auto page = std::to_string(first + k - 1) + ":";
        lines.push_back(page + label + "-" + std::to_string(k) + ":" + heading);
        lines.push_back(page + label + " body " + std::to_string(k) + ":/P");
    }
    return lines;
}

void append(Strings& to, const Strings& more) {
    to.insert(to.end(), more.begin(), more.end());
}

} // namespace

TEST(Tags, EachTaggedSourceIsAPartOfTheMergedDocumentWithItsOwnRolesClassesAndIds) {
    TempFolder temp;
    const auto a = temp.file("a.pdf");
    const auto b = temp.file("b.pdf");
    fixtures::write_tagged_pdf(a, {.label = "A", .language = "en-GB", .form = true});
    // Maps /Heading and the class /Box differently, uses the same ID and another language,
    // and has no /Document element of its own.
    fixtures::write_tagged_pdf(b, {.label = "B",
                                   .heading_role = "/H2",
                                   .box_align = "/Center",
                                   .language = "de-DE",
                                   .wrapped = false,
                                   .form = true});

    // The same file goes in twice, so its second copy clashes with the first in every name and ID
    // and must still become a part of its own.
    const auto out = merge_pdfs({a, b, a}, temp.file("out.pdf"));

    EXPECT_EQ(fixtures::structure_problems(out), Strings{});
    Strings text = source_text("A", "/H1", 1);
    append(text, source_text("B", "/H2", 3));
    append(text, source_text("A", "/H1", 5));
    EXPECT_EQ(fixtures::tagged_text(out), text);

    auto pdf = open(out);
    auto root = pdf->getRoot();
    EXPECT_TRUE(root.getKey("/MarkInfo").getKey("/Marked").isBool() &&
                root.getKey("/MarkInfo").getKey("/Marked").getBoolValue());
    // The document takes the first source's language; a part states its own only where it differs,
    // as the list of parts below shows with "-" for none.
    EXPECT_EQ(root.getKey("/Lang").getUTF8Value(), "en-GB");
    auto tree = root.getKey("/StructTreeRoot");
    // An assertion, because the next line takes the first item.
    ASSERT_EQ(tree.getKey("/K").getArrayNItems(), 1);
    auto document = tree.getKey("/K").getArrayItem(0);
    EXPECT_TRUE(document.getKey("/S").isNameAndEquals("/Document"));
    Strings parts;
    for (auto part : document.getKey("/K").aitems()) {
        parts.push_back(part.getKey("/S").getName() + " " + part.getKey("/T").getUTF8Value() + " " +
                        (part.hasKey("/Lang") ? part.getKey("/Lang").getUTF8Value() : "-"));
    }
    EXPECT_EQ(parts, (Strings{"/Part a -", "/Part b de-DE", "/Part a -"}));

    // Each paragraph's class still gives its own source's alignment.
    auto classes = tree.getKey("/ClassMap");
    // The parent tree leads from a page's /StructParents number to an array of the elements that
    // own its marked texts. Item 0 is the heading and item 1 the paragraph; at() throws if a
    // page's number has no entry.
    auto parents = QPDFNumberTreeObjectHelper(tree.getKey("/ParentTree"), *pdf).getAsMap();
    Strings alignments;
    for (auto page : pdf->getAllPages()) {
        auto paragraph = parents.at(page.getKey("/StructParents").getIntValue()).getArrayItem(1);
        alignments.push_back(
            classes.getKey(paragraph.getKey("/C").getName()).getKey("/TextAlign").getName());
    }
    EXPECT_EQ(alignments, (Strings{"/Start", "/Start", "/Center", "/Center", "/Start", "/Start"}));

    Strings ids;
    for (const auto& entry : QPDFNameTreeObjectHelper(tree.getKey("/IDTree"), *pdf).getAsMap())
        ids.push_back(entry.first);
    // All three sources use the ID "intro": the first keeps it and the later ones are numbered in
    // merge order.
    EXPECT_EQ(ids, (Strings{"intro", "intro-2", "intro-3"}));

    // Skipping leaves the test here, after the checks made through qpdf have already run.
    if (!fixtures::have_program("pdfinfo"))
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    // Poppler reads the structure with its text: every source's part, its types through the
    // merged role map, its classes' attributes through the merged class map, each marked
    // text under its element.
    std::string expected = "Document\n";
    struct Part {
        std::string title, label, heading, id, align;
    };
    for (const auto& [title, label, heading, id, align] :
         std::vector<Part>{{"a", "A", "H1", "intro", "Start"},
                           {"b", "B", "H2", "intro-2", "Center"},
                           {"a", "A", "H1", "intro-3", "Start"}}) {
        expected += "  Part \"" + title + "\"\n";
        for (int k = 1; k <= 2; ++k) {
            const auto n = std::to_string(k);
            // Only the heading on a source's first page carries the ID.
            expected += "    " + heading + (k == 1 ? " <" + id + ">" : "") + " (block)\n";
            expected += "      \"" + label + "-" + n + "\"\n";
            expected += "    P (block):\n       /TextAlign /" + align + "\n";
            expected += "      \"" + label + " body " + n + "\"\n";
        }
        expected += "    Link (inline)\n    Form\n";
    }
    std::string shown;
    std::istringstream lines(
        fixtures::run_command("pdfinfo -struct-text '" + out + "' 2>/dev/null"));
    for (std::string line; std::getline(lines, line);) {
        // This number depends on how the output's objects are numbered, so the line is left out of
        // the exact comparison.
        if (line.find("Object ") == std::string::npos) // the link's object number
            shown += line + "\n";
    }
    EXPECT_EQ(shown, expected);
}

TEST(Tags, UntaggedSourcesStayUntaggedAndTheFileIsNotMarkedAsTagged) {
    TempFolder temp;
    const auto plain = temp.file("plain.pdf");
    const auto tagged = temp.file("tagged.pdf");
    fixtures::write_pdf(plain, {.label = "P", .pages = 1});
    fixtures::write_tagged_pdf(tagged, {.label = "T"});

    const auto out = merge_pdfs({plain, tagged}, temp.file("out.pdf"));
    EXPECT_EQ(fixtures::structure_problems(out), Strings{});
    // The plain source fills page 1, so the tagged text starts at page 2, and the exact match also
    // shows that page 1 gives none.
    EXPECT_EQ(fixtures::tagged_text(out), source_text("T", "/H1", 2));
    auto pdf = open(out);
    EXPECT_TRUE(pdf->getRoot().hasKey("/StructTreeRoot"));
    // The tree is kept for the tagged pages, but the mark would claim that the whole file is
    // tagged, which page 1 is not.
    EXPECT_FALSE(pdf->getRoot().hasKey("/MarkInfo"));
    auto first_page = pdf->getAllPages().at(0);
    EXPECT_FALSE(first_page.hasKey("/StructParents"));

    // With no tagged source at all, not even an empty tree may be written.
    auto untagged = open(merge_pdfs({plain, plain}, temp.file("plain-out.pdf")));
    EXPECT_FALSE(untagged->getRoot().hasKey("/StructTreeRoot"));
    EXPECT_FALSE(untagged->getRoot().hasKey("/MarkInfo"));
}
