#include "pdf_fixtures.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace fixtures {

namespace {

QPDFObjectHandle font(QPDF& pdf, const std::string& base_font) {
    return pdf.makeIndirectObject(
        QPDFObjectHandle::parse("<< /Type /Font /Subtype /Type1 /BaseFont /" + base_font + " >>"));
}

QPDFObjectHandle make_page(QPDF& pdf, const std::string& text, QPDFObjectHandle body_font) {
    auto page = QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 612 792] >>");
    auto resources = QPDFObjectHandle::newDictionary();
    auto fonts = QPDFObjectHandle::newDictionary();
    fonts.replaceKey("/F1", body_font);
    resources.replaceKey("/Font", fonts);
    page.replaceKey("/Resources", resources);
    page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, "BT /F1 24 Tf 72 700 Td (" +
                                                                       text + ") Tj ET\n"));
    return pdf.makeIndirectObject(page);
}

void set_encryption(QPDFWriter& writer, const Spec& spec) {
    const char* user = spec.user_password.c_str();
    const char* owner = "owner-secret";
    switch (spec.encryption) {
    case Encryption::None:
        return;
    case Encryption::Rc4_40:
        writer.setR2EncryptionParametersInsecure(user, owner, true, true, true, true);
        return;
    case Encryption::Rc4_128:
        writer.setR3EncryptionParametersInsecure(user, owner, true, true, true, true, true, true,
                                                 qpdf_r3p_full);
        return;
    case Encryption::Aes128:
        writer.setR4EncryptionParametersInsecure(user, owner, true, true, true, true, true, true,
                                                 qpdf_r3p_full, true, true);
        return;
    case Encryption::Aes256:
        writer.setR6EncryptionParameters(user, owner, true, true, true, true, true, true,
                                         qpdf_r3p_full, true);
        return;
    }
}

} // namespace

void write_pdf(const std::string& path, const Spec& spec) {
    QPDF pdf;
    pdf.emptyPDF();
    auto body_font = font(pdf, "Helvetica");
    QPDFPageDocumentHelper pages(pdf);
    for (int k = 1; k <= spec.pages; ++k) {
        auto page = make_page(pdf, spec.label + "-" + std::to_string(k), body_font);
        pages.addPage(QPDFPageObjectHelper(page), false);
    }
    auto all = pdf.getAllPages();

    if (spec.link_first_to_last && !all.empty()) {
        auto link = pdf.makeIndirectObject(QPDFObjectHandle::parse(
            "<< /Type /Annot /Subtype /Link /Rect [72 72 200 100] /Border [0 0 0] >>"));
        link.replaceKey(
            "/Dest", QPDFObjectHandle::newArray({all.back(), QPDFObjectHandle::newName("/Fit")}));
        all.front().replaceKey("/Annots", QPDFObjectHandle::newArray({link}));
    }

    if (!spec.fields.empty()) {
        auto acroform = QPDFObjectHandle::newDictionary();
        auto dr_fonts = QPDFObjectHandle::newDictionary();
        auto fields = QPDFObjectHandle::newArray();
        for (const auto& field : spec.fields) {
            if (!dr_fonts.hasKey(field.font_key))
                dr_fonts.replaceKey(field.font_key, font(pdf, field.base_font));
            auto page = all.at(static_cast<std::size_t>(field.page));
            auto widget = pdf.makeIndirectObject(QPDFObjectHandle::parse(
                "<< /Type /Annot /Subtype /Widget /FT /Tx /Rect [72 500 300 530] /F 4 >>"));
            widget.replaceKey("/T", QPDFObjectHandle::newUnicodeString(field.name));
            widget.replaceKey("/V", QPDFObjectHandle::newUnicodeString(field.value));
            widget.replaceKey("/DA", QPDFObjectHandle::newString(field.font_key + " 12 Tf 0 g"));
            widget.replaceKey("/P", page);
            auto annots = page.getKey("/Annots");
            if (!annots.isArray()) {
                annots = QPDFObjectHandle::newArray();
                page.replaceKey("/Annots", annots);
            }
            annots.appendItem(widget);
            fields.appendItem(widget);
        }
        auto dr = QPDFObjectHandle::newDictionary();
        dr.replaceKey("/Font", dr_fonts);
        acroform.replaceKey("/DR", dr);
        acroform.replaceKey("/Fields", fields);
        acroform.replaceKey("/DA", QPDFObjectHandle::newString("/F1 0 Tf 0 g"));
        pdf.getRoot().replaceKey("/AcroForm", pdf.makeIndirectObject(acroform));
    }

    QPDFWriter writer(pdf, path.c_str());
    writer.setStaticID(true);
    set_encryption(writer, spec);
    writer.write();
}

std::vector<std::string> page_texts(const std::string& path) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    std::vector<std::string> texts;
    static const std::regex shown(R"(\(([^)]*)\) Tj)");
    for (auto& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        Pl_Buffer buffer("contents");
        page.pipeContents(&buffer);
        auto data = buffer.getBufferSharedPointer();
        std::string content(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
        std::smatch match;
        texts.push_back(std::regex_search(content, match, shown) ? match[1].str() : "?");
    }
    return texts;
}

std::map<std::string, std::string> field_values(const std::string& path) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    QPDFAcroFormDocumentHelper form(pdf);
    std::map<std::string, std::string> values;
    for (auto& field : form.getFormFields())
        values[field.getFullyQualifiedName()] = field.getValueAsString();
    return values;
}

std::map<std::string, std::string> field_fonts(const std::string& path) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    QPDFAcroFormDocumentHelper form(pdf);
    auto dr_fonts = pdf.getRoot().getKey("/AcroForm").getKey("/DR").getKey("/Font");
    std::map<std::string, std::string> fonts;
    static const std::regex font_name(R"((/[^ ]+) [0-9.]+ Tf)");
    for (auto& field : form.getFormFields()) {
        const std::string da = field.getDefaultAppearance();
        std::smatch match;
        std::string base = "(none)";
        if (std::regex_search(da, match, font_name)) {
            auto entry = dr_fonts.getKey(match[1].str());
            base = entry.isDictionary() ? entry.getKey("/BaseFont").getName() : "(missing)";
        }
        fonts[field.getFullyQualifiedName()] = base;
    }
    return fonts;
}

std::vector<std::pair<int, int>> link_targets(const std::string& path) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    auto pages = pdf.getAllPages();
    std::vector<std::pair<int, int>> links;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        auto annots = pages[i].getKey("/Annots");
        if (!annots.isArray())
            continue;
        for (auto annot : annots.aitems()) {
            if (!annot.getKey("/Subtype").isNameAndEquals("/Link"))
                continue;
            auto dest = annot.getKey("/Dest");
            int target = -1;
            if (dest.isArray() && dest.getArrayNItems() > 0) {
                auto page = dest.getArrayItem(0);
                for (std::size_t j = 0; j < pages.size(); ++j) {
                    if (page.isIndirect() && pages[j].getObjGen() == page.getObjGen())
                        target = static_cast<int>(j);
                }
            }
            links.emplace_back(static_cast<int>(i), target);
        }
    }
    return links;
}

std::string info_entry(const std::string& path, const std::string& key) {
    QPDF pdf;
    pdf.processFile(path.c_str());
    auto value = pdf.getTrailer().getKey("/Info").getKey(key);
    return value.isString() ? value.getUTF8Value() : std::string();
}

std::string read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void write_bytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

} // namespace fixtures
