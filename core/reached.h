#pragma once

namespace tandrel {

// Marks a special case the tests must reach, as qpdf's coverage markers do. The programs do
// nothing with it; the core tests set a hook that notes each marker reached (in the file
// TANDREL_REACHED names), and scripts/check-reached.sh fails the test run for every marker in
// core/ that no test reached. `marker` is a string literal of its own, unique.
void reached(const char* marker);

using ReachedHook = void (*)(const char* marker);
// For the tests only: `hook` hears every marker reached from now on.
void set_reached_hook(ReachedHook hook);

} // namespace tandrel
