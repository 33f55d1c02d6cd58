/*
 * Merges small PDFs with chosen document properties and reads the results back with tools other
 * than the merge code: pdfinfo for the document information, and Python's XML parser for the XMP
 * packet. Both readers turn a command's text output into simple values that the tests compare
 * whole, so an entry too many fails as surely as a missing one. Other tests go the opposite way
 * and read properties out of a source, including odd, locked and damaged ones. The tests need
 * pdfinfo, python3 and a POSIX shell to run.
 */
#include "catalog_pdfs.h"
#include "core/pdf/merge.h"
#include "core/pdf/pdf_open.h"
#include "core/refused.h"
#include "merge_outcome.h"
#include "pdf_fixtures.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>

using namespace tandrel;
using Strings = std::vector<std::string>;

namespace {

// Wraps text as one single-quoted shell word. A quote inside closes the word, adds an escaped
// quote and opens it again, so it's becomes 'it'\''s'. The Python script below is full of single
// quotes and depends on this.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (const char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// pdfinfo's lines "Key: value" for the four entries and the producer.
std::map<std::string, std::string> pdfinfo_properties(const std::string& path) {
    std::map<std::string, std::string> found;
    const std::string text = fixtures::run_command("pdfinfo -enc UTF-8 " + quoted(path));
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        // The first colon ends the key, so colons in the value stay in it.
        const auto colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        const std::string key = line.substr(0, colon);
        // pdfinfo pads values with spaces, which are skipped. When nothing follows the padding,
        // the line's own length is used as the start, which yields an empty text, where npos would
        // make substr throw. An entry that is present but empty thus stays distinct from one that
        // is absent.
        if (key == "Title" || key == "Author" || key == "Subject" || key == "Keywords" ||
            key == "Producer")
            found[key] = line.substr(line.find_first_not_of(' ', colon + 1) == std::string::npos
                                         ? line.size()
                                         : line.find_first_not_of(' ', colon + 1));
    }
    return found;
}

// The XMP packet as poppler finds it, read by a real XML parser: one line per entry,
// "title=...", "creator=...", "description=...", "keywords=...", "producer=...", with
// line breaks in values written as \n. Fails (throws) on a packet that is not well-formed.
Strings xmp_properties(const std::string& path) {
    const std::string packet = path + ".xmp";
    fixtures::write_bytes(packet, fixtures::run_command("pdfinfo -meta " + quoted(path)));
    // The output follows the order of the script's list, not that of the packet, so expected lines
    // must keep that order. An absent entry prints nothing, while an empty one prints its name and
    // "=". Line breaks inside values are escaped because the loop below splits the output at each
    // real one.
    const char* script = R"(
import sys, xml.etree.ElementTree as ET
ns = {'rdf': 'http://www.w3.org/1999/02/22-rdf-syntax-ns#',
      'dc': 'http://purl.org/dc/elements/1.1/', 'pdf': 'http://ns.adobe.com/pdf/1.3/'}
root = ET.fromstring(open(sys.argv[1], 'rb').read())
out = []
for name, path in [('title', 'dc:title/rdf:Alt/rdf:li'), ('creator', 'dc:creator/rdf:Seq/rdf:li'),
                   ('description', 'dc:description/rdf:Alt/rdf:li'),
                   ('keywords', 'pdf:Keywords'), ('producer', 'pdf:Producer')]:
    for node in root.iter('{http://www.w3.org/1999/02/22-rdf-syntax-ns#}Description'):
        for found in node.findall(path, ns):
            out.append(name + '=' + (found.text or '').replace('\n', '\\n'))
sys.stdout.buffer.write('\n'.join(out).encode('utf-8'))
)";
    const std::string lines =
        fixtures::run_command("python3 -c " + quoted(script) + " " + quoted(packet));
    std::remove(packet.c_str());
    Strings result;
    std::size_t start = 0;
    while (start < lines.size()) {
        auto end = lines.find('\n', start);
        if (end == std::string::npos)
            end = lines.size();
        result.push_back(lines.substr(start, end - start));
        start = end + 1;
    }
    return result;
}

} // namespace

// What the user gives appears, the same, in the document information (read by pdfinfo) and
// in the XMP packet (read by an XML parser); text that markup or PDF strings would take
// apart comes through whole.
TEST(DocumentProperties, GivenEntriesReadBackTheSameFromInfoAndXmp) {
    TempFolder temp;
    fixtures::write_pdf(temp.file("a.pdf"), {.label = "A"});
    fixtures::write_pdf(temp.file("b.pdf"), {.label = "B"});
    const Strings sources{temp.file("a.pdf"), temp.file("b.pdf")};
    // In the given properties nullopt means not given and "" means given but empty; the two must
    // read back differently. The expected lists hold only what should be there, so an entry not
    // given must be missing from them.
    const struct {
        const char* name;
        DocumentProperties given;
        std::map<std::string, std::string> info;
        Strings xmp;
    } cases[] = {
        {"every entry",
         {"Quarterly report", "Ana Lima", "Sales, Q3", "sales; 2026"},
         {{"Title", "Quarterly report"},
          {"Author", "Ana Lima"},
          {"Subject", "Sales, Q3"},
          {"Keywords", "sales; 2026"},
          {"Producer", "Tandrel"}},
         {"title=Quarterly report", "creator=Ana Lima", "description=Sales, Q3",
          "keywords=sales; 2026", "producer=Tandrel"}},
        {"only an author: the title stays the file's name, in both",
         {std::nullopt, "Zoë Ö'Brien", std::nullopt, std::nullopt},
         {{"Title", "out-2"}, {"Author", "Zoë Ö'Brien"}, {"Producer", "Tandrel"}},
         {"title=out-2", "creator=Zoë Ö'Brien", "producer=Tandrel"}},
        {"markup, PDF string delimiters and wide characters",
         {"<b> & \"x\" (1) \\ 合并 2026", "a</rdf:li>b", "]]> <!-- -->", "é\tü"},
         {{"Title", "<b> & \"x\" (1) \\ 合并 2026"},
          {"Author", "a</rdf:li>b"},
          {"Subject", "]]> <!-- -->"},
          {"Keywords", "é\tü"},
          {"Producer", "Tandrel"}},
         {"title=<b> & \"x\" (1) \\ 合并 2026", "creator=a</rdf:li>b", "description=]]> <!-- -->",
          "keywords=é\tü", "producer=Tandrel"}},
        {"empty texts are entries too",
         {"", std::nullopt, "", std::nullopt},
         {{"Title", ""}, {"Subject", ""}, {"Producer", "Tandrel"}},
         {"title=", "description=", "producer=Tandrel"}},
    };
    // The number ends up in the file name, and the second case expects the title "out-2" from it,
    // so a case added before that one changes its expected title.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = temp.file("out-" + std::to_string(++n) + ".pdf");
        MergeOptions options;
        options.properties = c.given;
        merge_pdfs(sources, out, {}, options);
        EXPECT_EQ(pdfinfo_properties(out), c.info);
        EXPECT_EQ(xmp_properties(out), c.xmp);
        EXPECT_EQ(fixtures::page_texts(out), (Strings{"A-1", "B-1"}));
    }
}

// The title is the destination's name without .pdf. The empty output of pdfinfo -meta shows that
// the title alone brings no packet.
TEST(DocumentProperties, WithoutEntriesOnlyTheNameIsTheTitleAndNoPacketIsWritten) {
    TempFolder temp;
    fixtures::write_pdf(temp.file("a.pdf"), {.label = "A"});
    const std::string out = temp.file("Report 2026.pdf");
    merge_pdfs({temp.file("a.pdf"), temp.file("a.pdf")}, out);
    EXPECT_EQ(pdfinfo_properties(out), (std::map<std::string, std::string>{
                                           {"Title", "Report 2026"}, {"Producer", "Tandrel"}}));
    EXPECT_EQ(fixtures::run_command("pdfinfo -meta " + quoted(out)), "");
}

// The packet stays uncompressed, where tools that search files for metadata find it.
TEST(DocumentProperties, ThePacketIsStoredAsPlainText) {
    TempFolder temp;
    fixtures::write_pdf(temp.file("a.pdf"), {.label = "A"});
    MergeOptions options;
    options.properties.author = "Plain Author";
    merge_pdfs({temp.file("a.pdf"), temp.file("a.pdf")}, temp.file("out.pdf"), {}, options);
    // The raw bytes are searched, since a PDF reader would decompress the stream and hide the
    // difference.
    const std::string bytes = fixtures::read_bytes(temp.file("out.pdf"));
    EXPECT_NE(bytes.find("<rdf:li>Plain Author</rdf:li>"), std::string::npos);
}

TEST(DocumentProperties, ControlCharactersAreRefusedBeforeAnythingIsWritten) {
    TempFolder temp;
    fixtures::write_pdf(temp.file("a.pdf"), {.label = "A"});
    // The text with a NUL needs its length given; built from the literal alone it would end at
    // "nul" and hold nothing to refuse.
    const std::string texts[] = {"bell\a", std::string("nul\0x", 5), "escape\x1b[31m",
                                 "c1 \xc2\x85", "\xef\xbf\xbe"};
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        for (int entry = 0; entry < 4; ++entry) {
            MergeOptions options;
            // Pointers to the four entries let one loop put each text in each place. The options
            // are new every time, so just one entry is set and the refusal must come from it.
            std::optional<std::string>* slots[] = {
                &options.properties.title, &options.properties.author, &options.properties.subject,
                &options.properties.keywords};
            *slots[entry] = text;
            try {
                merge_pdfs({temp.file("a.pdf"), temp.file("a.pdf")}, temp.file("out.pdf"), {},
                           options);
                ADD_FAILURE() << "merged";
            } catch (const RefusedInput& error) {
                EXPECT_STREQ(error.what(), UNWRITABLE_PROPERTY_MESSAGE);
            }
        }
    }
    // Neither a destination nor a temporary file may remain after any of the refusals.
    EXPECT_EQ(temp.names(), Strings{"a.pdf"});
}

namespace {

// The info argument is PDF syntax, not plain text, so escapes and parentheses in it have their PDF
// meaning.
std::string pdf_with_info(const TempFolder& temp, const std::string& name,
                          const std::string& info) {
    fixtures::write_pdf_with_info(temp.file(name), info);
    return temp.file(name);
}

} // namespace

// The properties offered from a source are text the merge can write back: one line, bounded,
// only strings; what is not there (or blank, or no dictionary at all) stays unset.
TEST(DocumentProperties, ReadFromASourceAsWritableLines) {
    TempFolder temp;
    // 3000 characters must not fall below MAX_PROPERTY_LENGTH, or the cut expected further down
    // cannot happen.
    std::string long_author;
    for (int i = 0; i < 3000; ++i)
        long_author += "\\351"; // é in PDFDocEncoding
    const std::string path = pdf_with_info(temp, "a.pdf",
                                           "<< /Title (Report\\001one\\nline\\r\\t<b>) /Author (" +
                                               long_author + ") /Subject 42 /Keywords (   ) >>");
    const DocumentProperties read = document_properties_of(path);
    // Each control character became one space and runs are not joined: \001 and \n give one space
    // each, \r\t gives two before <b>.
    EXPECT_EQ(read.title, std::optional<std::string>("Report one line  <b>"));
    ASSERT_TRUE(read.author);
    // The limit counts characters, not bytes: é takes two bytes in UTF-8, so the expected text is
    // twice MAX_PROPERTY_LENGTH bytes long.
    std::string cut;
    for (std::size_t i = 0; i < MAX_PROPERTY_LENGTH; ++i)
        cut += "\xc3\xa9";
    EXPECT_EQ(*read.author, cut);
    EXPECT_FALSE(read.subject);
    EXPECT_FALSE(read.keywords);

    // What was read merges as it stands, and reads back the same.
    MergeOptions options;
    options.properties = read;
    merge_pdfs({path, path}, temp.file("out.pdf"), {}, options);
    EXPECT_EQ(pdfinfo_properties(temp.file("out.pdf"))["Title"], "Report one line  <b>");

    // Information that is not a dictionary must give properties with nothing set, not an
    // exception.
    for (const std::string& info : {std::string(), std::string("[ (Title) ]")}) {
        SCOPED_TRACE(info);
        const DocumentProperties none =
            document_properties_of(pdf_with_info(temp, "none.pdf", info));
        EXPECT_FALSE(none.any());
        std::remove(temp.file("none.pdf").c_str());
    }

    fixtures::write_pdf(temp.file("locked.pdf"),
                        {.encryption = fixtures::Encryption::Aes256, .user_password = "pw"});
    // A locked file must be refused with the password message; empty properties would look like a
    // file that has none.
    try {
        document_properties_of(temp.file("locked.pdf"));
        ADD_FAILURE() << "read";
    } catch (const RefusedInput& error) {
        EXPECT_STREQ(error.what(), PASSWORD_MESSAGE);
    }
}

// A damaged source (its cross-reference offset wrong) is repaired as a merge repairs it, and
// its properties are still found.
TEST(DocumentProperties, ReadFromADamagedSource) {
    TempFolder temp;
    fixtures::write_pdf_with_info(temp.file("a.pdf"), "<< /Title (Kept) >>");
    std::string bytes = fixtures::read_bytes(temp.file("a.pdf"));
    const auto at = bytes.rfind("startxref\n");
    ASSERT_NE(at, std::string::npos);
    const auto end = bytes.find('\n', at + 10);
    // "startxref\n" is 10 characters long, so at + 10 is the first digit of the offset. The digits
    // up to the line end are replaced by 12, which leaves the rest of the file whole but sends a
    // reader to the wrong place for the table.
    bytes.replace(at + 10, end - (at + 10), "12");
    fixtures::write_bytes(temp.file("damaged.pdf"), bytes);
    EXPECT_EQ(document_properties_of(temp.file("damaged.pdf")).title,
              std::optional<std::string>("Kept"));
}
