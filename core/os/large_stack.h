#pragma once

#include <cstddef>
#include <functional>

namespace tandrel {

// qpdf copies and writes object graphs by recursion, one level per nested object, so a file
// of 100,000 arrays each holding the next one overflows an 8 MiB stack (and Windows' 1 MiB
// one much sooner). 100,000 levels need some 60 MiB; this leaves room for four times as many.
// Reserving it costs address space only: pages are used as the recursion reaches them.
inline constexpr std::size_t LARGE_STACK_BYTES = std::size_t{256} << 20;

// Runs `work` on a new thread with a stack of LARGE_STACK_BYTES and waits for it; whatever
// `work` throws is thrown again here. If no such thread can be made (a memory limit such as
// `ulimit -v`), it fails with LARGE_STACK_MISSING_MESSAGE and `work` does not run: on the
// caller's small stack a deeply nested file would crash the program instead of failing.
void run_with_large_stack(const std::function<void()>& work);

inline constexpr const char* LARGE_STACK_MISSING_MESSAGE =
    "Could not reserve the memory a merge needs for deeply nested files (256 MB of address "
    "space). Close other programs or raise the memory limit, then merge again.";

} // namespace tandrel
