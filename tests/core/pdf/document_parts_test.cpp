/*
 * Merges small generated PDFs with merge_pdfs and checks what becomes of the parts that belong to
 * a whole document: optional content layers, page labels, attachments, language, viewer
 * preferences and named destinations. The fixtures write the sources into a TempFolder, some tests
 * then alter a source through qpdf, and the merged file is opened again to compare its catalog
 * with expected values. Poppler's command line tools give a second opinion on rendering,
 * attachments and destinations, and those checks are skipped where the tool is not installed.
 * Expected page numbers and labels follow from the order of the paths given to merge_pdfs.
 */
#include "catalog_pdfs.h"
#include "core/pdf/merge.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"
#include "utf8_path.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEFStreamObjectHelper.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <qpdf/QPDFNameTreeObjectHelper.hh>
#include <qpdf/QPDFPageLabelDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace tandrel;
using Strings = std::vector<std::string>;

namespace {

// For the shell command lines below, so that spaces in a path do not split it. A single quote
// inside the path is not escaped and would end the quoting early.
std::string quoted(const std::string& path) {
    return "'" + path + "'";
}

// Page `page` (from 1) of `path` rendered by poppler at 30 dpi, as the bytes of a PPM image.
std::string render(const TempFolder& temp, const std::string& path, int page) {
    // A new prefix for each call, so that a page rendered twice, or two pages compared in one
    // expression, never share an output file.
    static int serial = 0;
    const auto prefix = temp.file("render-" + std::to_string(++serial));
    const auto number = std::to_string(page);
    // The same number as first and last page limits the run to one page. With -singlefile,
    // pdftoppm adds no page number to the name, so the image is exactly the prefix plus ".ppm".
    fixtures::run_command("pdftoppm -r 30 -f " + number + " -l " + number + " -singlefile " +
                          quoted(path) + " " + quoted(prefix));
    return fixtures::read_bytes(prefix + ".ppm");
}

// The object handles taken from the document depend on it, so callers keep the returned pointer in
// a variable for as long as they look at its catalog.
std::shared_ptr<QPDF> open(const std::string& path) {
    auto pdf = QPDF::create();
    pdf->processFile(path.c_str());
    return pdf;
}

// The /Name texts of the groups in an array of optional content groups, sorted.
Strings group_names(QPDFObjectHandle groups) {
    Strings names;
    // A key missing from a dictionary reads as a null object, which gives an empty list here: a
    // lost array shows up as a failed comparison with the names that were expected.
    if (groups.isArray()) {
        for (auto group : groups.aitems())
            names.push_back(group.getKey("/Name").getUTF8Value());
    }
    // Sorted because the order inside /OCGs, /OFF and the like carries no meaning for these tests;
    // the order shown to the reader is checked apart, through /Order.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(Layers, EveryMergedPageRendersAsItsSourcePage) {
    if (!fixtures::have_program("pdftoppm"))
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    TempFolder temp;
    const auto plain = temp.file("plain.pdf");
    const auto off = temp.file("off.pdf");
    const auto base_off = temp.file("base-off.pdf");
    const auto extras = temp.file("extras.pdf");
    fixtures::write_pdf(plain, {.label = "P", .pages = 1});
    fixtures::write_layered_pdf(off, {.label = "O"});
    fixtures::write_layered_pdf(base_off, {.label = "B", .base_state_off = true});
    fixtures::write_layered_pdf(extras, {.label = "E", .extras = true});

    // One source is given twice, at places 2 and 5. Its groups then reach the merged file in two
    // copies with equal names, and the hidden one must stay hidden in both.
    const auto out = merge_pdfs({plain, off, base_off, extras, off}, temp.file("out.pdf"));

    // Each source adds one page, so the merged page number is simply the place of the source in
    // the list, and page 1 of the source is what it is compared with.
    const std::vector<std::pair<std::string, int>> pages{
        {plain, 1}, {off, 2}, {base_off, 3}, {extras, 4}, {off, 5}};
    for (const auto& [source, page] : pages)
        EXPECT_EQ(render(temp, source, 1), render(temp, out, page)) << "merged page " << page;

    // The hidden band does show on a page whose document forgets its layers: the comparison
    // above sees the difference.
    auto bare = open(off);
    // Without /OCProperties a viewer has no states to apply, so content that belongs to a hidden
    // group is drawn like the rest.
    bare->getRoot().removeKey("/OCProperties");
    const auto forgetful = temp.file("forgetful.pdf");
    QPDFWriter(*bare, forgetful.c_str()).write();
    EXPECT_NE(render(temp, off, 1), render(temp, forgetful, 1));
}

// The sources record their states in different ways, while the merged file has a single default
// configuration to hold them all. The group names start with the source's label, so every expected
// list shows which source a state came from.
TEST(Layers, DefaultAndAlternateConfigurationsKeepEachSourcesStates) {
    TempFolder temp;
    const auto off = temp.file("off.pdf");
    const auto base_off = temp.file("base-off.pdf");
    const auto extras = temp.file("extras.pdf");
    const auto plain = temp.file("plain.pdf");
    fixtures::write_layered_pdf(off, {.label = "O"});
    fixtures::write_layered_pdf(base_off, {.label = "B", .base_state_off = true});
    fixtures::write_layered_pdf(extras, {.label = "E", .extras = true});
    fixtures::write_pdf(plain, {.label = "P", .pages = 1});

    // The plain file stands between layered ones: it has no groups and must leave no trace in the
    // lists below.
    const auto out = merge_pdfs({off, plain, base_off, extras}, temp.file("out.pdf"));
    auto pdf = open(out);
    auto properties = pdf->getRoot().getKey("/OCProperties");
    EXPECT_EQ(group_names(properties.getKey("/OCGs")),
              (Strings{"B Hidden", "B Shown", "E Hidden", "E Shown", "O Hidden", "O Shown"}));

    auto config = properties.getKey("/D");
    // A missing /BaseState means /ON. With that one base for everybody, a group that its source
    // hid through an /OFF base state has to be named in the merged /OFF array, which is why "B
    // Hidden" is expected there.
    EXPECT_TRUE(config.getKey("/BaseState").isNull() ||
                config.getKey("/BaseState").isNameAndEquals("/ON"));
    EXPECT_EQ(group_names(config.getKey("/OFF")), (Strings{"B Hidden", "E Hidden", "O Hidden"}));
    EXPECT_EQ(group_names(config.getKey("/Locked")), Strings{"E Shown"});
    // ASSERT and not EXPECT: the next line takes item 0, which has to exist.
    ASSERT_EQ(config.getKey("/RBGroups").getArrayNItems(), 1);
    EXPECT_EQ(group_names(config.getKey("/RBGroups").getArrayItem(0)),
              (Strings{"E Hidden", "E Shown"}));
    ASSERT_EQ(config.getKey("/AS").getArrayNItems(), 1);
    auto usage = config.getKey("/AS").getArrayItem(0);
    EXPECT_TRUE(usage.getKey("/Event").isNameAndEquals("/Print"));
    EXPECT_EQ(group_names(usage.getKey("/OCGs")), Strings{"E Hidden"});

    // Each source's layers under one entry with its name, in its own order.
    Strings order;
    // An entry is an array with a text first and the groups after it. For off.pdf the loop builds
    // "off:", then " O Shown", then " O Hidden". The text is the file name without its extension,
    // and the names are left unsorted because their order is under test.
    for (auto entry : config.getKey("/Order").aitems()) {
        std::string line = entry.getArrayItem(0).getUTF8Value() + ":";
        for (int i = 1; i < entry.getArrayNItems(); ++i)
            line += " " + entry.getArrayItem(i).getKey("/Name").getUTF8Value();
        order.push_back(line);
    }
    EXPECT_EQ(order, (Strings{"off: O Shown O Hidden", "base-off: B Shown B Hidden",
                              "extras: E Shown E Hidden"}));

    // The alternate configuration shows both of its source's layers and keeps the others'
    // hidden ones hidden.
    ASSERT_EQ(properties.getKey("/Configs").getArrayNItems(), 1);
    // Only the extras source brings an alternate configuration, so the merged file has exactly
    // one.
    auto everything = properties.getKey("/Configs").getArrayItem(0);
    EXPECT_EQ(everything.getKey("/Name").getUTF8Value(), "Everything");
    // Only the presence of "E Hidden" is required: the group that the default configuration hides
    // must be switched on here. What else /ON lists is left open.
    const auto on = group_names(everything.getKey("/ON"));
    EXPECT_NE(std::find(on.begin(), on.end(), "E Hidden"), on.end());
    EXPECT_EQ(group_names(everything.getKey("/OFF")), (Strings{"B Hidden", "O Hidden"}));
}

// A usage entry whose category is a number, not a list of names: the layers cannot be joined,
// and the merged file goes without them rather than failing.
TEST(Layers, DamagedConfigurationsLeaveTheLayersOutAndThePagesMerge) {
    TempFolder temp;
    const auto layered = temp.file("layered.pdf");
    fixtures::write_layered_pdf(layered, {.label = "D"});
    const auto damaged = temp.file("damaged.pdf");
    {
        // The changed document goes to a second file, because qpdf still reads objects from its
        // input while it writes. The block ends the use of both before the merge opens the result.
        QPDF pdf;
        pdf.processFile(layered.c_str());
        // The handle refers to the dictionary inside the document, so replacing a key through it
        // changes what the writer saves.
        auto config = pdf.getRoot().getKey("/OCProperties").getKey("/D");
        config.replaceKey("/AS", QPDFObjectHandle::parse("[<< /Event /View /Category 7 >>]"));
        QPDFWriter writer(pdf, damaged.c_str());
        writer.write();
    }
    const auto plain = temp.file("plain.pdf");
    fixtures::write_pdf(plain, {.label = "P", .pages = 1});
    const auto out = merge_pdfs({damaged, plain}, temp.file("out.pdf"));
    // The page texts show that giving up the layers costs no page: both sources still arrive, in
    // order.
    EXPECT_EQ(fixtures::page_texts(out), (Strings{"D-1", "P-1"}));
    EXPECT_FALSE(open(out)->getRoot().hasKey("/OCProperties"));
}

// A part that no source supplies must be missing from the merged catalog altogether, not present
// as an empty dictionary or tree.
TEST(Layers, NoLayersWithoutLayeredSources) {
    TempFolder temp;
    const auto a = temp.file("a.pdf");
    const auto b = temp.file("b.pdf");
    fixtures::write_pdf(a, {.label = "A", .pages = 1});
    fixtures::write_pdf(b, {.label = "B", .pages = 2});
    auto pdf = open(merge_pdfs({a, b}, temp.file("out.pdf")));
    EXPECT_FALSE(pdf->getRoot().hasKey("/OCProperties"));
    EXPECT_FALSE(pdf->getRoot().hasKey("/PageLabels"));
    EXPECT_FALSE(pdf->getRoot().hasKey("/Names"));
    EXPECT_FALSE(pdf->getRoot().hasKey("/Lang"));
}

TEST(PageLabels, EachPageKeepsItsLabelAndUnlabelledPagesCountByPlace) {
    TempFolder temp;
    const auto plain = temp.file("plain.pdf");
    const auto roman = temp.file("roman.pdf");
    const auto mixed = temp.file("mixed.pdf");
    fixtures::write_labelled_pdf(plain, "P", 2, "");
    // The keys are page indexes from 0, each starting a range. Pages 0 and 1 count in small roman
    // numerals, i and ii; from page 2 on the prefix "A-" goes before decimals that start at 5,
    // giving A-5 and A-6.
    fixtures::write_labelled_pdf(roman, "R", 4, "0 << /S /r >> 2 << /S /D /P (A-) /St 5 >>");
    // Three ranges of one page each: roman 3 is III, letter number 27 comes after Z and is AA, and
    // a range with a prefix but no style shows the prefix alone, "Cover".
    fixtures::write_labelled_pdf(mixed, "M", 3,
                                 "0 << /S /R /St 3 >> 1 << /S /A /St 27 >> 2 << /P (Cover) >>");
    // Checks the fixture's own labels first, so that a mismatch after the merge can be put down to
    // the merge.
    ASSERT_EQ(fixtures::page_label_texts(roman), (Strings{"i", "ii", "A-5", "A-6"}));

    // The second copy of the plain file comes after 2 + 4 = 6 pages, so its pages are labelled 7
    // and 8 by their place. The second copy of the roman file starts again at i, since its labels
    // are its own.
    const auto out = merge_pdfs({plain, roman, plain, mixed, roman}, temp.file("out.pdf"));
    EXPECT_EQ(fixtures::page_label_texts(out),
              (Strings{"1", "2", "i", "ii", "A-5", "A-6", "7", "8", "III", "AA", "Cover", "i", "ii",
                       "A-5", "A-6"}));
    EXPECT_EQ(fixtures::page_texts(out),
              (Strings{"P-1", "P-2", "R-1", "R-2", "R-3", "R-4", "P-1", "P-2", "M-1", "M-2", "M-3",
                       "R-1", "R-2", "R-3", "R-4"}));
}

// Numbers of a damaged file's labels that no page count reaches, or that would overflow once
// a page's place is added, are damage: the label keeps its style and prefix, counted from 1.
TEST(PageLabels, LabelNumbersBeyondAnyPageCountAreDamage) {
    TempFolder temp;
    const auto plain = temp.file("plain.pdf");
    fixtures::write_labelled_pdf(plain, "P", 1, "");
    const auto huge = temp.file("huge.pdf");
    // The file has three pages. One range starts far below 0 and one at page 9, past the end, so
    // neither gives a label. The start number 9223372036854775806 would pass the 64-bit limit two
    // pages on, and -4 is below 1; both ranges are counted from 1 instead, giving A-1, A-2 and i.
    fixtures::write_labelled_pdf(huge, "H", 3,
                                 "-9223372036854775807 << /S /R >> 0 << /S /D /P (A-) /St "
                                 "9223372036854775806 >> 2 << /S /r /St -4 >> 9 << /S /A >>");
    // In qpdf's page range syntax "z" is the last page, so "z-1" takes the pages backwards. The
    // expected labels turn round with them: a label belongs to the source page, not to its new
    // place.
    for (const auto& choice : {std::string(), std::string("z-1")}) {
        SCOPED_TRACE(choice);
        MergeOptions options;
        // One choice per source, in the order of the paths; only the second one varies.
        options.page_choices = {"", choice};
        const auto out = merge_pdfs({plain, huge}, temp.file("out" + choice + ".pdf"), {}, options);
        const Strings expected =
            choice.empty() ? Strings{"1", "A-1", "A-2", "i"} : Strings{"1", "i", "A-2", "A-1"};
        EXPECT_EQ(fixtures::page_label_texts(out), expected);
    }
}

TEST(Attachments, EverySourcesFilesAreAttachedAndClashingNamesTakeANumber) {
    TempFolder temp;
    const auto first = temp.file("first.pdf");
    const auto second = temp.file("second.pdf");
    const auto plain = temp.file("plain.pdf");
    // Two files are attached to the document and one to a page. The page's file is not in the
    // catalog's tree, so qpdf's list below has three entries from both sources while poppler
    // counts four.
    fixtures::write_attaching_pdf(first, "F", {{"notes.txt", "one"}, {"data.csv", "a,b"}},
                                  {{"stamp.txt", "on the page"}}, "de-DE");
    fixtures::write_attaching_pdf(second, "S", {{"notes.txt", "two"}}, {}, "en-GB");
    fixtures::write_pdf(plain, {.label = "P", .pages = 1});

    const auto out = merge_pdfs({plain, first, second}, temp.file("out.pdf"));

    std::map<std::string, std::string> attached;
    auto pdf = open(out);
    // The null check matters because a std::string must not be built from a null pointer. The size
    // is passed along, so the contents are compared byte for byte and do not stop at a zero byte.
    for (auto& [name, file_spec] : QPDFEmbeddedFileDocumentHelper(*pdf).getEmbeddedFiles())
        attached[name] =
            file_spec->getEmbeddedFileStream().getStreamData()->getBuffer() == nullptr
                ? ""
                : std::string(reinterpret_cast<const char*>(
                                  file_spec->getEmbeddedFileStream().getStreamData()->getBuffer()),
                              file_spec->getEmbeddedFileStream().getStreamData()->getSize());
    // The earlier source keeps "notes.txt"; the later one gets the number before the extension,
    // "notes-2.txt", and each name still leads to its own contents.
    EXPECT_EQ(attached, (std::map<std::string, std::string>{
                            {"data.csv", "a,b"}, {"notes.txt", "one"}, {"notes-2.txt", "two"}}));
    EXPECT_EQ(pdf->getRoot().getKey("/Lang").getUTF8Value(), "de-DE");

    // The skip leaves the test at once, so the checks that need only qpdf come before it.
    if (!fixtures::have_program("pdfdetach"))
        GTEST_SKIP() << "pdfdetach (poppler-utils) is not installed";
    // Poppler finds the files of the tree and the one attached to the page.
    const auto listing = fixtures::run_command("pdfdetach -list " + quoted(out));
    EXPECT_EQ(listing.substr(0, listing.find('\n')), "4 embedded files");
    std::multiset<std::string> contents;
    // pdfdetach numbers the files from 1. The order is not under test, so the contents go into a
    // multiset, which would also show a file delivered twice.
    for (int n = 1; n <= 4; ++n) {
        const auto saved = temp.file("saved-" + std::to_string(n));
        fixtures::run_command("pdfdetach -save " + std::to_string(n) + " -o " + quoted(saved) +
                              " " + quoted(out));
        contents.insert(fixtures::read_bytes(saved));
    }
    EXPECT_EQ(contents, (std::multiset<std::string>{"a,b", "one", "two", "on the page"}));
}

TEST(Language, TheFirstSourceWithALanguageGivesItAndTheFirstSourceItsViewerPreferences) {
    TempFolder temp;
    const auto plain = temp.file("plain.pdf");
    const auto english = temp.file("english.pdf");
    const auto german = temp.file("german.pdf");
    fixtures::write_pdf(plain, {.label = "P", .pages = 1});
    fixtures::write_attaching_pdf(english, "E", {}, {}, "en-GB");
    fixtures::write_attaching_pdf(german, "G", {}, {}, "de-DE");
    // Changes a file in place by way of a copy beside it: qpdf reads from the original during the
    // write, so writing straight to the same path would destroy its own input.
    const auto prefer = [&](const std::string& path, const std::string& preferences) {
        {
            // Closed before the rename: Windows replaces no file that is open.
            auto pdf = open(path);
            pdf->getRoot().replaceKey("/ViewerPreferences", QPDFObjectHandle::parse(preferences));
            // qpdf keeps the name it is given until the write: it must outlive the writer.
            const std::string replacement = path + ".new";
            QPDFWriter writer(*pdf, replacement.c_str());
            writer.write();
        }
        // Replacing: Windows' rename() refuses a name that exists.
        std::filesystem::rename(fs_path(path + ".new"), fs_path(path));
    };
    prefer(english, "<< /Direction /R2L >>");
    prefer(german, "<< /HideToolbar true >>");

    // The two parts follow different rules. The plain file comes first and has no language, so
    // /Lang is taken from the next source, but its lack of viewer preferences is final and the
    // English file's are not used.
    auto pdf = open(merge_pdfs({plain, english, german}, temp.file("out.pdf")));
    EXPECT_EQ(pdf->getRoot().getKey("/Lang").getUTF8Value(), "en-GB");
    EXPECT_FALSE(pdf->getRoot().hasKey("/ViewerPreferences"));

    // A second output name, because the first merged file is still held open by pdf until the
    // assignment is done.
    pdf = open(merge_pdfs({german, english}, temp.file("out2.pdf")));
    EXPECT_EQ(pdf->getRoot().getKey("/Lang").getUTF8Value(), "de-DE");
    // unparseResolved prints the dictionary itself even if the catalog holds only a reference to
    // it.
    EXPECT_EQ(pdf->getRoot().getKey("/ViewerPreferences").unparseResolved(),
              "<< /HideToolbar true >>");
}

TEST(NamedDestinations, UniqueNamesStayAndClashesAreRenamedInLaterSources) {
    if (!fixtures::have_program("pdfinfo"))
        GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    TempFolder temp;
    const auto a = temp.file("a.pdf");
    const auto b = temp.file("b.pdf");
    fixtures::write_named_pdf(a, "A", {"intro", "chapter.1", ""});
    // "chapter.1-2" is a trap: it is the first name that a renamed "chapter.1" would take, yet it
    // is in use in this same source and has to stay as it is.
    fixtures::write_named_pdf(b, "B", {"chapter.1", "appendix", "chapter.1-2"});

    const auto out = merge_pdfs({a, b, a}, temp.file("out.pdf"));

    // pdfinfo lists each name with the page it opens.
    std::map<std::string, int> pages;
    std::istringstream lines(fixtures::run_command("pdfinfo -dests " + quoted(out)));
    for (std::string line; std::getline(lines, line);) {
        // Lines without a quoted name, such as a heading, are passed over; std::stoi would throw
        // on text that does not begin with a number. On the others it reads the leading page
        // number and stops at the first character after it.
        const auto open_quote = line.find('"');
        const auto close_quote = line.rfind('"');
        if (open_quote == std::string::npos || close_quote <= open_quote)
            continue;
        pages[line.substr(open_quote + 1, close_quote - open_quote - 1)] = std::stoi(line);
    }
    // Each source has three pages, so they start at 1, 4 and 7. The second file's "chapter.1"
    // skips the occupied -2 and becomes -3. When the first file comes again, "intro" becomes
    // "intro-2", and "chapter.1" finds -2 and -3 taken and becomes -4.
    EXPECT_EQ(pages, (std::map<std::string, int>{{"intro", 1},
                                                 {"chapter.1", 2},
                                                 {"chapter.1-3", 4},
                                                 {"appendix", 5},
                                                 {"chapter.1-2", 6},
                                                 {"intro-2", 7},
                                                 {"chapter.1-4", 8}}));
}

// Each source's parts are looked for once in its catalog; wherever a writer keeps them there
// (a /Names dictionary of its own, named destinations in the old catalog /Dests beside a
// /Names tree of attachments, labels and names given by reference), every part still arrives.
TEST(CatalogShapes, EveryPartArrivesWhereverTheCatalogKeepsIt) {
    struct Case {
        const char* shape;
        bool names_indirect;  // /Names is an object of its own
        bool old_style_dests; // the names are in the catalog's /Dests, not in /Names
        bool labels_indirect; // /PageLabels is an object of its own
    };
    const Case cases[] = {
        {"all direct", false, false, false},
        {"names and labels by reference", true, false, true},
        {"old-style dests beside a names tree", false, true, false},
        {"old-style dests, names by reference", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        // A folder for each case, so that no file of an earlier shape is left for the next one.
        TempFolder temp;
        const auto plain = temp.file("plain.pdf");
        const auto shaped = temp.file("shaped.pdf");
        fixtures::write_pdf(plain, {.label = "P", .pages = 1});
        fixtures::write_named_pdf(shaped, "N", {"intro", "", "chapter.1"});
        {
            auto pdf = open(shaped);
            auto root = pdf->getRoot();
            auto names = root.getKey("/Names");
            if (c.old_style_dests) {
                auto dests = QPDFObjectHandle::newDictionary();
                // A leaf of a name tree is a flat array of name, value, name, value, hence the
                // step of 2; the bound i + 1 keeps a last name without a value from being read
                // past the end. In the old dictionary form the names are keys, so "intro" becomes
                // "/intro".
                auto items = names.getKey("/Dests").getKey("/Names");
                for (int i = 0; i + 1 < items.getArrayNItems(); i += 2)
                    dests.replaceKey("/" + items.getArrayItem(i).getUTF8Value(),
                                     items.getArrayItem(i + 1));
                root.replaceKey("/Dests", dests);
                names.removeKey("/Dests");
            }
            auto attached = QPDFFileSpecObjectHelper::createFileSpec(
                *pdf, "notes.txt", QPDFEFStreamObjectHelper::createEFStream(*pdf, "kept"));
            QPDFEmbeddedFileDocumentHelper(*pdf).replaceEmbeddedFile("notes.txt", attached);
            // Fetched again after the attachment: qpdf's helper adds a /Names dictionary when the
            // catalog has none, and the earlier handle would not show it.
            names = root.getKey("/Names");
            if (c.names_indirect && !names.isIndirect())
                root.replaceKey("/Names", pdf->makeIndirectObject(names));
            auto labels = QPDFObjectHandle::parse("<< /Nums [ 0 << /S /r /St 4 >> ] >>");
            root.replaceKey("/PageLabels",
                            c.labels_indirect ? pdf->makeIndirectObject(labels) : labels);
            const std::string replacement = shaped + ".new";
            QPDFWriter writer(*pdf, replacement.c_str());
            writer.write();
        }
        std::filesystem::rename(fs_path(shaped + ".new"), fs_path(shaped));
        // The shape is what the case says, as qpdf wrote it.
        auto source = open(shaped);
        ASSERT_EQ(source->getRoot().getKey("/Names").isIndirect(), c.names_indirect);
        ASSERT_EQ(source->getRoot().hasKey("/Dests"), c.old_style_dests);

        // One plain page and three shaped ones make four merged pages, with the shaped file
        // starting at page 2.
        auto pdf = open(merge_pdfs({plain, shaped}, temp.file("out.pdf")));
        Strings attachments;
        for (auto& [name, file_spec] : QPDFEmbeddedFileDocumentHelper(*pdf).getEmbeddedFiles())
            attachments.push_back(name);
        EXPECT_EQ(attachments, (Strings{"notes.txt"}));
        std::map<std::string, int> targets;
        const auto pages = pdf->getAllPages();
        for (auto& [name, target] :
             QPDFNameTreeObjectHelper(pdf->getRoot().getKey("/Names").getKey("/Dests"), *pdf)
                 .getAsMap()) {
            // A destination array begins with a reference to its page, so the page is found by
            // object and generation number. One that points to no page of the file would give 5,
            // which matches no expected value.
            const auto og = target.getArrayItem(0).getObjGen();
            const auto page = std::find_if(pages.begin(), pages.end(), [&](auto candidate) {
                return candidate.getObjGen() == og;
            });
            targets[name] = static_cast<int>(page - pages.begin()) + 1;
        }
        // The names are read from the /Names tree whichever way the source kept them. "intro"
        // opens the shaped file's first page, merged page 2, and "chapter.1" its third, merged
        // page 4.
        EXPECT_EQ(targets, (std::map<std::string, int>{{"intro", 2}, {"chapter.1", 4}}));
        Strings labels;
        QPDFPageLabelDocumentHelper labelled(*pdf);
        // Page indexes count from 0 here. The plain page gets a decimal 1 for its place, and the
        // single roman range that starts at 4 runs on as 4, 5 and 6.
        for (int page = 0; page < 4; ++page)
            labels.push_back(labelled.getLabelForPage(page).unparse());
        EXPECT_EQ(labels, (Strings{"<< /S /D /St 1 >>", "<< /S /r /St 4 >>", "<< /S /r /St 5 >>",
                                   "<< /S /r /St 6 >>"}));
    }
}
