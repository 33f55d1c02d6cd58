#include "core/names/utf8.h"
#include "core/pdf/document_info.h"
#include "core/pdf/pdf_open.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

namespace tandrel {

namespace {

// One line fit to be written back: a field of the window holds one line, and the writer
// refuses control characters. Cut by characters, never inside one.
std::optional<std::string> as_property(QPDFObjectHandle value) {
    if (!value.isString())
        return std::nullopt;
    std::u32string text;
    bool blank = true;
    for (char32_t c : utf8_decode(value.getUTF8Value())) {
        if (text.size() == MAX_PROPERTY_LENGTH)
            break;
        if (c < 0x20 || (c >= 0x7f && c < 0xa0))
            c = ' ';
        if (c == 0xfffe || c == 0xffff)
            continue;
        blank = blank && c == ' ';
        text.push_back(c);
    }
    if (blank)
        return std::nullopt;
    return utf8_encode(text);
}

} // namespace

DocumentProperties read_document_properties(QPDF& pdf) {
    DocumentProperties properties;
    auto info = pdf.getTrailer().getKey("/Info");
    if (!info.isDictionary())
        return properties;
    properties.title = as_property(info.getKey("/Title"));
    properties.author = as_property(info.getKey("/Author"));
    properties.subject = as_property(info.getKey("/Subject"));
    properties.keywords = as_property(info.getKey("/Keywords"));
    return properties;
}

DocumentProperties document_properties_of(const std::string& path) {
    const auto pdf = read_pdf(path);
    return read_document_properties(*pdf);
}

} // namespace tandrel
