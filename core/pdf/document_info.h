#pragma once

#include <cstddef>
#include <optional>
#include <string>

class QPDF;

namespace tandrel {

// What a reader shows as the merged file's properties, as UTF-8 text. Unset entries are
// left out, except the title, which then is the saved file's name.
struct DocumentProperties {
    std::optional<std::string> title;
    std::optional<std::string> author;
    std::optional<std::string> subject;
    std::optional<std::string> keywords;

    bool any() const { return title || author || subject || keywords; }
};

// Throws RefusedInput when an entry cannot be written as text: control characters other
// than tab and line breaks have no place in a title, and XML (the metadata packet) cannot
// carry them at all. Cheap; call it before any work is done.
void refuse_unwritable_properties(const DocumentProperties& properties);

// Gives `output` its document information: /Producer "Tandrel", /Title (the given title, or
// `default_title`), and /Author, /Subject and /Keywords where given. When the caller gave
// any entry, the same entries also go into an XMP packet as the catalog's /Metadata, which
// newer readers prefer over the document information: both then say the same. Without
// entries given no packet is written (no source's packet is carried into the merged file,
// so there is none that could disagree).
void set_document_information(QPDF& output, const DocumentProperties& properties,
                              const std::string& default_title);

// What `pdf`'s document information says of it, to offer as the merged file's properties:
// each entry as one line of at most MAX_PROPERTY_LENGTH characters, control characters
// turned into spaces (so that it can be written again), unset where missing or blank.
DocumentProperties read_document_properties(QPDF& pdf);
// The same for the PDF at `path`, opened as a merge opens it (only the empty password).
// Throws as read_pdf does.
DocumentProperties document_properties_of(const std::string& path);

inline constexpr std::size_t MAX_PROPERTY_LENGTH = 1000;

inline constexpr const char* UNWRITABLE_PROPERTY_MESSAGE =
    "The title, author, subject and keywords cannot hold control characters.";

} // namespace tandrel
