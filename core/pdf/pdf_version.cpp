/*
 * Scans version text such as "1.7" by index and builds a PDFVersion from it. The parser first
 * finds where each run of digits ends and converts them only once the whole shape has matched, so
 * malformed text gives 1.3 instead of an error. A document's version goes through the same parser,
 * with its extension level passed along unchanged.
 */
#include "core/pdf/pdf_version.h"

#include <qpdf/QPDF.hh>

#include <climits>
#include <cstddef>
#include <stdexcept>

namespace tandrel {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::size_t skip_digits(const std::string& text, std::size_t at) {
    while (at < text.size() && is_digit(text[at]))
        ++at;
    return at;
}

// Needs a range holding digits only. Testing after each digit keeps the long long from
// overflowing: 2147483648 throws on its tenth digit.
int to_int(const std::string& text, std::size_t begin, std::size_t end) {
    long long value = 0;
    for (std::size_t at = begin; at < end; ++at) {
        value = value * 10 + (text[at] - '0');
        if (value > INT_MAX)
            throw std::range_error("The PDF version " + text + " is out of range.");
    }
    return static_cast<int>(value);
}

} // namespace

PDFVersion parse_pdf_version(const std::string& text, int extension_level) {
    std::size_t major_begin = 0;
    while (major_begin < text.size() && is_space(text[major_begin]))
        ++major_begin;
    const std::size_t major_end = skip_digits(text, major_begin);
    // The size is tested before text[major_end] is read, since "17" ends right after its digits.
    if (major_end == major_begin || major_end == text.size() || text[major_end] != '.')
        return PDFVersion(1, 3, extension_level);
    const std::size_t minor_begin = major_end + 1;
    const std::size_t minor_end = skip_digits(text, minor_begin);
    if (minor_end == minor_begin)
        return PDFVersion(1, 3, extension_level);
    return PDFVersion(to_int(text, major_begin, major_end), to_int(text, minor_begin, minor_end),
                      extension_level);
}

PDFVersion pdf_version_of(QPDF& pdf) {
    return parse_pdf_version(pdf.getPDFVersion(), pdf.getExtensionLevel());
}

} // namespace tandrel
