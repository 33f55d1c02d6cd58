/*
 * Holds the naming rules for merged files to tables of cases: text and a date become a suggested
 * name, typed text becomes a finished name or a refusal, a taken name gets a number, and bytes
 * become code points and back. The suggestion table feeds its results to output_name as well,
 * which ties the two sets of rules together. Length limits are counted in bytes on one platform
 * and in UTF-16 units on the other, so some rows depend on _WIN32. The tests share only constants
 * and create no files.
 */
#include "core/names/names.h"
#include "core/names/utf8.h"
#include "core/refused.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace tandrel;
using namespace std::chrono;

namespace {

// A fixed date keeps the expected names the same on every run. D is this date as eight digits, so
// the two must change together.
const CalendarDate DAY{2026, 3, 7};
const std::string D = "20260307";

// Repeats whole strings, so a character of several bytes is never split. Zero or fewer times gives
// an empty string.
std::string repeat(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// Characters wider than a byte pull the limits apart: 80 of these and ".pdf" are 84 characters but
// 244 bytes.
const std::string KANA = "\u3042";      // three bytes in UTF-8
const std::string EMOJI = "\U0001F600"; // four bytes in UTF-8, two UTF-16 units

// Turns both outcomes into a string, so one table column can hold a message or "accepted". Only
// RefusedInput is caught: an exception of another type escapes and fails the test.
std::string refusal(const std::string& text) {
    try {
        output_name(text);
    } catch (const RefusedInput& error) {
        return error.what();
    }
    return "accepted";
}

} // namespace

// The text is cut to 100 characters first, and on Linux further by bytes. With kana, the stamp and
// "_" take 9 bytes, 77 kana take 231 and ".pdf" takes 4, which makes 244. One more kana would make
// 247, a length that output_name refuses.
TEST(SuggestedName, CleansTheNameTextAndStampsTheDate) {
    // With 99 letters, the next character is the 100th and the last one to survive the cut. A
    // plain space in that place is then trimmed, while a no-break space stays, although no-break
    // spaces at the ends of the original text are removed.
    const std::string x99(99, 'x');
    const struct {
        const char* name;
        std::string text;
        std::string expected;
    } cases[] = {
        {"plain", "Merged", D + "_Merged.pdf"},
        {"empty", "", D + "_Merged.pdf"},
        {"only dots", "...", D + "_Merged.pdf"},
        {"forbidden characters join up", "  Project <notes>: final?  ",
         D + "_Project notes final.pdf"},
        {"trailing dots and spaces", "Report. . .", D + "_Report.pdf"},
        {"slashes", "a/b\\c", D + "_abc.pdf"},
        {"tab removed", "tab\there", D + "_tabhere.pdf"},
        {"no-break spaces trimmed", "\u00A0name\u00A0", D + "_name.pdf"},
        {"extension kept as text", "report.pdf", D + "_report.pdf.pdf"},
        {"reserved word is fine inside", "CON", D + "_CON.pdf"},
        {"cut to 100", std::string(150, 'x'), D + "_" + std::string(100, 'x') + ".pdf"},
        {"space left by the cut goes", x99 + " yz", D + "_" + x99 + ".pdf"},
        {"other white space left by the cut stays", x99 + "\u00A0z", D + "_" + x99 + "\u00A0.pdf"},
        {"astral characters count once", "\U0001F600" + std::string(99, 'b') + "c",
         D + "_\U0001F600" + std::string(99, 'b') + ".pdf"},
#ifdef _WIN32
        // Windows counts a name in UTF-16 units: 100 kana are 100 of its 255.
        {"kana count one unit each", repeat(KANA, 100), D + "_" + repeat(KANA, 100) + ".pdf"},
#else
        // 100 kana would make a name of 313 bytes, which Linux refuses to create.
        {"cut to what the file system takes", repeat(KANA, 100),
         D + "_" + repeat(KANA, 77) + ".pdf"},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string suggestion = suggested_name(c.text, DAY);
        EXPECT_EQ(suggestion, c.expected);
        // Equality asks for more than acceptance: output_name must leave the suggestion as it is,
        // without a second ".pdf" or further trimming.
        EXPECT_EQ(output_name(suggestion), suggestion) << "every suggestion must be accepted";
    }
}

TEST(SuggestedName, UsesTodayWhenNoDateIsGiven) {
    // Read before the call. If midnight UTC passes between the two, the stamped local date is
    // still within a day of this one.
    const auto now = floor<days>(system_clock::now());
    const std::string suggestion = suggested_name("Merged");
    // Eight digits for the date and eleven characters for "_Merged.pdf".
    ASSERT_EQ(suggestion.size(), 8u + 11u);
    // The local date is at most a day away from the UTC date.
    const auto stamped = suggestion.substr(0, 8);
    bool near = false;
    for (int offset = -1; offset <= 1; ++offset) {
        // The offset is added to a day count and then converted, so month and year ends come out
        // right: a day before 1 March is the last day of February.
        const year_month_day date{now + days{offset}};
        char digits[16];
        // Zero padding keeps the stamp at eight digits, as in 20260307 for 7 March 2026.
        std::snprintf(digits, sizeof digits, "%04d%02u%02u", int(date.year()),
                      unsigned(date.month()), unsigned(date.day()));
        near = near || stamped == digits;
    }
    EXPECT_TRUE(near) << suggestion;
}

// The ".pdf" ending is recognised in either case and added when absent, so "report.txt" becomes
// "report.txt.pdf". The finished name may have 180 characters: 176 letters and the extension. A
// device name counts only as the whole part before the first dot, which is why "CONSOLE" and
// "x.CON" pass.
TEST(OutputName, AcceptsAndCompletesValidNames) {
    const struct {
        const char* name;
        std::string typed;
        std::string expected;
    } cases[] = {
        {"extension added", "report", "report.pdf"},
        {"spaces trimmed", "  report  ", "report.pdf"},
        {"extension case kept", "Report.PDF", "Report.PDF"},
        {"trailing space", "report.pdf ", "report.pdf"},
        {"other extension", "report.txt", "report.txt.pdf"},
        {"space before extension", "report .pdf", "report .pdf"},
        {"double dot", "my..pdf", "my..pdf"},
        {"unicode white space", "\u00A0report\u3000", "report.pdf"},
        {"176 letters", std::string(176, 'a'), std::string(176, 'a') + ".pdf"},
        {"180 in all", std::string(176, 'a') + ".pdf", std::string(176, 'a') + ".pdf"},
        {"80 kana, 244 bytes", repeat(KANA, 80), repeat(KANA, 80) + ".pdf"},
        {"60 astral characters, 244 bytes", repeat(EMOJI, 60) + ".pdf", repeat(EMOJI, 60) + ".pdf"},
        {"COM0", "COM0", "COM0.pdf"},
        {"COM10", "COM10", "COM10.pdf"},
        {"CONSOLE", "CONSOLE", "CONSOLE.pdf"},
        {"AUX_1", "AUX_1", "AUX_1.pdf"},
        {"reserved word after the first dot", "x.CON", "x.CON.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(output_name(c.typed), c.expected);
    }
}

// Some rows break several rules, and the message shows which is tested first. 177 astral
// characters and ".pdf" are 181 characters and also too long for the file system, yet the
// character count is reported. With 176 the count is exactly 180, so the file system limit
// answers: 708 bytes, or 356 UTF-16 units.
TEST(OutputName, RefusesWithTheMessageOfTheFirstFailingRule) {
    const std::string bad = BAD_CHARACTERS_MESSAGE;
    // Spelled out once, so a change of wording fails here. The rows compare with the constants and
    // would follow such a change unnoticed.
    EXPECT_EQ(bad, "Enter a filename without folders or these characters: < > : \" / \\ | ? *");
    const struct {
        const char* name;
        std::string typed;
        std::string message;
    } cases[] = {
        {"empty", "", bad},
        {"only spaces", "   ", bad},
        {"one dot", ".", bad},
        {"two dots", "..", bad},
        {"folder", "a/b", bad},
        {"drive", "C:report", bad},
        {"question mark", "what?", bad},
        {"tab inside", "a\tb", bad},
        {"three dots", "...", TRAILING_PERIOD_MESSAGE},
        {"trailing dot", "report.", TRAILING_PERIOD_MESSAGE},
        {"trailing dot after extension", "report.pdf.", TRAILING_PERIOD_MESSAGE},
        {"extension alone", ".pdf", NAME_LENGTH_MESSAGE},
        {"space and extension", " .pdf", NAME_LENGTH_MESSAGE},
        {"177 letters", std::string(177, 'a'), NAME_LENGTH_MESSAGE},
        {"177 letters with extension", std::string(177, 'a') + ".pdf", NAME_LENGTH_MESSAGE},
        {"177 astral characters", repeat(EMOJI, 177), NAME_LENGTH_MESSAGE},
#ifdef _WIN32
        // Windows takes at most 255 UTF-16 units in a name, an astral character being two;
        // room for " (N)" is kept.
        {"150 kana, 154 units", repeat(KANA, 150) + ".pdf", "accepted"},
        {"121 astral characters, 246 units", repeat(EMOJI, 121) + ".pdf", "accepted"},
        {"122 astral characters, 248 units", repeat(EMOJI, 122) + ".pdf",
         FILE_SYSTEM_LENGTH_MESSAGE},
#else
        // Linux takes at most 255 bytes in a name; room for " (N)" is kept.
        {"81 kana, 247 bytes", repeat(KANA, 81), FILE_SYSTEM_LENGTH_MESSAGE},
        {"61 astral characters, 248 bytes", repeat(EMOJI, 61), FILE_SYSTEM_LENGTH_MESSAGE},
        {"150 kana", repeat(KANA, 150) + ".pdf", FILE_SYSTEM_LENGTH_MESSAGE},
#endif
        {"176 astral characters", repeat(EMOJI, 176), FILE_SYSTEM_LENGTH_MESSAGE},
        {"CON", "CON", RESERVED_NAME_MESSAGE},
        {"con.pdf", "con.pdf", RESERVED_NAME_MESSAGE},
        {"nul", "nul", RESERVED_NAME_MESSAGE},
        {"NUL.tar.gz", "NUL.tar.gz", RESERVED_NAME_MESSAGE},
        {"Con .txt", "Con .txt", RESERVED_NAME_MESSAGE},
        {"COM1.backup", "COM1.backup", RESERVED_NAME_MESSAGE},
        {"LPT superscript three", "LPT\u00B3", RESERVED_NAME_MESSAGE},
        {"COM superscript one", "com\u00B9.pdf", RESERVED_NAME_MESSAGE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(refusal(c.typed), c.message);
    }
}

// The number goes between the stem and the extension, and the extension is written in lower case
// whatever it was: "out.PDF" with 3 gives "out (3).pdf".
TEST(FreeName, NumbersTheStemOfATakenName) {
    const struct {
        const char* name;
        long long number;
        const char* numbered;
    } cases[] = {
        {"out.pdf", 2, "out (2).pdf"},
        {"out.PDF", 3, "out (3).pdf"},
        {"out (2).pdf", 2, "out (2) (2).pdf"}, // a typed number is part of the stem
        {"a.b.pdf", 2, "a.b (2).pdf"},
        {"..pdf", 2, "..pdf (2).pdf"}, // the cut would leave only dots
        {"20260307_Merged.pdf", 10, "20260307_Merged (10).pdf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numbered_name(c.name, c.number), c.numbered) << c.name;
}

// Numbering starts at 2 and fills gaps: with "out.pdf" and "out (3).pdf" taken, the answer is "out
// (2).pdf".
TEST(FreeName, TakesTheNameOrTheFirstFreeNumberedOne) {
    const struct {
        const char* name;
        std::vector<std::string> taken;
        const char* free;
    } cases[] = {
        {"out.pdf", {}, "out.pdf"},
        {"out.pdf", {"out.pdf"}, "out (2).pdf"},
        {"out.pdf", {"out.pdf", "out (2).pdf", "out (3).pdf"}, "out (4).pdf"},
        {"out.pdf", {"out.pdf", "out (3).pdf"}, "out (2).pdf"},
        {"out (2).pdf", {"out (2).pdf", "out (3).pdf"}, "out (2) (2).pdf"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> asked;
        // The callback answers true for a taken name, which makes the search go on. Each candidate
        // is recorded in the order it is asked.
        const auto free = first_free_name(c.name, [&](const std::string& candidate) {
            asked.push_back(candidate);
            return std::find(c.taken.begin(), c.taken.end(), candidate) != c.taken.end();
        });
        EXPECT_EQ(free, c.free) << c.name;
        // The wanted name itself is asked even when nothing is taken, so the list has a last
        // entry. That entry being the result shows that the search does not probe further.
        EXPECT_EQ(asked.back(), c.free) << "stops at the first free name";
    }
}

// An invalid sequence gives one U+FFFD for each of its bytes, not one for the whole: F4 90 80 80
// becomes four. In the last row the literal is split because "\x80b" would read the b as another
// hex digit.
TEST(Utf8, DecodesValidSequencesAndReplacesEveryByteOfAnInvalidOne) {
    // A string rather than a character, so that R + R joins. Two char32_t values would be added as
    // numbers.
    const std::u32string R(1, U'\uFFFD');
    const struct {
        const char* name;
        std::string bytes;
        std::u32string decoded;
    } cases[] = {
        {"ASCII", "Az", U"Az"},
        {"two bytes", "\xC3\xA9", U"\u00E9"},
        {"three bytes", "\xE3\x81\x82", U"\u3042"},
        {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"the last code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
        {"past the last code point", "\xF4\x90\x80\x80", R + R + R + R},
        {"overlong", "\xC0\xAF", R + R},
        {"a surrogate", "\xED\xA0\x80", R + R + R},
        {"cut short", "a\xE3\x81", U"a" + R + R},
        {"a stray continuation byte",
         "\x80"
         "b",
         R + U"b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8_decode(c.bytes), c.decoded) << c.name;
        // Replacement loses the original bytes, so only clean decodings can make the round trip.
        // C0 AF decodes to two U+FFFD, which would encode to six bytes.
        if (c.decoded.find(U'\uFFFD') == std::u32string::npos) {
            EXPECT_EQ(utf8_encode(c.decoded), c.bytes) << c.name;
        }
    }
}
