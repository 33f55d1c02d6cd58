#pragma once

namespace tandrel {

// Marks a special case the tests must reach, as qpdf's QTC::TC does: when the environment
// names a file in TANDREL_REACHED, each marker reached appends its name to it as a line, and
// scripts/check-reached.sh fails the test run for every marker in core/ that no test reached.
// Otherwise it costs one test of a flag. `marker` is a string literal of its own, unique.
void reached(const char* marker);

} // namespace tandrel
