#pragma once

#include "core/pdf/merge.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tandrel_cli {

// The command line of tandrel-merge, read: what to merge into what, and how.
struct MergeArguments {
    bool help = false;
    // Set when the arguments are not a command this program takes; says what is wrong.
    std::string usage_error;
    std::string output;
    std::vector<tandrel::MergeSource> inputs;
    // The inputs whose password is to be read from standard input, one line each, in order.
    std::vector<std::size_t> password_from_stdin;
    tandrel::MergeOptions options;
};

// Reads the arguments after the program name. Options that concern the whole merge may stand
// anywhere; those of one input follow it. An argument starting with "--" that is no option is
// wrong usage rather than a file, so a mistyped option never becomes an input ("./--x" names a
// file of that name).
MergeArguments parse_merge_arguments(const std::vector<std::string>& args);

extern const char* const USAGE;

} // namespace tandrel_cli
