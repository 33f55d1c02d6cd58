/*
 * Writes PDFs with damaged, looping, very deep or otherwise unusual structure. Most are put
 * together as text by hand_written, which stores whatever it is given and numbers objects by their
 * place in the vector, so the references spelled out in the strings depend on the order of the
 * pushes. A few cases start from a regular file by write_pdf instead and alter its bytes or
 * rewrite it through qpdf. odd_pdfs collects named cases with a function that writes each one,
 * while the parameterised writers are called directly with a shape or depth.
 */
#include "odd_pdfs.h"

#include "image_pdfs.h"
#include "pdf_fixtures.h"

#include <qpdf/Pl_Buffer.hh>
#include <qpdf/Pl_Flate.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace fixtures {

namespace {

// A plain document's bytes, written at `path` first.
std::string plain_bytes(const std::string& path, int pages) {
    // The file at `path` is only a stepping stone: callers overwrite it with the altered bytes.
    write_pdf(path, {.label = "Q", .pages = pages});
    return read_bytes(path);
}

// Rotates the digits of every three-digit offset in the cross-reference table (123 becomes
// 231), so each entry points into the middle of some other object.
std::string with_scrambled_offsets(std::string bytes) {
    // Matches entries in use with generation 0; the free entry 0 ends in "65535 f" and is passed
    // over.
    const std::string entry_end = " 00000 n";
    const std::size_t digits = 10;
    for (auto at = bytes.find(entry_end); at != std::string::npos;
         at = bytes.find(entry_end, at + 1)) {
        // Seven leading zeros mean an offset below 1000; larger ones stay as they are. The first
        // test keeps the subtraction from going below the start of the text.
        if (at < digits || bytes.compare(at - digits, 7, "0000000") != 0)
            continue;
        // Points at the last three of the ten digits. Rotating in place keeps the table's length:
        // 0000000015 becomes 0000000150, while an offset such as 111 comes out unchanged.
        auto* low = &bytes[at - 3];
        if (std::isdigit(static_cast<unsigned char>(low[0])) &&
            std::isdigit(static_cast<unsigned char>(low[1])) &&
            std::isdigit(static_cast<unsigned char>(low[2])))
            std::rotate(low, low + 1, low + 3);
    }
    return bytes;
}

// A classic PDF written by hand, so its structure can be anything.
std::string hand_written(const std::vector<std::string>& objects, int root = 1,
                         const std::string& more_trailer = "") {
    std::string out = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    // objects[i] becomes object i + 1 with generation 0. With the default `root`, the first string
    // must therefore be the catalog.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(out.size());
        out += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    // Taken before the table is written, because startxref must give the table's own position. The
    // counts include the free entry 0: three objects give "0 4" and /Size 4.
    const std::size_t xref = out.size();
    out += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (auto offset : offsets) {
        char line[32];
        // An entry must be exactly 20 bytes, including the space before the newline, because
        // readers find entry n by multiplying.
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
        out += line;
    }
    // `more_trailer` lands inside the trailer dictionary directly after the root reference, so it
    // has to begin with a space.
    out += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root " +
           std::to_string(root) + " 0 R" + more_trailer + " >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return out;
}

// /Length counts the operators alone, without the newline before endstream: "old" gives 34. The
// text is not escaped, and the page using this stream has to provide a font named /F1.
std::string content(const std::string& text) {
    const std::string ops = "BT /F1 24 Tf 72 700 Td (" + text + ") Tj ET";
    return "<< /Length " + std::to_string(ops.size()) + " >>\nstream\n" + ops + "\nendstream";
}

const std::string FONT = "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";

// qpdf reads objects from its input as they are needed, so the source must be a different file
// from the output and can go only after write(). `setup` runs before writing, when the writer's
// options still count. The static ID makes repeated runs give the same bytes.
void write_with(const std::string& path, const std::function<void(QPDFWriter&)>& setup) {
    const std::string temp = path + ".src";
    write_pdf(temp, {.label = "W", .pages = 3});
    QPDF pdf;
    pdf.processFile(temp.c_str());
    QPDFWriter writer(pdf, path.c_str());
    writer.setStaticID(true);
    setup(writer);
    writer.write();
    std::remove(temp.c_str());
}

} // namespace

// Feeds the compressor one MiB of zeros at a time, so the full size is never held in memory here.
// Deflate shrinks such data about a thousandfold: 100 MiB takes roughly 100 KB in the file. The
// compressed buffer is available only after finish().
void write_inflating_pdf(const std::string& path, int inflated_mib) {
    Pl_Buffer compressed("compressed");
    Pl_Flate deflate("deflate", &compressed, Pl_Flate::a_deflate);
    const std::string zeros(1 << 20, '\0');
    for (int i = 0; i < inflated_mib; ++i)
        deflate.write(reinterpret_cast<const unsigned char*>(zeros.data()), zeros.size());
    deflate.finish();
    auto buffer = compressed.getBufferSharedPointer();
    const std::string data(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
    write_bytes(path, hand_written({
                          "<< /Type /Catalog /Pages 2 0 R >>",
                          "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                          "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R >>",
                          "<< /Length " + std::to_string(data.size()) +
                              " /Filter /FlateDecode >>\nstream\n" + data + "\nendstream",
                      }));
}

// Objects 1 to 5 are the catalog, page tree, page, outline root and link annotation; 6 is the
// first action, 7 the outline item and 8 onward the other actions. `from` decides which one of the
// link's /A, its /AA or the outline item starts the chain. `actions` must be at least 1, because
// object 7 is pushed together with the first action.
void write_action_chain_pdf(const std::string& path, int actions, ChainFrom from, bool loop) {
    constexpr int first_action = 6;
    const auto ref = [](int object) { return std::to_string(object) + " 0 R"; };
    const std::string start = ref(first_action);
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R /Outlines 4 0 R /Dests << /here [3 0 R /Fit] >> >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Annots [5 0 R] >>",
        "<< /Type /Outlines /First 7 0 R /Last 7 0 R /Count 1 >>",
        std::string("<< /Type /Annot /Subtype /Link /Rect [0 0 9 9] ") +
            (from == ChainFrom::LinkAction         ? "/A " + start
             : from == ChainFrom::AdditionalAction ? "/AA << /E " + start + " >>"
                                                   : "") +
            " >>",
    };
    for (int k = 0; k < actions; ++k) {
        // The outline item takes number 7, so actions after the first shift by one: k = 0, 1, 2
        // gives 6, 8, 9. The same gap explains the extra step in the first action's /Next. With
        // `loop`, the last action points back to 6; otherwise it has no /Next.
        const int self = first_action + k + (k > 0); // object 7 is the outline item
        std::string next;
        if (k + 1 < actions)
            next = ref(self + 1 + (k == 0));
        else if (loop)
            next = start;
        // Even k writes /Next as a plain reference and odd k as a one-item array, so a reader has
        // to handle both forms along one chain.
        if (!next.empty())
            next = k % 2 ? " /Next [" + next + "]" : " /Next " + next;
        objects.push_back("<< /S /GoTo /D /here" + next + " >>");
        if (k == 0)
            objects.push_back("<< /Title (Start) /Parent 4 0 R" +
                              (from == ChainFrom::OutlineAction ? " /A " + start : "") + " >>");
    }
    write_bytes(path, hand_written(objects));
}

// The outline root always names object 5 as both first and last item, so the first push in each
// case must be the top item. `depth` matters only for Deep, where it must be at least 1 for object
// 5 to exist.
void write_odd_outline_pdf(const std::string& path, OddOutline shape, int depth) {
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R /Outlines 4 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>",
        "<< /Type /Outlines /First 5 0 R /Last 5 0 R >>",
    };
    const std::string to_page = " /Dest [3 0 R /Fit]";
    switch (shape) {
    case OddOutline::NextLoop:
        // Items 5 and 6 are each other's /Next, so a walk along siblings never meets an end.
        objects.push_back("<< /Title (a) /Parent 4 0 R /Next 6 0 R" + to_page + " >>");
        objects.push_back("<< /Title (b) /Parent 4 0 R /Prev 5 0 R /Next 5 0 R" + to_page + " >>");
        break;
    case OddOutline::ChildLoop:
        // Here the cycle runs downward: 6 is the child of 5, and 5 is again the child of 6.
        objects.push_back("<< /Title (a) /Parent 4 0 R /First 6 0 R /Last 6 0 R /Count 1" +
                          to_page + " >>");
        objects.push_back("<< /Title (b) /Parent 5 0 R /First 5 0 R /Last 5 0 R" + to_page + " >>");
        break;
    case OddOutline::Untitled:
        objects.push_back("<< /Parent 4 0 R /Next 6 0 R" + to_page + " >>");
        objects.push_back("<< /Title (b) /Parent 4 0 R /Prev 5 0 R" + to_page + " >>");
        break;
    case OddOutline::Deep:
        // The deep items use the named destination /here, so the catalog is replaced by one that
        // defines it.
        objects[0] = "<< /Type /Catalog /Pages 2 0 R /Outlines 4 0 R "
                     "/Dests << /here [3 0 R /Fit] >> >>";
        for (int level = 0; level < depth; ++level) {
            // Level 0 is object 5 under the outline root 4, level 1 is object 6 under 5, and so
            // on. The last level gets no /First, which ends the chain.
            const int self = 5 + level;
            std::string item = "<< /Title (d" + std::to_string(level) + ") /Parent " +
                               std::to_string(level ? self - 1 : 4) + " 0 R /Dest /here";
            if (level + 1 < depth)
                item += " /First " + std::to_string(self + 1) + " 0 R /Last " +
                        std::to_string(self + 1) + " 0 R /Count 1";
            objects.push_back(item + " >>");
        }
        break;
    }
    write_bytes(path, hand_written(objects));
}

// Only the trailer and object 4 speak of encryption; the other objects are plain. `filter` is
// inserted as PDF source, so a name needs its leading slash.
void write_foreign_encryption_pdf(const std::string& path, const std::string& filter) {
    write_bytes(path, hand_written({"<< /Type /Catalog /Pages 2 0 R >>",
                                    "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>",
                                    "<< /Filter " + filter + " /V 4 /R 4 /Length 128 >>"},
                                   1, " /Encrypt 4 0 R /ID [<0123> <0123>]"));
}

void write_odd_form_pdf(const std::string& path, OddForm shape) {
    // Makes a field and its widget in one dictionary, placed on page object 3. `more` adds further
    // keys and must begin with a space.
    const auto widget = [](const std::string& name, const std::string& more) {
        return "<< /Type /Annot /Subtype /Widget /FT /Tx /T (" + name +
               ") /Rect [0 0 9 9] /P 3 0 R" + more + " >>";
    };
    // Supplies objects 1 to 3, so the first object a case pushes is number 4. Both arguments are
    // the inside of an array: references, inline dictionaries or nothing.
    const auto document = [](const std::string& fields, const std::string& annots) {
        return std::vector<std::string>{
            "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [" + fields + "] >> >>",
            "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Annots [" + annots + "] >>"};
    };
    std::vector<std::string> objects;
    switch (shape) {
    case OddForm::KidAlsoListed:
        // Widget 5 is reached twice, as a top-level field and as the kid of field 4.
        objects = document("4 0 R 5 0 R", "5 0 R");
        objects.push_back("<< /FT /Tx /T (G) /Kids [5 0 R] >>");
        objects.push_back(widget("k", " /Parent 4 0 R"));
        break;
    case OddForm::ParentLoop:
    case OddForm::UnlistedParentLoop:
        // Objects 4 and 5 are each other's parent, so climbing never reaches a top field. The two
        // shapes differ only in whether the form lists widget 4.
        objects = document(shape == OddForm::ParentLoop ? "4 0 R" : "", "4 0 R");
        objects.push_back(widget("a", " /Parent 5 0 R"));
        objects.push_back("<< /FT /Tx /T (b) /Parent 4 0 R >>");
        break;
    case OddForm::DirectField:
        objects = document("<< /FT /Tx /T (d) >>", "");
        break;
    case OddForm::UnlistedKid:
        // Widget 6 names 4 as its parent, but the /Kids of 4 holds just widget 5. Going down from
        // the form misses 6; going up from the page's annotations finds it.
        objects = document("4 0 R", "5 0 R 6 0 R");
        objects.push_back("<< /FT /Tx /T (G) /Kids [5 0 R] >>");
        objects.push_back(widget("k1", " /Parent 4 0 R"));
        objects.push_back(widget("k2", " /Parent 4 0 R"));
        break;
    case OddForm::UnlistedTree:
        objects = document("", "4 0 R");
        // The widget has neither name nor type of its own; both stand in its parent 5, which no
        // /Fields entry leads to.
        objects.push_back("<< /Type /Annot /Subtype /Widget /Rect [0 0 9 9] /P 3 0 R "
                          "/Parent 5 0 R >>");
        objects.push_back("<< /FT /Tx /T (G) /Kids [4 0 R] >>");
        break;
    case OddForm::ParentIsPage:
        objects = document("", "4 0 R");
        objects.push_back(widget("w", " /Parent 3 0 R"));
        break;
    case OddForm::UnlistedSharedParent:
    case OddForm::UnlistedNamelessParent:
        objects = document("", "4 0 R 5 0 R");
        // Both widgets name object 6 as parent, while 6 has no /Kids leading back to them. The two
        // shapes differ only in whether that parent has a /T.
        objects.push_back(widget("k1", " /Parent 6 0 R"));
        objects.push_back(widget("k2", " /Parent 6 0 R"));
        objects.push_back(shape == OddForm::UnlistedSharedParent ? "<< /FT /Tx /T (P) >>"
                                                                 : "<< /FT /Tx >>");
        break;
    case OddForm::JunkInAnnots:
        // The fields mix two widgets with page 3 and the page tree node 2. The first page's
        // annotations hold a reference to object 7, which doesn't exist, a bare number, the page
        // itself and finally the valid widget 5.
        objects = document("5 0 R 6 0 R 3 0 R 2 0 R", "7 0 R 42 3 0 R 5 0 R");
        // A second page becomes object 4, which moves the widgets to 5 and 6; the page tree has to
        // list it and count two.
        objects[1] = "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>";
        objects.push_back(
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Annots [6 0 R] >>");
        objects.push_back(widget("a", ""));
        objects.push_back(
            "<< /Type /Annot /Subtype /Widget /FT /Tx /T (b) /Rect [0 0 9 9] /P 4 0 R >>");
        break;
    case OddForm::DirectWidget:
        objects = document("", widget("w", ""));
        break;
    case OddForm::CommentWithPopup:
        objects = document("", "4 0 R 5 0 R");
        // A comment and its popup use /T and /Parent too, the keys that name and link form fields,
        // yet neither is a widget and the form's field list is empty.
        objects.push_back("<< /Type /Annot /Subtype /Text /T (Ann) /Contents (Note) "
                          "/Rect [0 0 9 9] /P 3 0 R /Popup 5 0 R >>");
        objects.push_back("<< /Type /Annot /Subtype /Popup /Rect [9 9 99 99] /P 3 0 R "
                          "/Parent 4 0 R >>");
        break;
    }
    write_bytes(path, hand_written(objects));
}

std::string write_broken_ascii85_over_flate_pdf(const std::string& path) {
    // `data` in ASCII85, without the closing "~>".
    const auto ascii85 = [](const std::string& data) {
        std::string out;
        for (std::size_t at = 0; at < data.size(); at += 4) {
            const std::size_t length = std::min<std::size_t>(4, data.size() - at);
            // Packs four bytes into one number, the first byte highest, and pads a short last
            // group with zeros.
            unsigned long group = 0;
            for (std::size_t i = 0; i < 4; ++i)
                group = group << 8 | (i < length ? static_cast<unsigned char>(data[at + i]) : 0u);
            char digits[5];
            // Remainders come out lowest digit first, so the array is filled from its end. The
            // four bytes "Man " become "9jqo^".
            for (int i = 4; i >= 0; --i) {
                digits[i] = static_cast<char>('!' + group % 85);
                group /= 85;
            }
            // A group of n bytes gives n + 1 characters, so a single last byte is written as two.
            out.append(digits, length + 1);
        }
        return out;
    };
    std::string ops;
    for (int line = 0; line < 40; ++line)
        ops += "BT /F1 12 Tf 72 " + std::to_string(700 - 15 * line) + " Td (line " +
               std::to_string(line) + ") Tj ET\n";
    // The cut lands two characters into a group: a length of 1003 is halved to 501, rounded down
    // to 500 and raised to 502. The 100 whole groups before it still decode to 400 bytes of Flate
    // data, so the failure comes after good output.
    std::string encoded = ascii85(deflated(ops));
    // Half the data, then a character beyond "u" in the middle of a group.
    encoded = encoded.substr(0, encoded.size() / 2 / 5 * 5 + 2) + "{" + "~>";
    // /Length is taken from the shortened text, so the stream's bounds are right and just its data
    // is broken. The same text is returned, which is exactly what the stream holds before any
    // decoding.
    write_bytes(path, hand_written({"<< /Type /Catalog /Pages 2 0 R >>",
                                    "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] "
                                    "/Contents 4 0 R >>",
                                    "<< /Length " + std::to_string(encoded.size()) +
                                        " /Filter [/ASCII85Decode /FlateDecode] >>\nstream\n" +
                                        encoded + "\nendstream"}));
    return encoded;
}

// Nothing is written here: each case carries a function that creates its file when called with a
// path. The number at the end of a case is the document's page count where the flag before it is
// true, and 0 where it is false.
std::vector<OddPdf> odd_pdfs() {
    std::vector<OddPdf> cases;
    // The second half goes, and with it the cross-reference table and trailer at the end of the
    // file.
    cases.push_back({"truncated",
                     [](const std::string& p) {
                         const auto bytes = plain_bytes(p, 3);
                         write_bytes(p, bytes.substr(0, bytes.size() / 2));
                     },
                     false, 0});
    cases.push_back(
        {"garbage after a PDF header",
         [](const std::string& p) { write_bytes(p, "%PDF-1.7\n" + std::string(5000, 'x')); }, false,
         0});
    cases.push_back({"empty file", [](const std::string& p) { write_bytes(p, ""); }, false, 0});
    // The objects themselves are whole; only the table misleads, so a reader has to find them by
    // scanning the file.
    cases.push_back(
        {"broken xref offsets",
         [](const std::string& p) { write_bytes(p, with_scrambled_offsets(plain_bytes(p, 2))); },
         true, 2});
    cases.push_back({"no xref at all",
                     [](const std::string& p) {
                         auto bytes = hand_written(
                             {"<< /Type /Catalog /Pages 2 0 R >>",
                              "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                              "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>"});
                         // Keep the trailer; the table it relies on is gone.
                         const auto xref = bytes.find("xref");
                         // The first "xref" is the table itself, as no object holds that word. The
                         // number after startxref stays, and now points at the trailer that has
                         // moved up into the table's place.
                         bytes.erase(xref, bytes.find("trailer") - xref);
                         write_bytes(p, bytes);
                     },
                     true, 1});
    // Objects are packed into compressed streams, which brings a cross-reference stream in place
    // of the classic table.
    cases.push_back({"object streams",
                     [](const std::string& p) {
                         write_with(p,
                                    [](QPDFWriter& w) { w.setObjectStreamMode(qpdf_o_generate); });
                     },
                     true, 3});
    cases.push_back({"linearized",
                     [](const std::string& p) {
                         write_with(p, [](QPDFWriter& w) { w.setLinearization(true); });
                     },
                     true, 3});
    cases.push_back({"incremental update",
                     [](const std::string& p) {
                         // A second revision replaces the first page's content.
                         auto bytes = hand_written(
                             {"<< /Type /Catalog /Pages 2 0 R >>",
                              "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                              "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] "
                              "/Resources << /Font << /F1 5 0 R >> >> /Contents 4 0 R >>",
                              content("old"), FONT});
                         const std::size_t prev = bytes.rfind("xref");
                         // Appending leaves the first revision's bytes as they were, so the file
                         // holds object 4 twice. The new section "4 1" covers that one object, and
                         // its entry gives the position where the appended copy starts.
                         const std::size_t offset = bytes.size();
                         bytes += "4 0 obj\n" + content("new") + "\nendobj\n";
                         const std::size_t xref = bytes.size();
                         char entry[32];
                         std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
                         bytes += "xref\n4 1\n" + std::string(entry) +
                                  "trailer\n<< /Size 6 /Root 1 0 R /Prev " + std::to_string(prev) +
                                  " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
                         write_bytes(p, bytes);
                     },
                     true, 1});
    cases.push_back(
        {"page tree loop",
         [](const std::string& p) {
             // The root node lists itself as its second kid, so a plain descent through the page
             // tree would never finish.
             write_bytes(p,
                         hand_written({"<< /Type /Catalog /Pages 2 0 R >>",
                                       "<< /Type /Pages /Kids [3 0 R 2 0 R] /Count 2 >>",
                                       "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>"}));
         },
         false, 0});
    cases.push_back(
        {"page tree 400 levels deep",
         [](const std::string& p) {
             std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>"};
             const int depth = 400;
             // Levels 0 to 399 are objects 2 to 401, each with the next as its single kid. The
             // page is object 402, whose parent is depth + 1 = 401. The root node alone has no
             // /Parent.
             for (int level = 0; level < depth; ++level) {
                 const int self = level + 2;
                 objects.push_back(
                     "<< /Type /Pages /Kids [" + std::to_string(self + 1) + " 0 R] /Count 1" +
                     (level ? " /Parent " + std::to_string(self - 1) + " 0 R" : "") + " >>");
             }
             objects.push_back("<< /Type /Page /Parent " + std::to_string(depth + 1) +
                               " 0 R /MediaBox [0 0 612 792] >>");
             write_bytes(p, hand_written(objects));
         },
         true, 1});
    cases.push_back(
        {"inherited resources, box and rotation",
         [](const std::string& p) {
             // Neither page has a box, rotation or font of its own; they take all three from node
             // 2. The 300 by 400 box turned by 90 degrees shows as 400 by 300. Both pages share
             // content stream 5.
             write_bytes(
                 p, hand_written(
                        {"<< /Type /Catalog /Pages 2 0 R >>",
                         "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 /Rotate 90 "
                         "/MediaBox [0 0 300 400] /Resources << /Font << /F1 6 0 R >> >> >>",
                         "<< /Type /Page /Parent 2 0 R /Contents 5 0 R >>",
                         "<< /Type /Page /Parent 2 0 R /Contents 5 0 R >>", content("I-1"), FONT}));
         },
         true, 2});
    cases.push_back({"no MediaBox anywhere",
                     [](const std::string& p) {
                         write_bytes(p, hand_written({"<< /Type /Catalog /Pages 2 0 R >>",
                                                      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                                      "<< /Type /Page /Parent 2 0 R >>"}));
                     },
                     true, 1});
    cases.push_back(
        {"no pages", [](const std::string& p) { write_pdf(p, {.pages = 0}); }, false, 0});
    cases.push_back(
        {"broken Flate and LZW data",
         [](const std::string& p) {
             // Both streams really are 20 bytes long, so the file's structure holds and only
             // decoding fails. In the second one, the space after \xfc also ends the hex escape.
             write_bytes(p, hand_written({"<< /Type /Catalog /Pages 2 0 R >>",
                                          "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                          "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] "
                                          "/Contents [4 0 R 5 0 R] >>",
                                          "<< /Length 20 /Filter /FlateDecode >>\nstream\n"
                                          "this is not zlib!!!!\nendstream",
                                          "<< /Length 20 /Filter /LZWDecode >>\nstream\n"
                                          "\xff\xfe\xfd\xfc this is not lzw\nendstream"}));
         },
         true, 1});
    cases.push_back({"ASCII85 over Flate data broken mid-way",
                     [](const std::string& p) { write_broken_ascii85_over_flate_pdf(p); }, true,
                     1});
    // The page tree node stands in for the bookmark's title and under an extra key of the link,
    // while the destinations of both are valid.
    cases.push_back(
        {"bookmark and link refer to the page tree node",
         [](const std::string& p) {
             // Seen from the fuzzer: qpdf never copies a /Pages node, so copies of
             // these arrive with empty references.
             write_bytes(p, hand_written({"<< /Type /Catalog /Pages 2 0 R /Outlines 4 0 R >>",
                                          "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                          "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] "
                                          "/Annots [6 0 R] >>",
                                          "<< /Type /Outlines /First 5 0 R /Last 5 0 R /Count 1 >>",
                                          "<< /Title 2 0 R /Parent 4 0 R /Dest [3 0 R /Fit] >>",
                                          "<< /Type /Annot /Subtype /Link /Rect [0 0 9 9] "
                                          "/Dest [3 0 R /Fit] /Stray 2 0 R >>"}));
         },
         true, 1});
    // A damaged form can name the page tree where a field belongs. qpdf copies a widget's
    // top-level field by itself, and a page tree node copied by itself comes out empty.
    const auto form_page = [](const std::string& annots) {
        // The page is always object 3 under node 2, so the cases using this must keep that order.
        return "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Annots [" + annots + "] >>";
    };
    // Serves as object 4, a sound and named field. In the cases that list it in /Fields, the
    // oddity lies in another object.
    const std::string listed = "<< /Type /Annot /Subtype /Widget /FT /Tx /T (L) /Rect [0 0 9 9] >>";
    // Widget 5 has no name of its own and isn't listed in the form, so a search for its field
    // climbs into the page tree.
    cases.push_back(
        {"widget whose parent is the page tree node",
         [=](const std::string& p) {
             write_bytes(
                 p,
                 hand_written({"<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [4 0 R] >> >>",
                               "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                               form_page("4 0 R 5 0 R"), listed,
                               "<< /Type /Annot /Subtype /Widget /FT /Tx /Rect [0 0 9 9] "
                               "/Parent 2 0 R >>"}));
         },
         true, 1});
    // Unlike the case before, widget 5 has a name, and its parent is page 3, whose own /Parent
    // leads on to the page tree node.
    cases.push_back(
        {"named widget whose parent is its page",
         [=](const std::string& p) {
             write_bytes(
                 p,
                 hand_written({"<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [4 0 R] >> >>",
                               "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                               form_page("4 0 R 5 0 R"), listed,
                               "<< /Type /Annot /Subtype /Widget /FT /Tx /T (O) "
                               "/Rect [0 0 9 9] /Parent 3 0 R >>"}));
         },
         true, 1});
    cases.push_back(
        {"form lists the page tree node and a page as fields",
         [](const std::string& p) {
             write_bytes(
                 p, hand_written(
                        {"<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [2 0 R 3 0 R] >> >>",
                         "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                         "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>"}));
         },
         true, 1});
    // The form itself is sound; the page's annotation list adds the page tree node and the page
    // itself after the real widget.
    cases.push_back(
        {"form page whose annotations list the page tree node",
         [=](const std::string& p) {
             write_bytes(
                 p,
                 hand_written({"<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [4 0 R] >> >>",
                               "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                               form_page("4 0 R 2 0 R 3 0 R"), listed}));
         },
         true, 1});
    // Field kids written inline rather than as objects of their own: qpdf skips them with a
    // warning that, for objects of the merged document, it prints straight to the console.
    cases.push_back(
        {"field whose kid is a direct dictionary",
         [](const std::string& p) {
             write_bytes(
                 p,
                 hand_written({"<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [4 0 R] >> >>",
                               "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                               "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>",
                               "<< /T (a) /Kids [ << /T (k) >> ] >>"}));
         },
         true, 1});
    cases.push_back({"3000 pages",
                     [](const std::string& p) { write_pdf(p, {.label = "M", .pages = 3000}); },
                     true, 3000});
    return cases;
}

// The chain hangs from the page under /Nested, a key without a meaning in PDF, so it is met by
// code that walks or copies whole objects. `arrays_per_object` counts only for Arrays, where the
// total nesting is that number times `depth`.
void write_deeply_nested_pdf(const std::string& path, int depth, int arrays_per_object,
                             NestedLink link) {
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Nested 4 0 R >>"};
    const std::string open(static_cast<std::size_t>(arrays_per_object), '['),
        close(static_cast<std::size_t>(arrays_per_object), ']');
    for (int level = 0; level < depth; ++level) {
        // Level 0 is object 4 and refers to 5, and the last level holds a plain 0. With depth 3
        // and two arrays per object, the objects are [[5 0 R]], [[6 0 R]] and [[0]].
        const std::string next = level + 1 < depth ? std::to_string(5 + level) + " 0 R" : "0";
        switch (link) {
        case NestedLink::Arrays:
            objects.push_back(open + next + close);
            break;
        case NestedLink::Dictionaries:
            // The link stands between two other keys, so a walk in key order still has work left
            // at each level when it returns from below.
            objects.push_back("<< /A 1 /Next " + next + " /Z 2 >>");
            break;
        case NestedLink::Streams:
            // The link sits in the stream's dictionary; the data is empty, in agreement with
            // /Length 0.
            objects.push_back("<< /Length 0 /Next " + next + " >>\nstream\n\nendstream");
            break;
        }
    }
    write_bytes(path, hand_written(objects));
}

// Fields f0, f1 and so on are objects 5 to `last`; depth 4 gives 5 to 8. The form lists only the
// top one and the page only the last one, so getting from either list to the other end means
// walking the whole chain. `depth` must be at least 1.
void write_deep_field_pdf(const std::string& path, int depth, bool loop) {
    constexpr int first_field = 5;
    const auto ref = [](int object) { return std::to_string(object) + " 0 R"; };
    const int last = first_field + depth - 1;
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [" + ref(first_field) +
            "] /DR << /Font << /F1 4 0 R >> >> /DA (/F1 0 Tf 0 g) >> >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Annots [" + ref(last) + "] >>",
        FONT};
    for (int self = first_field; self <= last; ++self) {
        std::string field =
            "<< /T (f" + std::to_string(self - first_field) + ") /DA (/F1 12 Tf 0 g)";
        if (self > first_field)
            field += " /Parent " + ref(self - 1);
        // The last object is field and widget in one and alone carries /FT. With `loop`, its /Kids
        // names the top field again, so going down never ends, while the /Parent chain still stops
        // at object 5.
        if (self < last)
            field += " /Kids [" + ref(self + 1) + "]";
        else
            field += " /FT /Tx /Type /Annot /Subtype /Widget /Rect [0 0 9 9] /P 3 0 R" +
                     (loop ? " /Kids [" + ref(first_field) + "]" : std::string());
        objects.push_back(field + " >>");
    }
    write_bytes(path, hand_written(objects));
}

// Lays out the same objects as write_deep_field_pdf, but `shape` decides which links between them
// exist. The fields carry no /DA of their own, so the form's default is the one that applies to
// them.
void write_deep_field_chain_pdf(const std::string& path, int depth, DeepFieldChain shape) {
    constexpr int first_field = 5;
    const auto ref = [](int object) { return std::to_string(object) + " 0 R"; };
    const int last = first_field + depth - 1;
    std::string listed = ref(first_field), widgets = ref(last);
    // Starts from the top field listed and the last one on the page, and replaces either list by
    // the whole chain if asked. For depth 3 that is "5 0 R 6 0 R 7 0 R ".
    if (shape.every_field_listed || shape.every_field_a_widget) {
        std::string all;
        for (int field = first_field; field <= last; ++field)
            all += ref(field) + " ";
        if (shape.every_field_listed)
            listed = all;
        if (shape.every_field_a_widget)
            widgets = all;
    }
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [" + listed +
            "] /DR << /Font << /F1 4 0 R >> >> /DA (/F1 0 Tf 0 g) >> >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Annots [" + widgets + "] >>", FONT};
    for (int self = first_field; self <= last; ++self) {
        std::string field = "<< /T (f" + std::to_string(self - first_field) + ")";
        // The two directions are independent. With parents alone the chain can be climbed from a
        // widget but not descended from the form; with kids alone it is the reverse; with neither,
        // the fields are separate.
        if (self > first_field && shape.parents)
            field += " /Parent " + ref(self - 1);
        if (self < last && shape.kids)
            field += " /Kids [" + ref(self + 1) + "]";
        // The last field is a widget whatever the shape says, because the page's annotation list
        // always includes it.
        if (self == last || shape.every_field_a_widget)
            field += " /FT /Tx /Type /Annot /Subtype /Widget /Rect [0 0 9 9] /P 3 0 R";
        objects.push_back(field + " >>");
    }
    write_bytes(path, hand_written(objects));
}

} // namespace fixtures
