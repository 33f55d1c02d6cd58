#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tandrel {

struct CalendarDate {
    int year = 1970;
    int month = 1; // 1 to 12
    int day = 1;   // 1 to 31
};

// The date-stamped default filename built from the remembered name text ("20261215_Merged.pdf").
// Never fails. Without `today`, the local calendar date is used. Text is UTF-8.
std::string suggested_name(const std::string& text,
                           std::optional<CalendarDate> today = std::nullopt);

// Validates a typed filename by the rules of Windows file names and completes its ".pdf".
// Throws RefusedInput with the user-facing message when the name cannot be used.
std::string output_name(const std::string& text);

// The name a merge takes in place of `name` (a validated filename) when that is taken: its
// stem, " (", `number`, ").pdf". A name that already ends in " (2)" is no exception:
// "out (2).pdf" is followed by "out (2) (2).pdf".
std::string numbered_name(const std::string& name, long long number);

// `name` when `taken` says it is free, otherwise the first free numbered name from 2 upward.
std::string first_free_name(const std::string& name,
                            const std::function<bool(const std::string&)>& taken);

inline constexpr const char* BAD_CHARACTERS_MESSAGE =
    "Enter a filename without folders or these characters: < > : \" / \\ | ? *";
inline constexpr const char* TRAILING_PERIOD_MESSAGE = "The filename cannot end with a period.";
inline constexpr const char* NAME_LENGTH_MESSAGE =
    "Enter a filename between 1 and 176 characters before .pdf.";
inline constexpr const char* FILE_SYSTEM_LENGTH_MESSAGE =
    "The filename is too long for the file system. Please choose a shorter name.";
inline constexpr const char* RESERVED_NAME_MESSAGE =
    "That filename is reserved by Windows. Please choose another name.";

} // namespace tandrel
