/*
 * Writes a merged file's title, author, subject and keywords into the trailer's /Info dictionary
 * and, when at least one of them was given, into an XMP stream hung on the catalog. Both are
 * filled from one cleaned copy of the given entries. The check for unwritable characters is a
 * separate step that the writing function does not call: run it first, or a control character ends
 * up in the XML.
 */
#include "core/pdf/document_info.h"

#include "core/names/utf8.h"
#include "core/refused.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

namespace tandrel {

namespace {

constexpr const char* PRODUCER = "Tandrel";

// Tests code points, not bytes: U+0085 is refused, while "Å", whose UTF-8 bytes are C3 85, passes.
// An empty text passes too.
bool writable(const std::string& text) {
    for (const char32_t c : utf8_decode(text)) {
        const bool control = c < 0x20 || (c >= 0x7f && c < 0xa0);
        // XML 1.0 has no way to write these two either.
        const bool non_character = c == 0xfffe || c == 0xffff;
        if ((control && c != '\t' && c != '\n' && c != '\r') || non_character)
            return false;
    }
    return true;
}

// Going byte by byte is enough for UTF-8, because the bytes of a multi-byte character are all 0x80
// or above and cannot match a case here. Each input byte is looked at once, so the ampersand that
// starts an escape is not escaped again.
std::string xml_text(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\r':
            // Kept, where an XML reader would turn it into a line feed.
            out += "&#13;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The text is escaped here, so pass it raw, or it would be escaped twice. The element name goes in
// as it is and has to be a fixed tag name.
std::string language_alternative(const std::string& element, const std::string& text) {
    return "<" + element + "><rdf:Alt><rdf:li xml:lang=\"x-default\">" + xml_text(text) +
           "</rdf:li></rdf:Alt></" + element + ">\n";
}

// The title comes as its own argument because it may be the default one; properties.title is not
// read here.
std::string xmp_packet(const DocumentProperties& properties, const std::string& title) {
    std::string description;
    description += "<dc:format>application/pdf</dc:format>\n";
    description += language_alternative("dc:title", title);
    // Tests whether the entry is set, not whether it has text: an author of "" still gets its
    // element, just as it gets an /Author key in /Info.
    if (properties.author)
        description += "<dc:creator><rdf:Seq><rdf:li>" + xml_text(*properties.author) +
                       "</rdf:li></rdf:Seq></dc:creator>\n";
    if (properties.subject)
        description += language_alternative("dc:description", *properties.subject);
    if (properties.keywords)
        description += "<pdf:Keywords>" + xml_text(*properties.keywords) + "</pdf:Keywords>\n";
    description += std::string("<pdf:Producer>") + PRODUCER + "</pdf:Producer>\n";
    // The padding lets an editor change the packet in place, as the XMP format intends.
    return "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
           "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
           "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
           "xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n" +
           description + "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n" + std::string(20, ' ') +
           "\n<?xpacket end=\"w\"?>";
}

} // namespace

void refuse_unwritable_properties(const DocumentProperties& properties) {
    for (const auto* entry :
         {&properties.title, &properties.author, &properties.subject, &properties.keywords}) {
        if (*entry && !writable(**entry))
            throw RefusedInput(UNWRITABLE_PROPERTY_MESSAGE);
    }
}

void set_document_information(QPDF& output, const DocumentProperties& given,
                              const std::string& default_title) {
    // Invalid UTF-8 becomes U+FFFD in both places alike.
    DocumentProperties properties = given;
    // The pointers lead into the local copy, so the caller's entries stay as they were.
    for (auto* entry :
         {&properties.title, &properties.author, &properties.subject, &properties.keywords}) {
        if (*entry)
            **entry = utf8_encode(utf8_decode(**entry));
    }
    const std::string title = properties.title.value_or(default_title);
    // The PDF format wants the trailer's /Info to be an indirect reference, so the dictionary is
    // made an object of its own before it is filled.
    auto info = output.makeIndirectObject(QPDFObjectHandle::newDictionary());
    info.replaceKey("/Producer", QPDFObjectHandle::newUnicodeString(PRODUCER));
    info.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(title));
    const std::pair<const char*, const std::optional<std::string>*> entries[] = {
        {"/Author", &properties.author},
        {"/Subject", &properties.subject},
        {"/Keywords", &properties.keywords},
    };
    for (const auto& [key, value] : entries) {
        if (*value)
            info.replaceKey(key, QPDFObjectHandle::newUnicodeString(**value));
    }
    output.getTrailer().replaceKey("/Info", info);

    if (!properties.any())
        return;
    auto metadata = QPDFObjectHandle::newStream(&output, xmp_packet(properties, title));
    metadata.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/Metadata"));
    metadata.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/XML"));
    output.getRoot().replaceKey("/Metadata", metadata);
}

} // namespace tandrel
