/*
 * Makes and checks output filenames, working on decoded characters so that cuts never split a
 * UTF-8 sequence. The suggestion repairs whatever text it gets and always yields a name, whereas a
 * typed name is refused with a message if it breaks a rule. Both keep to the same file system
 * limit, which leaves room for the number added when a name turns out to be taken.
 */
#include "core/names/names.h"

#include "core/names/platform_names.h"

#include "core/names/ascii_case.h"
#include "core/names/path_rules.h"
#include "core/names/utf8.h"
#include "core/refused.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace tandrel {

namespace {

constexpr std::size_t NAME_TEXT_LIMIT = 100;
// Counts characters with the ".pdf" included, hence the 176 in the message: 180 - 4.
constexpr std::size_t FILENAME_LIMIT = 180;
// File systems limit a name to 255 units: bytes of UTF-8 on Linux and macOS, UTF-16 code units
// on Windows. A taken name gets " (N)" before its ".pdf", so room for that is kept free; the
// temporary file the merge writes first has a short name of its own.
constexpr std::size_t FILE_SYSTEM_NAME_LIMIT = 255;
constexpr std::size_t ALTERNATIVE_ROOM = 9; // " (999999)"
// 255 - 9 = 246 units for a name before any number is added.
constexpr std::size_t NAME_UNITS_LIMIT = FILE_SYSTEM_NAME_LIMIT - ALTERNATIVE_ROOM;

bool is_forbidden(char32_t c) {
    switch (c) {
    case U'<':
    case U'>':
    case U':':
    case U'"':
    case U'/':
    case U'\\':
    case U'|':
    case U'?':
    case U'*':
        return true;
    default:
        return c <= 0x1F;
    }
}

bool is_white(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20) || c == 0x85 || c == 0xA0 ||
           c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

std::u32string trim_white(const std::u32string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && is_white(text[begin]))
        ++begin;
    while (end > begin && is_white(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

void drop_trailing_dots_and_spaces(std::u32string& text) {
    while (!text.empty() && (text.back() == U'.' || text.back() == U' '))
        text.pop_back();
}

bool equals_ignoring_ascii_case(const std::u32string& a, std::u32string_view b) {
    return tandrel::equals_ignoring_ascii_case<char32_t>(a, b);
}

// Expects the part before the first period. "COM1" and "lpt9" match, as do the superscript digits
// 1 to 3; "com0" and the five-character "com10" do not.
bool is_reserved(const std::u32string& base) {
    static const std::array<std::u32string, 4> plain = {U"con", U"prn", U"aux", U"nul"};
    for (const auto& name : plain) {
        if (equals_ignoring_ascii_case(base, name))
            return true;
    }
    if (base.size() != 4)
        return false;
    const std::u32string prefix = base.substr(0, 3);
    if (!equals_ignoring_ascii_case(prefix, U"com") && !equals_ignoring_ascii_case(prefix, U"lpt"))
        return false;
    const char32_t digit = base[3];
    return (digit >= U'1' && digit <= U'9') || digit == U'\u00B9' || digit == U'\u00B2' ||
           digit == U'\u00B3';
}

// The length of a name as the file system counts it.
std::size_t file_system_units(const std::u32string& name) {
    std::size_t units = 0;
    for (char32_t c : name)
        units += platform::file_system_units(c);
    return units;
}

CalendarDate local_today() {
    const std::tm local = platform::local_time(std::time(nullptr));
    // std::tm counts years from 1900 and months from 0, so 126 and 0 stand for January 2026.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

} // namespace

std::string suggested_name(const std::string& text, std::optional<CalendarDate> today) {
    std::u32string cleaned;
    for (char32_t c : utf8_decode(text)) {
        if (!is_forbidden(c))
            cleaned.push_back(c);
    }
    // Comes after the forbidden characters are gone, since removing them can bare a space at the
    // end: "a /" leaves "a ".
    cleaned = trim_white(cleaned);
    drop_trailing_dots_and_spaces(cleaned);
    if (cleaned.size() > NAME_TEXT_LIMIT)
        cleaned.resize(NAME_TEXT_LIMIT);
    // Text in a script of several bytes a character can make a name the file system refuses.
    const std::size_t frame = file_system_units(U"YYYYMMDD_.pdf");
    // The frame takes 13 units and leaves 233 for the text. A hundred characters of three bytes
    // each are 300 bytes on Linux and are cut to 77, or 231 bytes. The loop stops before pop_back
    // could meet an empty string, because the frame alone is within the limit.
    while (file_system_units(cleaned) + frame > NAME_UNITS_LIMIT)
        cleaned.pop_back();
    // Either cut may have left a period or space at the new end.
    drop_trailing_dots_and_spaces(cleaned);

    const auto date = today.value_or(local_today());
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d%02d%02d", date.year, date.month, date.day);
    const std::string body = cleaned.empty() ? std::string("Merged") : utf8_encode(cleaned);
    return std::string(digits) + "_" + body + ".pdf";
}

std::string output_name(const std::string& text) {
    std::u32string name = trim_white(utf8_decode(text));

    // Refusing an empty name here is also what makes name.back() valid below.
    bool forbidden = name.empty() || name == U"." || name == U"..";
    for (char32_t c : name)
        forbidden = forbidden || is_forbidden(c);
    if (forbidden)
        throw RefusedInput(BAD_CHARACTERS_MESSAGE);

    if (name.back() == U'.')
        throw RefusedInput(TRAILING_PERIOD_MESSAGE);

    // "report" becomes "report.pdf", while "a.PDF" keeps its own spelling. The size test comes
    // first because size() - 4 would wrap around for a shorter name.
    if (name.size() < 4 || !equals_ignoring_ascii_case(name.substr(name.size() - 4), U".pdf"))
        name += U".pdf";

    // Whichever way the name got its extension, its last four characters are now ".pdf" in some
    // case. A bare ".pdf" has nothing before them and is refused.
    const std::u32string before_extension = name.substr(0, name.size() - 4);
    if (trim_white(before_extension).empty() || name.size() > FILENAME_LIMIT)
        throw RefusedInput(NAME_LENGTH_MESSAGE);
    if (file_system_units(name) > NAME_UNITS_LIMIT)
        throw RefusedInput(FILE_SYSTEM_LENGTH_MESSAGE);

    // Windows looks at the part before the first period, so "con.tar.pdf" is as reserved as
    // "con.pdf". Trailing white space is dropped so that "nul .pdf" is caught too.
    std::u32string base = name.substr(0, name.find(U'.'));
    while (!base.empty() && is_white(base.back()))
        base.pop_back();
    if (is_reserved(base))
        throw RefusedInput(RESERVED_NAME_MESSAGE);

    return utf8_encode(name);
}

std::string numbered_name(const std::string& name, long long number) {
    return path_stem(name) + " (" + std::to_string(number) + ").pdf";
}

std::string first_free_name(const std::string& name,
                            const std::function<bool(const std::string&)>& taken) {
    if (!taken(name))
        return name;
    // Numbers start at 2 because the plain name counts as the first. The search ends only when
    // `taken` returns false for a candidate.
    for (long long number = 2;; ++number) {
        std::string candidate = numbered_name(name, number);
        if (!taken(candidate))
            return candidate;
    }
}

} // namespace tandrel
