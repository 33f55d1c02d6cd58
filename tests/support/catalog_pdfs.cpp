#include "catalog_pdfs.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageLabelDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace fixtures {

namespace {

std::shared_ptr<QPDF> new_pdf() {
    auto pdf = QPDF::create();
    pdf->emptyPDF();
    return pdf;
}

QPDFObjectHandle add_text_page(QPDF& pdf, const std::string& text, const std::string& extra = "",
                               QPDFObjectHandle properties = QPDFObjectHandle::newNull()) {
    auto font = pdf.makeIndirectObject(
        QPDFObjectHandle::parse("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"));
    auto page = QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 612 792] >>");
    auto resources = QPDFObjectHandle::newDictionary();
    auto fonts = QPDFObjectHandle::newDictionary();
    fonts.replaceKey("/F1", font);
    resources.replaceKey("/Font", fonts);
    if (!properties.isNull())
        resources.replaceKey("/Properties", properties);
    page.replaceKey("/Resources", resources);
    page.replaceKey(
        "/Contents",
        QPDFObjectHandle::newStream(&pdf, extra + "BT /F1 24 Tf 72 700 Td (" + text + ") Tj ET\n"));
    auto indirect = pdf.makeIndirectObject(page);
    QPDFPageDocumentHelper(pdf).addPage(QPDFPageObjectHelper(indirect), false);
    return indirect;
}

void write(QPDF& pdf, const std::string& path) {
    QPDFWriter writer(pdf, path.c_str());
    writer.setDeterministicID(true);
    writer.write();
}

QPDFObjectHandle file_spec(QPDF& pdf, const Attachment& file) {
    auto data = QPDFObjectHandle::newStream(&pdf, file.contents);
    data.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/EmbeddedFile"));
    auto spec = QPDFObjectHandle::parse("<< /Type /Filespec >>");
    spec.replaceKey("/F", QPDFObjectHandle::newString(file.name));
    spec.replaceKey("/UF", QPDFObjectHandle::newUnicodeString(file.name));
    auto ef = QPDFObjectHandle::newDictionary();
    ef.replaceKey("/F", data);
    spec.replaceKey("/EF", ef);
    return pdf.makeIndirectObject(spec);
}

std::string roman(long long n, bool upper) {
    static const std::array<std::pair<int, const char*>, 13> parts{{{1000, "m"},
                                                                    {900, "cm"},
                                                                    {500, "d"},
                                                                    {400, "cd"},
                                                                    {100, "c"},
                                                                    {90, "xc"},
                                                                    {50, "l"},
                                                                    {40, "xl"},
                                                                    {10, "x"},
                                                                    {9, "ix"},
                                                                    {5, "v"},
                                                                    {4, "iv"},
                                                                    {1, "i"}}};
    std::string text;
    for (const auto& [value, letters] : parts) {
        while (n >= value) {
            text += letters;
            n -= value;
        }
    }
    if (upper) {
        for (auto& c : text)
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

std::string letters(long long n, bool upper) {
    const char base = upper ? 'A' : 'a';
    return std::string(static_cast<std::size_t>((n - 1) / 26 + 1),
                       static_cast<char>(base + (n - 1) % 26));
}

} // namespace

void write_layered_pdf(const std::string& path, const LayeredRecipe& recipe) {
    auto pdf = new_pdf();
    auto shown = pdf->makeIndirectObject(
        QPDFObjectHandle::parse("<< /Type /OCG /Name (" + recipe.label + " Shown) >>"));
    auto hidden = pdf->makeIndirectObject(
        QPDFObjectHandle::parse("<< /Type /OCG /Name (" + recipe.label + " Hidden) >>"));
    auto properties = QPDFObjectHandle::newDictionary();
    properties.replaceKey("/Shown", shown);
    properties.replaceKey("/Hidden", hidden);
    add_text_page(*pdf, recipe.label + "-1",
                  "/OC /Shown BDC 0 0 1 rg 72 400 468 120 re f EMC\n"
                  "/OC /Hidden BDC 1 0 0 rg 72 200 468 120 re f EMC\n",
                  properties);

    auto config = QPDFObjectHandle::newDictionary();
    if (recipe.base_state_off) {
        config.replaceKey("/BaseState", QPDFObjectHandle::newName("/OFF"));
        config.replaceKey("/ON", QPDFObjectHandle::newArray({shown}));
    } else {
        config.replaceKey("/OFF", QPDFObjectHandle::newArray({hidden}));
    }
    config.replaceKey("/Order", QPDFObjectHandle::newArray({shown, hidden}));
    auto oc = QPDFObjectHandle::newDictionary();
    oc.replaceKey("/OCGs", QPDFObjectHandle::newArray({shown, hidden}));
    if (recipe.extras) {
        config.replaceKey(
            "/RBGroups", QPDFObjectHandle::newArray({QPDFObjectHandle::newArray({shown, hidden})}));
        config.replaceKey("/Locked", QPDFObjectHandle::newArray({shown}));
        auto usage = QPDFObjectHandle::parse("<< /Event /Print /Category [/Print] >>");
        usage.replaceKey("/OCGs", QPDFObjectHandle::newArray({hidden}));
        config.replaceKey("/AS", QPDFObjectHandle::newArray({usage}));
        auto everything = QPDFObjectHandle::parse("<< /Name (Everything) /BaseState /ON >>");
        everything.replaceKey("/ON", QPDFObjectHandle::newArray({shown, hidden}));
        oc.replaceKey("/Configs", QPDFObjectHandle::newArray({everything}));
    }
    oc.replaceKey("/D", config);
    pdf->getRoot().replaceKey("/OCProperties", oc);
    write(*pdf, path);
}

void write_labelled_pdf(const std::string& path, const std::string& label, int pages,
                        const std::string& labels) {
    auto pdf = new_pdf();
    for (int k = 1; k <= pages; ++k)
        add_text_page(*pdf, label + "-" + std::to_string(k));
    if (!labels.empty())
        pdf->getRoot().replaceKey("/PageLabels",
                                  QPDFObjectHandle::parse("<< /Nums [" + labels + "] >>"));
    write(*pdf, path);
}

void write_attaching_pdf(const std::string& path, const std::string& label,
                         const std::vector<Attachment>& attachments,
                         const std::vector<Attachment>& annotated, const std::string& language) {
    auto pdf = new_pdf();
    auto page = add_text_page(*pdf, label + "-1");
    if (!attachments.empty()) {
        std::vector<QPDFObjectHandle> items;
        for (const auto& file : attachments) {
            items.push_back(QPDFObjectHandle::newString(file.name));
            items.push_back(file_spec(*pdf, file));
        }
        auto tree = QPDFObjectHandle::newDictionary();
        tree.replaceKey("/Names", QPDFObjectHandle::newArray(items));
        auto names = QPDFObjectHandle::newDictionary();
        names.replaceKey("/EmbeddedFiles", tree);
        pdf->getRoot().replaceKey("/Names", names);
    }
    std::vector<QPDFObjectHandle> annots;
    int y = 600;
    for (const auto& file : annotated) {
        auto annot =
            QPDFObjectHandle::parse("<< /Type /Annot /Subtype /FileAttachment /Rect [72 " +
                                    std::to_string(y) + " 92 " + std::to_string(y + 20) + "] >>");
        annot.replaceKey("/FS", file_spec(*pdf, file));
        annot.replaceKey("/P", page);
        annots.push_back(pdf->makeIndirectObject(annot));
        y -= 40;
    }
    if (!annots.empty())
        page.replaceKey("/Annots", QPDFObjectHandle::newArray(annots));
    if (!language.empty())
        pdf->getRoot().replaceKey("/Lang", QPDFObjectHandle::newString(language));
    write(*pdf, path);
}

void write_named_pdf(const std::string& path, const std::string& label,
                     const std::vector<std::string>& names) {
    auto pdf = new_pdf();
    std::vector<QPDFObjectHandle> items;
    std::vector<std::pair<std::string, QPDFObjectHandle>> sorted;
    for (std::size_t k = 0; k < names.size(); ++k) {
        auto page = add_text_page(*pdf, label + "-" + std::to_string(k + 1));
        if (!names[k].empty())
            sorted.emplace_back(
                names[k], QPDFObjectHandle::newArray({page, QPDFObjectHandle::newName("/Fit")}));
    }
    std::sort(sorted.begin(), sorted.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [name, target] : sorted) {
        items.push_back(QPDFObjectHandle::newString(name));
        items.push_back(target);
    }
    auto tree = QPDFObjectHandle::newDictionary();
    tree.replaceKey("/Names", QPDFObjectHandle::newArray(items));
    auto names_dict = QPDFObjectHandle::newDictionary();
    names_dict.replaceKey("/Dests", tree);
    pdf->getRoot().replaceKey("/Names", names_dict);
    write(*pdf, path);
}

std::vector<std::string> page_label_texts(const std::string& path) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    QPDFPageLabelDocumentHelper helper(pdf);
    const auto count = static_cast<long long>(pdf.getAllPages().size());
    std::vector<std::string> texts;
    for (long long i = 0; i < count; ++i) {
        if (!helper.hasPageLabels()) {
            texts.push_back("");
            continue;
        }
        auto label = helper.getLabelForPage(i);
        std::string text;
        auto prefix = label.getKey("/P");
        if (prefix.isString())
            text = prefix.getUTF8Value();
        auto style = label.getKey("/S");
        const long long n = label.getKey("/St").isInteger() ? label.getKey("/St").getIntValue() : 1;
        if (style.isNameAndEquals("/D"))
            text += std::to_string(n);
        else if (style.isNameAndEquals("/r") || style.isNameAndEquals("/R"))
            text += roman(n, style.isNameAndEquals("/R"));
        else if (style.isNameAndEquals("/a") || style.isNameAndEquals("/A"))
            text += letters(n, style.isNameAndEquals("/A"));
        texts.push_back(text);
    }
    return texts;
}

std::string run_command(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        throw std::runtime_error("cannot run " + command);
    std::string out;
    std::array<char, 4096> buffer{};
    std::size_t got = 0;
    while ((got = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0)
        out.append(buffer.data(), got);
    const int status = pclose(pipe.release());
    if (status != 0)
        throw std::runtime_error(command + " failed with status " + std::to_string(status));
    return out;
}

bool have_program(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

} // namespace fixtures
