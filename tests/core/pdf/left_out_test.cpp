// What a page choice leaves out is gone from the merged file, wherever the source named it;
// and the tags' keys of every source lead only to that source's elements.
#include "catalog_pdfs.h"
#include "core/pdf/merge.h"
#include "left_out_pdfs.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <climits>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

using namespace tandrel;
using Strings = std::vector<std::string>;

namespace {

const Strings SECRETS = {"SECRET-CONTENT", "SECRET-ANNOT",    "SECRET-V",        "SECRET-TU",
                         "SECRET-ALT",     "SECRET-ACTUAL",   "SECRET-E)",       "SECRET-T)",
                         "SECRET-ID",      "SECRET-ATTACHED", "SECRET-FILENAME", "SECRET-CLIP",
                         "SECRET-DEST",    "SECRET-LAYER",    "SECRET-LABEL",    "SECRET-BOOKMARK",
                         "SECRET-FORM"};
const Strings KEPT = {"KEPT-CONTENT", "KEPT-ANNOT", "KEPT-V",        "KEPT-TU",
                      "KEPT-ALT",     "KEPT-ID",    "KEPT-SECTION",  "KEPT-DEST",
                      "KEPT-LAYER",   "KEPT-LABEL", "KEPT-BOOKMARK", "KEPT-URI"};

std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void write_all(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The same file with its cross-reference table pointing nowhere: qpdf rebuilds it by
// scanning the objects, as it does for many damaged files.
void break_cross_references(const std::string& path) {
    std::string bytes = read_all(path);
    const auto at = bytes.rfind("startxref");
    ASSERT_NE(at, std::string::npos);
    bytes = bytes.substr(0, at) + "startxref\n999999\n%%EOF\n";
    write_all(path, bytes);
}

struct Case {
    const char* name;
    bool secret_second; // the source with the choice comes after another
    bool twice;         // the same source twice, both with the choice
    bool double_sided;
    bool damaged;
};

} // namespace

TEST(LeftOutPages, NothingOfThemIsWrittenAndEverythingOfTheKeptPagesIs) {
    TempFolder temp;
    const auto plain = temp.file("plain.pdf");
    fixtures::write_pdf(plain, {.label = "P", .pages = 1});

    // The scan finds every mark when the page is kept: it can see what it looks for.
    const auto secret = temp.file("secret.pdf");
    fixtures::write_secret_pdf(secret);
    const auto whole = temp.file("whole.pdf");
    merge_pdfs({secret, plain}, whole);
    for (const auto& mark : SECRETS)
        EXPECT_FALSE(fixtures::lines_containing(whole, mark).empty()) << mark;

    for (const Case& c :
         {Case{"first", false, false, false, false}, Case{"second", true, false, false, false},
          Case{"twice", false, true, false, false}, Case{"double-sided", true, false, true, false},
          Case{"damaged", false, false, false, true}}) {
        SCOPED_TRACE(c.name);
        const auto source = temp.file(std::string(c.name) + "-secret.pdf");
        fixtures::write_secret_pdf(source);
        if (c.damaged)
            break_cross_references(source);
        Strings paths{source, plain};
        if (c.secret_second)
            paths = {plain, source};
        if (c.twice)
            paths = {source, source};
        MergeOptions options;
        options.double_sided = c.double_sided;
        options.page_choices =
            c.secret_second ? Strings{"", "1"} : Strings{"1", c.twice ? "1" : ""};
        const auto out = temp.file(std::string(c.name) + "-out.pdf");
        merge_pdfs(paths, out, {}, options);

        for (const auto& mark : SECRETS)
            EXPECT_EQ(fixtures::lines_containing(out, mark), Strings{}) << mark;
        for (const auto& mark : KEPT)
            EXPECT_FALSE(fixtures::lines_containing(out, mark).empty()) << mark;
        EXPECT_EQ(fixtures::targets_leading_nowhere(out), 0);
        // Nor is a trace of where they were: lists of layers, references between elements.
        EXPECT_EQ(fixtures::lines_containing(out, "null"), Strings{});
        EXPECT_EQ(fixtures::structure_problems(out), Strings{});
        // And as poppler reads it: destinations, attached files, the tags' text.
        if (fixtures::have_program("pdfinfo") && fixtures::have_program("pdfdetach")) {
            const std::string quoted = "'" + out + "'";
            for (const auto& command : {"pdfinfo -dests " + quoted, "pdfdetach -list " + quoted,
                                        "pdfinfo -struct-text " + quoted}) {
                const auto text = fixtures::run_command(command);
                EXPECT_EQ(text.find("SECRET"), std::string::npos) << command << "\n" << text;
            }
            EXPECT_NE(fixtures::run_command("pdfinfo -dests " + quoted).find("KEPT-DEST"),
                      std::string::npos);
        }
    }
}

namespace {

// Rewrites a tagged file's parent tree keys: each key in `keys` becomes its value on whatever
// holds it and, with `in_tree`, in the parent tree too.
void rekey(const std::string& path, const std::map<long long, long long>& keys,
           bool in_tree = true) {
    const std::string rewritten = path + ".rekeyed";
    {
        QPDF pdf;
        pdf.processFile(path.c_str());
        const auto moved = [&](QPDFObjectHandle holder, const char* key) {
            auto value = holder.getKey(key);
            if (value.isInteger() && keys.count(value.getIntValue()))
                holder.replaceKey(key, QPDFObjectHandle::newInteger(keys.at(value.getIntValue())));
        };
        for (auto page : pdf.getAllPages()) {
            moved(page, "/StructParents");
            for (auto annot : page.getKey("/Annots").aitems())
                moved(annot, "/StructParent");
        }
        auto tree = pdf.getRoot().getKey("/StructTreeRoot").getKey("/ParentTree");
        std::map<long long, QPDFObjectHandle> entries;
        auto nums = tree.getKey("/Nums");
        for (int i = 0; i + 1 < nums.getArrayNItems(); i += 2) {
            long long key = nums.getArrayItem(i).getIntValue();
            if (in_tree && keys.count(key))
                key = keys.at(key);
            entries[key] = nums.getArrayItem(i + 1);
        }
        std::vector<QPDFObjectHandle> items;
        for (const auto& [key, value] : entries) {
            items.push_back(QPDFObjectHandle::newInteger(key));
            items.push_back(value);
        }
        tree.replaceKey("/Nums", QPDFObjectHandle::newArray(items));
        pdf.getRoot().getKey("/StructTreeRoot").removeKey("/ParentTreeNextKey");
        QPDFWriter writer(pdf, rewritten.c_str());
        writer.write();
    }
    std::filesystem::rename(rewritten, path); // over the old file, on Windows too
}

// Streams of the file that carry a parent tree key.
int keyed_streams(const std::string& path) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    int keyed = 0;
    for (auto object : pdf.getAllObjects()) {
        if (object.isStream() &&
            (object.getDict().hasKey("/StructParents") || object.getDict().hasKey("/StructParent")))
            ++keyed;
    }
    return keyed;
}

// A one-page untagged file whose page draws a form XObject that still carries a parent
// tree key, as files whose tags were stripped by another program can.
void write_untagged_with_keyed_form(const std::string& path) {
    fixtures::write_pdf(path, {.label = "U", .pages = 1});
    const std::string rewritten = path + ".keyed";
    {
        QPDF pdf;
        pdf.processFile(path.c_str());
        auto form = QPDFObjectHandle::newStream(&pdf, "0 0 m 10 10 l S\n");
        form.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
        form.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
        form.getDict().replaceKey("/BBox", QPDFObjectHandle::parse("[0 0 10 10]"));
        form.getDict().replaceKey("/StructParents", QPDFObjectHandle::newInteger(0));
        auto page = pdf.getAllPages().at(0);
        auto resources = page.getKey("/Resources");
        auto xobjects = QPDFObjectHandle::newDictionary();
        xobjects.replaceKey("/Fx", form);
        resources.replaceKey("/XObject", xobjects);
        QPDFPageObjectHelper(page).addPageContents(
            QPDFObjectHandle::newStream(&pdf, "q /Fx Do Q\n"), false);
        QPDFWriter writer(pdf, rewritten.c_str());
        writer.write();
    }
    std::filesystem::rename(rewritten, path); // over the old file, on Windows too
}

} // namespace

// Each page's marked content leads to its own source's element, however the sources number
// their keys; a key that is damaged leads nowhere rather than into another source.
TEST(TagKeys, EveryPageLeadsOnlyToItsOwnElements) {
    TempFolder temp;
    const auto first = temp.file("first.pdf");
    fixtures::write_tagged_pdf(first, {.label = "A"});
    const auto sound = temp.file("sound.pdf");
    fixtures::write_tagged_pdf(sound, {.label = "B"});
    const auto expected = temp.file("expected.pdf");
    merge_pdfs({first, sound}, expected);
    const auto expected_text = fixtures::tagged_text(expected);
    ASSERT_EQ(expected_text.size(), 8u) << testing::PrintToString(expected_text);

    // Keys at the top of the range: shifting them past the first source's would overflow.
    const auto huge = temp.file("huge.pdf");
    fixtures::write_tagged_pdf(huge, {.label = "B"});
    rekey(huge, {{0, LLONG_MAX - 2}, {1, LLONG_MAX - 1}, {2, LLONG_MAX}});
    const auto out = temp.file("out.pdf");
    merge_pdfs({first, huge}, out);
    EXPECT_EQ(fixtures::structure_problems(out), Strings{});
    EXPECT_EQ(fixtures::tagged_text(out), expected_text);

    // Negative keys, and a key the parent tree does not have: their pages keep their content
    // but no tags; they do not borrow the first source's.
    for (const auto& [damaged, in_tree] :
         {std::pair{-1LL, true}, {LLONG_MIN, false}, {5LL, false}}) {
        SCOPED_TRACE(damaged);
        const auto broken = temp.file("broken" + std::to_string(damaged) + ".pdf");
        fixtures::write_tagged_pdf(broken, {.label = "B"});
        rekey(broken, {{1, damaged}}, in_tree);
        const auto merged = temp.file("merged" + std::to_string(damaged) + ".pdf");
        merge_pdfs({first, broken}, merged);
        EXPECT_EQ(fixtures::page_texts(merged), (Strings{"A-1", "A-2", "B-1", "B-2"}));
        EXPECT_EQ(fixtures::structure_problems(merged),
                  Strings{"page 4: marked content but no /StructParents"});
        Strings page_4_untagged = expected_text;
        page_4_untagged.at(6) = "4:B-2:untagged";
        page_4_untagged.at(7) = "4:B body 2:untagged";
        EXPECT_EQ(fixtures::tagged_text(merged), page_4_untagged);
    }

    // An untagged source's XObject loses its key: in the merged tree it would be another
    // source's.
    const auto untagged = temp.file("untagged.pdf");
    write_untagged_with_keyed_form(untagged);
    ASSERT_EQ(keyed_streams(untagged), 1);
    const auto mixed = temp.file("mixed.pdf");
    merge_pdfs({first, untagged}, mixed);
    EXPECT_EQ(keyed_streams(mixed), 0);
    EXPECT_EQ(fixtures::structure_problems(mixed), Strings{});
}

namespace {

// What each link on the file's first page does, in order: "URI:<uri>" or "GoTo:<page index>",
// following each action's /Next ones.
std::vector<Strings> link_chains(const std::string& path) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    std::map<QPDFObjGen, int> index;
    for (auto& page : pdf.getAllPages())
        index.emplace(page.getObjGen(), static_cast<int>(index.size()));
    std::vector<Strings> chains;
    auto first_page = pdf.getAllPages().at(0);
    for (auto annot : first_page.getKey("/Annots").aitems()) {
        Strings chain;
        std::vector<QPDFObjectHandle> pending{annot.getKey("/A")};
        while (!pending.empty()) {
            auto action = pending.back();
            pending.pop_back();
            if (!action.isDictionary())
                continue;
            if (action.getKey("/S").isNameAndEquals("/URI")) {
                chain.push_back("URI:" + action.getKey("/URI").getStringValue());
            } else {
                auto page = action.getKey("/D").getArrayItem(0);
                chain.push_back("GoTo:" + (page.isIndirect() && index.count(page.getObjGen())
                                               ? std::to_string(index.at(page.getObjGen()))
                                               : std::string("nowhere")));
            }
            auto next = action.getKey("/Next");
            auto items = next.isArray() ? next.getArrayAsVector() : std::vector{next};
            pending.insert(pending.end(), items.rbegin(), items.rend());
        }
        chains.push_back(chain);
    }
    return chains;
}

} // namespace

// Links that share one chain of actions, some of whose steps go to a page left out: each link
// keeps the other steps in their order, and one whose first step went there starts with the
// step after it.
TEST(LeftOutPages, SharedChainsOfActionsLoseOnlyTheirStepsToLeftOutPages) {
    TempFolder temp;
    const auto source = temp.file("chains.pdf");
    fixtures::write_pdf(source, {.label = "C", .pages = 3});
    {
        const std::string rewritten = source + ".chains";
        QPDF pdf;
        pdf.processFile(source.c_str());
        auto pages = pdf.getAllPages();
        const auto go_to = [&](int page) {
            auto action = QPDFObjectHandle::parse("<< /S /GoTo >>");
            action.replaceKey("/D",
                              QPDFObjectHandle::newArray({pages.at(static_cast<std::size_t>(page)),
                                                          QPDFObjectHandle::newName("/Fit")}));
            return pdf.makeIndirectObject(action);
        };
        const auto uri = [&](const std::string& to) {
            return pdf.makeIndirectObject(
                QPDFObjectHandle::parse("<< /S /URI /URI (" + to + ") >>"));
        };
        // URI a, to page 2 (left out), URI b, to page 3, to page 2: one chain for three links.
        auto steps = std::vector{uri("a"), go_to(1), uri("b"), go_to(2), go_to(1)};
        for (std::size_t i = 0; i + 1 < steps.size(); ++i)
            steps[i].replaceKey("/Next", steps[i + 1]);
        // A chain that starts by going to page 2, then URI c.
        auto dead_first = go_to(1);
        dead_first.replaceKey("/Next", QPDFObjectHandle::newArray({uri("c")}));
        std::vector<QPDFObjectHandle> links;
        for (auto first : {steps[0], steps[0], steps[0], dead_first, dead_first}) {
            auto link = pdf.makeIndirectObject(
                QPDFObjectHandle::parse("<< /Type /Annot /Subtype /Link /Rect [0 0 10 10] >>"));
            link.replaceKey("/A", first);
            links.push_back(link);
        }
        pages.at(0).replaceKey("/Annots", QPDFObjectHandle::newArray(links));
        QPDFWriter writer(pdf, rewritten.c_str());
        writer.write();
    }
    // Closed first: Windows renames no file over one that is open.
    std::filesystem::rename(source + ".chains", source);
    MergeOptions options;
    options.page_choices = {"1, 3"};
    const auto out = temp.file("out.pdf");
    const auto plain = temp.file("plain.pdf");
    fixtures::write_pdf(plain, {.label = "P", .pages = 1});
    merge_pdfs({source, plain}, out, {}, options);
    const Strings shared = {"URI:a", "URI:b", "GoTo:1"};
    const Strings after_dead = {"URI:c"};
    EXPECT_EQ(link_chains(out),
              (std::vector<Strings>{shared, shared, shared, after_dead, after_dead}));
    EXPECT_EQ(fixtures::targets_leading_nowhere(out), 0);
}
